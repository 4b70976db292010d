"""The four sleeping girls: large on the painting board, and small in their beds.

The scene cuts the painted head out of the board, shrinks it and lays it on the bed. Beds, blankets and
bare faces are all drawn through that same move, so that the painted head lands exactly on the bare one.
Points in the table are the scene's, with y up.
"""

import math
from dataclasses import dataclass

from artkit import *
from bake.recipes import Picture
from cast import BLOND, BOB, BRAIDS, PUFFS, Girl, body, face, hair

SHEET_Y = 196  # On the board she is tucked in up to here.
HEAD_X, CHIN_Y, TOP_Y = 395, 254, 630
CHIN = 166  # Below the middle of a head of the cast.
PRINTS = {"hearts": hearts, "dots": dots, "stars": stars, "stripes": stripes}


@dataclass(frozen=True)
class Sleeper:
    girl: Girl
    zoom: float  # On the board; it evens out how differently the scene shrinks them.
    cut_at: tuple
    laid_at: tuple
    shrink: float
    tilt: float
    bed_at: tuple
    face_at: tuple
    blanket_at: tuple
    mattress: str

    @property
    def head_y(self):
        return CHIN_Y + CHIN * self.zoom

    def on_board(self, *parts):
        """Parts about the middle of her head, as they lie on the board."""
        return at(HEAD_X, -self.head_y, parts, scale=self.zoom)

    def in_bed(self, *parts):
        """Parts that lie on the board, as they lie in the room."""
        return at(self.laid_at[0], -self.laid_at[1], seen_from(self.cut_at, parts), scale=self.shrink, rotate=self.tilt)

    def along_bed(self, *parts):
        """Parts at the room's own size, about the middle of her head."""
        return self.in_bed(at(HEAD_X, -self.head_y, parts, scale=1 / self.shrink))


SLEEPERS = {
    1: Sleeper(BOB, 0.84, (400, 185), (563, 534), 0.4, 30, (549, 530), (605, 621), (525, 480), SKY),
    2: Sleeper(BRAIDS, 0.88, (390, 150), (816, 447), 0.35, -35, (860, 430), (772, 513), (877, 401), BUTTER),
    3: Sleeper(BLOND, 0.88, (395, 183), (708, 219), 0.3, -50, (740, 199), (670, 254), (779, 170), PINK),
    4: Sleeper(PUFFS, 0.74, (395, 147), (395, 271), 0.45, -35, (409, 260), (341, 347), (421, 218), MINT),
}


def seen_from(point, *parts):
    return at(-point[0], point[1], parts)


def tucked_in(*parts):
    return clip(rect(0, -768, 1024, 768 - SHEET_Y), parts)


def trimmed(units, *parts):
    """A little smaller all round. A stencil cut so keeps the paint under the hair from showing at its edge."""
    effect = define("filter", "", f'<feMorphology operator="erode" radius="{units}"/>')
    return f'<g filter="{effect}">{join(parts)}</g>'


def around_face(girl):
    shoulders = at(0, 455, body.neck(girl), mirrored(at(body.SHOULDER[0], -body.SHOULDER[1], body.shoulder(girl))),
                   body.torso(girl), body.collar(girl))
    return join(hair.back_hair(girl), shoulders, hair.lock_tip(girl), hair.lock(girl), face.ears(girl))


def skin(girl):
    return face.face_shape(girl) + face.cheeks(girl)


def without_face(*parts):
    outside = define("clipPath", "", f'<path transform="scale({face.ZOOM})" clip-rule="evenodd" '
                                     f'd="M-300 -300H300V300H-300z{face.OUTLINE}"/>')
    return f'<g clip-path="{outside}">{join(parts)}</g>'


def over_paint(girl):
    """Her fringe, and the lines that keep a face a face however thickly it is painted."""
    return join(face.zoomed(line(face.OUTLINE, face.skin_edge(girl))), hair.fringe_shadow(girl), face.nose(girl),
                face.eyes(girl, "closed"), face.mouth(girl, "smile"), face.brows(girl), hair.fringe(girl),
                hair.ornament(girl))


def whole_head(sleeper):
    girl = sleeper.girl
    return sleeper.on_board(around_face(girl), skin(girl), over_paint(girl))


def cover(sleeper):
    """All of her that is not to be painted."""
    return sleeper.on_board(without_face(around_face(sleeper.girl)), over_paint(sleeper.girl))


def layer(name, point, piece, scale=1):
    """A picture that shows the piece in its place on the board when the scene puts it at that point and scale."""
    return Picture(name, svg(500 / scale // 2 * 2, (TOP_Y - point[1]) / scale // 1 * 2, seen_from(point, tucked_in(piece)),
                             centred=True, scale=1 / scale))


