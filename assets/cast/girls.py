"""Who the four girls are."""

from dataclasses import dataclass

from artkit import LILAC, MINT


@dataclass(frozen=True)
class Girl:
    """Colours, and the names of her hairdo and print. dataclasses.replace() gives her other pyjamas."""

    hairdo: str
    skin: str
    hair: str
    eyes: str
    pyjamas: str
    print: str
    slippers: str
    freckles: bool = False


BOB = Girl("bob", skin="#ffdcc0", hair="#453a66", eyes="#a56a3e", pyjamas="#ff8fb8", print="hearts", slippers="#fff4f8")
BRAIDS = Girl("braids", skin="#fbd0ae", hair="#ec743c", eyes="#4fb873", pyjamas=MINT, print="dots", slippers="#fff8e4",
              freckles=True)
BLOND = Girl("long", skin="#ffe3cf", hair="#ffcf5c", eyes="#4aa9f0", pyjamas=LILAC, print="stars", slippers="#eef6ff")
PUFFS = Girl("puffs", skin="#bd7e55", hair="#4f2f2c", eyes="#94582c", pyjamas="#ffc24d", print="stripes",
             slippers="#fff4f8")

# The number in a file name, to the girl. Two levels count them in an order of their own.
GIRLS = {1: BOB, 2: BRAIDS, 3: BLOND, 4: PUFFS}
DRESS_UP_GIRLS = {1: BOB, 2: BLOND, 3: BRAIDS, 4: PUFFS}
JUMPING_GIRLS = {1: BOB, 2: PUFFS, 3: BLOND, 4: BRAIDS}
