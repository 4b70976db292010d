"""The girls of the jumping race, each in a pillowcase. They face us while they wait, and the course while they jump."""

from artkit import *
from cast import JUMPING_GIRLS, REST, Motion, face, rig
from cast.rig import HEAD_CENTRE

PILLOWCASES = {"bob": (SKY, dots), "braids": (BUTTER, flowers), "long": (MINT, hearts), "puffs": (LILAC, stars)}

_HOLDING = REST.but(arms=(40, -46, -14), hands="fist")
_CROUCH = _HOLDING.but(dip=22, stretch=0.88, arms=(52, -74, -10))
_FLYING = _HOLDING.but(stretch=1.05, arms=(34, -34, -10))
_CHEER = _HOLDING.but(arms=(112, 12, 8), hands="open", nod=0.5, face="laugh")

TAKE_OFF, LANDING = 0.2, 0.74
MOTIONS = {
    "Ideal": Motion({0: _HOLDING, 0.5: _HOLDING.but(breath=1, tilt=2.5, lean=0.8, arms=(43, -52, -12)), 1: _HOLDING},
                    blinks=[0.6]),
    # As long as the rest between two of the opponent's jump sounds.
    "Jump": Motion({0: _HOLDING, 0.12: _CROUCH, 0.24: _FLYING, 0.47: _FLYING.but(stretch=0.98, roll=-3, tilt=4),
                    0.72: _FLYING, 0.8: _CROUCH, 0.9: _HOLDING}, flights=[(TAKE_OFF, LANDING, 190)]),
    "Jump_Stop": Motion({0: _CROUCH.but(face="grin"), 0.25: _CHEER, 3.6: _HOLDING.but(face="grin"),
                         **{0.7 + i / 2: _CHEER.but(tilt=6 * way, lean=3 * way) for i, way in enumerate((1, -1) * 3)}}),
}


def pillowcase(girl):
    colour, pattern = PILLOWCASES[girl.hairdo]
    bag = ("M-146 -336C-160 -240 -176 -120 -152 -44Q-176 -16 -170 4Q-140 6 -116 -6Q0 16 116 -6"
           "Q140 6 170 4Q176 -16 152 -44C176 -120 160 -240 146 -336z")
    frill = bumpy([(156 - 52 * i, -282 - 1.5 * (i - 3) ** 2) for i in range(7)], 0.62,
                  closed=False) + "L-154 -346Q0 -318 154 -346z"
    return join(shape(bag, colour, mirrored(line("M150 -44Q128 -40 112 -56", edge(colour), 5, 0.5)),
                      pattern=pattern(step=84), shade=26, width=6.5),
                shape(frill, WHITE, line("M-134 -316Q0 -290 134 -316", colour, 6, dash=(14, 16)), outline=edge(colour),
                      width=6))


_BACKS_OF_HEADS = {
    "bob": ("M0 -102C60 -104 96 -66 98 -10C100 20 114 56 90 78Q76 88 62 80Q48 92 30 84Q0 96 -30 84"
            "Q-48 92 -62 80Q-76 88 -90 78C-114 56 -100 20 -98 -10C-96 -66 -60 -104 0 -102z",
            "M18 -60Q42 20 30 84M56 -40Q84 30 62 80"),
    "long": ("M0 -102C60 -106 96 -66 96 -10C98 30 80 50 84 80C88 104 84 126 62 124Q50 144 26 134Q0 154 -26 134"
             "Q-50 144 -62 124C-84 126 -88 104 -84 80C-80 50 -98 30 -96 -10C-96 -66 -60 -106 0 -102z",
             "M16 -60C40 10 12 70 26 134M54 -40C80 20 48 70 62 124"),
    "braids": ("M0 -98C48 -108 100 -70 88 14C86 50 50 74 0 68C-50 74 -86 50 -88 14C-100 -70 -48 -108 0 -98z",
               "M0 -97V67M8 -50Q56 -30 76 26M8 0Q40 10 70 38"),
    "puffs": ("M0 -98C46 -100 96 -70 85 6C82 50 44 72 0 68C-44 72 -82 50 -85 6C-96 -70 -46 -100 0 -98z",
              "M0 -97V67M10 36Q54 10 66 -44M10 -14Q40 -24 56 -56"),
}


def back_of_head(girl):
    outline, strands = _BACKS_OF_HEADS[girl.hairdo]
    rim = mix(girl.hair, "#42203f", 0.52)
    shine = line("M-66 -56Q-54 -79 -28 -86M-16 -88h4", lighter(girl.hair, 0.55), 5.5, 0.65)
    return at(0, -HEAD_CENTRE, face.zoomed(shape(outline, girl.hair, mirrored(line(strands, rim, 2, 0.45)), shine,
                                                 shade=8, outline=rim)))


def back_of_top(girl):
    """A racing bib where the buttons would be, under the back of her collar."""
    return join(shape(box(0, -140, 124, 136, 18), WHITE, flat(star(0, -146, 44), darker(girl.pyjamas, 0.1)), width=5),
                shape("M-66 -290H66L74 -252Q0 -212 -74 -252z", WHITE, width=5.5))


def jumper(girl):
    skeleton = rig(girl)
    skeleton.remove(*(f"{part}_{side}" for part in ("thigh", "shin", "foot") for side in "lr"))
    skeleton.bone("shadow", "root")
    skeleton.slot("shadow", "shadow", ground_shadow(0, 0, 200, 36), behind=skeleton.slots[0].name)
    skeleton.slot("back", "torso", {"back": back_of_top(girl)}, behind="arm_l")
    skeleton.slot("pillowcase", "body", pillowcase(girl), behind="arm_l")
    skeleton.slot("back_of_head", "head", {"back_of_head": back_of_head(girl)})
    # Seen from behind, her hair falls over her arms, and what she wears in it lies on top.
    skeleton.slots.sort(key=lambda slot: slot.name == "ornament")
    for name, motion in MOTIONS.items():
        motion.add_to(skeleton, name)

    # Mirrored, so that easing into the clip and out of it twirls her round.
    jump = skeleton.clips["Jump"].scale("root", {0: (-1, 1)})
    jump.scale("shadow", {TAKE_OFF: 1, (TAKE_OFF + LANDING) / 2: 0.7, LANDING: 1})
    for slot in ("back", "back_of_head"):
        jump.show(slot, {0: slot})
    for slot in skeleton.slots:
        if slot.name in ("collar", "back_hair", "face", "cheeks", "eye_whites", "pupils", "eyes", "mouth", "brows",
                         "fringe"):
            jump.show(slot.name, {0: None})
    return skeleton


def assets():
    for number, girl in JUMPING_GIRLS.items():
        yield from jumper(girl).recipes(f"Jumping_girl_{number}", shown_at=0.35)
