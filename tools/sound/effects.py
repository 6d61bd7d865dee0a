"""The sound effects. Pitched ones keep to C major, so that they agree when they overlap."""

import numpy as np

import instruments as band
from score import hertz_of, key_of
from synthesis import burst, faded, filtered, harmonics, layered, levelled, limited, noise
from synthesis import phase_of, samples, struck, timeline

# Loudness in dB over LEVEL_WINDOW seconds. The more often a sound is heard, the softer it is.
CONSTANT, FREQUENT, OCCASIONAL, GRAND = -22, -19, -16, -14
LEVEL_WINDOW = 0.1


def run(instrument, notes, gap, held):
    """Notes one after another, `gap` seconds apart."""
    pitches = (hertz_of(key_of(note)) for note in notes.split())
    return layered(*((gap * n, instrument(hertz, held)) for n, hertz in enumerate(pitches)))


def chord(instrument, notes, held):
    """Slightly rolled, so that the attacks do not pile up into one peak."""
    return run(instrument, notes, 0.006, held) / np.sqrt(len(notes.split()))


def glide(start_hertz, end_hertz, seconds):
    pitch = np.geomspace(start_hertz, end_hertz, len(timeline(seconds)))
    return faded(np.sin(phase_of(pitch)), 0.004, seconds * 0.7)


def whoosh(seconds, low, high):
    return faded(noise(seconds, low, high), seconds * 0.7, seconds * 0.3)


def clink(hertz, seconds=0.12):
    modes = [(1, 1, seconds / 5), (1.5, 0.35, seconds / 7), (2.32, 0.14, seconds / 12)]
    return struck(hertz, modes, seconds)


def tin(hertz):
    return struck(hertz, [(1, 1, 0.022), (1.59, 0.5, 0.016), (2.14, 0.3, 0.012)], 0.1)


def scatter(sound, count, seconds, low, high):
    """Pieces landing at uneven moments and pitches, each softer than the last."""
    chance = np.random.RandomState(count)
    pieces = []
    for n in range(count):
        start = seconds * (n + chance.uniform(0, 0.7)) / count
        pieces.append((start, (1 - 0.75 * n / count) * sound(chance.uniform(low, high))))
    return layered(*pieces)


def button_click():
    return layered((0, band.woodblock(784)), (0, 0.5 * band.thump(520, 330, 0.05)))


def coin():
    """Dies away within a tenth of a second, so that fast tapping neither smears nor chops it."""
    return layered((0, 0.6 * tin(523)), (0, clink(1319, 0.09)), (0.028, 0.4 * clink(1568, 0.07)))


def upgrade():
    return layered((0, run(band.bell, "G5 C6 E6", 0.05, 0.22)), (0, 0.4 * glide(262, 523, 0.12)))


def pop():
    return layered((0, glide(330, 1000, 0.07)), (0, 0.1 * burst(0.015, 600, 2500)))


def broke():
    return layered(
        (0, band.thump(380, 170, 0.12)),
        (0, 0.5 * burst(0.14, 700, 4000)),
        (0.02, 0.6 * scatter(lambda hertz: clink(hertz, 0.08), 13, 0.42, 1100, 2900)),
    )


def treasure_appear():
    return layered(
        (0, run(band.bell, "C5 E5 G5 A5 C6 D6 E6 G6", 0.05, 0.3)),
        (0.42, 1.3 * chord(band.bell, "C6 E6 A6", 0.5)),
    )


def treasure():
    return layered((0, band.thump(480, 220, 0.09)), (0.01, 0.45 * run(clink, "G6 C7", 0.03, 0.09)))


def revival():
    return layered(
        (0, 0.3 * faded(chord(band.strings, "G3 D4 F4 C5", 1.2), 1.0, 0.15)),
        (0, 0.4 * run(band.bell, "G4 A4 C5 D5 F5 G5 A5 C6 D6 F6 G6", 0.105, 0.4)),
        (1.2, 0.5 * faded(chord(band.strings, "C3 G3 E4 C5 G5", 1.7), 0.02, 1.6)),
        (1.2, 0.7 * chord(band.bell, "C6 E6 G6", 1.7)),
        (1.2, 0.6 * band.thump(160, 65, 0.5)),
    )


def reward():
    return layered(
        (0, run(band.marimba, "G5 C6 E6", 0.08, 0.05)), (0.24, chord(band.bell, "C6 E6 G6", 0.55))
    )


def stamp():
    return layered(
        (0, band.thump(300, 110, 0.16)),
        (0, 0.3 * burst(0.06, 300, 1800)),
        (0.005, 0.5 * band.woodblock(440)),
    )


def page_turn():
    return layered((0, 0.6 * whoosh(0.14, 900, 3200)), (0.12, burst(0.1, 500, 2600, seed=1)))


def can_shake():
    rattle = layered((0, tin(440)), (0.005, 0.7 * scatter(clink, 4, 0.06, 1100, 2000)))
    answer = layered((0, tin(494)), (0.005, 0.6 * scatter(clink, 5, 0.07, 1100, 2000)))
    return layered((0, rattle), (0.13, 0.8 * answer), (0.26, rattle))


def can_open():
    return layered(
        (0, tin(660)),
        (0.02, 0.2 * burst(0.25, 1500, 4500)),
        (0.09, 0.8 * pop()),
        (0.17, 0.6 * run(band.bell, "C6 G6", 0.06, 0.3)),
    )


def fail():
    return layered((0, chord(band.brass, "E4", 0.1)), (0.15, chord(band.brass, "Bb3", 0.24)))


