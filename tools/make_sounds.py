#!/usr/bin/env python3
"""Synthesises the program's sound cues into assets/sounds/ (22050 Hz, mono, 16-bit WAV).

Every cue is a few tones with a soft attack and a decaying tail, so none of them clicks or
shrieks. Run from anywhere:  python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "assets", "sounds")


def note(name):
    """Frequency of a note such as 'A4' or 'C#5' (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, harmonics=((1, 1.0),), attack=0.01, decay=None, release=0.05, vibrato=0.0):
    """One tone: a sum of harmonics (multiple, weight) under an envelope.

    attack: linear rise; decay: exponential time constant of the body (None = sustained);
    release: raised-cosine fade at the end.
    """
    n = int(RATE * seconds)
    out = []
    norm = sum(w for _, w in harmonics)
    for i in range(n):
        t = i / RATE
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        s = sum(w * math.sin(2 * math.pi * f * m * t) for m, w in harmonics) / norm
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        left = seconds - t
        if left < release:
            env *= 0.5 - 0.5 * math.cos(math.pi * left / release)
        out.append(s * env)
    return out


def mix(length, *parts):
    """Adds (start seconds, samples, gain) parts into a buffer of `length` seconds."""
    buf = [0.0] * int(RATE * length)
    for start, samples, gain in parts:
        off = int(RATE * start)
        for i, s in enumerate(samples):
            if off + i < len(buf):
                buf[off + i] += s * gain
    return buf


def write(name, samples, peak=0.6):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak / top
    # A few milliseconds of fade at both ends, so the cue never starts or stops on a step.
    edge = int(RATE * 0.004)
    data = bytearray()
    for i, s in enumerate(samples):
        g = min(1.0, i / edge, (len(samples) - 1 - i) / edge)
        data += struct.pack("<h", int(max(-1.0, min(1.0, s * scale * g)) * 32767))
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path)} bytes")


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))   # soft bell: a slightly stretched overtone
BRASS = ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.25), (5, 0.12), (6, 0.06))
SOFT = ((1, 1.0), (2, 0.2))


def start_jingle():
    # A rising C major figure, the last note held a little with a gentle vibrato.
    seq = [("C5", 0.0), ("E5", 0.14), ("G5", 0.28), ("C6", 0.42)]
    parts = [(t, tone(note(n), 0.7, BELL, attack=0.008, decay=0.25, release=0.1), 0.8) for n, t in seq[:-1]]
    parts.append((0.42, tone(note("C6"), 0.78, BELL, attack=0.01, decay=0.4, release=0.25, vibrato=0.003), 1.0))
    parts.append((0.42, tone(note("G4"), 0.78, SOFT, attack=0.05, decay=0.45, release=0.25), 0.35))
    parts.append((0.42, tone(note("E5"), 0.78, SOFT, attack=0.05, decay=0.45, release=0.25), 0.3))
    return mix(1.2, *parts)


def click():
    # A short muted tick: a high tone that dies within a few milliseconds over a breath of noise.
    rng = random.Random(7)
    n = int(RATE * 0.06)
    body = tone(1400, 0.06, SOFT, attack=0.001, decay=0.008, release=0.02)
    noise = [rng.uniform(-1, 1) * math.exp(-i / (RATE * 0.003)) for i in range(n)]
    smooth, prev = [], 0.0
    for s in noise:   # a one-pole low-pass takes the hiss out of the noise
        prev += 0.25 * (s - prev)
        smooth.append(prev)
    return [b + 0.5 * s for b, s in zip(body, smooth)]


def buzz():
    # A low, slightly rough tone: two close fundamentals beating against each other.
    a = tone(150, 0.3, BRASS, attack=0.012, release=0.08)
    b = tone(156, 0.3, BRASS, attack=0.012, release=0.08)
    return [x + 0.7 * y for x, y in zip(a, b)]


def no():
    # Two beeps, the second a fourth lower.
    hi = tone(note("E5"), 0.15, SOFT, attack=0.008, release=0.06)
    lo = tone(note("B4"), 0.17, SOFT, attack=0.008, release=0.08)
    return hi + silence(0.03) + lo


def chime():
    # Two rising bell notes, the second ringing on.
    return mix(0.5,
               (0.0, tone(note("E5"), 0.3, BELL, attack=0.005, decay=0.15, release=0.08), 0.9),
               (0.12, tone(note("A5"), 0.38, BELL, attack=0.005, decay=0.2, release=0.15), 1.0))


def success():
    # A bright major arpeggio up to the octave, closing on the full chord.
    seq = ["C5", "E5", "G5", "C6", "E6"]
    parts = [(i * 0.09, tone(note(n), 0.6, BELL, attack=0.006, decay=0.22, release=0.1), 0.8)
             for i, n in enumerate(seq)]
    for n in ("C5", "E5", "G5", "C6"):
        parts.append((0.45, tone(note(n), 0.55, BELL, attack=0.01, decay=0.3, release=0.25), 0.45))
    return mix(1.0, *parts)


def try_again():
    # A short brass call in A minor that falls back: A4 C5 E5, then D5 resolving down to A4.
    seq = [("A4", 0.0, 0.16), ("C5", 0.15, 0.16), ("E5", 0.3, 0.22), ("D5", 0.5, 0.18), ("A4", 0.66, 0.34)]
    parts = [(t, tone(note(n), d, BRASS, attack=0.02, decay=0.5, release=0.06, vibrato=0.002), 0.8)
             for n, t, d in seq]
    parts.append((0.66, tone(note("A3"), 0.34, SOFT, attack=0.03, decay=0.3, release=0.12), 0.5))
    return mix(1.0, *parts)


def ding():
    return tone(note("A5"), 0.3, BELL, attack=0.004, decay=0.1, release=0.1)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("J0074827", start_jingle())
    write("click2", click(), peak=0.4)
    write("error", buzz(), peak=0.5)
    write("нет", no(), peak=0.5)
    write("sloos1", chime())
    write("SUCCESS", success())
    write("FANFAR08", try_again())
    write("default", ding(), peak=0.5)


if __name__ == "__main__":
    main()
