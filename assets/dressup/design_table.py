"""The popup in which a dress is designed: a sewing table, the cloth, and the colours, brushes and stickers."""

from artkit import *
from artkit import buttons, props
from bake.recipes import Picture

# As the game paints them. The brushes have the first two the other way round.
CLOTHS = ("#4b529a", "#4b799a", "#4b9a88", "#519a4b", "#9a8c4b", "#9a5a4b", "#d91515")
PAINTS = (CLOTHS[1], CLOTHS[0], *CLOTHS[2:])


def reel(colour):
    return join(shape(box(0, 0, 36, 46, 4), colour, pattern=stripes(step=6, opacity=0.35, angle=-8), width=2.5),
                [shape(box(0, y, 50, 10, 4), CREAM, width=2.5) for y in (-26, 26)])


def coat_button(colour):
    holes = "".join(circle(x, y, 2.2) for x in (-4.5, 4.5) for y in (-4.5, 4.5))
    return shape(circle(0, 0, 18), colour, line(circle(0, 0, 12), edge(colour), 1.5, 0.5), flat(holes, edge(colour)),
                 width=2.5)


def table():
    """The cloth covers x 306 to 1016 and y 40 to 656; the sewing things lie round it, pale, since they do nothing."""
    tape = "M330 730C420 670 500 770 600 716S760 690 820 730"
    pins = [at(0, -8, line("M0 0V-36", edge(SILVER), 2), shape(circle(0, -38, 5), colour, width=1.5), rotate=turn)
            for turn, colour in ((-36, SKY), (-4, BUTTER), (30, MINT))]
    things = join(line(tape, edge(BUTTER), 27), line(tape, lighter(BUTTER), 22),
                  f'<g stroke-linecap="butt">{line(tape, edge(BUTTER), 9, dash=(2, 12))}</g>',
                  at(62, 716, reel(PINK), rotate=-12), at(128, 722, reel(SKY), rotate=8),
                  at(226, 726, coat_button(MINT)), at(890, 712, coat_button(PINK)), at(960, 726, coat_button(LILAC)),
                  at(70, 90, pins, shape(ellipse(0, 0, 40, 27), PINK, pattern=dots(step=16), shade=6)),
                  at(190, 44, coat_button(BUTTER)), at(244, 38, coat_button(SKY), scale=0.8),
                  at(68, 600, reel(MINT), rotate=70))
    grain = "".join(f"M0 {y}H1024" for y in range(64, 768, 128))
    return svg(1024, 768, flat(rect(0, 0, 1024, 768), linear(lighter(WOOD, 0.4), lighter(WOOD, 0.15))),
               line(grain, darker(WOOD), 2, 0.35), fade(0.8, things),
               flat(rect(298, 40, 726, 631, 18), INK, 0.15), shape(rect(299, 33, 723.5, 630, 16), PINK),
               line(rect(303, 37, 716, 622, 13), WHITE, 2, dash=(7, 7)))


def cloth():
    weave = gingham("#8c84a8", 8, 0.045)
    hem = line(rect(12, 12, 687, 591, 8), "#d8d4e4", 2.5, dash=(10, 9))
    return svg(711, 615,
               shape(rect(1, 1, 709, 613, 10), WHITE, hem, fill=WHITE, pattern=weave, width=2, outline="#b9b3c9"))


def tray(width, height, colour, well=None):
    """`well` is the hollow's path, where that is not an even way in from the edge."""
    return (shape(box(0, 0, width, height, 26), colour, shade=6, shine=3)
            + shape(well or box(0, 0, width - 16, height - 16, 19), lighter(colour, 0.75), outline=darker(colour),
                    width=2))


def tool_tray():
    """The swatches scroll out of sight at the hollow's ends."""
    return svg(150, 500, tray(144, 484, MINT, rect(-64, -216, 128, 437, 16)), centred=True)


def brush(colour):
    """Lying down, 112 long, its bristles to the right."""
    return join(shape("M-54 -4Q-20 -13 4 -9V9Q-20 13 -54 4Q-58 0 -54 -4z", colour, highlight("M-42 -2L-8 -5", 2.5, 0.5),
                      width=2.5),
                shape("M14 -10C30 -22 40 -6 57 -8C50 16 28 20 14 10z", colour, highlight("M24 -7q6 -3 11 0", 3, 0.5),
                      width=2.5),
                shape(rect(2, -11, 15, 22, 3), SILVER, width=2))


