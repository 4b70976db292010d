"""The large hand on its mat, and everything that its five nails can wear."""

from collections import namedtuple

from artkit import *
from artkit import props
from artkit.emitters import SPARKLE, burst
from artkit.room import HEIGHT, WIDTH, backdrop
from bake.recipes import Picture

from manicure.salon import GIRL, NAIL, NAIL_EDGE, SKIN, SKIN_EDGE, cotton_ball, cut_out, spot

# `tilt` is clockwise from upright; `size` enlarges the nail and the finger with it.
Finger = namedtuple("Finger", "point overlay tilt size plain designs rough")
FINGERS = (
    Finger((407, 426), (407, 426), -36, 1.2, "Fingure_5_nail", "Fingure_5_Texture", "Fingure_5_rough_nail"),
    Finger((564, 674), (564, 674), -7, 1.1, "Manicure_Viewnail_1Fingure_1", "Fingure_1Manicure_ViewTexture",
           "NEW_Fingure_1_rough_nail"),
    Finger((698, 706), (698, 706), 1, 1.12, "Fingure_2_nail", "Fingure_2_Texture", "NEW_Fingure_2_rough_nail"),
    Finger((815, 645), (817, 649), 9, 1.08, "Fingure_3_nail", "Fingure_3_Texture", "NEW_Fingure_3_rough_nail"),
    Finger((954, 503), (954, 503), 32, 0.98, "Fingure_4_nail", "1Fingure_4_Texture", "NEW_Fingure_4_rough_nail"),
)
PLATE = "M0 -34C19 -34 27 -22 27 -6V9C27 25 15 33 0 33S-27 25 -27 9V-6C-27 -22 -19 -34 0 -34z"


def on(finger, *parts):
    """Parts drawn about an upright nail, laid on the finger's."""
    return at(*spot(*finger.point), parts, rotate=finger.tilt, scale=finger.size)


def along(finger, across, down):
    """A point of the frame, measured from the nail across the finger and down it."""
    beside = polar(*spot(*finger.point), across * finger.size, finger.tilt)
    return polar(*beside, down, finger.tilt + 90)


def _round(finger, left, right):
    """Up one side from `left` below the nail, over the tip, and down the other as far as `right`."""
    tip = [polar(0, 4, 45, angle) for angle in range(180, 361, 30)]
    sides = [(-45, left), (-46, left * 0.6), *tip, (46, right * 0.6), (45, right)]
    return [along(finger, *point) for point in sides]


def bracelet():
    def bead(place):
        x, y = 696 + place * 31, 636 - place ** 2 * 1.5
        if place == 0:
            return shape(heart(x, y + 3, 24), ROSE, width=2.5, shine=4)
        return shape(circle(x, y, 17), PARTY[abs(place)], width=2.5, shine=4)

    return join(bead(place) for place in (-4, 4, -3, 3, -2, 2, -1, 1, 0))


def sleeve():
    cuff = "M556 660Q696 688 836 660Q862 688 846 716Q696 746 546 716Q530 688 556 660z"
    return join(shape(rect(542, 700, 308, 110, 24), GIRL.pyjamas, pattern=hearts(step=44)),
                shape(cuff, lighter(GIRL.pyjamas, 0.5), line("M540 688Q696 718 852 688", WHITE, 3, dash=(7, 10)),
                      outline=edge(GIRL.pyjamas), width=4))


