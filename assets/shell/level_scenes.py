"""What each level's button shows. A scene is drawn about the origin, and 400 by 330 of it is seen."""

from artkit import *
from artkit import props, room
from cast import BLOND, BOB, BRAIDS, PUFFS, head, still

VIEW = box(0, 0, 420, 350)


def _indoors(colour, floor=95, paper=None):
    return join(flat(VIEW, linear(lighter(colour, 0.35), lighter(colour, 0.7))),
                flat(VIEW, paper or stars(step=52, opacity=0.3)),
                flat(rect(-210, floor, 420, 300), soft(lighter(WOOD, 0.15))),
                shape(rect(-215, floor - 9, 430, 11), WHITE, width=1.5))


def _outdoors():
    return join(flat(VIEW, linear(SKY, lighter(SKY, 0.8))), glow(150, -118, 80),
                shape(circle(150, -118, 28), BUTTER, width=0),
                flat(cloud(-140, -112, 100) + cloud(120, -40, 76), WHITE, 0.9),
                flat(ellipse(130, 110, 200, 80), lighter(LEAF, 0.45)),
                flat(ellipse(-110, 130, 260, 100), lighter(LEAF, 0.25)))


def _tree():
    return tube("M0 0V-44", COCOA, 10, 2) + shape(scallop(0, -68, 30, count=8), LEAF, shade=7, width=2.5)


def _girl(girl, pose, x, y, scale=0.3, **changes):
    return at(x, y, still(girl, pose, **changes), scale=scale)


def _bubbles(*spots):
    return [flat(circle(x, y, r), WHITE, 0.45) + line(circle(x, y, r), darker(SKY, 0.1), 2)
            + highlight(arc(x, y, r * 0.62, 190, 260), 3, 1)
            for x, y, r in spots]


def balloon_popping():
    bang = join(shape(star(0, 0, 50, 9, 0.6, 0.05), MOONLIGHT, outline=ORANGE), flat(star(0, 0, 26, 7, 0.55), WHITE),
                [at(*polar(0, 0, 60, i * 52), flat(box(0, 0, 13, 7, 2), RAINBOW[i % 6]), rotate=i * 65)
                 for i in range(7)])
    floating = ((-160, -96, MINT, 0.66, -10), (22, -102, BUTTER, 0.8, -6), (158, 52, SKY, 0.8, 10),
                (128, -82, ROSE, 1.05, 9),
                (84, 86, PLUM, 0.62, -6))
    return join(_indoors(LILAC),
                [at(x, y, props.balloon(colour, string=80), scale=size, rotate=tilt)
                 for x, y, colour, size, tilt in floating],
                at(52, 2, bang, scale=0.9), ground_shadow(-88, 150, 60),
                _girl(BOB, "pointing", -88, 150, 0.29, face="laugh"))


def bed_bouncing():
    bed = join(shape("M-176 130V30Q-176 -4 -130 6Q0 -50 130 6Q176 -4 176 30V130z", lighter(PINK, 0.3),
                     pattern=dots(step=34, opacity=0.5)),
               shape("M-170 84Q-90 104 0 86Q90 104 170 84Q192 86 196 190H-196Q-192 86 -170 84z", LILAC,
                     pattern=stars(step=34), shine=8))
    return join(_indoors(SKY), bed, line("M-112 88v16M-88 94v16M-64 88v16M66 96v14M92 100v14M118 96v14", WHITE, 5),
                _girl(BRAIDS, "jumping", -88, 72, 0.235, roll=6),
                _girl(PUFFS, "cheering", 92, 84, 0.235, legs=(20, 0, -14), roll=-6),
                props.twinkles([(0, -110, 16), (-176, -120, 11), (4, -50, 9)], BUTTER))


def candy_hunt():
    lens = join(tube("M46 46L92 96", ROSE, 20),
                shape(circle(0, 0, 66), CREAM, at(0, 0, props.sweet(CHERRY), rotate=-22, scale=1.12),
                      highlight(arc(0, 0, 52, 195, 245), 7, 0.9), width=0),
                tube(circle(0, 0, 66), BUTTER, 11))
    return join(flat(VIEW, linear("#4b41a0", PLUM)), flat(VIEW, moons(step=70, opacity=0.14)),
                flat(rect(-210, 104, 420, 90), darker(WOOD, 0.4)),
                glow(60, -10, 220, opacity=0.75), at(160, -100, props.lollipop(MINT), scale=0.7, rotate=18),
                at(14, -128, props.sweet(SKY), scale=0.58, rotate=14), at(74, 146, props.cupcake(), scale=0.8),
                at(168, 132, props.cookie(), scale=0.75),
                _girl(BLOND, "pointing", -112, 190, 0.33), at(76, -18, lens))


