"""The band. A pitched instrument maps (hertz, seconds held) to a signal; a drum takes nothing."""

import numpy as np

from synthesis import burst, faded, filtered, harmonics, layered, noise, phase_of, struck
from synthesis import timeline, vibrato


def piano(hertz, seconds):
    """An upright whose paired strings are slightly out of tune with each other."""
    ring = 0.9 * (260 / hertz) ** 0.5
    modes = [
        (n * np.sqrt(1 + 0.0003 * n * n) * detune, strength / n**1.2, ring / (1 + 0.45 * n))
        for n in range(1, 13)
        for detune, strength in ((1, 1), (1.003, 0.5))
    ]
    return layered((0, struck(hertz, modes, seconds + 0.08)), (0, 0.1 * burst(0.03, 200, 1800)))


def electric_piano(hertz, seconds):
    t = timeline(seconds + 0.06)
    phase = 2 * np.pi * hertz * t
    tine = np.sin(phase + 1.6 * np.exp(-t / 0.25) * np.sin(phase))
    return faded(tine * np.exp(-t / 0.7), 0.003, 0.06)


def marimba(hertz, seconds):
    return struck(hertz, [(1, 1, 0.16), (4, 0.3, 0.04), (9.2, 0.06, 0.012)], seconds + 0.2)


def vibraphone(hertz, seconds):
    bar = struck(hertz, [(1, 1, 0.7), (4, 0.2, 0.18)], seconds + 0.25)
    return bar * (1 + 0.2 * np.sin(2 * np.pi * 5 * timeline(seconds + 0.25)))


def bell(hertz, seconds):
    modes = [(1, 1, seconds / 3), (2, 0.25, seconds / 5), (3.01, 0.1, seconds / 9)]
    return struck(hertz, modes, seconds)


def plucked(hertz, seconds):
    t = timeline(seconds + 0.04)
    string = harmonics(
        2 * np.pi * hertz * t, hertz, lambda n: np.sin(0.7 * n) / n * np.exp(-t * (3 + 2.5 * n))
    )
    return faded(string, 0.002, 0.04)


def _amplified(signal, drive):
    """An overdriven amplifier and its loudspeaker."""
    return faded(filtered(np.tanh(drive * faded(signal)), 90, 3300), 0.004, 0.03)


def lead_guitar(hertz, seconds):
    t = timeline(seconds + 0.03)
    bend = phase_of(-0.04 * hertz * np.exp(-t / 0.025))
    string = harmonics(
        vibrato(hertz, t, 0.012) + bend, hertz, lambda n: np.exp(-t * (1 + n)) / n, 4000
    )
    return _amplified(string, 4) * (0.7 + 0.3 * np.exp(-t / 0.08))


def power_chord(hertz, seconds):
    """Root, fifth and octave through one amplifier. Short ones are muted with the palm."""
    strings = sum(plucked(hertz * ratio, seconds) for ratio in (1, 1.498, 2.003))
    if seconds < 0.25:
        return _amplified(strings, 2.5) * np.exp(-timeline(seconds + 0.04) / 0.16)
    return _amplified(strings, 6)


def bass(hertz, seconds):
    """Rich enough in overtones to be followed on a phone's loudspeaker."""
    t = timeline(seconds + 0.02)
    string = harmonics(
        2 * np.pi * hertz * t, hertz, lambda n: np.exp(-t * (1.5 + 1.3 * n)) / n, 1800
    )
    return faded(string, 0.005, 0.03)


def tuba(hertz, seconds):
    t = timeline(seconds + 0.03)
    tone = harmonics(2 * np.pi * hertz * t, hertz, lambda n: n * np.exp(-0.7 * n), 1500)
    return faded(tone * np.exp(-t / 0.4), 0.02, 0.06)


def brass(hertz, seconds):
    t = timeline(seconds + 0.04)
    brightness = 500 + 900 * (1 - np.exp(-t / 0.03)) * (0.7 + 0.3 * np.exp(-t / 0.2))
    tone = harmonics(
        vibrato(hertz, t, 0.005), hertz, lambda n: np.exp(-(n - 1) * hertz / brightness) / n**0.6
    )
    return faded(tone, 0.015, 0.06)


def muted_trumpet(hertz, seconds):
    """Each note opens with a "wah"."""
    t = timeline(seconds + 0.04)
    formant = 650 + 800 * np.sin(np.pi * t / t[-1])
    tone = harmonics(
        vibrato(hertz, t, 0.009),
        hertz,
        lambda n: (0.25 + np.exp(-(((n * hertz - formant) / 500) ** 2))) / n,
        4500,
    )
    return faded(tone, 0.025, 0.07)


def whistle(hertz, seconds):
    t = timeline(seconds + 0.02)
    phase = vibrato(hertz, t, 0.011) + phase_of(-0.05 * hertz * np.exp(-t / 0.02))
    breath = 0.02 * noise(seconds + 0.02, hertz, 2 * hertz)
    return faded(np.sin(phase) + 0.1 * np.sin(2 * phase) + breath, 0.02, 0.05)


def strings(hertz, seconds):
    t = timeline(seconds + 0.1)
    section = sum(
        strength * harmonics(vibrato(hertz * detune, t, 0.004), hertz, lambda n: n**-1.3, 6000)
        for detune, strength in ((0.996, 0.45), (1, 1), (1.005, 0.45))
    )
    return faded(section, 0.03, 0.12)


def square_lead(hertz, seconds):
    t = timeline(seconds + 0.02)
    tone = harmonics(
        vibrato(hertz, t, 0.007), hertz, lambda n: (1 if n % 2 else 0.3) / n**1.3, 5500
    )
    return faded(tone * (0.65 + 0.35 * np.exp(-t / 0.08)), 0.004, 0.03)


def thump(start_hertz, end_hertz, seconds):
    """A drum skin, whose pitch falls as it settles."""
    t = timeline(seconds)
    phase = phase_of(end_hertz + (start_hertz - end_hertz) * np.exp(-8 * t / seconds))
    return faded(np.sin(phase) * np.exp(-4.5 * t / seconds), 0.002, seconds / 4)


def kick():
    return layered((0, thump(190, 55, 0.2)), (0, 0.08 * burst(0.015, 800, 3000)))


def snare():
    return layered((0, thump(280, 185, 0.11)), (0, 0.45 * burst(0.19, 700, 5500)))


def clap():
    slaps = [(0.009 * n, burst(0.02, 800, 3000, n)) for n in range(3)]
    return layered(*slaps, (0.027, burst(0.15, 800, 3500)))


def brush():
    return faded(burst(0.22, 1000, 5000), 0.012)


def closed_hat():
    return burst(0.05, 6000, 9000)


def open_hat():
    return burst(0.22, 5500, 9000)


def cymbal():
    return burst(1.4, 3500, 8000)


def woodblock(hertz=820):
    return struck(hertz, [(1, 1, 0.016), (1.6, 0.35, 0.009), (2.7, 0.15, 0.005)], 0.08)


def anvil():
    return struck(1568, [(1, 1, 0.07), (1.51, 0.5, 0.05), (2.74, 0.25, 0.03)], 0.3)
