"""The cycle race's road, sky, joystick and progress bars.

Strips of the road are laid end to end, so whatever is drawn along one repeats a whole number of times.
"""

import math
import random

from artkit import *
from artkit import props
from artkit.emitters import PUFF, emitter
from bake.recipes import Picture
from cast import GIRLS, head
from races import park

LENGTH = 2048
ROAD_HEIGHT = 602  # The picture stands on the frame's bottom edge.
FAR_KERB, NEAR_KERB = ROAD_HEIGHT - 461, ROAD_HEIGHT - 143
LANE_LINES = (ROAD_HEIGHT - 345, ROAD_HEIGHT - 254)
TARMAC = "#b7a6e4"
MUD = "#9a6644"
BAR_LENGTH = 728


def along(count, draw):
    """draw(index) at `count` even steps, and once more beyond each end so that the strips join."""
    return join(at(i * LENGTH / count, 0, draw(i % count)) for i in range(-1, count + 1))


def hills(top, swell, waves, phase, colour):
    def height(x):
        turn = math.tau * x / LENGTH
        return top + swell * (math.sin(waves * turn + phase) + 0.4 * math.sin((waves + 3) * turn))

    ridge = curve((x, height(x)) for x in range(-64, LENGTH + 65, 32))
    return flat(f"{ridge}V200H-64z", colour) + line(ridge, darker(colour, 0.12), 2)


def road():
    chance = random.Random(4)

    def strewn(count, top, bottom):
        return sorted(((chance.uniform(24, LENGTH - 24), chance.uniform(top, bottom)) for _ in range(count)),
                      key=lambda spot: spot[1])

    def kerb(y):
        return join(flat(rect(0, y, LENGTH, 12), WHITE),
                    along(32, lambda _: flat(rect(0, y, 32, 12), lighter(PINK, 0.2))),
                    line(f"M0 {y}H{LENGTH}M0 {y + 12}H{LENGTH}", edge(TARMAC), 2, 0.6))

    village = (at(x, 76, park.cottage(roof), scale=0.9)
               for x, roof in ((540, PINK), (610, SKY), (1040, LILAC), (1290, ORANGE), (1356, PINK), (1975, MINT)))
    flowers = (at(x + 30 * (i % 3), 566 + 13 * (i * 2 % 3),
                  park.toadstool() if i % 5 == 3 else park.bloom((*PARTY, WHITE)[i % 6]))
               for i, x in enumerate(range(210, 2000, 88)))
    return svg(LENGTH, ROAD_HEIGHT, hills(34, 15, 3, 1, "#bfe9c6"), village, hills(72, 5, 4, 0, "#a3e196"),
               flat(rect(0, FAR_KERB, LENGTH, NEAR_KERB - FAR_KERB), linear(lighter(TARMAC, 0.25), TARMAC)),
               (flat(ellipse(x, y, 5, 2), WHITE if i % 2 else PLUM, 0.22)
                for i, (x, y) in enumerate(strewn(130, FAR_KERB + 14, NEAR_KERB - 10))),
               along(16, lambda _: [flat(rect(30, y - 3, 68, 7, 4), WHITE, 0.85) for y in LANE_LINES]),
               flat(rect(0, NEAR_KERB, LENGTH, 150), linear(lighter(park.GRASS, 0.1), darker(park.GRASS, 0.06))),
               kerb(FAR_KERB - 4), kerb(NEAR_KERB - 4), (at(x, y, park.tuft()) for x, y in strewn(50, 540, 598)),
               flowers)