def cycle_race():
    wheel = join(line("".join(polyline([polar(0, 0, 38, a), polar(0, 0, 38, a + 180)]) for a in range(0, 180, 30)),
                      WHITE, 2),
                 tube(circle(0, 0, 40), darker(PLUM, 0.6), 9, 2), line(circle(0, 0, 33), WHITE, 3),
                 shape(circle(0, 0, 7), BUTTER, width=2))
    bicycle = join(at(-84, 96, wheel), at(92, 96, wheel),
                   tube("M-84 96L-40 44L-10 100zM-10 100L68 30L-40 44M92 96L60 2", ROSE, 8, 2.5),
                   shape(box(-36, 38, 52, 15, 7), PLUM), tube("M60 2Q56 -14 30 -12", SILVER, 7, 2),
                   at(96, -12, props.flower(PINK, 15)),
                   shape(polygon([(68, -6), (122, -6), (114, 32), (76, 32)], 7), WOOD, pattern=gingham(step=12)))
    rider = _girl(BRAIDS, "standing", -32, 104, 0.275, lean=-9, turn=0.8, gaze=(1, 0), face="grin", arm_r=(76, 10, 0),
                  arm_l=(-52, -26, 0),
                  hands="fist", leg_r=(62, -70, 8), leg_l=(-40, 44, -4))
    return join(_outdoors(), at(172, 60, _tree(), scale=0.8), flat(rect(-210, 100, 420, 90), "#e8dcf2"),
                ground_shadow(4, 141, 140, 9),
                line("M-190 10h52M-200 40h44M-186 70h34", WHITE, 6), bicycle, rider)


def dream_matching():
    piece = "M-26 -26H-8C-18 -48 18 -48 8 -26H26V-8C48 -18 48 18 26 8V26H8C18 4 -18 4 -8 26H-26z"
    thought = join(shape(circle(-92, 66, 7), WHITE, width=2), shape(circle(-74, 50, 11), WHITE, width=2),
                   shape(scallop(0, 0, 88, 66, 10), WHITE, shade=7), at(-24, 50, props.teddy(), scale=0.88),
                   at(48, 2, shape(piece, MINT, shine=4), scale=0.74, rotate=14))
    return join(room.night_sky(-210, -175, 420, 350, seed=3), at(-146, -112, props.moon(32)),
                at(-84, 48, props.pillow(lighter(SKY, 0.5), dots(), 216, 130), rotate=-8),
                at(-84, 26, head(BOB, "asleep"), scale=0.33, rotate=-12),
                shape("M-220 130Q-90 84 20 88Q130 50 220 100V190H-220z", PINK,
                      line("M-220 134Q-90 88 20 92Q130 54 220 104", WHITE, 30),
                      pattern=hearts(step=34)), at(90, -76, thought))


def dress_up():
    gown = ("M-18 -58Q0 -44 18 -58L44 -42L36 -22L24 -28L22 -4Q56 30 66 76" + "q-16.5 20 -33 0" * 4
            + "Q-56 30 -22 -4L-24 -28L-36 -22L-44 -42z")
    crown = shape(polygon([(-34, 18), (-40, -20), (-18, -2), (0, -30), (18, -2), (40, -20), (34, 18)], 4), BUTTER,
                  flat(heart(0, 4, 9), ROSE), shade=5)
    shoe = join(shape(ellipse(0, 0, 17, 27), CHERRY, shape(ellipse(0, -8, 11, 14), CREAM, width=1.5), width=2.5,
                      shade=4), at(0, 9, props.bow(BUTTER), scale=0.32))
    return join(_indoors(PINK, paper=hearts(step=52, opacity=0.35)), room.rug(0, 140, 190, 30, LILAC),
                line("M96 -175V-96", WHITE, 2), tube("M96 -96V-80M54 -58L96 -80L138 -58", WOOD, 5, 2),
                at(96, -8, shape(gown, SKY, flat(rect(-30, -12, 60, 12), ROSE), pattern=stars(step=24), shade=9),
                   at(0, -6, props.bow(ROSE), scale=0.45), scale=1.15),
                at(82, 128, shoe, rotate=14), at(122, 128, shoe, rotate=-14), _girl(BLOND, "welcoming", -84, 150, 0.28),
                at(-88, -122, crown, scale=0.9, rotate=-6),
                props.twinkles([(20, -100, 15), (176, -96, 11), (14, -50, 8)], WHITE))


