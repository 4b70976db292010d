"""Every sound effect: a small function that builds it, under the file names the scenes know it by."""

from collections import namedtuple
from functools import partial

from bake.recipes import Made
from sound import clip, speech
from sound.synth import (BELL, MARIMBA, TIN, bubble, crackle, fluttered, in_room, knock, looped, mix, noise, notes,
                         ring, scatter, shaped, struck, swelled, thump, tone)

# Loudness in dB. All stay under the voice; what repeats, or runs on beneath a line, stays well under it.
PROUD, PLAIN, LIGHT, SOFT, FAINT = -20, -21.5, -23, -25, -28

Effect = namedtuple("Effect", "build time level loops")
EFFECTS = {}


def effect(*names, time=None, level=PLAIN, loops=False):
    """`time` is the shortest that any scene gives the effect before stopping it."""
    def register(build):
        EFFECTS.update({name: Effect(build, time, level, loops) for name in names})
        return build
    return register


# Buttons and touches

@effect("Other button.mp3", time=0.18)
def button():
    return mix((0, 1, ring(0.13, 784, MARIMBA)), (0, 0.5, bubble(0.05, 420)))


@effect("tap button.mp3", "tap nutton.mp3", "tap.mp3", level=LIGHT)
def tap():
    return mix((0, 1, bubble(0.1, 480)), (0, 0.3, ring(0.12, 1047, MARIMBA)))


@effect("put tap.mp3", time=0.13, level=LIGHT)
def put():
    return knock(0.085, 440)


@effect("Play Button.mp3", time=1.0, level=PROUD)
def play():
    return in_room(mix((0, 1, notes("C5 E5 G5 C6", 0.08, 0.4, MARIMBA)), (0.24, 0.5, notes("C6 G6", 0.08, 0.6))), 0.95)


@effect("play button.mp3", level=SOFT)
def page_slide():
    return swelled(noise(0.3, (600, 1800, 1100), 1.5))


@effect("true selection.mp3")
def tick_box():
    return notes("G5 C6", 0.09, 0.35)


@effect("open popUp window.mp3", "paint pop up window.mp3", time=1.3)
def popup():
    return in_room(mix((0, 0.5, swelled(noise(0.4, (400, 1800), 2))),
                       (0, 0.3, swelled(tone(0.35, (330, 440, 784)))),
                       (0.28, 0.8, notes("G5 C6", 0.1, 0.5))), 1.0)


# Sparkles and celebrations

@effect("magic-chime-01.mp3", time=1.5, level=PROUD)
def magic_chime():
    return in_room(mix((0, 0.8, notes("C5 E5 G5 A5 C6 D6 E6 G6", 0.055, 0.7)),
                       (0.48, 1, notes("C5 G5 E6 C7", 0.012, 1.4))), 1.45)


@effect("particle.mp3", time=1.67, level=SOFT)
def twinkle():
    return in_room(notes("G6 C7 E6 A6 D7 G6 C7 E7", 0.07, 0.45, level_curve=(1, 0.3)), 1.2)


@effect("particle1.mp3")
def bubbles():
    return in_room(scatter(1.2, 20, lambda x: bubble(0.09, 350 + 600 * x)), 1.6)


def sparkle(names):
    return in_room(mix((0, 1, notes(names, 0.065, 0.5)), (0.05, 0.06, swelled(noise(0.45, (3000, 5000), 3)))), 0.9)


# Each thing the child can choose has its own little phrase.
SPARKLES = {
    "1.sparkle for title.mp3": "C6 E6 G6 C7",
    "2.sparkle for Postcard_Texture.mp3": "G5 C6 D6 G6",
    "3.sparkle for Postcard_Frame.mp3": "A5 E6 C6 A6",
    "4.sparkle for color.mp3": "E6 G6 A6",
    "5.sparkle for Massage.mp3": "D6 C6 E6 G6",
    "1.sparkle for top.mp3": "G5 C6 E6 G6",
    "2.sparkle for pant.mp3": "E5 G5 C6 E6",
    "3.sparkle for full dress.mp3": "G5 A5 C6 D6 E6 G6",
    "4.sparkle for cap.mp3": "E6 G6 C7",
    "5.sparkle for shoes.mp3": "C6 G5 C6 E6",
    "6. sparkle for toys.mp3": "C6 G6 E6 C7",
    "texture put sparkle.mp3": "A5 D6 G6",
    "background color change.mp3": "C5 G5 D6",
}
for file_name, phrase in SPARKLES.items():
    effect(file_name, level=LIGHT)(partial(sparkle, phrase))


