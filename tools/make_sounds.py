#!/usr/bin/env python3
"""Synthesizes the game's sounds into resources/sounds/: short effects and three quiet music loops.

Mono, 22050 Hz, 16-bit PCM WAV. Only the standard library; a fixed seed makes every run write the same bytes,
so the committed files can be checked by running this again.

    tools/make_sounds.py [--out resources/sounds]
"""

import argparse
import math
import os
import random
import struct
import tempfile
import wave

RATE = 22050


def envelope(i, n, attack, release):
    """Linear attack and exponential-ish release, in samples."""
    a = min(1.0, i / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / release) if release > 0 else 1.0
    return a * r


def decay(i, seconds):
    return math.exp(-i / (seconds * RATE))


def click(rng):
    n = int(0.03 * RATE)
    return [(0.5 * math.sin(2 * math.pi * 3200 * i / RATE) + 0.3 * rng.uniform(-1, 1)) * decay(i, 0.004)
            for i in range(n)]


def stamp_thud(rng):
    n = int(0.25 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        freq = 55 + 70 * decay(i, 0.03)  # the pitch falls as the rubber lands
        phase += 2 * math.pi * freq / RATE
        body = math.sin(phase) * decay(i, 0.06)
        knock = rng.uniform(-1, 1) * decay(i, 0.008)
        out.append(0.8 * body + 0.35 * knock)
    return out


def paper_slide(rng):
    n = int(0.4 * RATE)
    out, low = [], 0.0
    for i in range(n):
        low += 0.18 * (rng.uniform(-1, 1) - low)  # one-pole low-pass: a soft hiss
        swell = math.sin(math.pi * i / n)
        out.append(1.4 * low * swell)
    return out


def clock_tick(rng):
    n = int(0.05 * RATE)
    return [(0.6 * math.sin(2 * math.pi * 1900 * i / RATE) + 0.2 * math.sin(2 * math.pi * 4100 * i / RATE))
            * decay(i, 0.006) for i in range(n)]


def buzzer(rng):
    n = int(0.6 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        square = 1.0 if math.sin(2 * math.pi * 110 * t) >= 0 else -1.0
        out.append(0.35 * (square + 0.5 * math.sin(2 * math.pi * 220 * t)) * envelope(i, n, 200, 2000))
    return out


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def music(chords, chord_seconds, bass_octave=-12, level=0.22):
    """Soft sine pads, one chord after another, with a bass note; the last chord fades into the first so the
    file loops without a click."""
    per = int(chord_seconds * RATE)
    out = []
    for chord in chords:
        freqs = [note(m) for m in chord]
        bass = note(chord[0] + bass_octave)
        for i in range(per):
            t = i / RATE
            pad = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
            low = math.sin(2 * math.pi * bass * t) * decay(i, chord_seconds / 2)
            env = envelope(i, per, RATE * 0.25, RATE * 0.35)
            out.append(level * (0.8 * pad + 0.5 * low) * env)
    return out


SOUNDS = {
    "click": click,
    "stamp_thud": stamp_thud,
    "paper_slide": paper_slide,
    "clock_tick": clock_tick,
    "buzzer": buzzer,
    # C major, A minor, F major, G major: the booth's calm main theme.
    "music_main": lambda rng: music([[60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62]] * 2, 2.0),
    # A warmer, slower close of the day.
    "music_result_page": lambda rng: music([[53, 57, 60, 64], [55, 59, 62], [52, 55, 59], [57, 60, 64]], 2.5),
    # Low and still after the interrogation room.
    "music_room_finished": lambda rng: music([[50, 53, 57], [46, 50, 53], [48, 52, 55], [45, 48, 52]], 2.0,
                                             level=0.18),
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    folder = os.path.dirname(path)
    fd, tmp = tempfile.mkstemp(dir=folder, suffix=".tmp")
    try:
        with os.fdopen(fd, "wb") as f:
            with wave.open(f, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(frames)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "resources", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make(random.Random(name))
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
