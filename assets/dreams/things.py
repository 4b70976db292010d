"""The nine things that the girls dream of, each as its parts in the order of their file numbers.

All parts of a thing are drawn about the middle of its silhouette. The child may place them in any order,
so they only meet or overlap where either can be on top.
"""

from artkit import *
from artkit import props

FUR, FUR_PALE = "#dca068", "#f8dfbd"


def eye(x, y, radius=7):
    return flat(ellipse(x, y, radius, radius * 1.2), INK) + flat(
        circle(x - radius * 0.3, y - radius * 0.42, radius * 0.4), WHITE)


def cheek(x, y, radius=10):
    return flat(ellipse(x, y, radius, radius * 0.65), ROSE, 0.45)


def wheel(x, y, radius, colour=BUTTER):
    spokes = "".join(polyline([polar(x, y, radius, turn), polar(x, y, radius, turn + 180)]) for turn in (15, 75, 135))
    return join(shape(circle(x, y, radius), PLUM),
                shape(circle(x, y, radius * 0.72), colour, line(spokes, edge(colour), 2.5, 0.6), width=2),
                shape(circle(x, y, radius * 0.22), WHITE, width=2))


def teddy():
    toes = flat(circle(-13, -15, 4.5) + circle(0, -20, 5) + circle(13, -15, 4.5) + heart(0, 6, 13), PINK)
    leg = at(69, 68, shape(ellipse(0, 0, 34, 41), FUR, flat(ellipse(0, -1, 24, 30), FUR_PALE), toes, shade=6), rotate=24)
    arm = at(69, -10, shape(box(0, 0, 72, 40, 20), FUR, flat(circle(19, 0, 12), FUR_PALE), flat(circle(19, 0, 6), PINK),
                            shade=6), rotate=-26)
    body = join(
        shape("M-32 -34C-58 10 -56 84 0 84C56 84 58 10 32 -34z", FUR, flat(ellipse(0, 34, 29, 36), FUR_PALE),
              line(ellipse(0, 34, 23, 30), FUR, 2, dash=(5, 6)), shade=8),
        mirrored(shape(circle(43, -116, 21), FUR, flat(circle(44, -117, 11), BLUSH))),
        shape(ellipse(0, -76, 58, 48), FUR, flat(ellipse(0, -59, 23, 18), FUR_PALE), shade=7, shine=4),
        eye(-23, -82, 6), eye(23, -82, 6), mirrored(cheek(39, -64, 9), line("M0 -62q1 12 11 7", INK, 2.4)),
        flat(ellipse(0, -66, 8, 5.5), INK), at(0, -22, props.bow(SKY), scale=0.72))
    return [leg, at(0, 0, leg, flip=True), arm, at(0, 0, arm, flip=True), body]


def sundae():
    def scoop(x, y, radius, colour, *topping):
        frill = bumpy([(x + radius - i * radius / 2, -4) for i in range(5)], 0.75, closed=False).replace("M", "L", 1)
        return shape(f"M{x - radius} -4C{x - radius * 1.25} {y} {x + radius * 1.25} {y} {x + radius} -4{frill}z", colour,
                     topping, shade=8, shine=5)

    sprinkles = (at(x, y, line("M-4 0h8", colour, 4), rotate=turn) for x, y, turn, colour in (
        (-68, -36, 40, WHITE), (-50, -60, -20, BUTTER), (-44, -34, 80, SKY), (-26, -50, 30, WHITE),
        (-20, -24, -40, BUTTER), (-58, -18, 0, MINT)))
    wafer = at(-70, -94, shape(box(0, 0, 24, 72, 6), CREAM, flat(box(0, 0, 30, 80), stripes(COCOA, 18, angle=35))),
               rotate=-24)
    chips = (flat(blob(x, y, 4.4, seed=x, lumps=5), COCOA) for x, y in ((24, -24), (44, -40), (62, -22), (44, -14)))
    cherry = line("M42 -80q2 -18 16 -24", darker(LEAF), 4) + shape(circle(41, -70, 15), CHERRY,
                                                                    highlight("M34 -73q1 -5 6 -6", 4))
    bowl = join(shape("M-94 4H94C90 46 50 62 0 62C-50 62 -90 46 -94 4z", SKY, at(0, 33, props.sleepy_face(True), scale=1.3),
                      shade=8, shine="M-74 22q6 14 20 21"),
                shape(box(0, 4, 204, 16, 8), lighter(SKY, 0.6), outline=edge(SKY)))
    foot = join(shape("M-13 72H13C13 96 50 92 54 112Q0 124 -54 112C-50 92 -13 96 -13 72z", LILAC, shade=6,
                      shine="M-34 106q8 -4 16 -7"), shape(box(0, 69, 46, 17, 8), BUTTER))
    return [bowl, wafer + scoop(-46, -104, 46, lighter(PINK), sprinkles), scoop(42, -78, 41, lighter(MINT), chips) + cherry,
            foot]