def honk():
    """A nasal cry that breaks upward and sags."""
    t = timeline(0.27)
    phase = phase_of(np.interp(t, (0, 0.035, 0.06, 0.19, 0.27), (270, 310, 440, 420, 330)))

    def beak(n):
        return 0.25 / n + np.exp(-(((n - 3) / 1.2) ** 2)) + 0.35 * np.exp(-((n - 6) ** 2))

    rasp = 1 + 0.3 * np.sin(phase / 2)
    return faded(harmonics(phase, 420, beak, 4200) * rasp, 0.02, 0.07)


def sell():
    """A till: the drawer, then the bell."""
    return layered(
        (0, 0.25 * burst(0.05, 600, 3000)),
        (0, tin(392)),
        (0.07, run(band.bell, "E6 A6", 0.05, 0.4)),
    )


def duel_count():
    return chord(band.square_lead, "G4", 0.13)


def duel_start():
    return faded(chord(band.square_lead, "G4 D5 G5", 0.45), release=0.3)


def duel_tap():
    return layered((0, band.thump(520, 260, 0.08)), (0, 0.5 * clink(1047, 0.09)))


def duel_critical():
    return layered(
        (0, band.thump(600, 150, 0.16)),
        (0, 0.25 * burst(0.08, 800, 4000)),
        (0.01, 0.6 * run(clink, "C6 G6 C7", 0.03, 0.2)),
    )


def duel_enemy():
    return clink(784, 0.1)


def duel_burst():
    return layered(
        (0, 0.25 * whoosh(0.14, 400, 2500)),
        (0.12, band.thump(300, 70, 0.4)),
        (0.12, 0.35 * burst(0.4, 150, 1800)),
        (0.16, 0.4 * scatter(clink, 9, 0.35, 1000, 2200)),
    )


def duel_freeze():
    return layered(
        (0, run(band.bell, "E7 B6 A6 E6 B5", 0.055, 0.35)), (0, 0.15 * whoosh(0.35, 2000, 4500))
    )


def duel_thaw():
    """Three rising drips after the ice cracks."""
    drips = run(lambda hertz, held: glide(hertz, hertz * 1.7, held), "A4 D5 G5", 0.08, 0.08)
    return layered((0, 0.3 * burst(0.04, 1000, 4000)), (0.06, drips))


def duel_hurry():
    return run(band.square_lead, "G5 D5 G5 D5", 0.1, 0.06)


def duel_win():
    return layered(
        (0, run(band.brass, "E4 G4 C5 D5", 0.11, 0.08)),
        (0.46, 1.2 * faded(chord(band.brass, "C4 G4 C5 E5", 0.75), release=0.5)),
        (0.46, 0.5 * chord(band.bell, "C6 G6", 0.7)),
    )


def duel_lose():
    return layered(
        (0, run(band.muted_trumpet, "A4 F4 E4", 0.22, 0.17)),
        (0.66, faded(chord(band.muted_trumpet, "D4 A3", 0.65), release=0.45)),
    )


def stage_clear():
    return layered(
        (0, chord(band.brass, "F4 A4 C5", 0.1)),
        (0.16, chord(band.brass, "F4 A4 C5", 0.1)),
        (0.32, chord(band.brass, "G4 B4 D5", 0.24)),
        (0.64, faded(chord(band.brass, "C4 E4 C5 G5", 0.9), release=0.6)),
        (0.64, band.thump(200, 65, 0.35)),
        (0.64, 0.5 * run(band.bell, "C6 E6 G6 C7", 0.08, 0.6)),
    )


EFFECTS = {
    "ButtonClick": (button_click, CONSTANT),
    "DrovikCoin": (coin, CONSTANT),
    "Upgrade": (upgrade, FREQUENT),
    "Pop": (pop, CONSTANT),
    "Broke": (broke, OCCASIONAL),
    "TreasureAppear": (treasure_appear, OCCASIONAL),
    "Treasure": (treasure, FREQUENT),
    "Revival": (revival, GRAND),
    "Reward": (reward, OCCASIONAL),
    "Stamp": (stamp, FREQUENT),
    "PageTurn": (page_turn, CONSTANT - 3),
    "CanShake": (can_shake, FREQUENT),
    "CanOpen": (can_open, OCCASIONAL),
    "Fail": (fail, FREQUENT),
    "Honk": (honk, OCCASIONAL),
    "Sell": (sell, OCCASIONAL),
    "DuelCount": (duel_count, OCCASIONAL),
    "DuelStart": (duel_start, GRAND),
    "DuelTap": (duel_tap, CONSTANT),
    "DuelCritical": (duel_critical, OCCASIONAL),
    "DuelEnemy": (duel_enemy, CONSTANT - 4),
    "DuelBurst": (duel_burst, OCCASIONAL),
    "DuelFreeze": (duel_freeze, FREQUENT),
    "DuelThaw": (duel_thaw, FREQUENT),
    "DuelHurry": (duel_hurry, OCCASIONAL),
    "DuelWin": (duel_win, GRAND),
    "DuelLose": (duel_lose, OCCASIONAL),
    "StageClear": (stage_clear, GRAND),
}


def render(name):
    sound, level = EFFECTS[name]
    # The filter is circular: without the padding, a trace of the attack would sound at the end.
    padding = samples(0.05)
    cleaned = faded(filtered(np.pad(sound(), (0, padding)), 60, 8000)[:-padding], 0.001, 0.005)
    return limited(levelled(cleaned, level, LEVEL_WINDOW))