def upper_railing():
    """A hedge hung with bunting. It hides the feet of the swaying trees."""
    hedge = bumpy([(x, 34) for x in range(-64, LENGTH + 65, 64)], 0.68, closed=False) + "V72H-64z"

    def swag(index):
        pennants = (at(x, y, shape(polygon([(-10, 0), (10, 0), (0, 22)], 3), PARTY[(index + i) % 5], width=1.5),
                       rotate=tilt)
                    for i, (x, y, tilt) in enumerate(((25, 37, 14), (51, 42, 5), (77, 42, -5), (103, 37, -14))))
        return join(line("M0 30Q64 56 128 30", WHITE, 2.5), pennants)

    post = shape(rect(-5, 28, 10, 46, 3), WHITE, width=2) + shape(circle(0, 25, 8), BUTTER, width=2)
    return svg(LENGTH, 76, shape(hedge, "#4cb877", fill=linear("#62cc84", "#3fa874"), shine=6, width=2.5),
               along(16, swag), along(16, lambda _: post))


def lower_railing():
    picket = shape(polygon([(-9, 66), (-9, 14), (0, 2), (9, 14), (9, 66)], 4), WHITE, width=2,
                   outline=darker(WHITE, 0.5))
    rails = (shape(rect(-10, y, LENGTH + 20, 8), "#f1e9fb", width=2, outline=darker(WHITE, 0.5)) for y in (24, 48))
    return svg(LENGTH, 72, flat(rect(0, 63, LENGTH, 7), INK, 0.1), rails, along(64, lambda _: picket))