def train():
    cab = join(shape(rect(14, -72, 96, 130, 8), SKY, flat(rect(0, 2, 120, 12), WHITE, 0.8), shade=8),
               shape(rect(33, -55, 58, 46, 13), MOONLIGHT, at(62, -30, props.smiling_star(19)), outline=edge(SKY)),
               shape("M2 -70V-80Q62 -108 122 -80V-70z", CHERRY, shine=4), wheel(64, 64, 41))
    boiler = join(shape(scallop(-50, -116, 22, 11, 7), WHITE, width=2.5),
                  shape(polygon([(-96, -88), (-48, -88), (-60, -42), (-84, -42)], 4), LILAC, shade=6),
                  shape(box(-72, -92, 60, 16, 8), BUTTER), shape("M-36 -42v-8a17 17 0 0 1 34 0v8z", BUTTER, shine=3),
                  shape(circle(-116, -10, 13), BUTTER, shine=3),
                  shape("M13 -46V28H-84C-124 28 -124 -46 -84 -46z", CHERRY, line("M-76 -50V30M-8 -50V30", BUTTER, 8),
                        flat(heart(-42, -7, 17), WHITE), shade=9, shine="M-100 -18q4 -12 12 -16"))
    wheels = join(shape(polygon([(-104, 40), (-134, 92), (-96, 92), (-90, 40)], 5), BUTTER,
                        line("M-102 52l-16 40M-96 52l-9 40", edge(BUTTER), 2.5, 0.6)),
                  shape(rect(-112, 29, 125, 30, 8), MINT, shade=5), wheel(-69, 78, 27, PINK), wheel(-11, 78, 27, PINK),
                  tube("M-69 78H-11", WHITE, 6, 2))
    return [cab, boiler, wheels]


def teapot():
    # Wound against the box, so that it cuts the hole for the flower.
    hole = "M-200 -200H200V200H-200zM-36 30a32 32 0 1 0 64 0a32 32 0 1 0 -64 0z"
    body = join(shape(box(0, 90, 116, 20, 9), BUTTER),
                clip(hole, shape("M-52 -56H52C116 -24 112 62 52 86H-52C-112 62 -116 -24 -52 -56z", PINK,
                                 flat(rect(-100, -60, 200, 22), WHITE, 0.85), pattern=dots(step=34), shade=12,
                                 shine="M-80 8q2 -22 16 -36")), line(circle(-4, 30, 32), edge(PINK), 3))
    lid = join(shape(circle(0, -104, 13), BUTTER, shine=3),
               shape("M-50 -64C-44 -104 44 -104 50 -64z", MINT, pattern=dots(step=22), shade=5),
               shape(box(0, -61, 116, 13, 6), BUTTER))
    spout = shape("M-95 -4C-116 -8 -112 -52 -134 -76Q-150 -80 -164 -68C-138 -44 -156 32 -87 48Q-98 24 -95 -4z", LILAC,
                  line("M-166 -58l40 -10", BUTTER, 9), shade=7) + shape(heart(-152, -100, 13), BLUSH, width=2.5)
    handle = tube("M87 -30C112 -88 176 -66 156 -14C146 14 124 30 103 32", SKY, 18) + highlight(
        "M108 -54q18 -12 34 -4", 4)
    flower = shape(circle(-4, 30, 32), CREAM, at(-4, 30, props.flower(SKY, 26)), outline=edge(PINK))
    return [body, lid, spout, handle, flower]


