"""Reads the notation that the tunes are written in, and mixes a looping song from it.

Time is counted in steps, sixteen to a bar. Bars are separated by `|`.

    melody   "E4:2 G4 r:4 Bb4:8"   note or rest, then its steps; without them, the last length
    chords   "Am7 | Dm7 E7"        the chords of a bar share it equally
    figure   "1:4 c 5 c"           a bar written like a melody, in terms of the current chord:
                                   1, 3, 5 and 8 are its tones, c is all of it, and > leads up
                                   to the next bar's root
    beat     "x...o...x...o..."    x is a stroke, o a soft one
"""

from functools import lru_cache

import numpy as np

from synthesis import add_to_loop, filtered, levelled, limited, reverberation, samples

STEPS_PER_BAR = 16
MUSIC_LEVEL = -19
LEVEL_WINDOW = 3

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6, 9),
}


def _split_name(name):
    """The pitch class of "Bb7", and what follows it."""
    shift = ACCIDENTALS.get(name[1:2], 0)
    return LETTERS[name[0]] + shift, name[2 if shift else 1 :]


def key_of(note):
    """The note's number in semitones, with "C4" at 60."""
    pitch_class, octave = _split_name(note)
    return pitch_class + 12 * (int(octave) + 1)


def hertz_of(key):
    return 440 * 2 ** ((key - 69) / 12)


def _events(bar):
    """Yields (step, symbol, length) for all but the rests."""
    step, length = 0, None
    for word in bar.split():
        symbol, _, steps = word.partition(":")
        length = int(steps) if steps else length
        if symbol != "r":
            yield step, symbol, length
        step += length
    if step != STEPS_PER_BAR:
        raise ValueError(f"{step} steps in the bar '{bar.strip()}'")


@lru_cache(maxsize=None)
def _note(instrument, key, seconds):
    return instrument(hertz_of(key), seconds)


class Song:
    """A loop over a chord chart. Each part's `level` is its loudness in dB against the others."""

    def __init__(self, tempo, chords, swing=0.0):
        """`swing` delays every second eighth by that fraction of a beat."""
        self._beat_seconds = 60 / tempo
        self._swing = swing
        self._bars = [[_split_name(name) for name in bar.split()] for bar in chords.split("|")]
        self._mix = np.zeros(samples(self._time(len(self._bars), 0)))

    def melody(self, instrument, level, notes, first_bar=0, transpose=0):
        self._add_part(
            level,
            (
                self._stroke(instrument, key_of(note) + transpose, bar, step, length)
                for bar, text in enumerate(notes.split("|"), first_bar)
                for step, note, length in _events(text)
            ),
        )

    def figure(self, instrument, level, pattern, lowest, bars=None):
        """Plays the pattern in each bar, with roots and chords in the octave above `lowest`."""
        self._add_part(
            level,
            (
                self._stroke(instrument, key, bar, step, length)
                for bar in bars or range(len(self._bars))
                for step, symbol, length in _events(pattern)
                for key in self._keys(symbol, bar, step, key_of(lowest))
            ),
        )

    def beat(self, drum, level, pattern, bars=None):
        sound = drum()
        self._add_part(
            level,
            (
                (self._time(bar, step), sound * {"x": 1, "o": 0.5}[mark])
                for bar in bars or range(len(self._bars))
                for step, mark in enumerate(pattern)
                if mark != "."
            ),
        )

    def mixed(self, room_seconds=0.9, wet=0.2):
        mix = filtered(self._mix + wet * reverberation(self._mix, room_seconds), 40, 10000)
        return limited(levelled(mix, MUSIC_LEVEL, LEVEL_WINDOW))

    def _time(self, bar, step):
        beats, within = divmod(bar * STEPS_PER_BAR + step, 4)
        swung = np.interp(within, (0, 2, 4), (0, 0.5 + self._swing, 1))
        return (beats + swung) * self._beat_seconds

    def _keys(self, symbol, bar, step, lowest):
        def placed(pitch_class):
            return lowest + (pitch_class - lowest) % 12

        if symbol == ">":
            next_root, _ = self._bars[(bar + 1) % len(self._bars)][0]
            return [placed(next_root) - 1]
        chords = self._bars[bar]
        root, kind = chords[step * len(chords) // STEPS_PER_BAR]
        tones = CHORD_KINDS[kind]
        if symbol == "c":
            return [placed(root + tone) for tone in tones]
        return [placed(root) + {"1": 0, "3": tones[1], "5": tones[2], "8": 12}[symbol]]

    def _stroke(self, instrument, key, bar, step, length):
        start = self._time(bar, step)
        held = round(0.9 * (self._time(bar, step + length) - start), 3)
        accent = 1 if step % 4 == 0 or length > 2 else 0.85
        return start, accent * _note(instrument, key, held)

    def _add_part(self, level, strokes):
        part = np.zeros_like(self._mix)
        for start, sound in strokes:
            add_to_loop(part, start, sound)
        self._mix += levelled(part, level, LEVEL_WINDOW)
