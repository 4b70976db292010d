"""Small things, each drawn about the origin, to be placed with at(x, y, thing(), scale=...).

What stands on something has its base on the origin; the rest is centred.
"""

from .colour import (BLUSH, BUTTER, CHERRY, COCOA, CREAM, INK, LEAF, LILAC, MINT, MOONLIGHT, PARTY, PINK, ROSE, SKY,
                     WHITE, WOOD, darker, edge, lighter)
from .draw import at, flat, glow, highlight, join, line, mirrored, shape, tube
from .paths import blob, box, circle, crescent, ellipse, heart, leaf, polygon, rect, scallop, sparkle, star
from .patterns import dots, stripes


def sleepy_face(awake=False):
    """Two eyes, cheeks and a smile, 50 wide, to bring a moon or a cloud to life."""
    eye = (flat(ellipse(12, -3, 3.2, 4.2), INK) + flat(circle(11, -4.6, 1.2), WHITE) if awake
           else line("M7 -3q5 6 11 0", INK, 2.4))
    return mirrored(eye, flat(ellipse(21, 6, 5.5, 3.5), ROSE, 0.45)) + line("M-4.5 6q4.5 5.5 9 0", INK, 2.2)


def pillow(colour=PINK, pattern=None, width=156, height=96):
    x, y = width / 2, height / 2
    outline = (f"M{-x} {-y}Q{-x * .8} {-y * 1.02} {-x * .66} {-y * .84}Q0 {-y * 1.1} {x * .66} {-y * .84}"
               f"Q{x * .8} {-y * 1.02} {x} {-y}Q{x * 1.01} {-y * .74} {x * .9} {-y * .52}"
               f"Q{x * 1.02} 0 {x * .9} {y * .52}"
               f"Q{x * 1.01} {y * .74} {x} {y}Q{x * .8} {y * 1.02} {x * .66} {y * .84}Q0 {y * 1.1} {-x * .66} {y * .84}"
               f"Q{-x * .8} {y * 1.02} {-x} {y}Q{-x * 1.01} {y * .74} {-x * .9} {y * .52}"
               f"Q{-x * 1.02} 0 {-x * .9} {-y * .52}Q{-x * 1.01} {-y * .74} {-x} {-y}z")
    creases = "".join(f"M{x * .82 * sx} {y * .7 * sy}l{-x * .13 * sx} {-y * .16 * sy}" for sx in (-1, 1)
                      for sy in (-1, 1))
    return shape(outline, colour, line(creases, edge(colour), 2, 0.45), pattern=pattern, shade=height * 0.14,
                 shine=height * 0.07)


def balloon(colour=PINK, pattern=None, string=110):
    """86 wide and 104 tall, with its string below."""
    return join(string and line(f"M0 58q-12 {string / 4} 0 {string / 2}t0 {string / 2}", WHITE, 2),
                shape(polygon([(0, 47), (-9, 62), (9, 62)], 3), colour, width=2),
                shape("M0 52C-58 26 -54 -52 0 -52C54 -52 58 26 0 52z", colour, pattern=pattern, shade=10,
                      shine="M-27 -14Q-25 -34 -8 -39"))


def feather(colour=WHITE):
    """Upright, 40 by 100."""
    vane = ("M-3 36C-22 26 -23 8 -20 -2L-11 4L-19 -10C-16 -30 -2 -44 12 -48C20 -36 22 -22 20 -10L11 -4L20 -2"
            "C18 14 12 30 -3 36z")
    return shape(vane, colour, width=2, outline=darker(colour, 0.35), shade=5) + line(
        "M-6 48Q0 10 7 -28", darker(colour, 0.35), 2.4)


def moon(radius=50):
    """A sleeping crescent with a glow round it."""
    face = line("M-33 6q6 8 13 3", INK, 2.5) + flat(ellipse(-28, 21, 6, 4), ROSE, 0.45) + line("M-14 28q7 6 14 1", INK,
                                                                                               2.3)
    return at(0, 0, glow(0, 0, 105, opacity=0.55), shape(crescent(0, 0, 50), "#ffe27a", face, shade=6, width=2.5,
                                                         outline="#d9a441"), scale=radius / 50)


def smiling_star(radius=40, colour=BUTTER, awake=True):
    return shape(star(0, 0, radius, inner=0.58, soft=0.24), colour,
                 at(0, radius * 0.04, sleepy_face(awake), scale=radius / 56), shade=radius * 0.12, width=2.5)


def twinkles(points, colour=MOONLIGHT):
    """A sparkle at each (x, y, radius)."""
    return flat("".join(sparkle(*point) for point in points), colour)


def bow(colour=PINK):
    """80 wide."""
    loop = shape("M0 0C14 -24 40 -30 40 -4C42 24 16 20 0 0z", colour, line("M8 -1l14 -4", edge(colour), 2, 0.5),
                 width=2.5)
    return mirrored(loop) + shape(circle(0, 0, 9), darker(colour, 0.08), width=2.5)


def flower(colour=WHITE, radius=20, middle=BUTTER):
    return (shape(scallop(0, 0, radius * 0.68, count=6, bulge=0.5), colour, width=2)
            + shape(circle(0, 0, radius * 0.34), middle, width=1.5))


