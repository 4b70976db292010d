"""The jumping race's course, which runs up the frame to the brow of a hill.

Places on it are counted in jumps from the brow. Its markings repeat every three jumps, and each of the three
frames shows them one jump nearer, so going round the frames goes forwards.
"""

from artkit import *
from artkit import buttons, props
from artkit.room import HEIGHT, WIDTH, backdrop
from bake.recipes import Picture
from races import park

FRAMES = 3
COURSE_LENGTH = 33
MIDDLE, BROW = 550, 154
# Half the track's width down the frame. It follows the finish line, which grows by 11% every 30 units.
HALF_WIDTHS = [(140, 94), (167, 106), (257, 144), (347, 196), (437, 266), (527, 354), (587, 418), (648, 478),
               (768, 590), (1400, 1180)]
HILL = f"M-10 208Q250 {BROW} {MIDDLE} {BROW}Q800 {BROW} 1034 214V{HEIGHT + 10}H-10z"
TRACK = "#f59ab4"

# These decide the race: the line meets the child's box on her 17th jump, just as it has passed her feet.
LINE_SIZE = (680, 40)
PROXY_SIZE = (60, 40)


def depth(jumps):
    return BROW - 52 + 48 * 1.1 ** jumps


def half_width(y):
    (y1, w1), (y2, w2) = next(pair for pair in zip(HALF_WIDTHS, HALF_WIDTHS[1:]) if y <= pair[1][0])
    return w1 + (w2 - w1) * (y - y1) / (y2 - y1)


def spot(across, y):
    """`across` is -1 on the track's left edge and 1 on its right."""
    return MIDDLE + across * half_width(y), y


def standing(across, y, thing, size=1):
    return at(*spot(across, y), thing, scale=size * half_width(y) / 400)


def strip(left, right, top, bottom):
    rows = [top + (bottom - top) * i / 24 for i in range(25)]
    return polygon([spot(left, y) for y in rows] + [spot(right, y) for y in reversed(rows)])


def repeats(frame):
    return range(frame, COURSE_LENGTH - FRAMES, FRAMES)


def background(frame):
    def bands(paint, opacity):
        return [flat(rect(0, depth(j), WIDTH, depth(j + 1.5) - depth(j)), paint, opacity) for j in repeats(frame)]

    def arrow(across, j):
        tip, tail = depth(j + 1.8), depth(j + 2.5)
        return line(polyline([spot(across - 0.11, tail), spot(across, tip), spot(across + 0.11, tail)]), WHITE,
                    half_width(tail) / 42, 0.5)

    verge = [(1.3, 0.2, park.bloom(WHITE)), (2.9, 0.6, park.bloom(PINK)), (1.62, 1.1, park.tuft()),
             (2.0, 1.5, park.bloom(BUTTER)),
             (3.7, 1.8, park.bloom(LILAC)), (2.45, 2.1, park.tuft()), (1.5, 2.5, park.toadstool())]
    whole = strip(-1, 1, BROW - 10, HEIGHT)
    return backdrop(
        shape(HILL, park.GRASS, bands(WHITE, 0.14),
              flat(whole, linear(lighter(TRACK, 0.3), TRACK, darker(TRACK, 0.06))),
              clip(whole, bands(WHITE, 0.12)), mirrored(flat(strip(0.97, 1.02, BROW - 10, HEIGHT), WHITE), x=MIDDLE),
              (flat(strip(-0.012, 0.012, depth(j), depth(j + 1.5)), WHITE, 0.9) for j in repeats(frame)),
              (arrow(across, j) for j in repeats(frame) for across in (-0.5, 0.5)),
              (standing(side * across, depth(j + ahead + 0.4 * side), thing, 1.2)
               for j in repeats(frame) if j > 1 for across, ahead, thing in verge for side in (-1, 1)),
              fill=linear(lighter(park.GRASS, 0.25), park.GRASS, darker(park.GRASS, 0.05)),
              outline=darker(park.GRASS, 0.2), width=2))


