"""Ten tops and ten bottoms."""

from artkit import *
from artkit import props

from .figure import WAIST, band, belt, bodice, buttons, collar, eyes, on_arms, puffs, skirt, sleeves, trousers

DENIM = "#6f9be0"


def _rainbow_shirt():
    bow = [line(arc(0, 108, 38 - 8 * i, 180, 360), colour, 8) for i, colour in enumerate((CHERRY, ORANGE, LEAF, BLUE))]
    return join(sleeves(ORANGE, length=52, half=22),
                bodice(lighter(BUTTER, 0.25), bow, mirrored(shape(cloud(26, 108, 38), WHITE, width=2))),
                line("M-22 11Q0 36 22 11", ORANGE, 6))


def _kitten_hoodie():
    kitten = join(mirrored(shape(polygon([(8, -20), (28, -34), (29, -6)], 4), WHITE, width=2)),
                  shape(ellipse(0, 0, 31, 24), WHITE, width=2), at(0, -2, eyes(13)), flat(heart(0, 6, 4), ROSE),
                  mirrored(line("M20 6l16 -2M20 11l15 4", INK, 1.4)))
    return join(sleeves(PINK, cuff=ROSE),
                bodice(PINK, at(0, 88, kitten), band(162, ROSE, 14),
                       line("M-36 150l10 -24h52l10 24", edge(PINK), 2.2, 0.6)),
                shape("M-24 7Q0 30 24 7Q48 2 50 16Q34 42 0 40Q-34 42 -50 16Q-48 2 -24 7z", ROSE))


def _sailor_blouse():
    navy = "#4a5bb8"
    return join(sleeves(WHITE, length=70, half=21, cuff=navy),
                bodice(WHITE, [band(y, navy, 7) for y in (100, 118, 136, 154)]),
                mirrored(shape("M0 66L20 8L54 18Q52 48 0 66z", navy, line("M46 20Q42 42 12 54", WHITE, 2.5),
                               width=2.5)),
                mirrored(shape(leaf(0, 66, 16, 102, 11), CHERRY, width=2)), at(0, 66, props.bow(CHERRY), scale=0.55))


def _strawberry_top():
    pips = scatter(flat(drop(0, 0, 2.4), MOONLIGHT), 20)
    leaves = [shape(leaf(x * 0.4, 20, x, y, 15), LEAF, width=2.2)
              for x, y in ((-48, 30), (48, 30), (-28, 54), (28, 54), (0, 62))]
    return join(puffs(CHERRY, LEAF, pips), skirt(CHERRY, top=120, hem=162, half=72, frills=6, pattern=pips),
                bodice(CHERRY, hem=124, half=54, pattern=pips), leaves)


def _cardigan():
    pocket = shape("M20 112h28v16q-14 18 -28 0z", lighter(LILAC, 0.5), flat(heart(34, 124, 6), ROSE), width=2)
    return join(sleeves(LILAC, cuff=lighter(LILAC, 0.5), pattern=stripes(step=9, angle=90, opacity=0.2)),
                bodice(LILAC, shape("M-26 6L0 70L26 6z", CREAM, width=2.5), line("M0 70V170", edge(LILAC), 2.5),
                       mirrored(pocket), hem=166, half=64, pattern=stripes(step=9, angle=90, opacity=0.2)),
                buttons(BUTTER, (80, 104, 128, 152)), collar(CREAM))


def _team_shirt():
    patch = polygon(polar(0, 0, 9, 72 * i - 90) for i in range(5))
    ball = shape(circle(0, 0, 26), WHITE, flat(patch, NIGHT),
                 [at(0, 0, line("M0 -8V-20", NIGHT, 1.5), at(0, -26, flat(patch, NIGHT), rotate=36), rotate=72 * i)
                  for i in range(5)], width=2.5)
    return join(sleeves(WHITE, line("M-24 44H24", LEAF, 7), length=56, half=23),
                bodice(LEAF, at(0, 92, ball), pattern=stripes(step=28, angle=90, opacity=0.3)),
                line("M-22 11L0 36L22 11", WHITE, 7))


def _ruffled_blouse():
    print_ = flowers(step=26)
    return join(sleeves(ORANGE, length=112, half=31, pattern=print_),
                on_arms(shape(scallop(0, 116, 32, 7, count=12), WHITE, width=2)),
                bodice(ORANGE, half=68, pattern=print_),
                shape("M-22 9Q0 34 22 9L56 14L" + bumpy([(70, 40), (44, 54), (15, 60), (-15, 60), (-44, 54), (-70, 40)],
                                                        closed=False)[1:] + "L-56 14z", WHITE, width=2.5),
                at(0, 40, props.flower(PINK, 13)))


def _denim_jacket():
    front = shape("M22 9L42 13Q55 18 55 44L53 96L62 150L20 154Q12 70 22 9z", DENIM,
                  line("M14 140l50 -4", BUTTER, 1.6, dash=(4, 4)),
                  shape(rect(26, 66, 22, 22, 5), darker(DENIM), width=2),
                  flat(star(38, 112, 10), BUTTER), shade=5)
    return join(sleeves(DENIM, length=112, cuff=lighter(DENIM, 0.6)), bodice(WHITE, pattern=stripes(ROSE, 16)),
                mirrored(front, shape(polygon([(20, 6), (46, 16), (34, 46), (16, 30)], 4), lighter(DENIM), width=2.5)))


