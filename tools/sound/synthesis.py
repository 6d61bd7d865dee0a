"""Signal building blocks. A signal is a mono numpy array of floats at RATE samples a second."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(level_db):
    return 10 ** (level_db / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def phase_of(frequencies):
    """The running phase, in radians, of a pitch given sample by sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def vibrato(hertz, t, depth):
    """The phase of a note that starts steady and then wavers, as a player's does."""
    return phase_of(hertz * (1 + depth * np.minimum(t / 0.35, 1) * np.sin(2 * np.pi * 5.5 * t)))


def harmonics(phase, hertz, weight, ceiling=7000):
    """A band-limited wave. `weight(n)` is the nth harmonic's amplitude: a number or an envelope."""
    return sum(weight(n) * np.sin(n * phase) for n in range(1, int(ceiling / hertz) + 1))


def struck(hertz, modes, seconds):
    """A struck object: `modes` holds a (frequency ratio, amplitude, decay time) for each ring."""
    t = timeline(seconds)
    rings = (
        amplitude * np.exp(-t / decay) * np.sin(2 * np.pi * hertz * ratio * t)
        for ratio, amplitude, decay in modes
        if hertz * ratio < 10000
    )
    return faded(sum(rings), 0.001, seconds / 4)


def noise(seconds, low, high, seed=0):
    """Band-limited noise with an RMS of 1. RandomState's stream is the same in every numpy."""
    band = filtered(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return band / rms(band)


def burst(seconds, low, high, seed=0):
    """Noise that starts at once and dies away."""
    return faded(noise(seconds, low, high, seed) * np.exp(-5 * timeline(seconds) / seconds))


def faded(signal, attack=0.002, release=0.01):
    """Eases both ends to zero, so that neither clicks."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def filtered(signal, low, high):
    """A band-pass of 12 dB an octave below and 24 above. It is circular, so a loop stays a loop."""
    hertz = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-6)
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 8))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def layered(*layers):
    """Sums (start in seconds, signal) pairs."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in layers))
    for start, signal in layers:
        total[samples(start) :][: len(signal)] += signal
    return total


def add_to_loop(loop, start, signal):
    """Mixes a signal in at `start` seconds; what overruns the end sounds at the beginning."""
    loop[(samples(start) + np.arange(len(signal))) % len(loop)] += signal


def reverberation(loop, seconds):
    """The wet sound of a loop in a room, its tail wrapped round."""
    room = layered((0.02, burst(seconds, 300, 4000, seed=7)))
    room /= np.sqrt(np.sum(room**2))
    wet = np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(room, len(loop)), len(loop))
    return wet * rms(loop) / rms(wet)


def loudness(signal, window):
    """The RMS in dB of the loudest `window` seconds, discounting bass as the ear does."""
    width = samples(window)
    energy = np.cumsum(filtered(np.pad(signal, width), 120, 16000) ** 2)
    return decibels(np.sqrt(np.max(energy[width:] - energy[:-width]) / width))


def levelled(signal, level_db, window):
    return signal * gain(level_db - loudness(signal, window))


def limited(signal, knee=0.5, ceiling=0.75):
    """Rounds off the rare peaks above `knee` and leaves the rest untouched."""
    over = np.maximum(np.abs(signal) - knee, 0)
    room = ceiling - knee
    return signal - np.sign(signal) * (over - room * np.tanh(over / room))