def rocket():
    nose = flat("M122 -70Q106 0 122 70H210V-70z", CHERRY) + line("M122 -70Q106 0 122 70", edge(CHERRY), 3)
    porthole = shape(circle(44, 0, 35), BUTTER) + shape(circle(44, 0, 25), SKY, at(44, 1, props.smiling_star(20)))
    cabin = shape("M-56 -52C40 -74 140 -56 196 0C140 56 40 74 -56 52z", "#f6f2ff", nose, flat(rect(-34, -70, 16, 140), MINT),
                  porthole, outline=edge(LILAC), shade=12, shine="M134 -28q18 7 30 17")
    fin = shape("M-62 -50C-84 -88 -122 -102 -156 -98C-138 -78 -132 -56 -130 -31z", CHERRY,
                flat(star(-112, -68, 13), WHITE), shade=6)
    tail = join(fin, shape(rect(-147, -27, 20, 54, 6), BUTTER),
                shape("M-56 -52Q-100 -44 -132 -30V30Q-100 44 -56 52z", LILAC,
                      line("M-70 -34V36", WHITE, 6, dash=(0, 17)), shade=9))
    flame = shape("M-148 -22C-172 -44 -192 -30 -212 -32Q-204 -20 -198 -14Q-216 -10 -230 4Q-212 10 -198 16Q-204 26 -210 36"
                  "C-190 32 -170 44 -148 22z", ORANGE, flat("M-146 -14Q-176 -24 -200 2Q-176 24 -146 14z", MOONLIGHT))
    return [cabin, tail, at(0, 0, fin, scale=(1, -1)), flame]


def owl():
    feathers = bumpy([(170, -74), (166, -34), (146, 2), (112, 28), (62, 44)], 0.62, closed=False).replace("M", "L", 1)
    down = bumpy([(136, -70), (126, -34), (100, -6), (56, 10)], 0.62, closed=False).replace("M", "L", 1)
    wing = shape(f"M48 -14C76 -24 110 -78 170 -74{feathers}Q60 10 48 -14z", MINT,
                 line("M166 -34l-40 -4M146 2l-34 -20M112 28l-20 -30", edge(MINT), 2.5, 0.5),
                 shape(f"M30 -20L100 -100{down}z", PLUM, width=2.5), shade=6)
    breast = line("".join(f"M{x - 8} {y}q8 11 16 0" for x, y in ((-20, 30), (0, 30), (20, 30), (-11, 50), (11, 50),
                                                                 (-20, 68), (0, 70), (20, 68))), ORANGE, 3)
    body = join(tube("M-74 110Q0 102 70 110", COCOA, 11), shape(leaf(58, 106, 92, 80, 17), LEAF, width=2.5),
                shape("M-44 -18Q0 -6 44 -18C76 30 68 102 0 102C-68 102 -76 30 -44 -18z", LILAC,
                      flat(ellipse(0, 52, 40, 44), CREAM), breast, shade=8),
                mirrored(shape(box(x, 105, 10, 20, 5), ORANGE, width=2) for x in (13, 23, 33)))
    head = join(shape("M0 -116Q26 -116 40 -110L66 -128Q74 -110 66 -92C86 -40 50 -12 0 -12C-50 -12 -86 -40 -66 -92"
                      "Q-74 -110 -66 -128L-40 -110Q-26 -116 0 -116z", LILAC, shade=6),
                merged([circle(-27, -66, 29), circle(27, -66, 29)], CREAM, width=1.5),
                (flat(circle(x, -66, 17), BUTTER) + eye(x, -66, 9.5) for x in (-27, 27)), mirrored(cheek(48, -36, 8)),
                shape(polygon([(-11, -52), (11, -52), (0, -28)], 4), ORANGE, width=2.5))
    return [at(0, 0, wing, flip=True), wing, body, head]


