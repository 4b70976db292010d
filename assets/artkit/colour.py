"""The palette, and colour mixing. A colour is a "#rrggbb" (or "#rgb") string."""

PINK = "#ff7fb0"
LILAC = "#b48cf2"
SKY = "#7fc4ff"
MINT = "#6fd6c4"
BUTTER = "#ffd45e"
NIGHT = "#33307a"
INK = "#3b2352"

WHITE = "#ffffff"
CREAM = "#fff4dc"
BLUSH = "#ffc9de"
ROSE = "#ff5d9e"
CHERRY = "#f4536b"
PEACH = "#ffb38a"
ORANGE = "#ff9f4a"
LEAF = "#5fcf7a"
BLUE = "#5b8def"
PLUM = "#8a5bd0"
WOOD = "#eebf92"
COCOA = "#9a6142"
SILVER = "#cfd3e6"
MOONLIGHT = "#fff3b8"
SHADE = "#6a3d9a"  # Shadows are violet, never grey.

PARTY = (PINK, BUTTER, MINT, SKY, LILAC)
RAINBOW = (CHERRY, ORANGE, BUTTER, LEAF, SKY, LILAC)


def rgb(colour):
    """The three channels, 0 to 255."""
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int(digits[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, amount=0.5):
    """`a` moved towards `b`: 0 gives a, 1 gives b."""
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(rgb(a), rgb(b)))


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    return mix(colour, SHADE, amount)


def edge(colour):
    """The outline that goes with a fill."""
    return mix(colour, INK, 0.5)