def _snowy_jumper():
    flake = [at(0, 104, line("M0 0V-24M-7 -21l7 7l7 -7", WHITE, 3.5), rotate=60 * i) for i in range(6)]
    wool = stripes(step=14, angle=20)
    return join(sleeves(MINT, line("M-22 92l7 8l7 -8l7 8l7 -8l7 8l7 -8", WHITE, 3.5), cuff=WHITE),
                bodice(MINT, flake, band(158, WHITE, 16)),
                at(30, 24, shape(rect(-11, 0, 24, 62, 5), CHERRY, pattern=wool, width=2.5),
                   line("M-7 63v8M1 63v8M9 63v8", CHERRY, 4), rotate=-12),
                shape("M-36 4Q0 20 36 4Q44 16 36 28Q0 48 -36 28Q-44 16 -36 4z", CHERRY,
                      pattern=stripes(step=14, angle=80)))


def _poncho():
    stripes_ = [line(f"M-110 {y - 70}L0 {y}L110 {y - 70}", colour, 10)
                for y, colour in ((96, BUTTER), (124, PINK), (152, MINT))]
    pompoms = [shape(circle(side * x, 186 - x * 0.72, 7), BUTTER, width=2) for x in (0, 24, 48, 72, 96)
               for side in (-1, 1)]
    return join(sleeves(CREAM), bodice(CREAM), pompoms,
                shape("M-22 8Q0 32 22 8Q66 8 76 44L102 108L0 180L-102 108L-76 44Q-66 8 -22 8z", PLUM, stripes_,
                      shade=8))


def _jeans():
    return join(trousers(DENIM, mirrored(line("M30 140q2 24 28 26", BUTTER, 2, dash=(4, 4)),
                                         shape(heart(31, 250, 14), PINK, width=2)), hem=306, cuff=lighter(DENIM, 0.6)),
                belt(COCOA), shape(box(0, WAIST + 6, 18, 16, 4), BUTTER, width=2))


def _tutu():
    return join(skirt(ROSE, hem=226, half=92, frills=9), skirt(PINK, hem=202, half=88, frills=8),
                skirt(BLUSH, hem=176, half=80, frills=7, pattern=stars(step=20)), belt(ROSE),
                at(0, WAIST + 6, props.bow(WHITE), scale=0.55))


def _kilt():
    tartan = tile(32, 32, flat(rect(0, 0, 32, 12), NIGHT, 0.35), flat(rect(0, 0, 12, 32), NIGHT, 0.35),
                  line("M0 22H32M22 0V32", BUTTER, 1.5))
    pleats = "".join(f"M{x * 13} 160L{x * 21} 270" for x in range(-3, 4))
    return join(skirt(CHERRY, line(pleats, edge(CHERRY), 2, 0.7), hem=240, half=80, pattern=tartan), belt(NIGHT),
                buttons(BUTTER, (176, 196), 30))


def _shorts():
    return join(trousers(BUTTER, mirrored(shape(rect(32, 176, 24, 26, 6), ORANGE, width=2)), hem=226, half=27,
                         cuff=ORANGE),
                belt(MINT), at(0, WAIST + 6, props.flower(WHITE, 13)))


def _starry_leggings():
    return trousers("#4b47a8", hem=316, half=17, pattern=stars(BUTTER, 24, 1)) + belt(LILAC)


def _rainbow_skirt():
    tiers = zip(reversed(RAINBOW), range(262, 150, -19), range(98, 60, -6))
    return join([skirt(colour, hem=hem, half=half) for colour, hem, half in tiers], belt(WHITE))


def _flares():
    return trousers(ORANGE, mirrored(at(38, 292, props.flower(WHITE, 16)), at(26, 256, props.flower(PINK, 10))),
                    line("M-80 314H80", ROSE, 7), hem=320, half=40) + belt(ROSE)


def _bloomers():
    leg = shape("M0 132H54C84 180 84 244 54 258H12C0 240 0 220 0 132z", MINT, pattern=dots(step=20), shade=6)
    return join(mirrored(shape(scallop(32, 264, 25, 7, count=10), WHITE, width=2), leg,
                         at(54, 256, props.bow(PINK), scale=0.32)), belt(WHITE))


def _petal_skirt():
    def petals(colour, tips):
        return [shape(leaf(x * 0.42, 134, x, y, 40), colour, line(f"M{x * 0.42} 134L{x} {y}", WHITE, 2, 0.5), width=2.5)
                for x, y in tips]
    return join(skirt(PLUM, hem=226, half=66), petals(LILAC, ((-88, 240), (88, 240), (-34, 270), (34, 270))),
                petals(lighter(LILAC, 0.55), ((-62, 226), (62, 226), (0, 244))), belt(LEAF))


def _track_trousers():
    piping = mirrored(line("M48 140C58 170 54 230 47 310M40 140C50 170 46 230 39 310", WHITE, 3.5))
    return join(trousers(LEAF, piping, hem=310, half=20, cuff=WHITE), belt(WHITE),
                line("M0 140q-14 10 -10 32M0 140q14 10 10 32", ROSE, 3))


TOPS = (_rainbow_shirt, _kitten_hoodie, _sailor_blouse, _strawberry_top, _cardigan, _team_shirt, _ruffled_blouse,
        _denim_jacket, _snowy_jumper, _poncho)
BOTTOMS = (_jeans, _tutu, _kilt, _shorts, _starry_leggings, _rainbow_skirt, _flares, _bloomers, _petal_skirt,
           _track_trousers)
