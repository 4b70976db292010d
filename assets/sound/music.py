"""The one tune, played from tune.abc and bent into a loop."""

import re
import tempfile
from pathlib import Path

from bake.recipes import Made
from sound import clip

SCORE = Path(__file__).with_name("tune.abc")
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"  # from musescore-general-soundfont-small

BARS, BEATS_PER_BAR, BEATS_PER_MINUTE = 32, 4, 120
LOOP_TIME = BARS * BEATS_PER_BAR * 60 / BEATS_PER_MINUTE

# The game plays the music at full volume until its button is first used, and even then the voice must be clear.
LOUDNESS_DB = -24

SYNTH_SETTINGS = ("synth.chorus.active=0", "synth.reverb.room-size=0.55", "synth.reverb.damp=0.4",
                  "synth.reverb.level=0.7", "synth.dynamic-sample-loading=1", "audio.file.format=float")


def perform(midi, wave):
    # abc2midi reports a bar that does not add up, and goes on regardless.
    report = clip.run("abc2midi", SCORE, "-o", midi).decode()
    if re.search("Error|Warning", report):
        raise ValueError(report)
    settings = [part for setting in SYNTH_SETTINGS for part in ("-o", setting)]
    clip.run("fluidsynth", "-niq", "-r", clip.RATE, "-g", 0.5, *settings, "-F", wave, SOUND_FONT, midi)


def record(path):
    with tempfile.TemporaryDirectory() as folder:
        midi, take, body, tail, loop = (Path(folder, name) for name in
                                        ("tune.mid", "take.wav", "body.wav", "tail.wav", "loop.wav"))
        perform(midi, take)
        heard = clip.load(take)
        if not LOOP_TIME <= clip.seconds(heard) < LOOP_TIME + 6:
            raise ValueError(f"the score lasts about {clip.seconds(heard):.0f} s, the loop {LOOP_TIME:.0f} s")
        gain = clip.amplitude(LOUDNESS_DB) / clip.loudness(heard)

        # What rings on after the last bar is laid under the first, as it would be if the band played on.
        end = f"{clip.samples(LOOP_TIME)}s"
        clip.run("sox", take, body, "trim", 0, end)
        clip.run("sox", take, tail, "trim", end, "fade", "h", 0, "-0", 0.5)
        clip.run("sox", "-D", "-m", "-v", gain, body, "-v", gain, tail, "-b", 16, loop)
        clip.encode(loop, path)


def assets():
    yield Made("SCREEN 1.mp3", record, clip.fingerprint("clip.py", "music.py", SCORE.name))
