"""Ten costumes, each (what goes on her head, the rest), and the nine plain dresses that the child designs.

These lie over the whole girl, so whatever should be behind her keeps clear of her face and hands.
"""

from artkit import *
from artkit import props

from .accessories import HAIRBAND, ballet_shoe, crown, wreath
from .figure import (BROW, HAND, SHOE, WAIST, band, belt, bodice, boot_cut, buttons, collar, eyes, footwear, hole,
                     on_arms,
                     on_feet, puffs, skirt, skirt_cut, sleeves, trousers)


def _hat(*parts):
    return at(0, BROW, parts)


def _hood(colour, trim):
    return join(shape(ellipse(0, -106, 130, 128) + hole(0, -82, 100, 84), colour),
                tube(ellipse(0, -82, 101, 85), trim, 7, 2))


def _suit(colour, *inside, cuff=None):
    """All in one, from neck to ankle."""
    return join(sleeves(colour, cuff=cuff), trousers(colour, half=24), bodice(colour, inside, hem=150, half=60))


def _princess():
    drape = shape("M0 136H54Q96 170 112 252Q40 250 0 136z", BLUSH, pattern=stars(step=22), shade=5)
    return _hat(at(0, -8, crown(), scale=0.85)), join(
        on_feet(footwear(SHOE, ROSE)), puffs(BLUSH),
        skirt(WHITE, hem=318, half=138, frills=12), skirt(PINK, hem=302, half=134, frills=7), mirrored(drape),
        bodice(PINK, flat("M-26 20L0 140L26 20z", WHITE), line("M-17 56L12 78L-8 100M17 56L-12 78L8 100", BUTTER, 3),
               hem=134,
               half=54), belt(BUTTER), shape(heart(0, 140, 13), ROSE, width=2))


def _fairy():
    wing = join(shape("M50 60C70 -6 150 -50 182 -10C200 30 130 72 50 70z", lighter(SKY, 0.5), pattern=dots(step=26),
                      shine=5),
                shape("M50 66C110 50 176 66 164 106C150 136 90 110 50 74z", lighter(LILAC, 0.5), shine=5))
    leaves = [shape(leaf(x * 0.45, 130, x, y, 38), colour, width=2.5)
              for x, y,
              colour in ((-84, 236, LEAF), (84, 236, LEAF), (-30, 264, LEAF), (30, 264, LEAF), (-58, 232, MINT),
                                   (58, 232, MINT), (0, 244, MINT))]
    return _hat(wreath()), join(mirrored(wing), on_feet(ballet_shoe(LEAF)), sleeves(lighter(MINT, 0.6)),
                                skirt(LEAF, hem=226, half=66), leaves, bodice(MINT, hem=134, half=54), belt(PINK),
                                at(0, 70, props.flower(PINK, 22)))


def _mermaid():
    scales = scatter(line("M-10 0a10 10 0 0 0 20 0", WHITE, 2), 20, opacity=0.7)
    shell = shape(scallop(0, 0, 20, 16, count=8), BLUSH, line("M0 16V-16M0 16L-13 -12M0 16L13 -12", ROSE, 1.6), width=2)
    pearls = [shape(circle(*polar(0, 96, 134, angle), 8), WHITE, width=2) for angle in range(228, 316, 7)]
    return _hat(pearls, at(62, -26, props.smiling_star(32, ORANGE), rotate=18)), join(
        shape("M-40 290H40C84 300 120 326 128 364Q60 372 0 358Q-60 372 -128 364C-120 326 -84 300 -40 290z", LILAC,
              mirrored(line("M14 310L40 362M30 306L90 360", WHITE, 2.5, 0.6)), shade=6),
        puffs(lighter(LILAC)), bodice(LILAC, at(0, 74, shell, scale=1.4), hem=140, half=55),
        shape("M-55 130L0 148L55 130C76 190 62 250 50 310Q0 338 -50 310C-62 250 -76 190 -55 130z", "#45c7c9",
              pattern=scales,
              shade=9))


def _bunny():
    fur = "#fff6fb"
    ear = shape(ellipse(0, -36, 25, 50), fur, flat(ellipse(0, -34, 12, 36), BLUSH))
    carrot = at(0, 96, line("M0 -20l-8 -14M0 -20v-17M0 -20l8 -14", LEAF, 5),
                shape("M-12 -18Q0 -26 12 -18Q8 12 0 30Q-8 12 -12 -18z", ORANGE, width=2), rotate=24)
    return mirrored(at(54, -210, ear, rotate=24)) + _hood(fur, BLUSH), join(
        _suit(fur, flat(ellipse(0, 98, 38, 52), BLUSH), carrot, cuff=BLUSH),
        on_feet(footwear(boot_cut(42), fur, line("M20 -14v10M30 -14v10", PINK, 2.5), sole=BLUSH)))


