"""The splash, the window icon and the title screen."""

from artkit import *
from artkit import buttons, props, room
from artkit.emitters import FEATHER, NOTE, emitter
from bake.recipes import Picture
from cast import BLOND, BOB, BRAIDS, PUFFS, still

from .logo import logo


def cloud_bank(y, colour, heights):
    step = 1124 / (len(heights) - 1)
    top = bumpy([(i * step - 50, y + height) for i, height in enumerate(heights)], 0.62, closed=False)
    return shape(top + "V800H-50z", colour, outline=darker(colour, 0.25), shine=8)


def splash():
    girls = ((BOB, "waving_left", 190, 716), (BRAIDS, "cheering", 404, 750), (BLOND, "clapping", 620, 750),
             (PUFFS, "waving", 836, 716))
    return room.backdrop(
        room.night_sky(0, 0, 1024, 768, seed=4, density=0.7), glow(512, 220, 400, LILAC, 0.7),
        [room.hanging(x, length, props.smiling_star(radius, colour, awake=False))
         for x, length, radius, colour in ((70, 230, 30, BUTTER), (170, 120, 38, BLUSH), (860, 130, 38, lighter(SKY)),
                                           (958, 240, 30, BUTTER))],
        at(512, 200, logo(), scale=1.08),
        cloud_bank(610, lighter(LILAC, 0.4), (-40, -10, 20, 10, 30, 10, 20, -10, -40)),
        cloud_bank(690, "#fbf4ff", (-40, -10, 0, 22, 30, 30, 22, 0, -10, -40)),
        [ground_shadow(x, y - 2, 70, opacity=0.12) + at(x, y, still(girl, pose), scale=0.37)
         for girl, pose, x, y in girls])


def icon():
    tile = box(0, 0, 122, 122, 28)
    return svg(128, 128, shape(tile, PLUM, at(-3, 2, props.moon(46)), fill=linear(NIGHT, PLUM), outline=NIGHT),
               at(27, -24, props.smiling_star(23, PINK), rotate=12), props.twinkles([(-44, -42, 7), (46, 42, 6)]),
               centred=True)


def big_bed():
    """Wide enough for both girls, whose feet are at (243, 482) and (819, 489)."""
    board = "M-372 450V352C-372 300 -310 292 -270 318C-190 250 190 250 270 318C310 292 372 300 372 352V450z"
    tufts = scatter(flat(circle(0, 0, 4), darker(PINK, 0.1)), 52, opacity=0.5)
    posts = mirrored(shape(box(378, 390, 26, 170, 10), WHITE), shape(circle(378, 296, 20), BUTTER, shine=4, shade=5))
    mattress = "M-366 426H366Q390 426 398 450L420 520V556H-420V520L-398 450Q-390 426 -366 426z"
    quilt = "M-388 452Q0 440 388 452Q402 452 406 466L426 524Q430 540 428 580" + "q-26.75 30 -53.5 0" * 16 + \
            "Q-430 540 -426 524L-406 466Q-402 452 -388 452z"
    return at(531, 0, ground_shadow(0, 622, 450, 22), posts,
              shape(board, lighter(PINK, 0.35), line(board, lighter(PINK, 0.7), 26), pattern=tufts),
              mirrored(shape(box(388, 606, 36, 44, 12), WHITE)),
              shape(rect(-418, 550, 836, 58, 14), lighter(PINK, 0.45), shade=8),
              shape(mattress, WHITE),
              shape(quilt, lighter(SKY, 0.3), flat(rect(-440, 532, 880, 80), SHADE, 0.12),
                    line("M-424 532H424", WHITE, 3, 0.9, dash=(9, 9)), pattern=moons(step=56, opacity=0.55)),
              ground_shadow(-288, 484, 72, 11, 0.14), ground_shadow(288, 491, 72, 11, 0.14))