def railing(frame):
    post = join(ground_shadow(0, 0, 18, 5), shape(rect(-8, -84, 16, 84, 6), WHITE,
                                                  pattern=stripes(LILAC, 22, 0.9, angle=-30), width=2.5),
                shape(circle(0, -90, 13), BUTTER, shine=4, width=2.5))

    def swag(far, near):
        def point(amount):
            y = far + (near - far) * amount
            size = half_width(y) / 400
            return spot(1.07, y)[0], y - size * (78 - 64 * amount * (1 - amount)), size

        pennants = (at(x, y, shape(polygon([(-10, -7), (10, 9), (-3, 34)], 3), colour, width=2), scale=size)
                    for (x, y, size), colour in zip(map(point, (0.24, 0.5, 0.76)), (SKY, BUTTER, ROSE)))
        return join(line(curve(point(i / 6)[:2] for i in range(7)), WHITE, 1 + half_width(near) / 180), pennants)

    posts = [depth(j + 2.2) for j in repeats(frame)]
    side = [swag(far, near) + standing(1.07, near, post) for far, near in zip(posts, posts[1:])]
    # The picture's middle is 309 above the frame's bottom edge.
    return svg(1026, 680, at(0, 340 + 309 - HEIGHT, mirrored(standing(1.07, posts[0], post), side, x=MIDDLE)))


def ground_line():
    width, height = LINE_SIZE
    return svg(width, height, shape(box(0, 0, width - 4, height - 4, 3), WHITE, park.chequers(-338, -18, 26, 2, 26, 18),
                                    width=2), centred=True)


def sky():
    hills = flat(ellipse(60, 230, 250, 84) + ellipse(980, 236, 270, 92), "#b2e6b8")
    village = (at(x, y, park.cottage(roof), scale=0.62)
               for x, y, roof in ((44, 166, PINK), (96, 162, SKY), (968, 166, ORANGE)))
    return svg(1024, 280, park.daylight(1024, 280), park.rainbow(560, 236, 190, 10), hills, village)


def sun():
    rays = shape(star(0, 0, 54, 12, 0.72, 0.1), ORANGE, fill=linear(BUTTER, ORANGE), outline=darker(ORANGE, 0.1),
                 width=2)
    return svg(112, 112, rays, shape(circle(0, 0, 35), BUTTER, outline=ORANGE, width=2, shine=4),
               props.sleepy_face(awake=True), centred=True)


def grove():
    """Only its upper half shows above the hill."""
    crowns = ((-56, -38, 42, "#8ed8b0"), (58, -34, 38, "#ffc6de"), (0, -62, 48, "#7fd39a"))
    return svg(220, 240, (tube(f"M{x} {y}V80", lighter(park.BARK, 0.2), 10, 1.5)
                          + shape(scallop(x, y, radius * 0.9, count=9), colour, shade=9, shine=5, width=2,
                                  outline=darker(colour, 0.3))
                          for x, y, radius, colour in crowns), centred=True)


def tree(drawing):
    return svg(280, 356, at(140, 342, ground_shadow(0, -2, 84, 14, 0.15), drawing))


def jump_button():
    spring = at(0, -7, buttons.UP, scale=0.85) + line("M-13 21Q0 13 13 21", WHITE, 5)
    return svg(140, 140, at(0, -2, buttons.button(spring, darker(LEAF, 0.05), 60)), centred=True)


def assets():
    for frame in range(FRAMES):
        yield Picture(f"phase9_Background_{frame + 1}.png", background(frame))
        yield Picture(f"phase9_Railing{frame + 1}.png", railing(frame))
    yield Picture("phase9_line.png", ground_line())
    yield Picture("JUMPING_CloseSelected.png", blank(*PROXY_SIZE))
    yield Picture("phase9_sky.png", sky())
    yield Picture("phase9_Sun.png", sun())
    yield Picture("Jump_View_Cloud.png", svg(140, 76, park.puffy_cloud(128, 56), centred=True))
    yield Picture("phase9_Back_Tree.png", grove())
    yield Picture("phase9_Tree1.png", tree(park.apple_tree()))
    yield Picture("phase9_Tree2.png", tree(park.blossom_tree()))
    yield Picture("jump_Button.png", jump_button())
