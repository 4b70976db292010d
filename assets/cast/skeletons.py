"""The girls of the title screen, and the four that bounce on the beds and come back for the pillow fight."""

from .clips import HOPS, IDLE, add_bounce, add_clips
from .girls import BOB, GIRLS, PUFFS
from .peeping import add_peeping
from .rig import rig

# The beds stand high in the frame: at full size a bouncing girl would lose the top of her head.
BOUNCING_SIZE = 0.9


def title_girl(girl):
    skeleton = rig(girl)
    add_clips(skeleton, IDLE | HOPS)
    return skeleton


def bouncing_girl(girl):
    """Both levels load the same files, so the clips of both are added here."""
    skeleton = rig(girl, BOUNCING_SIZE)
    add_clips(skeleton, IDLE)
    add_bounce(skeleton)
    add_peeping(skeleton)
    return skeleton


def assets():
    yield from title_girl(BOB).recipes("mainscreen_leftchar", shown_at=0.35)
    yield from title_girl(PUFFS).recipes("mainscreen_rightchar", shown_at=0.35)
    for number, girl in GIRLS.items():
        yield from bouncing_girl(girl).recipes(f"Bouncing_View_girls_{number}", shown_at=0.45)