def bedroom():
    rainbow = [line(arc(531, 450, 392 - 25 * i, 180, 360), lighter(colour, 0.4), 26)
               for i, colour in enumerate(PARTY[:4])]
    return room.backdrop(
        room.wall(LILAC, 560), fade(0.75, rainbow), glow(531, 250, 300, WHITE, 0.6),
        room.wainscot(450, 560), room.wood_floor(560),
        room.fairy_lights(0, 16, 330, 22, 46), room.fairy_lights(730, 22, 1024, 16, 46),
        room.hanging(92, 150, props.smiling_star(28, awake=False)),
        room.hanging(972, 140, shape(cloud(0, 0, 80), WHITE, at(0, 6, props.sleepy_face(), scale=0.8), width=2.5)),
        at(66, 574, room.balloons((MINT, BUTTER, PINK), 330), scale=0.7),
        at(980, 376, room.shelf(76, at(0, 0, props.teddy(), scale=0.7))),
        room.rug(500, 706, 330, 66, MINT), big_bed(), at(58, 644, ground_shadow(0, 0, 44), props.gift(BUTTER)),
        ground_shadow(915, 650, 78, 11), at(640, 716, ground_shadow(0, 0, 34), props.cupcake(), scale=0.8))


def play_button():
    petals = shape(scallop(0, 0, 66, count=14, bulge=0.55), BUTTER, shade=5, shine=3)
    return svg(164, 164, petals, buttons.button(at(2, 0, buttons.PLAY), LEAF, 60), centred=True)


def radio():
    speaker = join(shape(circle(0, 0, 19), WHITE, width=2.5),
                   shape(circle(0, 0, 13), PLUM, pattern=dots(step=6, opacity=0.5), width=2))
    return svg(164, 136, tube("M-42 -30V-44Q-42 -58 -28 -58H28Q42 -58 42 -44V-30", BUTTER, 9),
               mirrored(shape(box(48, 56, 24, 14, 6), PLUM, width=2.5)),
               shape(box(0, 9, 156, 92, 26), PINK, shade=8, shine=5),
               mirrored(at(53, 18, speaker), shape(box(52, -18, 22, 9, 4), BUTTER, width=2)),
               at(0, 8, buttons.button(buttons.MUSIC, LILAC, 33)), centred=True)


def cookies():
    pile = ((-48, 4), (48, 4), (-24, -16), (26, -18), (0, 10))
    return svg(220, 130, ground_shadow(0, 34, 104, 24),
               shape(ellipse(0, 22, 102, 32), WHITE, line(ellipse(0, 20, 86, 24), PINK, 4, dash=(0, 11))),
               [at(x, y, props.cookie(seed), scale=(0.98, 0.86), rotate=x / 4) for seed, (x, y) in enumerate(pile)],
               centred=True)


def assets():
    yield Picture("Default~ipad 2.png", splash())
    yield Picture("icon.png", icon())
    yield Picture("mainscreen_bg.png", bedroom())
    yield Picture("mainscreen_play.png", play_button())
    yield Picture("mainscreen_sound.png", radio())
    yield Picture("mainscreen_coockies.png", cookies())
    yield Picture("mainscreen_pillow.png",
                  svg(144, 124, ground_shadow(0, 44, 64),
                      at(0, -4, props.pillow(BUTTER, hearts(step=24), 126, 88), rotate=-8), centred=True))
    # Its middle is close to the bottom of the frame, so the pillow is drawn high in the picture.
    yield Picture("mainscreen_pillow (2).png",
                  svg(210, 190, at(105, 66, props.pillow(LILAC, stars(), 184, 104), rotate=-6)))

    # Shown upside down and half as large again, from the top edge: "up" here is down on the screen.
    yield emitter("feathers01.plist", FEATHER, 12, life=(8, 1.5), angle=(90, 25), speed=(38, 12), gravity=(0, 3),
                  area=(340, 0),
                  size=(10, 2), end_size=(46, 10), rotation=(0, 180), spin=240, end_opacity=0.05)
    yield emitter("sound.plist", NOTE, 5, life=(2.4, 0.3), angle=(80, 24), speed=(80, 14), area=(44, 0), size=20,
                  end_size=(54, 8),
                  rotation=(0, 20), colour="#ffb0e0", colour_spread=(0.3, 0.3, 0.3), end_opacity=0.15)