def _dragon():
    spikes = [at(0, -106, shape(polygon([(-22, -120), (0, -164), (22, -120)], 7), ORANGE), rotate=turn)
              for turn in range(-66, 67, 22)]
    teeth = [at(0, -64, shape(polygon([(-10, -100), (0, -82), (10, -100)], 3), WHITE, width=2), rotate=turn)
             for turn in range(-36, 37, 18)]
    tail = join([shape(polygon([(x - 13, y + 16), (x - 6, y - 16), (x + 15, y + 8)], 4), ORANGE, width=2.5)
                 for x, y in ((78, 236), (108, 244))], shape("M54 210Q100 280 156 226Q146 310 54 290z", LEAF, shade=6))
    belly = shape(ellipse(0, 100, 34, 54), MOONLIGHT, pattern=stripes(BUTTER, 16, 1, share=0.2), width=2)
    head = join(spikes, _hood(LEAF, darker(LEAF, 0.1)), teeth,
                at(0, -202, mirrored(shape(circle(44, 0, 17), WHITE, width=2.5)), eyes(42, 8)))
    return head, join(tail, _suit(LEAF, belly, cuff=ORANGE), on_feet(footwear(boot_cut(42), LEAF, sole=ORANGE)))


def _astronaut():
    suit = "#eef0fb"
    dials = shape(box(0, 82, 62, 44, 8), BLUE,
                  [flat(circle(x, 74, 6), colour) for x, colour in ((-17, CHERRY), (0, BUTTER), (17, LEAF))],
                  line("M-18 93H18", WHITE, 4), width=2.5)
    helmet = join(tube("M84 -200L108 -244", SILVER, 5, 2), shape(circle(110, -248, 10), CHERRY, width=2.5),
                  mirrored(shape(box(130, -90, 28, 62, 12), ORANGE)), _hood(suit, SKY),
                  shape(star(0, -202, 19), BUTTER, width=2), highlight("M-84 -108q8 -28 36 -42", 6, 0.6))
    return helmet, join(_suit(suit, dials, cuff=ORANGE), belt(ORANGE, 146),
                        mirrored(shape(box(31, 250, 34, 30, 11), SKY, width=2.5)),
                        on_feet(footwear(boot_cut(56), SILVER, line("M-24 -46H24", ORANGE, 7), sole=BLUE)))


def _bee():
    dark = "#55467e"
    wing = shape(leaf(50, 62, 172, 4, 62), lighter(SKY, 0.7), shine=5) + shape(leaf(50, 66, 156, 96, 40),
                                                                               lighter(SKY, 0.7))
    feelers = mirrored(tube("M34 -36Q36 -80 62 -94", dark, 4, 1.5), shape(circle(66, -96, 14), BUTTER, shine=3))
    return _hat(feelers, tube(HAIRBAND, BUTTER, 9)), join(
        mirrored(wing), sleeves(dark, cuff=BUTTER), trousers(dark, half=18), on_feet(footwear(SHOE, BUTTER, sole=dark)),
        shape("M-22 9Q0 34 22 9Q54 12 58 50C100 150 84 240 0 244C-84 240 -100 150 -58 50Q-54 12 -22 9z", BUTTER,
              [band(y, dark, 24) for y in (84, 138, 192)], shade=10),
        shape(scallop(0, 26, 42, 11, count=12), WHITE, width=2.5))


def _hero():
    cape = clip(rect(0, 0, 200, 400) + hole(*HAND, 16, 16),
                shape("M50 16Q100 20 126 110Q150 200 164 300Q130 322 108 304Q80 324 50 300z", darker(CHERRY, 0.12),
                      line("M96 200L108 304M128 190L146 296", edge(CHERRY), 2, 0.4),
                      line(circle(*HAND, 16), edge(CHERRY), 5), shade=6))
    return _hat(tube("M-104 14Q0 -36 104 14", BLUE, 13), shape(star(0, -18, 28), CHERRY)), join(
        mirrored(cape), sleeves(BLUE, cuff=BUTTER), trousers(BLUE, half=18), skirt(CHERRY, hem=200, half=74),
        bodice(BLUE, shape(circle(0, 76, 33), WHITE, width=2.5),
               shape(polygon([(8, 48), (-17, 81), (-2, 81), (-8, 104), (17, 70), (2, 70)], 2), BUTTER, width=2),
               hem=134, half=54),
        belt(BUTTER), on_feet(footwear(boot_cut(74), CHERRY, line("M-24 -68H24", BUTTER, 9), sole=BUTTER)))