def hand():
    """A small child's: short round fingers on a plump palm."""
    thumb, index, middle, ring, little = FINGERS
    outline = smooth([(574, 800), (574, 800), (574, 650), (548, 596), (490, 548), *_round(thumb, 150, 92), (531, 394),
                      (547, 378), *_round(index, 210, 150), (637, 272), (643, 272), *_round(middle, 170, 162),
                      (747, 254), *_round(ring, 104, 170), (834, 342), (846, 348), *_round(little, 88, 140), (891, 462),
                      (870, 540), (834, 604), (818, 654), (818, 800), (818, 800)])
    creases = [on(finger, line(f"M-13 {down}q13 7 26 0", SKIN_EDGE, 3, 0.35))
               for finger, down in zip(FINGERS, (74, 92, 98, 86, 78))]
    dimples = [line(arc(x, y, 13, 35, 145), SKIN_EDGE, 3.5, 0.3)
               for x, y in ((608, 342), (692, 326), (770, 342), (832, 398))]
    blush = [on(finger, glow(0, 6, 66, "#ffa9a0", 0.55)) for finger in FINGERS]
    return join(at(8, 12, blur(5, flat(outline, SHADE, 0.25))),
                shape(outline, SKIN, glow(690, 460, 170, WHITE, 0.35), blush, creases, dimples,
                      at(-10, -9, line(outline, "#e89a86", 20, 0.2)), fill=SKIN, outline=SKIN_EDGE, width=4.5),
                [on(finger, flat(PLATE, WHITE)) for finger in FINGERS], bracelet(), sleeve())


# A design is its motif, and the lines drawn on that.
Design = namedtuple("Design", "motif lines")
DESIGNS = (
    Design(heart(0, 4, 17) + heart(-8, -21, 5.5) + heart(11, -19, 5.5), "M-10 1q0 -6 5 -6"),
    Design(star(0, 4, 20) + sparkle(-12, -20, 7.5) + sparkle(13, -18, 6.5), "M-4 2v1M4 2v1M-3 8q3 3 6 0"),
    Design(scallop(0, -5, 13, count=6, bulge=0.5) + leaf(-1, 27, -18, 17, 7) + leaf(1, 27, 18, 17, 7),
           circle(0, -5, 5.5)),
    Design(circle(0, 0, 5.5) + "".join(circle(*polar(0, 0, 20, angle), 5.5) for angle in range(30, 360, 60)), ""),
    Design("".join(f"M-36 {y}" + "l12 -9l12 9" * 3 + "v8" + "l-12 -9l-12 9" * 3 + "z" for y in (-17, 1, 19)), ""),
)


def nail(design=None, colour=NAIL):
    """A tint can only darken, so whatever must stay white is cut out, and the white bed beneath shows through."""
    ink = mix(colour, PLUM, 0.7)
    shine = "M-21 -6Q-21 -23 -9 -28"
    if design:
        holes = flat(design.motif, "#000")
        marks = line(design.motif, ink, 1.5) + line(design.lines, ink, 2)
    else:
        holes = join(line(shine, "#000", 5, 0.8), flat(circle(-21, 4, 2.6), "#000", 0.8),
                     flat(ellipse(0, 35, 17, 14), "#000", 0.3))
        marks = line(arc(0, 39, 18, 210, 330), NAIL_EDGE, 1.5, 0.35)
    mask = define("mask", "", flat(box(0, 0, 80, 80), WHITE) + holes)
    coat = shape(PLATE, colour, flat("M16 -34Q30 10 8 36H40V-34z", SHADE, 0.1), width=0,
                 fill=linear(colour, mix(colour, "#e6cfe0", 0.35)))
    return join(f'<g mask="{mask}">{coat}</g>', clip(PLATE, marks),
                line(PLATE, NAIL_EDGE if colour == NAIL else edge(colour), 2.5))


def sample(design, colour):
    """A painted nail on its own."""
    return flat(PLATE, WHITE) + nail(design, colour)


def rough_edge(seed):
    heights = [(-44, -39, -50, -42, -43), (-41, -47, -41, -48, -39), (-46, -40, -45, -39, -46)][seed % 3]
    jags = [(-28, -12), (-29, -31), (-22, -32), *zip((-16, -7, 0, 8, 16), heights), (22, -32), (29, -33), (28, -12)]
    return shape(polygon(jags + [(16, -21), (0, -24), (-16, -21)], 3), "#fff6dc", width=2.2, outline="#b08a5c")


