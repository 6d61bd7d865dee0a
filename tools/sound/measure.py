"""Decodes the Ogg files, prints their figures, and fails if one is unfit for the game."""

import subprocess
import sys

import numpy as np

from generate import AUDIO
from synthesis import RATE, decibels, loudness, rms, samples

HARSH_HERTZ = 5000
EFFECTS_BYTES = 200_000
TUNE_BYTES = 300_000


def decode(path):
    command = ["oggdec", "--quiet", "--raw", "--output", "-", str(path)]
    pcm = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2") / 32768


def treble_share(signal):
    power = np.abs(np.fft.rfft(signal)) ** 2
    return power[np.fft.rfftfreq(len(signal), 1 / RATE) > HARSH_HERTZ].sum() / power.sum()


def seam_ratio(loop):
    """The step from the last sample to the first, over the largest step within 5 ms of it."""
    near = samples(0.005)
    largest = max(np.abs(np.diff(side)).max() for side in (loop[:near], loop[-near:]))
    return abs(loop[0] - loop[-1]) / largest


def report(path):
    """Prints the file's line and returns its faults."""
    signal, size = decode(path), path.stat().st_size
    is_tune = path.parent.name == "music"
    peak, offset, treble = decibels(np.abs(signal).max()), abs(signal.mean()), treble_share(signal)
    edge = seam_ratio(signal) if is_tune else max(abs(signal[0]), abs(signal[-1]))
    print(
        f"{path.stem:15}{len(signal) / RATE:6.2f} s{size / 1000:7.1f} KB  peak {peak:5.1f}"
        f"  rms {decibels(rms(signal)):5.1f}  loudest {loudness(signal, 0.1):5.1f}"
        f"  dc {offset:.4f}  treble {treble:5.1%}  {'seam' if is_tune else 'ends'} {edge:.3f}"
    )
    checks = {
        "is close to clipping": peak > -1,
        "has a DC offset": offset > 0.002,
        "is harsh": treble > 0.05,
        "clicks at an end": edge > (1 if is_tune else 0.02),
        "is too large": is_tune and size > TUNE_BYTES,
    }
    return [f"{path.stem} {fault}" for fault, found in checks.items() if found]


def main():
    faults = [fault for path in sorted(AUDIO.glob("*/*.ogg")) for fault in report(path)]
    total = sum(path.stat().st_size for path in AUDIO.glob("effects/*.ogg"))
    print(f"All effects: {total / 1000:.1f} KB")
    if total > EFFECTS_BYTES:
        faults.append("The effects are too large")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