def clean_up():
    bin_ = join(ground_shadow(0, 0, 58), shape(polygon([(-48, -100), (48, -100), (38, 0), (-38, 0)], 9), MINT,
                                               line("M-22 -78l3 58M0 -78v58M22 -78l-3 58", edge(MINT), 4, 0.35),
                                               shade=9),
                shape(box(0, -100, 108, 16, 8), lighter(MINT)))
    litter = join(shape(blob(-12, -116, 21, seed=3), WHITE, line("M-22 -120l10 6l8 -10", SILVER, 2), width=2.5),
                  at(22, -122, shape(box(0, 0, 26, 42, 5), ORANGE, flat(circle(0, 0, 7), WHITE), width=2.5), rotate=20),
                  at(-8, -176, props.sweet(LILAC), scale=0.5, rotate=-30))
    broom = join(tube("M0 -170V-50", ORANGE, 8, 2.5),
                 shape("M-16 -54H16Q34 -30 40 0Q0 10 -40 0Q-34 -30 -16 -54z", BUTTER,
                       line("M-10 -36L-20 4M0 -36V6M10 -36L20 4", edge(BUTTER), 2,
                            0.5), shade=6),
                 shape(box(0, -52, 42, 14, 6), ROSE, width=2.5))
    return join(_indoors(BUTTER, paper=dots(step=44, opacity=0.45)), at(128, 140, litter, bin_),
                ground_shadow(-98, 150, 60),
                at(18, 142, broom, rotate=-14),
                _girl(PUFFS, "standing", -98, 150, 0.285, arm_r=(58, 22, 0), hand_r="fist", face="laugh", tilt=5),
                _bubbles((40, -60, 17), (62, -118, 23), (172, -110, 14), (48, 20, 10)),
                props.twinkles([(-176, 110, 13), (62, 122, 11)], WHITE))


def invitation():
    card = shape(box(0, 0, 190, 170, 12), CREAM, line(box(0, 0, 172, 152, 8), PINK, 3, dash=(7, 7)),
                 room.bunting(-84, -72, 84, -72, 8),
                 shape(circle(-42, 12, 34), lighter(SKY), at(-42, 16, head(BRAIDS, "wink"), scale=0.14), width=2),
                 line("M6 -4q8 -12 14 0t14 0t14 0t14 0M6 22q8 -12 14 0t14 0t14 0", PLUM, 4))
    envelope = join(shape(polygon([(-120, 10), (0, -76), (120, 10), (120, 130), (-120, 130)], 10), darker(PINK, 0.12)),
                    at(0, -28, card, rotate=3),
                    shape(polygon([(-120, 10), (0, 84), (120, 10), (120, 136), (-120, 136)], 9), PINK,
                          line("M-120 136L-24 70M120 136L24 70", edge(PINK), 2, 0.5), shade=8),
                    shape(heart(0, 84, 24), CHERRY, shine=4))
    pencil = join(shape(polygon([(-13, 50), (13, 50), (0, 84)], 2), CREAM, flat(rect(-9, 71, 18, 20), PLUM), width=2.5),
                  shape(rect(-13, -84, 26, 30, 9), PINK, width=2.5),
                  shape(rect(-13, -62, 26, 114, 2), BUTTER, line("M-4 -62V52M5 -62V52", ORANGE, 2), width=2.5))
    return join(flat(VIEW, soft(lighter(MINT, 0.35))), flat(VIEW, gingham(step=56, opacity=0.28)),
                at(-14, -12, drop_shadow(envelope), rotate=-7),
                at(150, 20, pencil, rotate=20), at(-164, -112, props.smiling_star(30), rotate=-14),
                at(-168, 110, props.flower(LILAC, 24)), at(140, -120, props.flower(WHITE, 24)))


def jumping_race():
    track = join(flat(polygon([(-40, 36), (60, 36), (230, 180), (-210, 180)]), PEACH),
                 line("M-40 36L-210 180M60 36L230 180M10 36V180", WHITE, 4))
    flag = tube("M0 0V-150", WHITE, 5, 2) + shape("M2 -148q18 -12 36 0t36 0v52q-18 12 -36 0t-36 0z", WHITE,
                                                  pattern=checks(INK, 24, 0.85), width=2.5)
    return join(_outdoors(), track, at(-168, 76, _tree()), at(118, 78, flag), ground_shadow(56, 70, 24),
                _girl(BOB, "jumping", 62, 46, 0.13),
                ground_shadow(-58, 138, 50), line("M-84 112v14M-58 116v14M-32 112v14", WHITE, 5),
                _girl(BLOND, "jumping", -62, 100, 0.265))


