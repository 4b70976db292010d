"""Particle emitters, as recipes.

    yield burst("pop.plist", STAR, 20, speed=(260, 80), size=(34, 10), colour=BUTTER)
    yield emitter("steam.plist", PUFF, 12, life=2, angle=(90, 10), speed=60, size=30, end_size=90)

Any measure may be a number or a (value, plus or minus) pair. Here y runs up and angles run
counter-clockwise, as in the game. The textures below are white, for `colour` to tint; they are drawn
in shared/particles.py.
"""

import plistlib

from bake.recipes import Text

from .colour import WHITE, rgb

BUBBLE = "particle_bubble.png"
CONFETTI = "particle_confetti.png"
DOT = "particle_dot.png"
DROP = "particle_drop.png"
FEATHER = "particle_feather.png"
HEART = "particle_heart.png"
NOTE = "particle_note.png"
PUFF = "particle_puff.png"
SPARKLE = "particle_sparkle.png"
STAR = "particle_star.png"

FOR_EVER = -1
_CHANNELS = ("Red", "Green", "Blue", "Alpha")


def emitter(name, texture, count, *, duration=FOR_EVER, rate=None, life=1.5, angle=(90, 180), speed=100, gravity=(0, 0),
            area=(0, 0), size=32, end_size=None, rotation=0, spin=0, colour=WHITE, end_colour=None, colour_spread=0,
            opacity=1, end_opacity=0, additive=False):
    """An emitter of at most `count` particles at a time.

    area           half the width and half the height of the box they are born in
    rotation       at birth, in degrees; they end give or take `spin` degrees from upright
    colour_spread  how far each channel may stray, 0 to 1: a number, or one each for red, green and blue
    """
    fields = {"maxParticles": count, "duration": float(duration), "gravityx": float(gravity[0]),
              "gravityy": float(gravity[1]), "sourcePositionVariancex": float(area[0]),
              "sourcePositionVariancey": float(area[1]), "additive": additive, "textureFileName": texture}
    if rate is not None:
        fields["emissionRate"] = float(rate)
    measures = {"particleLifespan": life, "angle": angle, "speed": speed, "startParticleSize": size,
                "finishParticleSize": size if end_size is None else end_size, "rotationStart": rotation,
                "rotationEnd": (0, spin) if spin else rotation}
    for key, measure in measures.items():
        value, variance = measure if isinstance(measure, tuple) else (measure, 0)
        fields[key], fields[key + "Variance"] = float(value), float(variance)
    spread = colour_spread if isinstance(colour_spread, tuple) else (colour_spread,) * 3
    for moment, tint, alpha in (("start", colour, opacity), ("finish", end_colour or colour, end_opacity)):
        levels = [round(level / 255, 3) for level in rgb(tint)] + [alpha]
        for channel, level, variance in zip(_CHANNELS, levels, (*spread, 0)):
            fields[f"{moment}Color{channel}"] = float(level)
            fields[f"{moment}ColorVariance{channel}"] = float(variance)
    return Text(name, plistlib.dumps(fields).decode())


def burst(name, texture, count, *, duration=0.15, **options):
    """All the particles at once, tumbling outwards, and then no more. Options as for emitter()."""
    defaults = {"life": (1, 0.3), "speed": (220, 100), "gravity": (0, -160), "rotation": (0, 180), "spin": 300}
    return emitter(name, texture, count, duration=duration, rate=count / duration, **(defaults | options))
