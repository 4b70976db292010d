"""The card's eight titles and six messages. Each has a picture of its own, for those who cannot read."""

from artkit import *
from artkit import props
from bake.recipes import Picture
from cast import BLOND, BOB, BRAIDS, PUFFS, head


def headline(upper, lower, colours, y=0, size=58):
    """Two lines about the height y."""
    rows = ((upper, y - size * 0.14, colours[0]), (lower, y + size * 0.82, colours[1]))
    return join(lettering(text, 0, base, size, colour, halo=WHITE, fat=size * 0.05, width=size * 0.04)
                for text, base, colour in rows)


def moon():
    """Without its glow, which would cast a shadow of its own on the card."""
    outline = crescent(0, 0, 50)
    return clip(outline, props.moon()) + line(outline, edge(BUTTER), 2.5)


# Titles, each within 320 by 240 about the origin.

def pyjama_party():
    puff = bumpy([(-128, 68), (-134, -6), (-92, -66), (-10, -82), (76, -70), (130, -14), (130, 66), (46, 92),
                  (-44, 92)])
    return join(shape(puff, WHITE, fill=linear(WHITE, "#eee2ff"), outline=darker(LILAC, 0.1), shade=8),
                headline("Pyjama", "Party", (ROSE, LILAC), 2, 66), at(-116, -78, props.smiling_star(34), rotate=-15),
                props.twinkles([(112, 52, 13), (-108, 54, 10), (50, -70, 10)], BUTTER))


def sleepover():
    sky = shape(box(0, 8, 300, 204, 70), "#4a45a0", pattern=stars(MOONLIGHT, 44, 0.45), outline=NIGHT, shade=8)
    return join(sky, line(box(0, 8, 282, 186, 62), MOONLIGHT, 3, dash=(0, 10)),
                headline("Sleep", "over!", (BUTTER, SKY), 8, 68), at(-118, -64, moon(), rotate=-10, scale=0.85),
                at(122, 78, props.smiling_star(32, awake=False), rotate=14))


def invited():
    outline = heart(0, 2, 126)
    return join(at(0, 0, shape(outline, PINK, line(heart(0, 1, 114), WHITE, 3, dash=(8, 8)), shade=10, shine=5),
                   scale=(1.2, 1)), headline("You're", "invited", (PLUM, BLUE), -16, 54),
                at(112, 72, shape(heart(0, 0, 26), CHERRY, shine=3), rotate=20),
                at(-112, 68, shape(heart(0, 0, 20), LILAC, shine=3), rotate=-20))


def pillow_fight():
    return join(at(0, 8, props.pillow(MINT, dots(step=30, opacity=0.5), 290, 196)),
                headline("Pillow", "fight!", (BLUE, ROSE), 6, 66), at(130, -70, props.feather(), rotate=30, scale=0.9),
                at(-132, 62, props.feather(BLUSH), rotate=-35, scale=0.8))


def party_time():
    balloons = ((-116, -30, -20, SKY), (116, -30, 20, LILAC), (-62, -62, -10, CHERRY), (62, -62, 10, MINT),
                (0, -70, 0, BUTTER))
    return join((at(x, y, props.balloon(colour, string=60), rotate=tilt, scale=0.86)
                 for x, y, tilt, colour in balloons),
                shape(box(0, 48, 250, 132, 34), CREAM, outline=edge(ORANGE), shade=6),
                headline("Party", "time!", (ORANGE, CHERRY), 46, 58))


def sweet_dreams():
    doily = shape(scallop(0, 4, 140, 100, 18), BLUSH, flat(ellipse(0, 4, 128, 88), CREAM),
                  line(ellipse(0, 4, 128, 88), ROSE, 4, dash=(0, 11)))
    return join(doily, at(116, -72, props.lollipop(MINT), rotate=20, scale=0.85),
                at(-118, -22, props.cupcake(), rotate=-12), headline("Sweet", "dreams", (PINK, COCOA), 6, 56),
                at(6, 98, props.sweet(LILAC), scale=0.7))


def best_friends():
    bands = join(line(arc(0, 40, 142 - i * 15, 180, 360), colour, 15.5) for i, colour in enumerate(RAINBOW))
    return join(line(arc(0, 40, 150, 180, 360), edge(CHERRY), 4), bands,
                mirrored(shape(cloud(98, 56, 120, 84), WHITE, outline=edge(SKY), shade=6)),
                headline("Best", "friends", (BUTTER, ROSE), 40, 62))


def lets_dance():
    note = shape(ellipse(0, 0, 13, 10), PLUM, width=0) + line("M11 -2V-42q4 14 18 16", PLUM, 6)
    return join(at(0, 2, shape(star(0, 0, 122, 9, 0.76, 0.1), BUTTER, line(circle(0, 0, 84), WHITE, 4, dash=(0, 12)),
                               shade=9, shine=4), scale=(1.25, 1)),
                headline("Let's", "dance!", (LILAC, BLUE), -2, 62),
                at(-134, -52, sticker(note, width=4), rotate=-14), at(124, 96, sticker(note, width=4), rotate=10))


TITLES = (pyjama_party, sleepover, invited, pillow_fight, party_time, sweet_dreams, best_friends, lets_dance)


def messages():
    """(who says it, as seen peeping over an edge on the origin; the two lines; the banner's colour)"""
    def girl(who, expression):
        return clip(rect(-90, -130, 180, 150), at(0, -46, head(who, expression), scale=0.26))

    return (
        (girl(BOB, "grin"), ("Please come", "to my party!"), PINK),
        (girl(BRAIDS, "laugh"), ("We will have", "so much fun!"), MINT),
        (girl(BLOND, "wink"), ("Let's stay up", "and giggle!"), LILAC),
        (girl(PUFFS, "happy"), ("You are my", "best friend!"), BUTTER),
        (at(0, 26, props.teddy(), scale=1.15), ("Bring your", "teddy too!"), PEACH),
        (at(0, -46, moon(), at(36, -20, props.smiling_star(22), rotate=12)), ("See you at", "moonrise!"), SKY),
    )


def banner(lines, colour, width):
    tip = width / 2 + 22
    tails = mirrored(shape(polygon([(0, -22), (tip, -22), (tip - 14, 4), (tip, 30), (0, 30)], 4),
                           darker(colour, 0.12), width=2.5))
    return join(tails, shape(box(0, 0, width, 72, 16), colour, flat(box(0, 0, width - 14, 60, 11), WHITE, 0.85)),
                (lettering(text, 0, y, 27, mix(colour, INK, 0.72), width=0, spacing=0.5)
                 for text, y in zip(lines, (-5, 21))))


def assets():
    # Both stand up and to the left in their pictures, clear of the photo, the list and the Done button.
    for number, title in enumerate(TITLES, 1):
        yield Picture(f"INVITATION_PANAL_TITLETEXT_Text_{number}.png",
                      svg(390, 380, at(-17, -52, drop_shadow(title())), centred=True))
        yield Picture(f"INVITATION_PANAL_TITLETEXT_THUMB_Text_{number}.png",
                      svg(112, 73, title(), centred=True, scale=0.3))
    for number, (speaker, lines, colour) in enumerate(messages(), 1):
        yield Picture(f"INVITATION_Massage_{number}.png",
                      svg(380, 300, drop_shadow(at(-84, -32, speaker), at(-28, 0, banner(lines, colour, 250))),
                          centred=True))
        yield Picture(f"INVITATION_Thumb_Massage_{number}.png",
                      svg(120, 118, at(0, 21, speaker, scale=0.65), at(0, 37, banner(lines, colour, 184), scale=0.51),
                          centred=True))
