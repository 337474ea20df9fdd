#!/usr/bin/env python3
"""Synthesizes the game's sounds into resources/sounds/: the booth's effects and three music loops.

Mono, 22050 Hz, 16-bit PCM WAV. Only the standard library; each sound has its own fixed seed, so every run
writes the same bytes and the committed files can be checked by running this again.

    tools/make_sounds.py [--out resources/sounds] [--only click,shot]
"""

import argparse
import concurrent.futures
import math
import os
import random
import struct
import tempfile
import wave

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/sounds/*.wav"]

RATE = 22050
TAU = 2 * math.pi


def envelope(i, n, attack, release):
    """Linear attack and release, in samples."""
    a = min(1.0, i / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / release) if release > 0 else 1.0
    return a * r


def decay(i, seconds):
    return math.exp(-i / (seconds * RATE))


def samples(seconds):
    return range(int(seconds * RATE))


class LowPass:
    """One-pole low-pass filter; k near 0 is dark, near 1 is bright."""

    def __init__(self, k):
        self.k, self.y = k, 0.0

    def __call__(self, x):
        self.y += self.k * (x - self.y)
        return self.y


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def delay(track, seconds):
    return [0.0] * int(seconds * RATE) + track


def scale(track, k):
    return [s * k for s in track]


# --- Effects ------------------------------------------------------------------------------------------------
def click(rng):
    return [(0.5 * math.sin(TAU * 3200 * i / RATE) + 0.3 * rng.uniform(-1, 1)) * decay(i, 0.004)
            for i in samples(0.03)]


def button(rng):
    """A soft interface tap: a short pitched blip."""
    return [0.45 * math.sin(TAU * (900 - 300 * i / RATE / 0.06) * i / RATE) * decay(i, 0.018)
            for i in samples(0.07)]


def knock(rng, low, high, seconds, body_decay, level=0.8):
    out, phase = [], 0.0
    for i in samples(seconds):
        freq = low + high * decay(i, 0.03)  # the pitch falls as the rubber lands
        phase += TAU * freq / RATE
        body = math.sin(phase) * decay(i, body_decay)
        hit = rng.uniform(-1, 1) * decay(i, 0.008)
        out.append(level * (0.8 * body + 0.35 * hit))
    return out


def stamp_thud(rng):
    return knock(rng, 55, 70, 0.25, 0.06)


def stamp_up(rng):
    return knock(rng, 140, 120, 0.12, 0.025, 0.5)


def noise_swell(rng, seconds, k, level, shape=None):
    lp, out, n = LowPass(k), [], int(seconds * RATE)
    for i in range(n):
        t = i / n
        amp = shape(t) if shape else math.sin(math.pi * t)
        out.append(level * lp(rng.uniform(-1, 1)) * amp)
    return out


def paper_slide(rng):
    return noise_swell(rng, 0.4, 0.18, 1.4)


def paper_pick(rng):
    """A quick rustle: two short bursts of bright noise."""
    first = noise_swell(rng, 0.08, 0.45, 0.9)
    second = noise_swell(rng, 0.1, 0.35, 0.7)
    return mix(first, delay(second, 0.06))


def paper_drop(rng):
    return noise_swell(rng, 0.18, 0.25, 1.0, lambda t: (1 - t) ** 3)


def whoosh(rng):
    """Air moving past: a noise swell whose brightness rises and falls."""
    out, y, n = [], 0.0, int(0.45 * RATE)
    for i in range(n):
        t = i / n
        k = 0.03 + 0.25 * math.sin(math.pi * t)
        y += k * (rng.uniform(-1, 1) - y)
        out.append(1.6 * y * math.sin(math.pi * t) ** 1.5)
    return out


def slide(rng, seconds, up):
    """A metal tray or drawer sliding on its rails: rumble with a rising or falling squeak, then a stop."""
    out, lp, phase, n = [], LowPass(0.08), 0.0, int(seconds * RATE)
    for i in range(n):
        t = i / n
        freq = 600 + (400 if up else -200) * t
        phase += TAU * freq / RATE
        rumble = lp(rng.uniform(-1, 1)) * 1.2
        squeak = 0.06 * math.sin(phase) * math.sin(math.pi * t)
        out.append((rumble + squeak) * envelope(i, n, RATE * 0.03, RATE * 0.05))
    stop = knock(rng, 90, 60, 0.12, 0.02, 0.5)
    return mix(out, delay(stop, seconds - 0.04))


def clock_tick(rng):
    return [(0.6 * math.sin(TAU * 1900 * i / RATE) + 0.2 * math.sin(TAU * 4100 * i / RATE)) * decay(i, 0.006)
            for i in samples(0.05)]


def bell(freq, seconds, level=0.5):
    parts = ((1.0, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.12))
    return [level * sum(a * math.sin(TAU * freq * m * i / RATE) * decay(i, seconds / (1 + m * 0.6))
                        for m, a in parts) for i in samples(seconds)]


def clock_end(rng):
    """The clock rings the end of the working day: a bell struck fast for a second and a half."""
    out = []
    for k in range(12):
        strike = bell(1250, 0.4, 0.32)
        out = mix(out, delay(strike, k * 0.12))
    return out


def clock_warning(rng):
    beep = [0.4 * math.sin(TAU * 1500 * i / RATE) * envelope(i, int(0.09 * RATE), 80, 300) for i in samples(0.09)]
    return mix(beep, delay(beep, 0.16))


def buzzer(rng):
    out, n = [], int(0.6 * RATE)
    for i in range(n):
        t = i / RATE
        square = 1.0 if math.sin(TAU * 110 * t) >= 0 else -1.0
        out.append(0.35 * (square + 0.5 * math.sin(TAU * 220 * t)) * envelope(i, n, 200, 2000))
    return out


def lamp_buzz(rng):
    """The side window's lamp flickers: mains hum broken into crackles."""
    out, n = [], int(0.7 * RATE)
    on = True
    for i in range(n):
        if i % 800 == 0:
            on = rng.random() < 0.7
        t = i / RATE
        hum = math.sin(TAU * 100 * t) + 0.5 * math.sin(TAU * 200 * t) + 0.3 * (1 if math.sin(TAU * 50 * t) > 0 else -1)
        crackle = rng.uniform(-1, 1) * 0.3 if rng.random() < 0.02 else 0
        out.append((0.16 * hum * (1 if on else 0.2) + crackle) * envelope(i, n, 300, 1500))
    return out


def shot(rng):
    """A pistol shot: a sharp crack and a short boom with a tail."""
    lp, out = LowPass(0.12), []
    for i in samples(0.7):
        crack = rng.uniform(-1, 1) * decay(i, 0.01)
        boom = lp(rng.uniform(-1, 1)) * 3.0 * decay(i, 0.12)
        low = math.sin(TAU * (70 + 60 * decay(i, 0.02)) * i / RATE) * decay(i, 0.09)
        out.append(0.9 * crack + 0.6 * boom + 0.5 * low)
    return out


def explosion(rng):
    lp, lp2, out = LowPass(0.05), LowPass(0.02), []
    for i in samples(2.0):
        rumble = lp2(lp(rng.uniform(-1, 1))) * 9.0
        crack = rng.uniform(-1, 1) * decay(i, 0.05)
        out.append((0.9 * rumble + 0.5 * crack) * decay(i, 0.6) * min(1.0, i / 120))
    return out


def alarm(rng):
    """The attack siren: a tone that rises and falls twice a second, two seconds long; loops cleanly."""
    out, phase, n = [], 0.0, int(2.0 * RATE)
    for i in range(n):
        t = i / RATE
        freq = 620 + 280 * (0.5 - 0.5 * math.cos(TAU * t))
        phase += TAU * freq / RATE
        out.append(0.32 * (math.sin(phase) + 0.3 * math.sin(2 * phase)))
    return out


def type_tick(rng):
    """One typewriter key: a click and a small thump of the type bar."""
    return [(0.5 * rng.uniform(-1, 1) * decay(i, 0.003) + 0.35 * math.sin(TAU * 320 * i / RATE) * decay(i, 0.012))
            for i in samples(0.05)]


def typing(rng):
    """A second of fast typing, for the day opening's date and the result letter."""
    out = []
    t = 0.0
    while t < 1.0:
        out = mix(out, delay(scale(type_tick(rng), rng.uniform(0.6, 1.0)), t))
        t += rng.uniform(0.06, 0.12)
    return out


def pop(rng):
    """A speech bubble appears."""
    return [0.4 * math.sin(TAU * (300 + 900 * (1 - decay(i, 0.02))) * i / RATE) * decay(i, 0.03)
            for i in samples(0.09)]


def curtain(rng):
    """The scanner's doors run shut."""
    return slide(rng, 0.6, False)


def flash(rng):
    return [(0.6 * rng.uniform(-1, 1) * decay(i, 0.02) + 0.3 * math.sin(TAU * 2400 * i / RATE) * decay(i, 0.05))
            for i in samples(0.25)]


def flash_charge(rng):
    """The flash charges: a thin whine climbing in pitch."""
    out, phase, n = [], 0.0, int(0.9 * RATE)
    for i in range(n):
        t = i / n
        phase += TAU * (1800 + 5200 * t * t) / RATE
        out.append(0.12 * math.sin(phase) * envelope(i, n, 400, 800))
    return out


def printer(rng):
    """A print coming out: a motor whirr with the paper's steps, five seconds, loopable."""
    out, lp, phase, n = [], LowPass(0.3), 0.0, int(5.0 * RATE)
    for i in range(n):
        t = i / RATE
        phase += TAU * 180 / RATE
        steps = 0.5 + 0.5 * math.sin(TAU * 12 * t)
        out.append((0.14 * math.sin(phase) * (0.6 + 0.4 * steps) + 0.2 * lp(rng.uniform(-1, 1)) * steps)
                   * envelope(i, n, 600, 600))
    return out


def coin(rng):
    return mix(bell(2100, 0.35, 0.25), delay(bell(2600, 0.3, 0.2), 0.07))


def money(rng):
    """Bank notes counted onto the counter."""
    out = []
    for k in range(3):
        out = mix(out, delay(noise_swell(rng, 0.07, 0.5, 0.8), k * 0.08))
    return out


def chime(notes, step, level=0.3):
    out = []
    for k, m in enumerate(notes):
        out = mix(out, delay(bell(note(m), 0.6, level), k * step))
    return out


def success(rng):
    return chime([72, 76, 79], 0.09)


def fail(rng):
    out, n = [], int(0.5 * RATE)
    for i in range(n):
        t = i / RATE
        f = 220 - 80 * t
        out.append(0.3 * (math.sin(TAU * f * t) + 0.4 * math.sin(TAU * f * 1.5 * t)) * envelope(i, n, 100, 3000))
    return out


def door(rng):
    squeak = []
    phase = 0.0
    for i in samples(0.4):
        phase += TAU * (500 + 300 * math.sin(TAU * 2 * i / RATE)) / RATE
        squeak.append(0.08 * math.sin(phase) * math.sin(math.pi * i / (0.4 * RATE)))
    return mix(squeak, delay(knock(rng, 80, 40, 0.2, 0.05, 0.7), 0.35))


def car(rng):
    """A car passing in front of the booth: an engine hum that swells and sinks in pitch (Doppler)."""
    out, phase, lp, n = [], 0.0, LowPass(0.1), int(2.5 * RATE)
    for i in range(n):
        t = i / n
        freq = 70 * (1.12 - 0.24 * t)
        phase += TAU * freq / RATE
        engine = (math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.3 * math.sin(3 * phase))
        out.append((0.2 * engine + 0.5 * lp(rng.uniform(-1, 1))) * math.sin(math.pi * t) ** 2)
    return out


def outside_ambient(rng):
    """The square: low murmur of the queue and the wind, eight seconds that loop."""
    n = int(8.0 * RATE)
    lp, lp2, out = LowPass(0.02), LowPass(0.06), []
    for i in range(n):
        t = i / RATE
        murmur = lp2(rng.uniform(-1, 1)) * (0.6 + 0.4 * math.sin(TAU * 0.37 * t) * math.sin(TAU * 0.23 * t))
        wind = lp(rng.uniform(-1, 1)) * 1.5
        out.append(0.5 * murmur + 0.4 * wind)
    # Cross-fade the end into the start so the loop has no seam.
    fade = int(0.5 * RATE)
    for i in range(fade):
        k = i / fade
        out[i] = out[i] * k + out[n - fade + i] * (1 - k)
    return out[:n - fade]


# --- Music ----------------------------------------------------------------------------------------------------
def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def pluck(freq, seconds, level):
    """A soft plucked tone (a sine with two overtones and a quick decay)."""
    return [level * (math.sin(TAU * freq * i / RATE) + 0.3 * math.sin(TAU * 2 * freq * i / RATE)
                     + 0.1 * math.sin(TAU * 3 * freq * i / RATE)) * decay(i, seconds / 3) * min(1.0, i / 40)
            for i in samples(seconds)]


def song(chords, melody, beat, level=0.2, bass_octave=-24, pad_level=0.5, hat=True, seed=0):
    """Chords (one per bar of four beats), a melody of (midi or None, beats), a bass on beats 1 and 3 and a soft
    shaker. The total length is a whole number of bars; the file loops from its end to its start."""
    rng = random.Random(seed)
    bar = 4 * beat
    n = int(len(chords) * bar * RATE)
    out = [0.0] * n

    def add(track, at):
        start = int(at * RATE)
        for i, s in enumerate(track):
            out[(start + i) % n] += s  # wrap around: the loop's end rings into its start

    for b, chord in enumerate(chords):
        freqs = [note(m) for m in chord]
        per = int(bar * RATE)
        for i in range(per):
            t = i / RATE
            pad = sum(math.sin(TAU * f * t) + 0.2 * math.sin(TAU * 2 * f * t) for f in freqs) / len(freqs)
            out[b * per + i] += pad_level * level * pad * envelope(i, per, RATE * 0.3, RATE * 0.4)
        for k in (0, 2):
            add(pluck(note(chord[0] + bass_octave + 12), beat * 1.8, 0.9 * level), b * bar + k * beat)
        if hat:
            for k in range(8):
                tick = [rng.uniform(-1, 1) * decay(i, 0.01) * level * (0.25 if k % 2 else 0.4) for i in samples(0.05)]
                add(tick, b * bar + k * beat / 2)
    t = 0.0
    for m, beats in melody:
        if m is not None:
            add(pluck(note(m), beats * beat * 1.2, 0.8 * level), t)
        t += beats * beat
    return out


def music_main(rng):
    """The booth's theme: a quiet minor walk, 8 bars at 100 beats a minute (19.2 s)."""
    chords = [[57, 60, 64], [53, 57, 60], [55, 59, 62], [52, 56, 59]] * 2
    phrase = [(69, 1), (72, 1), (71, 1), (69, 1), (65, 2), (None, 1), (64, 1), (67, 1), (71, 1), (69, 1), (67, 1),
              (68, 2), (None, 2)]
    answer = [(76, 1), (74, 1), (72, 1), (71, 1), (69, 2), (72, 1), (None, 1), (71, 1.5), (69, 0.5), (67, 1), (71, 1),
              (69, 3), (None, 1)]
    return song(chords, phrase + answer, 60 / 100, level=0.18, seed=1)


def music_result_page(rng):
    """The day's result: warm major chords, slower, 6 bars at 80 beats a minute (18 s)."""
    chords = [[53, 57, 60, 64], [55, 59, 62], [52, 55, 59], [57, 60, 64], [53, 57, 60], [55, 59, 62]]
    melody = [(72, 2), (74, 1), (72, 1), (71, 3), (None, 1), (67, 2), (69, 1), (71, 1), (72, 4),
              (76, 2), (74, 2), (71, 3), (None, 1)]
    return song(chords, melody, 60 / 80, level=0.17, hat=False, seed=2)


def music_room_finished(rng):
    """After the interrogation room: low and still, 6 bars at 80 beats a minute (18 s)."""
    chords = [[50, 53, 57], [46, 50, 53], [48, 52, 55], [45, 48, 52], [46, 50, 53], [45, 49, 52]]
    melody = [(62, 3), (None, 1), (65, 2), (64, 2), (62, 4), (None, 4), (60, 3), (62, 1), (57, 4)]
    return song(chords, melody, 60 / 80, level=0.15, pad_level=0.6, hat=False, seed=3)


SOUNDS = {
    "click": click,
    "button": button,
    "stamp_thud": stamp_thud,
    "stamp_up": stamp_up,
    "paper_slide": paper_slide,
    "paper_pick": paper_pick,
    "paper_drop": paper_drop,
    "whoosh": whoosh,
    "slide_open": lambda rng: slide(rng, 0.35, True),
    "slide_close": lambda rng: slide(rng, 0.3, False),
    "drawer": lambda rng: slide(rng, 0.6, True),
    "clock_tick": clock_tick,
    "clock_warning": clock_warning,
    "clock_end": clock_end,
    "buzzer": buzzer,
    "lamp_buzz": lamp_buzz,
    "shot": shot,
    "explosion": explosion,
    "alarm": alarm,
    "type_tick": type_tick,
    "typing": typing,
    "pop": pop,
    "curtain": curtain,
    "flash": flash,
    "flash_charge": flash_charge,
    "printer": printer,
    "coin": coin,
    "money": money,
    "success": success,
    "fail": fail,
    "door": door,
    "car": car,
    "outside_ambient": outside_ambient,
    "music_main": music_main,
    "music_result_page": music_result_page,
    "music_room_finished": music_room_finished,
}


# Sounds that play looped; every other one gets a short fade at its end, so a cut tail does not click.
LOOPS = {"alarm", "printer", "outside_ambient", "music_main", "music_result_page", "music_room_finished"}


def fade_out(data, seconds=0.006):
    n = min(len(data), int(seconds * RATE))
    for k in range(n):
        data[len(data) - n + k] *= 1 - (k + 1) / n
    return data


def write_wav(path, data):
    peak = max(1e-9, max(abs(s) for s in data))
    gain = 0.95 / peak if peak > 0.95 else 1.0  # never clip: a sound that sums too loud is scaled down
    frames = b"".join(struct.pack("<h", int(s * gain * 32767)) for s in data)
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


def render(name, out):
    """Synthesizes and writes one sound; returns its path and length in seconds."""
    data = SOUNDS[name](random.Random(name))
    if name not in LOOPS:
        data = fade_out(data)
    path = os.path.join(out, name + ".wav")
    write_wav(path, data)
    return path, len(data) / RATE


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "resources", "sounds"))
    parser.add_argument("--only", default="", help="comma-separated sound names to write")
    args = parser.parse_args()
    only = {s for s in args.only.split(",") if s}
    os.makedirs(args.out, exist_ok=True)
    names = [name for name in SOUNDS if not only or name in only]
    # Each sound has its own seed, so they are made side by side.
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = [pool.submit(render, name, args.out) for name in names]
        for job in jobs:
            path, seconds = job.result()
            print(f"{path}: {seconds:.2f} s")


if __name__ == "__main__":
    main()
