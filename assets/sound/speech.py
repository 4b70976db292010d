"""Turns words into a clip with Festival, as unhurried as the time allows."""

import tempfile
from pathlib import Path

from sound import clip

LOUDNESS_DB = -15.5

# Speaking rates; 1 is the voice's own, a grown-up reading aloud.
EASY_RATE = 0.86
FASTEST_RATE = 1.08

# Words that the dictionary lacks or gets wrong: a syllable is its phones and its stress.
PRONUNCIATIONS = {
    "lullamoor": "((l ah) 1) ((l ah) 0) ((m uh r) 1)",
    "close": "((k l ow z) 1)",
    "favourite": "((f ey) 1) ((v r ax t) 0)",
    "they're": "((dh eh r) 1)",
}

# Less boom and more consonants, so that the words carry on a tablet's speaker.
POLISH = "highpass 90 equalizer 3200 0.8q 2"


def speak(words, rate=EASY_RATE):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        clip.run(
            "festival", "--heap", 500000, "--batch",
            "(voice_cmu_us_slt_arctic_hts)",
            *(f"(lex.add.entry '(\"{word}\" nil ({sounds})))" for word, sounds in PRONUNCIATIONS.items()),
            f"(set! hts_engine_params (cons '(\"-r\" {rate:.3f}) hts_engine_params))",
            f'(utt.save.wave (utt.synth (Utterance Text "{words}")) "{wave}" \'riff)')
        spoken = clip.processed(clip.load(wave), POLISH)
    return clip.faded(clip.trimmed(spoken, -46), 0.004, 0.02)


def fit(words, time):
    """The words within `time` seconds. Gabbling is no way out: the line has to be shortened."""
    rate = EASY_RATE
    while True:
        spoken = speak(words, rate)
        excess = clip.seconds(spoken) / (time - clip.SAFETY)
        if excess <= 1:
            return spoken
        if rate >= FASTEST_RATE:
            raise ValueError(f'"{words}" would be cut off: it takes {clip.seconds(spoken) + clip.SAFETY:.2f} s '
                             f"at the fastest rate and has {time} s. Use fewer words.")
        rate = min(rate * excess * 1.03, FASTEST_RATE)


def record(words, time, path):
    clip.save(clip.levelled(fit(words, time), LOUDNESS_DB), path, time)