def teddy(colour="#d9a06b", ribbon=PINK):
    """Sitting, 110 tall."""
    pale = lighter(colour, 0.55)
    return join(
        shape(ellipse(0, -30, 28, 30), colour, flat(ellipse(0, -26, 16, 19), pale), width=2.5),
        mirrored(at(29, -38, shape(ellipse(0, 0, 10, 17), colour, width=2.5), rotate=-35),
                 shape(circle(25, -12, 14), colour, flat(circle(26, -11, 8), pale), width=2.5),
                 shape(circle(24, -99, 12), colour, flat(circle(24, -99, 6), BLUSH), width=2.5)),
        shape(ellipse(0, -78, 32, 27), colour, flat(ellipse(0, -69, 13, 10), pale), width=2.5, shade=4),
        mirrored(flat(circle(13, -82, 3.2), INK), flat(ellipse(22, -72, 5, 3), ROSE, 0.4),
                 line("M0 -71q1 7 6 4", INK, 1.6)),
        flat(ellipse(0, -73, 4.5, 3.2), INK), at(0, -51, bow(ribbon), scale=0.42))


def lamp(colour=BUTTER, base=LILAC, lit=True):
    """A bedside lamp, 130 tall."""
    return join(lit and glow(0, -92, 130, opacity=0.75), tube("M0 -40V-76", CREAM, 6, 2),
                shape("M-17 0C-36 -22 -22 -52 0 -52C22 -52 36 -22 17 0z", base, shade=6, shine="M-15 -26q1 -12 8 -15"),
                shape("M-26 -130H26L46 -76" + "q-11.5 13 -23 0" * 4 + "z", lighter(colour, 0.3), pattern=dots(step=18),
                      shade=6))


def plant(pot=PINK):
    """In its pot, 130 tall."""
    tips = ((-46, -88), (46, -92), (-26, -120), (28, -122), (0, -134))
    return join((shape(leaf(0, -40, x, y, 24), LEAF if i % 2 else MINT, line(f"M0 -40L{x} {y}", WHITE, 1.5, 0.5),
                       width=2.5)
                 for i, (x, y) in enumerate(tips)),
                shape(polygon([(-27, -42), (27, -42), (20, 0), (-20, 0)], 6), pot, flat(heart(0, -19, 9), WHITE, 0.8),
                      shade=6),
                shape(box(0, -44, 62, 14, 6), lighter(pot)))


def books(colours=PARTY):
    """A row, 18 wide for each colour and about 60 tall."""
    heights = (58, 66, 52, 62, 56)
    return join(at((i - len(colours) / 2) * 18, 0,
                   shape(rect(0, -heights[i % 5], 18, heights[i % 5], 3), colour,
                         line(f"M0 -12h18M0 {10 - heights[i % 5]}h18", WHITE, 3, 0.7), width=2))
                for i, colour in enumerate(colours))


def gift(colour=SKY, ribbon=PINK):
    """76 wide, 85 tall."""
    band = flat(rect(-7, -70, 14, 70), ribbon)
    return join(at(0, -68, bow(ribbon), scale=0.7),
                shape(rect(-33, -52, 66, 52, 5), colour, band, pattern=dots(step=16), shade=6),
                shape(rect(-38, -64, 76, 17, 5), lighter(colour, 0.2), band))


def cookie(seed=0):
    """64 across."""
    chips = ((-14, -12), (8, -17), (17, 3), (-1, 1), (-16, 11), (4, 18))
    return shape(blob(0, 0, 32, seed=seed, wobble=0.04), WOOD,
                 (flat(blob(x, y, 4.6, seed=seed + x, lumps=5), darker(COCOA)) for x, y in chips), shade=6, shine=3,
                 width=2.5)


def sweet(colour=PINK):
    """In its wrapper, 100 wide."""
    return (mirrored(shape("M20 0L46 -20Q54 -8 47 0Q54 8 46 20z", lighter(colour, 0.35), width=2.5))
            + shape(ellipse(0, 0, 29, 23), colour, pattern=stripes(step=16, angle=-55), shade=6, width=2.5))


def lollipop(colour=PINK):
    """The sweet, 76 across, is on the origin; the stick reaches 100 below."""
    swirl = "M0 0a5 5 0 0 1 10 0a11 11 0 0 1 -22 0a17 17 0 0 1 34 0a23 23 0 0 1 -46 0a29 29 0 0 1 58 0a35 35 0 0 1 -35 35"
    return tube("M0 30V100", WHITE, 7, 2) + shape(circle(0, 0, 38), colour, line(swirl, WHITE, 5.5, 0.9), shade=7)


def cupcake(icing=PINK, case=SKY):
    """90 tall."""
    return join(shape(polygon([(-31, -36), (31, -36), (23, 0), (-23, 0)], 5), case, pattern=stripes(step=12, angle=90),
                      width=2.5),
                shape("M-30 -32C-44 -36 -38 -54 -26 -54C-28 -70 -12 -74 0 -76"
                      "C12 -74 28 -70 26 -54C38 -54 44 -36 30 -32"
                      "Q0 -24 -30 -32z", lighter(icing), line("M-26 -54Q0 -44 20 -54", edge(icing), 2, 0.4), shade=5,
                      width=2.5),
                shape(circle(0, -80, 9), CHERRY, highlight("M-4 -82l2 -2", 2.5), width=2))