@effect("cheer sound.mp3", level=PROUD)
def cheer():
    """Children shout before the winner's line begins at one second; their clapping goes on beneath it."""
    shout = speech.speak("Yay!", 0.5)
    children = [(0.03 * i, 0.35, clip.normalised(clip.processed(shout, f"pitch {cents}")))
                for i, cents in enumerate((700, 430, 920, 560, 810))]
    claps = scatter(2.2, 110, lambda x: struck(noise(0.04, 900 + 1100 * x, 1.6, x), 0.001))
    return in_room(mix(*children, (0.05, 0.9, shaped(claps, (0.6, 1, 0.6, 0.4, 0.1)))), 2.5)


# Party games

@effect("balloon pop.mp3")
def balloon_pop():
    return in_room(mix((0, 1, struck(noise(0.07, (1600, 700), 0.8), 0.001)),
                       (0, 0.8, struck(tone(0.12, (560, 260, 200))))), 0.3)


def boing(time, low):
    spring = tone(time, (low, low * 1.7, low * 2.1, low * 2.3), (1, 0.45, 0.2, 0.08), wobble=(17, 0.09))
    return mix((0, 0.5, thump(0.12, 150)), (0.01, 1, shaped(spring, (1, 0.7, 0.35, 0.12, 0))))


effect("jump 1.mp3", time=0.57)(partial(boing, 0.48, 196))
effect("jump 2.mp3", time=0.76)(partial(boing, 0.55, 262))


@effect("down on bed.mp3", time=0.44)
def land_on_bed():
    springs = struck(tone(0.3, (300, 220), (1, 0.4), wobble=(22, 0.07)), 0.02)
    return mix((0, 1, thump(0.3, 130)), (0, 0.4, struck(noise(0.35, (900, 400)), 0.015)), (0.07, 0.3, springs))


@effect("toy tap.mp3", time=0.44)
def squeaky_toy():
    return mix((0, 1, swelled(tone(0.15, (800, 1250, 1150), (1, 0.3, 0.12), wobble=(45, 0.02)))),
               (0.16, 0.8, swelled(tone(0.21, (1100, 1500, 1050), (1, 0.3, 0.12), wobble=(45, 0.02)))))


@effect("cycle sound.mp3", level=FAINT, loops=True)
def bicycle():
    ticks = [(0.03 + i / 15, 0.9 if i % 3 == 0 else 0.55, knock(0.03, 1400 + 90 * (i % 3), TIN)) for i in range(18)]
    tyres = [(i * 0.6, 0.4, swelled(noise(1.0, (380, 600, 380), seed=i))) for i in range(2)]
    return looped(mix(*ticks, *tyres), 1.2)


@effect("dream pop up.mp3", level=LIGHT)
def dream():
    puffs = [(0.12 * i, 0.8, bubble(0.13, frequency)) for i, frequency in enumerate((262, 330, 392))]
    return in_room(mix(*puffs, (0.36, 0.6, notes("C6 E6 A6", 0.09, 0.7))), 1.3)


@effect("shadow match tap.mp3")
def piece_fits():
    return mix((0, 1, knock(0.07, 600)), (0.05, 0.7, notes("E6 G6", 0.06, 0.3)))


# Room clean-up

def rustle(time, seed):
    return shaped(mix((0, 1, crackle(time, round(time * 150), 2400, seed)), (0, 0.3, noise(time, 1500, seed=seed))),
                  (0.3, 1, 0.6, 0.8, 0))


@effect("dust put in bag.mp3", time=0.65)
def trash_into_bag():
    return mix((0, 1, rustle(0.5, 1)), (0.2, 0.5, thump(0.2, 190)))


@effect("dirst bag put in bin.mp3", time=0.94)
def bag_into_bin():
    return mix((0, 0.8, rustle(0.45, 2)), (0.35, 0.9, thump(0.35, 125)), (0.36, 0.35, ring(0.5, 240, TIN)))