def mud():
    puddle = smooth([(-74, 2), (-60, -13), (-36, -13), (-20, -26), (14, -27), (32, -17), (60, -19), (74, -6), (60, 5),
                     (62, 18),
                     (34, 24), (12, 19), (-14, 28), (-42, 24), (-48, 13)])
    splashes = (shape(ellipse(x, y, r, r * 0.6), MUD, width=2)
                for x, y, r in ((-72, 22, 9), (86, 10, 7), (-52, -25, 5), (52, -29, 4)))
    bubbles = (shape(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0q{-r} 4 {-2 * r} 0z", lighter(MUD, 0.25), shine=2, width=1.5)
               for x, y, r in ((-24, 10, 8), (30, -3, 6)))
    return svg(200, 72, shape(puddle, MUD, flat(blob(0, 1, 48, 16, seed=2), mix(MUD, INK, 0.25), 0.7),
                              highlight("M-16 -18q14 -5 28 -2M-60 -2q4 -5 12 -5", 4, 0.5), shine=4),
               bubbles, splashes, centred=True)


def flag():
    """The pole stands on the far kerb, right above the finish line."""
    cloth = "M-22 -124C10 -138 34 -108 70 -122V-62C34 -48 10 -78 -22 -64z"
    return svg(160, 300, tube("M-24 26V-130", WHITE, 7, 2.5), line("M-24 22V-56", PINK, 7, dash=(7, 19)),
               shape(cloth, WHITE, park.chequers(-22, -138, 5, 5, 18.5, 18.5), shade=5),
               shape(circle(-24, -135, 9), BUTTER, width=2.5), centred=True)


def start_line():
    arrows = (line(f"M-6 {y - 11}l11 11l-11 11", darker(MINT, 0.1), 6) for y in range(-126, 130, 42))
    return svg(44, 318, shape(box(0, 2, 38, 300, 4), WHITE, arrows, width=2), centred=True)


def finish_line():
    return svg(84, 318, shape(box(0, 2, 75, 300, 3), WHITE, park.chequers(-37.5, -148, 3, 12, 25, 25), width=2),
               centred=True)


def sky():
    return svg(1024, 280, park.daylight(1024, 280), park.rainbow(600, 330, 230, 11), glow(880, 120, 110),
               at(880, 120, shape(circle(0, 0, 36), BUTTER, outline=ORANGE, width=2), props.sleepy_face(awake=True)))


def joystick():
    """Shown at twice this size. The big arrow is the way to pedal."""
    def arrow(x, y, turn, colour, size):
        return at(x, y, shape(polygon([(-4, -8), (6, 0), (-4, 8)], 2.5), colour, width=1.2), rotate=turn, scale=size)

    return svg(112, 112, flat(circle(0, 2.5, 50), INK, 0.22), shape(circle(0, 0, 50), WHITE, width=1.5),
               shape(circle(0, 0, 46), lighter(SKY, 0.55), width=1, outline=darker(SKY, 0.1)),
               shape(circle(1, -2, 25), SKY, fill=linear(darker(SKY, 0.25), SKY), width=1),
               arrow(34, -2, 0, LEAF, 1.6), arrow(1, -36, -90, BUTTER, 1), arrow(1, 33, 90, BUTTER, 1), centred=True)


def joystick_ball():
    """The ball is about as big as its reach, which draws the finger to where steering works; its margin grabs too."""
    return svg(60, 60, flat(circle(0, 2.5, 18), INK, 0.3),
               shape(circle(0, 0, 18), ROSE, fill=radial(lighter(PINK, 0.4), ROSE, centre=(0.35, 0.3), radius=0.7),
                     shade=3, width=1.5),
               highlight(arc(0, 0, 12, 200, 255), 3.5, 0.85), centred=True)


def bar_back(colour):
    goal = at(394, 2, line("M-9 13V-16", edge(WHITE), 3),
              shape(rect(-9, -16, 24, 18, 1), WHITE, park.chequers(-9, -16, 4, 3, 6, 6), width=1.5))
    return svg(840, 44, shape(rect(-372, -17, 790, 34, 17), WHITE, outline=edge(colour), width=2.5),
               shape(rect(-365, -10, 742, 20, 10), colour, fill=lighter(colour, 0.75), outline=lighter(colour, 0.3),
                     width=1.5),
               goal, centred=True)


def bar(colour):
    return svg(BAR_LENGTH, 20, shape(box(0, 0, BAR_LENGTH, 20, 10), colour, highlight("M-352 -5H352", 3, 0.5), width=0,
                                     pattern=stripes(step=22, opacity=0.25, angle=120)), centred=True)


def marker(girl):
    face = shape(circle(0, 0, 76), lighter(girl.pyjamas, 0.5), at(0, 6, head(girl, "grin"), scale=0.3), width=0)
    return svg(180, 180, face, tube(circle(0, 0, 76), WHITE, 8, 4, edge(girl.pyjamas)), centred=True)


def assets():
    yield Picture("Phase4_Sky.png", sky())
    for number, (width, height) in enumerate(((300, 130), (240, 110), (200, 100), (280, 110)), 1):
        yield Picture(f"Phase4_Cloud_{number}.png",
                      svg(width + 20, height + 30, at(0, 0, park.puffy_cloud(width, height), flip=number % 2 == 0),
                          centred=True))
    yield Picture("Phase4_Road.png", road())
    yield Picture("Phase4_Upper-relling.png", upper_railing())
    yield Picture("Phase4_Down_relling.png", lower_railing())
    yield Picture("Phase4_tree.png", svg(150, 180, at(75, 168, park.apple_tree(), scale=0.48)))
    yield Picture("Phase4_Mud.png", mud())
    yield Picture("Phase4_Flag.png", flag())
    yield Picture("Phase4_lineStart.png", start_line())
    yield Picture("Phase4_lineFinish.png", finish_line())
    yield Picture("Phase4_joystick.png", joystick())
    yield Picture("Phase4_joystick-ball.png", joystick_ball())
    yield Picture("dummy copy.png", blank(8, 8))
    for number, colour in ((1, ROSE), (2, BLUE)):
        yield Picture(f"cycle_{number}_Progress_Back.png", bar_back(colour))
        yield Picture(f"cycle_{number}_Progress.png", bar(colour))
    for number, girl in GIRLS.items():
        yield Picture(f"cycle_Character_{number}.png", marker(girl))
    yield emitter("BicycleDustParticle.plist", PUFF, 18, life=(0.55, 0.15), angle=(165, 12), speed=(150, 50),
                  area=(44, 3),
                  size=(20, 6), end_size=(54, 12), rotation=(0, 180), spin=120, colour=CREAM, opacity=0.85)