def manicure():
    skin = BRAIDS.skin
    fingers = ((-40, 86, -52, 104, SKY), (-39, 30, -12, 116, ROSE), (-5, 24, -2, 128, BUTTER), (27, 30, 9, 120, MINT),
               (48, 56, 21, 106, PLUM))
    palm = "M-58 20Q0 0 62 30Q76 90 46 136V200H-42V136Q-66 110 -58 20z"
    stalks = "".join(polyline([polar(x, y, -14, tilt - 90), polar(x, y, length - 16, tilt - 90)])
                     for x, y, tilt, length, _ in fingers)
    hand = join(line(stalks, edge(skin), 43), line(palm, edge(skin), 6), line(stalks, skin, 37), flat(palm, skin),
                [at(*polar(x, y, length - 19, tilt - 90),
                    shape(box(0, 0, 25, 32, 12), colour, flat(heart(0, 2, 5), WHITE), width=2, shine=3), rotate=tilt)
                 for x, y, tilt, length, colour in fingers],
                [shape(circle(x, 138 + 5 - x * x / 400, 9), PARTY[i % 5], width=2, shine=2)
                 for i, x in enumerate(range(-42, 50, 15))])

    def bottle(colour):
        return join(ground_shadow(0, 0, 36),
                    shape(polygon([(-10, -112), (10, -112), (15, -54), (-15, -54)], 6), WHITE, shade=5),
                    shape(rect(-33, -58, 66, 58, 20), colour, shade=8, shine="M-20 -24q-2 -18 10 -22"))

    return join(flat(VIEW, soft(lighter(LILAC, 0.45))), flat(VIEW, flowers(step=64, opacity=0.4)),
                flat(scallop(-40, 20, 140, count=18), WHITE, 0.55),
                at(-44, -6, hand), at(154, 40, bottle(MINT), scale=0.8), at(122, 134, bottle(ROSE), scale=1.1),
                props.twinkles([(-120, -112, 15), (44, -122, 13), (-172, -30, 9), (100, -84, 9)], BUTTER))


def kitchen():
    stack = join(shape(ellipse(0, 6, 92, 21), WHITE),
                 [shape(box(i % 2 * 4 - 2, -8 - 17 * i, 136, 26, 13), "#f3bd6e", shade=6, width=2.5) for i in range(4)],
                 shape("M-56 -66Q0 -84 56 -66Q58 -52 42 -52C42 -24 24 -24 24 -48"
                       "Q0 -40 -16 -48C-16 -30 -36 -30 -36 -52Q-58 -52 -56 -66z", "#c9773c", shine=3, width=2),
                 shape(heart(0, -84, 18), CHERRY, pattern=dots(MOONLIGHT, 10), width=2.5),
                 at(0, -97, shape(star(0, 0, 11), LEAF, width=1.5), scale=(1.2, 0.7)))
    kernels = ((-30, -92), (30, -92), (0, -94), (-17, -112), (16, -114), (0, -128))
    popcorn = join([shape(scallop(x, y, 12, count=5), CREAM, width=2) for x, y in kernels[::-1]],
                   shape(polygon([(-44, -86), (44, -86), (32, 0), (-32, 0)], 5), CHERRY,
                         pattern=stripes(step=22, angle=90, opacity=0.95), shade=7))
    hat = merged([circle(-30, -30, 22), circle(0, -42, 26), circle(30, -30, 22), rect(-36, -24, 72, 34, 6)], WHITE,
                 line("M-36 -6H36", SILVER, 2))
    return join(flat(VIEW, lighter(MINT, 0.5)), flat(VIEW, checks(step=70, opacity=0.35)),
                _girl(BOB, "cheering", -4, 196, 0.31, arms=(84, 40, 6)),
                at(-8, -78, hat, rotate=-8),
                shape(rect(-215, 92, 430, 100), lighter(PINK, 0.3), pattern=gingham(step=40)), at(-106, 122, stack),
                at(130, 138, popcorn))


def pillow_fight():
    feathers = ((0, -124, 40), (-170, 60, -30), (6, -14, 110), (172, 70, 20), (-8, 70, -60), (-176, -130, 70))
    return join(_indoors(LILAC, paper=moons(step=60, opacity=0.35)), room.rug(0, 140, 200, 32),
                _girl(BRAIDS, "standing", -112, 150, 0.26, arm_r=(110, 20, 0), hand_r="fist", arm_l=(50, 30, 0),
                      lean=-5, face="laugh"),
                _girl(PUFFS, "standing", 112, 150, 0.26, arm_l=(64, 10, 0), hand_l="fist", arm_r=(100, 40, 0), lean=-3,
                      face="happy"),
                at(-4, -66, props.pillow(PINK, hearts(step=22), 116, 78), rotate=-38),
                at(8, 58, props.pillow(SKY, stars(step=22), 108, 74), rotate=-20),
                [at(x, y, props.feather(), scale=0.42, rotate=turn) for x, y, turn in feathers])


# In the order they are played, each with the colour of its frame.
LEVELS = ((balloon_popping, PINK), (bed_bouncing, MINT), (candy_hunt, BUTTER), (cycle_race, ORANGE),
          (dream_matching, SKY),
          (dress_up, LILAC), (clean_up, LEAF), (invitation, PINK), (jumping_race, BUTTER), (manicure, MINT),
          (kitchen, ORANGE),
          (pillow_fight, SKY))