def elephant():
    hide = "#a5bdf0"

    def toes(*places):
        return [shape(circle(x, 116, 8), WHITE, width=1.5) for x in places]

    legs = join(shape(rect(18, 56, 36, 54, 14) + rect(64, 56, 36, 54, 14), darker(hide, 0.16)),
                shape("M-20 36Q60 58 144 36Q138 70 136 104Q136 118 122 118H104Q90 118 90 104V80Q60 90 32 80V104"
                      "Q32 118 18 118H0Q-14 118 -14 104Q-14 70 -20 36z", hide, toes(-3, 13, 101, 117), shade=6))
    saddle = "M38 -90V-14" + "q12 18 24 0" * 3 + "V-90z"
    body = join(tube("M144 -12q24 4 22 30", hide, 6), shape(drop(166, 30, 9), PINK, width=2.5),
                shape("M8 -60C70 -92 166 -70 144 36Q60 58 -20 36V24Q24 -14 8 -60z", hide,
                      shape(saddle, PINK, flat(star(74, -38, 18), BUTTER), width=2.5), shade=8))
    head = join(shape("M-112 -58C-104 -114 -14 -116 6 -66C22 -20 -6 32 -54 32Q-80 32 -96 16C-130 44 -176 22 -172 -34"
                      "Q-160 -44 -146 -34C-146 -4 -116 0 -112 -58z", hide,
                      line("M-166 -8l18 -6M-150 16l10 -16", edge(hide), 2.4, 0.5), shade=7, shine=4),
                shape("M-38 -72C-10 -104 26 -82 22 -38C20 -2 -6 20 -26 2Q-46 -30 -38 -72z", hide,
                      flat("M-29 -64C-10 -86 14 -70 11 -38C10 -14 -6 2 -20 -8Q-34 -34 -29 -64z", BLUSH)),
                eye(-80, -46), cheek(-64, -18), line("M-88 4q12 12 26 2", INK, 2.6),
                at(-62, -98, props.bow(BUTTER), scale=0.62, rotate=-8))
    return [legs, head, body]


def moon():
    face = join(line("M-92 -6q13 17 28 5", INK, 4), line("M-90 -1l-7 6M-81 4l-4 8", INK, 2.6), cheek(-88, 30, 13),
                line("M-62 48q16 16 34 4", INK, 3.6))
    cap = join(shape("M-104 -56C-104 -112 -40 -146 22 -112Q-20 -106 -34 -66z", SKY, pattern=stripes(step=20, angle=30),
                     shade=5), tube("M-108 -52Q-76 -72 -36 -62", WHITE, 15), shape(scallop(28, -108, 12, count=8), PINK))
    sickle = shape("M-14 -104C-150 -84 -156 96 -14 110Q28 112 50 88Q34 74 38 62C-40 70 -74 -40 -14 -104z", "#ffe27a", face,
                   flat(circle(-14, 88, 8) + circle(12, 92, 5) + circle(-106, 6, 4), ORANGE, 0.3), shade=8)
    puff = shape(cloud(98, 76, 138, 76), "#f3ecff", at(98, 86, props.sleepy_face(), scale=1.1), outline=edge(LILAC), shade=8)
    return [puff, at(100, 4, props.smiling_star(48, PINK), rotate=8), sickle + cap]


def whale():
    skin = "#6fb0f5"
    spray = join(tube("M-56 -58V-84", lighter(MINT, 0.4), 7, 2.5),
                 (at(-56, -82, shape(drop(0, 22, 11), lighter(MINT, 0.4), width=2.5), rotate=turn)
                  for turn in (110, 180, 250)))
    back = join(spray, shape("M-156 34C-166 -76 -20 -84 32 -22Q50 0 72 6V34z", skin,
                             flat(circle(-30, -34, 7) + circle(-8, -20, 5) + circle(-28, -14, 4), WHITE, 0.55),
                             shine="M-134 -12q14 -26 42 -34"),
                eye(-96, 0, 8), cheek(-72, 18, 12), line("M-134 14q14 14 30 6", INK, 3))
    belly = join(shape("M-156 34H72V72C20 112 -146 120 -156 34z", "#e6f4ff",
                       line("M-150 52Q-40 66 72 48M-136 72Q-40 88 72 62", skin, 2.5, 0.6), outline=edge(skin), shade=7),
                 shape("M-44 44C-46 84 -10 96 14 88C8 66 -4 50 -14 42Q-30 36 -44 44z", skin, shade=5))
    tail = shape("M72 6Q96 10 102 -15H132Q132 48 72 72z", skin, flat("M72 34Q112 36 140 12V80H72z", "#e6f4ff"), shade=5)
    flukes = shape("M102 -32C66 -36 54 -66 58 -92Q96 -92 114 -66Q128 -94 166 -96C172 -66 162 -38 132 -32z", LILAC,
                   line("M108 -44L80 -72M124 -44L148 -74", edge(LILAC), 2.5, 0.45), shade=6, shine=4)
    return [at(0, 17, flukes), back, tail, belly]