@effect("dust bin open.mp3", time=0.34)
def lid_off():
    return mix((0, 0.8, knock(0.22, 470, TIN)), (0.04, 0.5, swelled(noise(0.24, (800, 2000), 4))))


@effect("dust bin close.mp3", time=0.26)
def lid_on():
    return mix((0, 1, knock(0.2, 330, TIN)), (0, 0.6, thump(0.12, 170)), (0.07, 0.4, knock(0.14, 350, TIN)))


@effect("mop sweep.mp3", time=0.39, level=SOFT)
def mop():
    return mix((0, 1, swelled(noise(0.34, (700, 1700, 900), 1.3))),
               (0.06, 0.2, scatter(0.2, 5, lambda x: bubble(0.04, 600 + 600 * x))))


# Kitchen and table

@effect("milk pour1.mp3", time=0.8)
def pour_milk():
    splashes = scatter(0.68, 48, lambda x: bubble(0.05, 420 + 800 * x))
    return shaped(mix((0, 1, splashes), (0, 0.35, noise(0.74, (900, 1600), 2))), (0.4, 1, 1, 0.8, 0.1))


@effect("scoop.mp3", level=LIGHT)
def scoop():
    return mix((0, 0.3, ring(0.15, 1500, TIN)), (0.02, 1, swelled(fluttered(noise(0.3, (900, 2000)), 38, 0.4))))


@effect("powder pour.mp3", time=0.5, level=SOFT)
def pour_flour():
    return mix((0, 1, shaped(noise(0.45, (2800, 1500)), (0, 1, 0.8, 0.4, 0))), (0.16, 0.5, swelled(noise(0.25, 380))))


@effect("egg.mp3", time=0.96)
def crack_egg():
    return mix((0, 0.7, knock(0.06, 950)), (0.17, 0.9, knock(0.06, 1080)), (0.18, 1, crackle(0.16, 14, 2600)),
               (0.42, 0.6, crackle(0.1, 7, 2000, seed=1)), (0.45, 0.3, swelled(noise(0.25, (1200, 500), 4))))


@effect("egg yolk put in mixture.mp3", time=0.55)
def plop():
    return mix((0, 1, bubble(0.2, 240)), (0, 0.3, struck(noise(0.2, 1100), 0.01)), (0.16, 0.35, bubble(0.1, 560)))


@effect("mixer on off.mp3", "Oven on off.mp3", level=SOFT)
def switch():
    return mix((0, 0.7, knock(0.04, 1150)), (0.055, 1, knock(0.07, 720)))


@effect("MIXER SOUND.mp3", level=FAINT, loops=True)
def mixer():
    """Every rate is a whole number of turns a second, so the motor meets itself at the loop point."""
    motor = tone(1, 147, (0.7, 1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.08), wobble=(3, 0.012))
    whisk = [(i * 0.5, 0.35, swelled(noise(1, 1000, seed=i))) for i in range(2)]
    return fluttered(looped(mix((0, 0.6, motor), *whisk), 1), 21, 0.35)


@effect("mixture pour in pan.mp3", time=0.5)
def pour_batter():
    glugs = [(0.11 * i, 1 - 0.2 * i, bubble(0.16, frequency)) for i, frequency in enumerate((230, 200, 260))]
    return mix(*glugs, (0, 0.3, swelled(noise(0.44, (700, 450), 2))))


@effect("fire.mp3", time=4.5, level=FAINT)
def sizzle():
    pan = mix((0, 0.35, noise(4.1, 3600, 0.9)), (0, 1, crackle(4.1, 170, 2800)))
    flame = shaped(noise(0.8, (220, 520, 260)), (0, 1, 0.4, 0.15, 0))
    return mix((0, 0.7, flame), (0.25, 1, clip.faded(pan, 0.5, 1.5)))


@effect("Time clock.mp3", level=FAINT, loops=True)
def clock():
    return looped(mix((0.03, 1, knock(0.09, 1050)), (0.53, 0.9, knock(0.11, 790))), 1)


@effect("Oven open.mp3")
def oven_open():
    hinge = swelled(fluttered(tone(0.3, (330, 460), (1, 0.6, 0.4, 0.2)), 42, 0.8))
    return mix((0, 0.8, knock(0.06, 800)), (0.05, 1, knock(0.12, 380)), (0.1, 0.2, hinge),
               (0.08, 0.3, swelled(noise(0.35, (500, 1100)))))


