"""Writes the game's sounds to assets/audio: all of them, or those named as arguments."""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import effects
from synthesis import RATE
from tunes import TUNES

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
QUALITY = 2


def write_ogg(path, signal):
    path.parent.mkdir(parents=True, exist_ok=True)
    # Left to itself the encoder picks a random serial number, and no two runs give the same bytes.
    serial = zlib.crc32(path.stem.encode()) >> 1
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}"]
    command += [f"--quality={QUALITY}", f"--serial={serial}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def main(names):
    for name in names or [*effects.EFFECTS, *TUNES]:
        if name in TUNES:
            write_ogg(AUDIO / "music" / f"{name}.ogg", TUNES[name]())
        elif name in effects.EFFECTS:
            write_ogg(AUDIO / "effects" / f"{name}.ogg", effects.render(name))
        else:
            sys.exit(f"No sound is called {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
