"""The bag, the bin, the mop, and the dirt on the floor."""

import random

from artkit import *
from artkit import emitters, props
from bake.recipes import Picture

BIN = "#58c98a"
MUD, DUST, JUICE = "#a9774f", "#a79bb4", "#c9709a"
RIM = ellipse(0, -16, 80, 62)  # Wide enough for the shrunken bag, which stands 20 above the bin's middle.


def bag():
    """What has been collected shows in the window in its middle."""
    plastic = "#6fa8f5"
    sack = "M-40 -58C-58 -30 -76 10 -72 52C-70 84 -40 90 0 90C40 90 70 84 72 52C76 10 58 -30 40 -58z"
    return join(ground_shadow(0, 86, 76, 12),
                shape(sack, plastic, line("M-32 -48Q-48 -22 -52 0M32 -48Q48 -22 52 0M-52 72q8 8 18 9M52 72q-8 8 -18 9",
                                          edge(plastic), 2.5, 0.4), shade=11, shine="M-60 44Q-63 26 -58 12"),
                shape(circle(0, 0, 41), lighter(SKY, 0.7), outline=WHITE, width=4), at(0, 61, props.sleepy_face(True)),
                shape(scallop(0, -72, 50, 17, count=12, bulge=0.7), lighter(plastic, 0.35),
                      flat(ellipse(0, -73, 42, 12), NIGHT)),
                tube("M-41 -52Q0 -40 41 -52", BUTTER, 4, 2), at(44, -50, props.bow(BUTTER), scale=0.55, rotate=30))


def bin_bottom():
    can = "M-78 -10L-62 108C-56 146 56 146 62 108L78 -10z"
    ribs = mirrored(line("M54 48L46 112", edge(BIN), 5, 0.35))
    return join(ground_shadow(0, 128, 84, 22), mirrored(tube("M74 34q24 0 20 20q-2 10 -24 12", SILVER, 6, 2.5)),
                shape(can, BIN, ribs, shade=12, shine="M-66 44L-58 96"),
                shape(circle(0, 88, 31), lighter(BIN, 0.75), at(0, 88, props.sleepy_face(True), scale=0.95), width=2),
                shape(RIM, lighter(BIN, 0.45)),
                shape(ellipse(0, -16, 70, 53), BIN, fill=linear("#2f7d63", "#22504f"), width=2))


def bin_lid():
    return join(at(0, 8, shape(ellipse(0, -18, 85, 64), darker(BIN, 0.15))),
                shape(ellipse(0, -19, 85, 63), lighter(BIN, 0.2), shade=7),
                shape(ellipse(0, -24, 62, 43), lighter(BIN, 0.4), width=2, shine="M-48 -30q6 -20 28 -27"),
                flat(ellipse(0, -14, 32, 7), INK, 0.15), tube("M-24 -18C-26 -52 26 -52 24 -18", BUTTER, 10))


def mop():
    """Its head is 90 below its middle, where the scene looks for dust."""
    def strand(x, colour, reach):
        return tube(f"M{x * 0.35} 62Q{x * 0.9} 76 {x * 0.92} 98T{x * 1.12} {reach - abs(x) * 0.22}", colour, 11, 2,
                    edge(SKY))
    return join(ground_shadow(0, 122, 70, 14), tube("M0 -120V50", BUTTER, 12), highlight("M-2 -60V30", 3),
                shape(box(0, -104, 24, 64, 12), PINK, flat(circle(0, -123, 4), edge(PINK)), shine=3),
                (strand(x, lighter(SKY, 0.4), 122) for x in (-58, 58, -36, 36, -12, 12)),
                (strand(x, WHITE, 128) for x in (-47, 47, -24, 24, 0)),
                shape("M-34 70C-32 34 32 34 34 70Q0 80 -34 70z", PINK, flat(heart(0, 59, 8), WHITE), shade=4))


def specks(colour, seed):
    chance = random.Random(seed)
    return flat("".join(circle(x * 1.35, y, chance.uniform(2, 4.5))
                        for x, y in (polar(0, 0, chance.uniform(36, 42), turn * 45 + chance.random() * 30)
                                     for turn in range(8))), colour, 0.85)


def puddle(colour, seed):
    """Flat and see-through, with no outline, so that nobody tries to pick it up."""
    chance = random.Random(seed)
    rim = (polar(0, 0, chance.uniform(25, 30) if turn % 2 else chance.uniform(35, 44), turn * 22.5 + seed * 20)
           for turn in range(16))
    splat = smooth([(x * 1.3, y * 0.85) for x, y in rim])
    return fade(0.8, specks(colour, seed), flat(splat, colour),
                flat(blob(4, 3, 25, 14, seed=seed), darker(colour, 0.3), 0.5),
                highlight("M-24 -4q5 -8 15 -9", 4, 0.55))


def fluff(seed):
    chance = random.Random(seed)

    def ball(x, y, radius):
        wisps = "".join(arc(*polar(x, y, chance.uniform(0.2, 0.8) * radius, turn * 47), radius * chance.uniform(0.3, 0.5),
                            start := chance.uniform(0, 360), start + 200) for turn in range(15))
        return blur(2, flat(circle(x, y, radius), DUST)) + line(wisps, edge(DUST), 1.4, 0.6)

    return at(0, 0, blur(5, flat(ellipse(0, 6, 52, 28), DUST, 0.55)), specks(darker(DUST), seed),
              ball(-4, -6, 22), ball(-32, 12, 14), ball(28, 11, 16), flip=seed % 2)


def paw_prints(seed):
    paw = flat(blob(0, 6, 13, 10, seed=3, wobble=0.1)
               + "".join(ellipse(x, y, 4.6, 6) for x, y in ((-15, -5), (-6, -13), (6, -13), (15, -5))), darker(MUD, 0.15))
    return join(blur(5, flat(blob(0, 0, 54, 34, seed=seed), MUD, 0.42)), specks(MUD, seed),
                at(0, 0, (at(x, y, paw, rotate=70) for x, y in ((-34, 14), (0, -13), (33, 11))), flip=seed % 2))


def assets():
    yield Picture("Trash_view_Dustbin_Bag.png", svg(200, 200, bag(), centred=True))
    yield Picture("Trash_view_Bottom.png", svg(210, 310, bin_bottom(), centred=True))
    yield Picture("Trash_view_Top.png", svg(180, 170, bin_lid(), centred=True))
    yield Picture("Trash_view_dust-cleaner.png", svg(160, 280, mop(), centred=True))
    # The head of the mop, and the reach of the face brush, which must get from a girl's ring to her chin.
    yield Picture("dummy.png", blank(112, 100))

    dirt = (puddle(MUD, 1), fluff(2), paw_prints(3), puddle(JUICE, 4), fluff(5), paw_prints(6), puddle("#e39a45", 7),
            puddle("#93b05a", 8), fluff(9))
    for number, spot in enumerate(dirt, 1):
        yield Picture(f"Trash_view_Dust_{number}.png", svg(130, 96, spot, centred=True))
    yield emitters.emitter("broomDust.plist", emitters.PUFF, 16, duration=1.6, life=(0.8, 0.2), angle=(90, 70),
                           speed=(70, 30), area=(40, 14), size=(30, 10), end_size=(70, 16), spin=90, colour="#e6d9d2",
                           opacity=0.85)