def board_layers():
    for number, face_name, hair_name in ((1, "face", "Hair"), (4, "Face4", "Hair4")):
        one = SLEEPERS[number]
        yield layer(f"face_paint_view_{face_name}.png", one.cut_at, whole_head(one))
        yield layer(f"face_paint_view_{hair_name}.png", one.cut_at, cover(one))

    two = SLEEPERS[2]
    yield layer("face_paint_view_face2.png", two.cut_at, whole_head(two))
    yield layer("face_paint_view_Back_Hair2.png", two.cut_at, two.on_board(without_face(around_face(two.girl))))
    yield layer("face_paint_view_Front_Hair2.png", two.cut_at, two.on_board(over_paint(two.girl)))

    # Her hair's copy and her face are stencils as well, for the board and for the hair.
    three, point = SLEEPERS[3], (395, 180)
    yield layer("face_paint_view_Back_Hair3.png", point, whole_head(three))
    yield layer("face_paint_view_Back_Hair3 copy.png", point, trimmed(1, whole_head(three)))
    yield layer("face_paint_view_face3.png", point, three.on_board(skin(three.girl)))
    yield layer("face_paint_view_Front_Hair3.png", (400, 200), cover(three))

    for number, one in SLEEPERS.items():
        trim, scale = (2, 0.9) if one is three else (1, 1)
        yield layer(f"facepaint_viewcombine{number}.png", one.cut_at, trimmed(trim, silhouette(WHITE, whole_head(one))),
                    scale)


def pillow(width, height, frill):
    """Plump, with a frill of that colour all round."""
    radius, bump = height * 0.3, width * 0.1
    outline = box(0, 0, width * 0.92, height * 0.92, radius)
    around = 1.84 * (width + height) - (8 - math.tau) * radius
    spacing = (0, around / round(around / bump / 0.8))
    return join(line(outline, darker(frill), bump + 4, dash=spacing), line(outline, lighter(frill, 0.6), bump, dash=spacing),
                shape(outline, WHITE, fill="#fffaff", width=2, pattern=dots(lighter(frill, 0.55), bump),
                      outline=darker(frill), shade=height * 0.04))


def bed(sleeper):
    mattress = rect(-80, -78, 160, 322, 30)
    return join(drop_shadow(shape(mattress, lighter(sleeper.mattress, 0.25), line(rect(-73, -71, 146, 308, 24), WHITE, 2,
                                                                                  dash=(6, 7)), shade=6), opacity=0.25),
                at(0, -4, pillow(144, 128, sleeper.mattress)))


def blanket(sleeper):
    girl = sleeper.girl
    top = (sleeper.head_y - SHEET_Y - 22) * sleeper.shrink
    quilt = (f"M-82 {top + 10}H82C90 120 80 170 85 218Q86 248 56 248Q0 254 -56 248"
             f"Q-86 248 -85 218C-80 170 -90 120 -82 {top + 10}z")
    fold = (f"M-78 {top}H78Q87 {top} 87 {top + 10}V{top + 24}" + "q-10.9 16 -21.75 0" * 8
            + f"V{top + 10}Q-87 {top} -78 {top}z")
    figure = blur(7, flat(ellipse(-4, 150, 40, 72), WHITE, 0.3),
                  line("M52 100Q58 170 36 222Q0 240 -30 226", SHADE, 14, 0.16))
    hand = at(44, top - 3, body.hand(girl), scale=0.36, rotate=12)
    return join(shape(quilt, girl.pyjamas, figure, pattern=PRINTS[girl.print](step=30, opacity=0.75), shade=8),
                shape(fold, WHITE, line(f"M-78 {top + 17}H78", girl.pyjamas, 3, dash=(0, 8)), width=2.5,
                      outline=edge(girl.pyjamas)), mirrored(hand))


def assets():
    yield from board_layers()
    for number, one in SLEEPERS.items():
        yield Picture(f"face_paint_view_bed{number}.png",
                      svg(400, 400, seen_from(one.bed_at, one.along_bed(bed(one))), centred=True))
        yield Picture(f"face_paint_view_Blanket({number}).png",
                      svg(320, 320, seen_from(one.blanket_at, one.along_bed(blanket(one))), centred=True))
        bare = at(0, 0, seen_from(one.face_at, one.in_bed(tucked_in(whole_head(one)))), rotate=-one.tilt)
        yield Picture(f"face_paint_view_close_eye_close_eye_face{number}.png", svg(220, 220, bare, centred=True))