def swatch(colour):
    """A snip of cloth with pinked edges."""
    return (shape(scallop(0, 0, 33, 42, count=16), WHITE, width=2)
            + shape(ellipse(0, 0, 30, 39), colour, line(ellipse(0, 0, 23, 32), WHITE, 2, 0.7, (5, 5)), fill=colour,
                    width=2))


def bucket():
    return join(at(-6, -4, line("M-22 -16Q0 -56 22 -16", edge(SILVER), 3),
                   shape("M-25 -16H25L20 28Q0 36 -20 28z", WHITE, flat(rect(-30, 0, 60, 16), SKY), shade=5),
                   shape(ellipse(0, -16, 25, 8), CHERRY, width=2.5), rotate=28),
                shape("M16 -14Q38 -8 34 20Q50 26 36 33Q12 38 10 28Q12 22 24 20Q26 4 12 -2z", CHERRY, width=2.5))


def stickers():
    wings = (shape("M2 0C8 -40 44 -38 36 -8Q32 2 2 0z", SKY, flat(circle(23, -16, 6), WHITE), width=2.5)
             + shape("M2 0C40 -2 36 34 16 30Q4 26 2 0z", LILAC, flat(circle(17, 15, 4), WHITE), width=2.5))
    butterfly = at(0, 0, mirrored(wings, line("M1 -16q2 -10 8 -14", INK, 2)),
                   shape(ellipse(0, 2, 5, 20), PLUM, width=2), rotate=-14,
                   scale=0.92)
    fish = join(shape("M16 0L36 -18Q30 0 36 18z", CHERRY, width=2.5),
                shape("M-14 -18Q2 -38 12 -14z", CHERRY, width=2.5),
                shape(ellipse(-7, 0, 28, 22), ORANGE, line("M0 -24q8 24 0 48", WHITE, 6), width=2.5),
                flat(circle(-21, -5, 3.5), INK),
                line("M-29 7q5 4 9 1", INK, 2))
    return (shape(heart(0, 2, 34), ROSE, shade=6, shine="M-24 -10q1 -10 11 -11"), at(0, 3, props.smiling_star(38)),
            butterfly,
            props.flower(PINK, 35), fish)


def assets():
    yield Picture("dressup_paintview_Background.png", table())
    yield Picture("dressup_Paint_Area.png", cloth())
    yield Picture("dressup_popup_Panel1.png", svg(136, 420, at(-3, -12, tray(126, 384, LILAC)), centred=True))
    yield Picture("dressup_popup_Panel2.png", tool_tray())
    yield Picture("dressup_Delete.png", buttons.button_picture(buttons.BIN, CHERRY, 88))
    yield Picture("dressup_Right.png", buttons.button_picture(buttons.TICK, LEAF, 88))
    yield Picture("Main_Brush_1.png", svg(32, 32, flat(circle(16, 16, 16), radial((0.8, WHITE, 1), (1, WHITE, 0)))))

    heart_, star_, *_ = stickers()
    tabs = (bucket(), line("M-30 26q10 -14 20 0t20 0t20 -2", BLUE, 7) + at(4, -10, brush(BLUE), rotate=128, scale=0.68),
            at(-13, -12, sticker(star_), scale=0.66) + at(14, 14, sticker(heart_), scale=0.62, rotate=14))
    for number, symbol in enumerate(tabs, 1):
        yield Picture(f"dressup_popup_object{number}.png",
                      svg(100, 104, shape(box(0, 3, 94, 94, 22), LILAC, width=2.5),
                          shape(box(0, -2, 94, 94, 22), "#fffaf0", outline=edge(LILAC), width=2.5), symbol,
                          centred=True))
    for number, colour in enumerate(CLOTHS, 1):
        yield Picture(f"dressup_Color{number}.png", svg(80, 100, swatch(colour), centred=True))
    for number, colour in enumerate(PAINTS, 1):
        # The upper ones are drawn low, because a tap at the very top of the tray does not count.
        yield Picture(f"dressup_Brush{number}.png",
                      svg(124, 60, at(0, 12 - 2.7 * number, brush(colour)), centred=True))
    for number, piece in enumerate(stickers(), 1):
        yield Picture(f"dressup_Texture{number}.png", svg(84, 84, sticker(piece, width=3.5), centred=True))