def _wizard():
    cloth, sky = "#6a55c8", moons(BUTTER, 36, 1)
    hat = join(shape("M-150 10C-130 -44 130 -44 150 10Q134 30 104 16Q0 -8 -104 16Q-134 30 -150 10z", cloth),
               shape("M-84 -14Q-50 -126 30 -128Q80 -126 98 -92Q62 -104 50 -88L84 -14Q0 -30 -84 -14z", cloth,
                     line("M-90 -22Q0 -40 90 -22", BUTTER, 14), pattern=sky, shade=6),
               shape(star(102, -84, 14), BUTTER, width=2))
    return _hat(hat), join(on_feet(footwear(SHOE, BUTTER, sole=cloth)),
                           sleeves(cloth, length=118, half=32, cuff=BUTTER, pattern=sky),
                           skirt(cloth, band(322, BUTTER), hem=312, half=92, pattern=sky),
                           bodice(cloth, hem=134, half=54, pattern=sky), belt(BUTTER), collar(BUTTER))


def _baker():
    hat = join(shape(scallop(0, -72, 104, 42, count=9), WHITE, shade=8),
               shape("M-96 -46Q0 -66 96 -46L102 8Q0 -16 -102 8z", WHITE, line("M-104 -2Q0 -26 104 -2", CHERRY, 6)))
    cloth = gingham(step=20, opacity=0.5)
    return _hat(hat), join(
        on_feet(footwear(SHOE, CHERRY)), puffs(CHERRY, pattern=cloth), skirt(CHERRY, hem=256, half=92, pattern=cloth),
        bodice(CHERRY, shape(box(0, 96, 62, 84, 12), WHITE, width=2.5), hem=134, half=54, pattern=cloth),
        skirt(WHITE, at(0, 224, props.cupcake(), scale=0.7), hem=232, half=62, waist=38, frills=6), belt(WHITE),
        buttons(BUTTER, (68,), -18), buttons(BUTTER, (68,), 18), collar())


COSTUMES = (_princess, _fairy, _mermaid, _bunny, _dragon, _astronaut, _bee, _hero, _wizard, _baker)


def plain_dresses():
    """In white, to be tinted. Once patterned only the outline is left, so each has one of its own."""
    top = bodice(WHITE, hem=134, half=54)
    sash = belt(WHITE) + at(0, WAIST + 6, props.bow(WHITE), scale=0.55)
    short, long = sleeves(WHITE, length=48, half=23), sleeves(WHITE, cuff=WHITE)

    def cut(path):
        return shape(path, WHITE, shade=8)

    return (
        join(short, skirt(WHITE, hem=250, half=92), top, sash, collar()),
        join(puffs(WHITE), skirt(WHITE, hem=314, half=140, frills=8), top, sash),
        join(short, [skirt(WHITE, hem=hem, half=half, frills=7) for hem, half in ((290, 112), (240, 96), (190, 78))],
             top,
             belt(WHITE)),
        join(long, bodice(WHITE, hem=244, half=78), collar(), buttons(WHITE, (60, 88, 116))),
        join(short, skirt(WHITE, top=262, waist=54, hem=326, half=108, frills=7),
             cut("M-54 132H54Q72 190 56 270Q0 288 -56 270Q-72 190 -54 132z"), top, belt(WHITE)),
        join(puffs(WHITE), cut("M-54 132H54C104 180 112 262 56 268Q0 282 -56 268C-112 262 -104 180 -54 132z"), top,
             sash),
        join(on_arms(cut(leaf(-6, -22, 14, 64, 50))),
             cut(polygon(symmetric([(54, 132), (112, 258), (66, 240), (50, 292), (22, 256), (0, 304)]), 8)), top,
             belt(WHITE)),
        join(sleeves(WHITE, length=112, half=42), skirt(WHITE, hem=312, half=76), top,
             line("M22 12L-24 124M-22 12L0 64", edge(WHITE), 2.5), belt(WHITE, 122, 26)),
        join(on_arms(cut(skirt_cut(48, 36, 4, -14, 16))),
             cut("M-54 132H54Q104 200 124 318Q20 306 -88 222Q-76 166 -54 132z"), top, belt(WHITE),
             at(-36, WAIST + 6, props.flower(WHITE, 20, WHITE))),
    )