@effect("Oven close.mp3")
def oven_close():
    return mix((0, 0.25, swelled(noise(0.14, (1000, 500)))), (0.09, 1, thump(0.25, 150)), (0.12, 0.6, knock(0.07, 760)))


@effect("eating.mp3")
def munch():
    def bite(i):
        crunch = shaped(crackle(0.13, 22, 1900 - 300 * i, seed=i), (1, 0.7, 0.1))
        return mix((0, 1, crunch), (0.01, 0.3, swelled(tone(0.14, (280, 200), (1, 0.5, 0.2)))))
    return mix(*((0.24 * i, 1 - 0.2 * i, bite(i)) for i in range(3)))


@effect("drink.mp3", time=0.75)
def drink():
    gulp = shaped(tone(0.14, (330, 190, 260, 520), (1, 0.35)), (0.2, 1, 0.8, 0))
    return mix((0, 0.6, swelled(fluttered(noise(0.28, (900, 2000), 5), 32, 0.8))), (0.28, 1, gulp), (0.52, 0.8, gulp))


# Painting and nails

@effect("paint.mp3", time=0.31, level=FAINT)
def brush():
    return swelled(noise(0.26, (1300, 2300, 1700), 1.2))


@effect("texture.mp3", time=1.33)
def sticker():
    peel = shaped(fluttered(noise(0.2, (1200, 2800), 2), 70, 0.8), (0, 0.6, 1, 0))
    return in_room(mix((0, 0.6, peel), (0.22, 0.8, thump(0.1, 260)), (0.27, 0.6, notes("C6 G6", 0.08, 0.5))), 0.95)


@effect("drop.mp3", time=0.21)
def drip():
    return bubble(0.16, 760)


@effect("nail file.mp3", time=0.26, level=SOFT)
def nail_file():
    return mix((0, 1, swelled(fluttered(noise(0.11, (2200, 3200), 1.5), 130, 0.6))),
               (0.1, 0.8, swelled(fluttered(noise(0.11, (3000, 2000), 1.5, seed=1), 110, 0.6))))


@effect("nail paint.mp3", level=LIGHT)
def nail_polish():
    return mix((0, 0.8, swelled(noise(0.22, (1100, 2400), 2.5))), (0.14, 0.6, ring(0.4, 1568, BELL)))


# Pillow making. The scissors and the needle are stopped after 2 s, which falls in a gap of their loops.

@effect("Scissor cut.mp3", level=SOFT, loops=True)
def scissors():
    def snip(seed):
        blades = shaped(fluttered(noise(0.12, (2000, 3800), 2.5, seed), 120, 0.5), (0, 0.5, 1))
        return mix((0, 0.9, blades), (0.115, 0.8, knock(0.07, 1350 + 110 * seed, TIN)))
    return looped(mix((0.07, 1, snip(0)), (0.4, 0.85, snip(1))), 2 / 3)


@effect("Cloth press.mp3", time=0.99, level=SOFT)
def iron():
    return mix((0, 0.6, swelled(noise(0.9, (450, 800, 500)))),
               (0.1, 1, shaped(noise(0.8, (3600, 2600)), (0, 1, 0.7, 0.45, 0.2, 0))))


@effect("stich.mp3", level=SOFT, loops=True)
def needle():
    thread = swelled(fluttered(noise(0.2, (1100, 2600), 3), 90, 0.6))
    return looped(mix((0.05, 1, knock(0.05, 880)), (0.12, 0.7, thread)), 0.4)


@effect("cotton put in pillow.mp3", level=LIGHT)
def stuffing():
    return mix((0, 1, shaped(noise(0.4, (1000, 380)), (0, 1, 0.5, 0.15, 0))), (0.06, 0.35, thump(0.22, 200)))


def record(name, path):
    build, time, level, loops = EFFECTS[name]
    sound = build() if loops else clip.faded(build(), 0.001, 0.01)
    clip.save(clip.levelled(sound, level), path, time)


def assets():
    key = clip.fingerprint("clip.py", "speech.py", "synth.py", "effects.py")
    for name in EFFECTS:
        yield Made(name, partial(record, name), key)