def smudges(seed):
    mud = "#b98a5e"
    return at(0, 0, clip(PLATE, flat(PLATE, mud, 0.22)),
              shape(blob(-5, 7, 16, 14, seed, 0.3), mud, highlight("M-13 3q2 -5 7 -5", 2.5, 0.5), width=1.5,
                    outline=COCOA),
              shape(blob(13, -10, 8, 7, seed + 9, 0.25), "#a3b562", width=1.5),
              flat(circle(-15, -13, 3.5) + circle(15, 17, 4) + circle(4, 27, 2.5), mud), flip=seed % 2)


def table_top():
    whole = rect(0, 0, WIDTH, HEIGHT)
    mat = join(at(0, 8, flat(scallop(680, 400, 400, 430, 40), SHADE, 0.12)),
               shape(scallop(680, 400, 400, 430, 40), WHITE, outline=darker(WHITE, 0.25)),
               line(ellipse(680, 400, 394, 424), lighter(LILAC, 0.4), 9, dash=(0, 32.1)),
               shape(ellipse(680, 400, 372, 402), lighter(MINT, 0.3), pattern=dots(step=56, opacity=0.3),
                     outline=darker(MINT, 0.1)),
               line(ellipse(680, 400, 356, 386), WHITE, 3, 0.8, dash=(10, 12)))
    # A finger bowl seen from the side, so that it sits on the table instead of looking like one more button.
    dish = join(flat(ellipse(4, 34, 70, 14), SHADE, 0.14),
                shape(ellipse(0, 4, 62, 34), lighter(LILAC, 0.55), width=2.5, shade=6),
                shape(ellipse(0, -6, 62, 20), lighter(LILAC, 0.7), width=2.5),
                shape(ellipse(0, -6, 52, 14), lighter(SKY, 0.6), line(arc(-10, -8, 30, 200, 240), WHITE, 3),
                      width=2, outline=lighter(SKY, 0.1)),
                at(-14, -6, props.flower(BLUSH, 18)), at(20, -9, props.flower(WHITE, 12)))
    return backdrop(flat(whole, linear(lighter(LILAC, 0.4), lighter(PINK, 0.55))),
                    flat(whole, gingham(step=72, opacity=0.16)),
                    mat, at(215, 702, dish), at(84, 716, cotton_ball(24)), at(50, 684, cotton_ball(19)),
                    at(70, 64, props.flower(WHITE, 30)), at(128, 92, props.flower(BLUSH, 19)),
                    at(250, 66, props.bow(BLUSH), rotate=-16), at(984, 722, props.flower(WHITE, 24)),
                    props.twinkles([(170, 40, 11), (326, 40, 9), (330, 740, 10), (26, 120, 8)], WHITE))


def assets():
    yield Picture("Manicure_ViewBackground_ipad.png", table_top())
    yield Picture("Manicure_ViewHand.png", cut_out((664, 363), 720, 800, hand()))
    for slot, finger in enumerate(FINGERS):
        yield Picture(f"{finger.plain}.png", cut_out(finger.point, 86, 86, on(finger, nail())))
        for number, design in enumerate(DESIGNS, 1):
            yield Picture(f"{finger.designs}({number}).png", cut_out(finger.point, 86, 86, on(finger, nail(design))))
        yield Picture(f"{finger.rough}.png", cut_out(finger.overlay, 132, 132, on(finger, rough_edge(slot))))
        yield Picture(f"Fingure_{slot or 5}_rough_nail_injury.png",
                      cut_out(finger.overlay, 96, 96, on(finger, smudges(slot))))
    # The scene squeezes it to 0.3 by 0.5.
    yield burst("DUSparkle.plist", SPARKLE, 22, duration=0.3, life=(0.8, 0.2), speed=(210, 70), gravity=(0, -60),
                area=(90, 50),
                size=(84, 24), end_size=24, rotation=0, spin=0, colour="#ffe680", colour_spread=(0, 0.1, 0.4),
                end_opacity=0.5)
