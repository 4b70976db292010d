"""The particle textures, and the emitters that several levels use."""

from artkit import *
from artkit import buttons, props
from artkit.emitters import (BUBBLE, CONFETTI, DOT, DROP, FEATHER, HEART, NOTE, PUFF, SPARKLE, STAR, burst, emitter)
from bake.recipes import Picture

# Grey, so that a tinted particle keeps an outline in its own colour.
RIM = "#c4c0cc"


def _plain(path):
    return flat(path, WHITE) + line(path, RIM, 2.5)


def textures():
    return {
        BUBBLE: join(flat(circle(0, 0, 29), radial((0.55, WHITE, 0.12), (1, WHITE, 0.7))),
                     line(circle(0, 0, 29), WHITE, 2),
                     highlight(arc(0, 0, 20, 200, 250), 5, 1), highlight(arc(0, 0, 21, 30, 50), 3)),
        CONFETTI: flat("M-20 -16Q0 -4 20 -16V12Q0 24 -20 12z", WHITE),
        DOT: glow(0, 0, 31, WHITE, 1) + flat(circle(0, 0, 10), WHITE),
        DROP: _plain(drop(0, 7, 19)),
        FEATHER: at(0, 0, props.feather(), scale=0.68, rotate=35),
        HEART: _plain(heart(0, 1, 28)),
        NOTE: at(0, 0, sticker(buttons.MUSIC, width=2.5, colour="#8f8a9c"), scale=1.15),
        PUFF: blur(2.5, flat(scallop(0, 0, 20, count=7), WHITE)),
        SPARKLE: glow(0, 0, 26, WHITE, 0.7) + flat(sparkle(0, 0, 31), WHITE),
        STAR: _plain(star(0, 2, 31)),
    }


def assets():
    for name, texture in textures().items():
        yield Picture(name, svg(128, 128, texture, centred=True, scale=2))

    # A level is done: feathers from the middle of the frame to its edges.
    yield burst("feathers_pillow_cure_white.plist", FEATHER, 120, duration=0.9, life=(2.2, 0.6), speed=(330, 170),
                gravity=(0, -130), area=(60, 40), size=(74, 24), end_size=(64, 20), end_opacity=0.1)
    # These drift over a whole level from the middle of the frame, so they are few, and grow in from nothing.
    yield emitter("cover_feathers.plist", FEATHER, 9, life=(7, 1), angle=(270, 35), speed=(24, 10), gravity=(1, -3),
                  area=(512, 384), size=0, end_size=(76, 14), rotation=(0, 180), spin=200)
    yield burst("cover_feathers_pillow_blue.plist", FEATHER, 28, life=(1.2, 0.3), size=(54, 14), colour="#a5d8ff")
    yield burst("cover_play_feathers.plist", FEATHER, 22, life=(1.2, 0.3), angle=(90, 110), speed=(240, 100),
                gravity=(0, -260), area=(30, 10), size=(54, 14))
    yield burst("pillow.plist", FEATHER, 24, speed=(210, 100), area=(24, 14), size=(50, 14), colour="#fff0f8")
    yield burst("blue_particle.plist", STAR, 30, speed=(190, 100), gravity=(0, -90), size=(38, 14), end_size=12,
                colour="#7fd0ff", colour_spread=(0.2, 0.1, 0), end_opacity=0.3)
    yield burst("bubbles.plist", BUBBLE, 70, duration=1, life=(2.4, 0.5), angle=(90, 22), speed=(290, 110),
                gravity=(0, 20),
                area=(440, 0), size=(48, 26), end_size=(76, 26), rotation=0, spin=0, colour="#d5efff",
                colour_spread=(0.16, 0.1, 0), end_opacity=0.15)
