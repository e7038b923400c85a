#!/usr/bin/python3
"""Synthesises every sound effect and music loop of the app and encodes them as Ogg Vorbis.

Everything is made here from oscillators, envelopes and seeded noise, so a rebuild gives
byte-identical files. Usage:

    tools/sounds/build.py            # write content/sounds/*.ogg and content/music/*.ogg
    tools/sounds/build.py --verify   # build twice into temporary folders and compare bytes
    tools/sounds/build.py --report   # print length, peak and RMS of the written files (sox)
"""
import argparse
import filecmp
import os
import subprocess
import sys
import tempfile

import numpy as np

SR = 44100
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SFX_QUALITY = 4
MUSIC_QUALITY = 3

# Loudness targets in dB of full scale, measured on a loudness-weighted signal. Effects are
# measured over their loudest 100 ms, music over the whole loop; music sits lower so that
# effects and voices stay on top of it.
SFX_TARGET_DB = -18.0
SFX_PEAK_DB = -3.0
MUSIC_TARGET_DB = -24.0
MUSIC_PEAK_DB = -6.0


# ----------------------------------------------------------------------------- basics

def ns(dur):
    return int(round(dur * SR))


def taxis(n):
    return np.arange(n) / SR


def midi(name):
    """'C5', 'F#4', 'Bb3' -> MIDI note number (C4 = 60)."""
    steps = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
    n = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        n += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)


def hz(note):
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def place(dst, src, start, wrap=False):
    """Adds src (channels x n) into dst at sample start; with wrap the overflow goes to the start."""
    if src.ndim == 1:
        src = np.vstack([src, src])
    n = src.shape[1]
    L = dst.shape[1]
    if wrap:
        idx = (start + np.arange(n)) % L
        np.add.at(dst, (slice(None), idx), src)
        return
    if start >= L:
        return
    end = min(L, start + n)
    dst[:, start:end] += src[:, :end - start]


def mixm(*parts):
    """Sums mono signals of different lengths, each given as (level, signal)."""
    out = np.zeros(max(len(x) for _, x in parts))
    for k, x in parts:
        out[:len(x)] += k * x
    return out


def pan(mono, p):
    """Equal-power pan, p from -1 (left) to 1 (right)."""
    a = (p + 1.0) * np.pi / 4.0
    return np.vstack([mono * np.cos(a), mono * np.sin(a)]) * np.sqrt(2.0)


def smooth_attack(n, attack):
    a = max(1, ns(attack))
    e = np.ones(n)
    k = min(a, n)
    e[:k] = np.sin(0.5 * np.pi * np.arange(k) / a) ** 2
    return e


def fade_edges(x, fin=0.002, fout=0.01):
    x = x.copy()
    n = x.shape[-1]
    a, b = min(n, max(1, ns(fin))), min(n, max(1, ns(fout)))
    x[..., :a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    x[..., n - b:] *= np.cos(0.5 * np.pi * np.arange(b) / b) ** 2
    return x


def perc_env(n, attack, tau):
    t = taxis(n)
    return smooth_attack(n, attack) * np.exp(-np.maximum(0.0, t - attack) / tau)


def osc(freq, n, shape='sine', phase=0.0):
    """Oscillator; freq may be a number or an array of per-sample frequencies."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = 2 * np.pi * np.cumsum(f) / SR + phase
    if shape == 'sine':
        return np.sin(ph)
    if shape == 'tri':
        return 2.0 / np.pi * np.arcsin(np.sin(ph))
    raise ValueError(shape)


def glide(f0, f1, n, curve=1.0):
    """Exponential pitch glide from f0 to f1; curve > 1 makes it move early."""
    u = (np.arange(n) / max(1, n - 1)) ** (1.0 / curve)
    return f0 * (f1 / f0) ** u


def noise(n, seed, channels=1):
    r = np.random.default_rng(seed)
    w = r.standard_normal((channels, n))
    return w[0] if channels == 1 else w


# ----------------------------------------------------------------------------- filters

def spectral(x, gain_fn, pad=8192):
    """Zero-phase filter through the FFT; gain_fn maps frequencies in Hz to gains."""
    n = x.shape[-1]
    m = n + pad
    X = np.fft.rfft(x, n=m, axis=-1)
    f = np.fft.rfftfreq(m, 1.0 / SR)
    return np.fft.irfft(X * gain_fn(f), n=m, axis=-1)[..., :n]


def lowpass(x, fc, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order)))


def highpass(x, fc, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (fc / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, fc, oct_width):
    return spectral(x, lambda f: np.exp(-0.5 * (np.log2(np.maximum(f, 1.0) / fc) / oct_width) ** 2))


def swept_noise(n, centre, oct_width, seed, frame=1024, hop=256):
    """Noise through a band whose centre (Hz) follows centre(t); overlap-add of short frames."""
    w = noise(n + frame, seed)
    out = np.zeros(n + frame)
    win = np.hanning(frame)
    f = np.maximum(np.fft.rfftfreq(frame, 1.0 / SR), 1.0)
    for s in range(0, n, hop):
        fc = centre(s / SR)
        g = np.exp(-0.5 * (np.log2(f / fc) / oct_width) ** 2)
        out[s:s + frame] += np.fft.irfft(np.fft.rfft(w[s:s + frame] * win) * g, frame) * win
    return out[:n] / (np.sum(win ** 2) / hop)


# ----------------------------------------------------------------------------- reverb

def reverb_ir(dur, rt60, seed, bright=3000.0, predelay=0.012):
    """Stereo impulse response: decaying noise whose highs die away faster than its lows."""
    n = ns(dur)
    t = taxis(n)
    w = noise(n, seed, channels=2)
    low = lowpass(w, bright)
    high = w - low
    env = 10.0 ** (-3.0 * t / rt60)
    ir = low * env + 0.5 * high * env ** 2.5
    ir *= smooth_attack(n, 0.004)
    pd = ns(predelay)
    ir = np.concatenate([np.zeros((2, pd)), ir], axis=1)
    return ir / np.sqrt(np.sum(ir ** 2, axis=1, keepdims=True))


def add_reverb(x, ir, wet, circular=False):
    """Mixes x with its convolution by ir; circular wraps the tail onto the start (for loops)."""
    if x.ndim == 1:
        x = np.vstack([x, x])
    n = x.shape[1]
    if circular:
        X = np.fft.rfft(x, axis=1)
        H = np.fft.rfft(ir, n=n, axis=1)
        return (1.0 - wet) * x + wet * np.fft.irfft(X * H, n=n, axis=1)
    m = n + ir.shape[1]
    X = np.fft.rfft(x, n=m, axis=1)
    H = np.fft.rfft(ir, n=m, axis=1)
    dry = np.concatenate([x, np.zeros((2, m - n))], axis=1)
    return (1.0 - wet) * dry + wet * np.fft.irfft(X * H, n=m, axis=1)


def trim_tail(x, floor_db=-60.0, fout=0.03):
    """Cuts the silent tail where the sound has fallen below floor_db of its peak."""
    mag = np.max(np.abs(x), axis=0)
    thr = np.max(mag) * 10.0 ** (floor_db / 20.0)
    idx = np.nonzero(mag > thr)[0]
    end = min(x.shape[1], (idx[-1] + 1 if len(idx) else 1) + ns(0.01))
    return fade_edges(x[:, :end], fin=0.0005, fout=fout)


# ----------------------------------------------------------------------------- loudness

def weighted(x):
    # A rough loudness weighting: little bass, a few dB more presence above 1.5 kHz.
    shelf = 10.0 ** (4.0 / 20.0) - 1.0
    return spectral(x, lambda f: (1.0 / np.sqrt(1.0 + (60.0 / np.maximum(f, 1e-3)) ** 2))
                    * (1.0 + shelf * f ** 2 / (f ** 2 + 1500.0 ** 2)), pad=4096)


def loudness_db(x, window=None):
    p = np.mean(weighted(x) ** 2, axis=0)
    if window is None:
        return 10 * np.log10(np.mean(p) + 1e-20)
    w = min(len(p), ns(window))
    c = np.concatenate([[0.0], np.cumsum(p)])
    return 10 * np.log10(np.max((c[w:] - c[:-w]) / w) + 1e-20)


def normalise(x, target_db, peak_db, window):
    g = 10.0 ** ((target_db - loudness_db(x, window)) / 20.0)
    peak = np.max(np.abs(x))
    g = min(g, 10.0 ** (peak_db / 20.0) / peak)
    return x * g


# ----------------------------------------------------------------------------- instruments

def additive(freq, dur, partials, attack=0.003, tau=0.4, tail=None, detune_cents=0.0):
    """Sum of decaying sine partials: (ratio, amplitude, decay factor) each."""
    length = dur + (tail if tail is not None else 5.0 * tau)
    n = ns(length)
    t = taxis(n)
    f = freq * 2.0 ** (detune_cents / 1200.0)
    y = np.zeros(n)
    for ratio, amp, dk in partials:
        if f * ratio < SR * 0.45:
            y += amp * np.sin(2 * np.pi * f * ratio * t) * np.exp(-t / (tau * dk))
    y *= smooth_attack(n, attack)
    # a gentle damping after the written length keeps notes from ringing into the next ones
    rel = np.ones(n)
    k = ns(dur)
    rel[k:] = np.exp(-(t[k:] - dur) / max(0.02, tau * 0.35))
    return fade_edges(y * rel, fin=0.0, fout=0.01)


BELL = [(1, 1.0, 1.0), (2.0, 0.45, 0.6), (2.76, 0.3, 0.45), (5.4, 0.15, 0.3), (8.93, 0.06, 0.2)]
GLOCK = [(1, 1.0, 1.0), (2.76, 0.35, 0.4), (5.4, 0.15, 0.25), (8.93, 0.05, 0.15)]
MARIMBA = [(1, 1.0, 1.0), (3.93, 0.3, 0.25), (9.2, 0.08, 0.1)]
VIBES = [(1, 1.0, 1.0), (4.0, 0.22, 0.3), (10.0, 0.04, 0.1)]
PLUCK = [(k, 1.0 / k ** 1.3, 1.0 / (1.0 + 0.45 * k)) for k in range(1, 9)]
EPIANO = [(1, 1.0, 1.0), (2, 0.28, 0.5), (3, 0.08, 0.3), (4.0, 0.03, 0.2)]
BASS = [(1, 1.0, 1.0), (2, 0.35, 0.6), (3, 0.12, 0.4)]


def bell(note, dur=0.1, tau=0.6, partials=BELL, attack=0.002):
    return additive(hz(note), dur, partials, attack=attack, tau=tau)


def pop(f0, f1, dur, tau, harm=0.0, attack=0.0015):
    """A rounded pop: a sine whose pitch drops (or rises) quickly, with a short decay."""
    n = ns(dur)
    f = glide(f0, f1, n, curve=3.0)
    y = osc(f, n) + harm * osc(2 * f, n)
    return fade_edges(y * perc_env(n, attack, tau), fin=0.0, fout=0.004)


def thump(f0, f1, dur, tau):
    return pop(f0, f1, dur, tau, attack=0.002)


def hiss(n, seed, lo, hi, tau, attack=0.001):
    w = highpass(lowpass(noise(n, seed), hi, 2), lo, 2)
    return w * perc_env(n, attack, tau)


# ----------------------------------------------------------------------------- effects

def sfx_transition():
    dur = 0.55
    n = ns(dur)
    t = taxis(n)
    centre = lambda s: 350.0 * (2500.0 / 350.0) ** np.sin(np.pi * min(1.0, s / dur) * 0.9)
    w = swept_noise(n, centre, 0.55, seed=101)
    env = np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 2.2
    p = np.linspace(-0.6, 0.6, n)
    a = (p + 1.0) * np.pi / 4.0
    y = np.vstack([w * env * np.cos(a), w * env * np.sin(a)])
    y = add_reverb(y, reverb_ir(0.5, 0.4, 7), 0.15)
    return trim_tail(y)


def sfx_click(variant):
    f0, f1 = (1500.0, 720.0) if variant == 1 else (1750.0, 860.0)
    y = pop(f0, f1, 0.06, 0.014, harm=0.12 if variant == 2 else 0.0)
    y += 0.08 * hiss(len(y), 200 + variant, 2000, 7000, 0.004)
    return trim_tail(pan(y, 0.0), fout=0.005)


def sfx_back(variant):
    f0, f1 = (950.0, 430.0) if variant == 1 else (1080.0, 500.0)
    y = pop(f0, f1, 0.08, 0.02, harm=0.1 if variant == 2 else 0.05)
    y += 0.06 * hiss(len(y), 210 + variant, 1200, 5000, 0.005)
    return trim_tail(pan(y, 0.0), fout=0.006)


def sfx_toggle():
    a = pop(1300.0, 900.0, 0.05, 0.012)
    b = pop(1800.0, 1300.0, 0.05, 0.012)
    y = np.zeros((2, ns(0.12)))
    place(y, pan(a, -0.1), 0)
    place(y, pan(0.8 * b, 0.1), ns(0.035))
    return trim_tail(y, fout=0.005)


def sfx_victory():
    y = np.zeros((2, ns(2.6)))
    step = 0.11
    run = ['G5', 'C6', 'E6', 'G6']
    for i, note in enumerate(run):
        s = mixm((1, bell(note, dur=0.12, tau=0.35)), (0.5, bell(note, dur=0.12, tau=0.35, partials=GLOCK)))
        place(y, pan(0.55 * s, -0.4 + 0.27 * i), ns(i * step))
    at = ns(len(run) * step + 0.04)
    for note, p in (('C6', -0.3), ('E6', 0.0), ('G6', 0.3), ('C7', 0.1)):
        s = mixm((1, bell(note, dur=1.1, tau=0.7)), (0.4, bell(note, dur=1.1, tau=0.9, partials=GLOCK)))
        place(y, pan(0.42 * s, p), at)
    place(y, pan(0.5 * additive(hz('C4'), 1.0, EPIANO, attack=0.01, tau=0.6), 0.0), at)
    place(y, pan(0.35 * additive(hz('G4'), 1.0, EPIANO, attack=0.01, tau=0.6), 0.0), at)
    # a little shimmer rising over the held chord
    for i, note in enumerate(['E7', 'G7', 'C8', 'G7', 'C8']):
        s = bell(note, dur=0.05, tau=0.15, partials=GLOCK)
        place(y, pan(0.14 * s, 0.6 if i % 2 else -0.6), at + ns(0.18 + 0.09 * i))
    y = add_reverb(y, reverb_ir(1.4, 1.1, 11), 0.28)
    return trim_tail(y[:, :ns(2.3)], fout=0.25)


def sparkles(y, start, count, span, seed, level, notes):
    r = np.random.default_rng(seed)
    times = np.sort(r.uniform(0.0, 1.0, count) ** 1.6) * span
    for k, tm in enumerate(times):
        note = notes[r.integers(len(notes))]
        s = bell(note, dur=0.03, tau=r.uniform(0.08, 0.16), partials=GLOCK)
        amp = level * (1.0 - 0.6 * tm / span) * r.uniform(0.6, 1.0)
        place(y, pan(amp * s, r.uniform(-0.8, 0.8)), start + ns(tm))


def sfx_heart_explosion():
    y = np.zeros((2, ns(1.3)))
    p = pop(260.0, 1100.0, 0.09, 0.035)
    place(y, pan(0.7 * p, 0.0), 0)
    place(y, pan(0.25 * hiss(ns(0.12), 301, 400, 3500, 0.03), 0.0), 0)
    sparkles(y, ns(0.03), 16, 0.6, 302, 0.35, ['C7', 'D7', 'E7', 'G7', 'A7', 'C8'])
    y = add_reverb(y, reverb_ir(1.0, 0.8, 13), 0.25)
    return trim_tail(y, fout=0.15)


def fwip(dur, f0, f1, seed):
    n = ns(dur)
    t = taxis(n)
    w = swept_noise(n, lambda s: f0 * (f1 / f0) ** min(1.0, s / dur), 0.45, seed)
    return w * np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 2


def sfx_puzzle_start():
    y = np.zeros((2, ns(1.2)))
    notes = ['C5', 'D5', 'E5', 'G5', 'A5', 'C6', 'D6', 'E6']
    for i, note in enumerate(notes):
        at = ns(i * 0.065)
        side = -0.75 if i % 2 == 0 else 0.75
        place(y, pan(0.5 * fwip(0.14, 700.0 + 60 * i, 4200.0, 400 + i), side), at)
        place(y, pan(0.22 * bell(note, dur=0.04, tau=0.09, partials=MARIMBA), side * 0.6), at + ns(0.03))
    y = add_reverb(y, reverb_ir(0.7, 0.5, 17), 0.18)
    return trim_tail(y, fout=0.1)


def sfx_puzzle_end():
    y = np.zeros((2, ns(2.4)))
    run = ['C5', 'D5', 'E5', 'G5', 'A5', 'C6', 'D6', 'E6', 'G6', 'A6', 'C7']
    for i, note in enumerate(run):
        s = additive(hz(note), 0.3, PLUCK, attack=0.002, tau=0.35)
        place(y, pan(0.32 * s, -0.7 + 1.4 * i / (len(run) - 1)), ns(i * 0.055))
    at = ns(len(run) * 0.055 + 0.05)
    for note, p in (('C5', -0.2), ('E5', 0.2), ('G5', -0.1), ('C6', 0.1)):
        place(y, pan(0.3 * additive(hz(note), 0.9, EPIANO, attack=0.03, tau=0.6), p), at)
    y = add_reverb(y, reverb_ir(1.3, 1.0, 19), 0.3)
    return trim_tail(y[:, :ns(2.0)], fout=0.3)


def sfx_puzzle_accept():
    y = np.zeros((2, ns(0.35)))
    place(y, pan(0.55 * hiss(ns(0.03), 501, 1500, 9000, 0.0035, attack=0.0003), 0.0), 0)
    place(y, pan(0.75 * thump(210.0, 120.0, 0.15, 0.04), 0.0), 0)
    place(y, pan(0.35 * bell('A5', dur=0.05, tau=0.06, partials=MARIMBA), 0.0), ns(0.004))
    y = add_reverb(y, reverb_ir(0.4, 0.3, 23), 0.1)
    return trim_tail(y, fout=0.05)


def sfx_paint_right_list():
    n = ns(0.12)
    t = taxis(n)
    w = swept_noise(n, lambda s: 2500.0 + 9000.0 * s, 0.35, 601)
    w *= np.sin(np.pi * np.clip(t / 0.12, 0, 1)) ** 2
    y = np.zeros((2, ns(0.2)))
    place(y, pan(0.4 * w, 0.3), 0)
    place(y, pan(0.5 * pop(2400.0, 1900.0, 0.03, 0.006), 0.3), ns(0.07))
    return trim_tail(y, fout=0.02)


def sfx_memory_flip():
    y = np.zeros((2, ns(0.25)))
    for k, (at, lvl, f0, f1) in enumerate(((0.0, 0.6, 900.0, 3500.0), (0.06, 0.45, 1400.0, 2600.0))):
        n = ns(0.05)
        t = taxis(n)
        w = swept_noise(n, lambda s, a=f0, b=f1: a * (b / a) ** (s / 0.05), 0.7, 700 + k)
        w *= np.sin(np.pi * t / 0.05) ** 1.5 * np.exp(-t / 0.03)
        place(y, pan(lvl * w, -0.2 if k == 0 else 0.2), ns(at))
    place(y, pan(0.2 * pop(700.0, 500.0, 0.05, 0.01), 0.0), ns(0.06))
    return trim_tail(y, fout=0.02)


def sfx_memory_accept():
    y = np.zeros((2, ns(1.3)))
    for i, note in enumerate(('E6', 'A6')):
        s = mixm((1, bell(note, dur=0.3, tau=0.45)), (0.4, bell(note, dur=0.3, tau=0.5, partials=GLOCK)))
        place(y, pan(0.5 * s, -0.2 + 0.4 * i), ns(i * 0.12))
    y = add_reverb(y, reverb_ir(1.0, 0.8, 29), 0.22)
    return trim_tail(y, fout=0.15)


def sfx_errors_accept():
    y = np.zeros((2, ns(1.3)))
    s = mixm((1, bell('B5', dur=0.5, tau=0.5)), (0.5, bell('B6', dur=0.5, tau=0.35, partials=GLOCK)))
    place(y, pan(0.6 * s, 0.0), 0)
    place(y, pan(0.15 * bell('F#7', dur=0.1, tau=0.2, partials=GLOCK), 0.3), ns(0.06))
    y = add_reverb(y, reverb_ir(1.0, 0.8, 31), 0.22)
    return trim_tail(y, fout=0.15)


def sfx_errors_reject():
    n = ns(0.4)
    f = glide(230.0, 165.0, n, curve=1.5)
    body = osc(f, n) + 0.25 * osc(2 * f, n) + 0.08 * osc(3 * f, n)
    body *= perc_env(n, 0.006, 0.09)
    body = lowpass(body, 1200.0)
    y = pan(0.8 * body, 0.0)
    place(y, pan(0.06 * hiss(ns(0.04), 801, 300, 1500, 0.01), 0.0), 0)
    y = add_reverb(y, reverb_ir(0.5, 0.35, 37), 0.1)
    return trim_tail(y, fout=0.05)


def sfx_paint_save_failed():
    """A soft falling "uh-oh": two rounded tones, the second lower, no harsh edge."""
    y = np.zeros((2, ns(0.7)))
    for k, (f0, f1, at) in enumerate(((392.0, 370.0, 0.0), (311.0, 262.0, 0.2))):
        n = ns(0.26)
        f = glide(f0, f1, n, curve=1.2)
        tone = (osc(f, n) + 0.2 * osc(2 * f, n)) * perc_env(n, 0.012, 0.12)
        place(y, pan(0.6 * lowpass(tone, 1800.0), -0.1 + 0.2 * k), ns(at))
    y = add_reverb(y, reverb_ir(0.5, 0.35, 47), 0.12)
    return trim_tail(y, fout=0.06)


def sfx_pack_unreachable():
    """A gentle, questioning "hm-hm?": two soft low tones, the second a little higher, with
    nothing that sounds like a mistake (the pictures are late, not the child)."""
    y = np.zeros((2, ns(0.75)))
    for k, (f0, f1, at) in enumerate(((294.0, 288.0, 0.0), (330.0, 349.0, 0.24))):
        n = ns(0.28)
        f = glide(f0, f1, n, curve=1.0)
        tone = (osc(f, n) + 0.12 * osc(2 * f, n)) * perc_env(n, 0.03, 0.14)
        place(y, pan(0.45 * lowpass(tone, 1200.0), -0.08 + 0.16 * k), ns(at))
    y = add_reverb(y, reverb_ir(0.6, 0.4, 53), 0.15)
    return trim_tail(y, fout=0.08)


def sfx_nearly_time():
    """A calm "nearly time": three soft bells falling slowly, like a lullaby's last line, with
    nothing that hurries (the child may finish the picture)."""
    y = np.zeros((2, ns(2.2)))
    for i, note in enumerate(('G5', 'E5', 'C5')):
        s = mixm((1, bell(note, dur=0.5, tau=0.7)), (0.25, bell(note, dur=0.5, tau=0.5, partials=GLOCK)))
        place(y, pan(0.4 * lowpass(s, 3000.0), 0.15 - 0.15 * i), ns(i * 0.38))
    y = add_reverb(y, reverb_ir(1.4, 1.1, 61), 0.28)
    return trim_tail(y, fout=0.2)


def sfx_stamp():
    y = np.zeros((2, ns(0.35)))
    place(y, pan(0.8 * thump(170.0, 85.0, 0.18, 0.045), 0.0), 0)
    place(y, pan(0.3 * hiss(ns(0.06), 901, 200, 1800, 0.012), 0.0), 0)
    place(y, pan(0.3 * pop(900.0, 1300.0, 0.06, 0.015), 0.0), ns(0.02))
    y = add_reverb(y, reverb_ir(0.4, 0.3, 41), 0.1)
    return trim_tail(y, fout=0.04)


def sfx_fill():
    y = np.zeros((2, ns(0.45)))
    n = ns(0.12)
    f = glide(240.0, 760.0, n, curve=0.7)
    b = osc(f, n) * perc_env(n, 0.004, 0.05)
    place(y, pan(0.7 * fade_edges(b, 0.0, 0.01), -0.1), 0)
    n2 = ns(0.08)
    f2 = glide(380.0, 1000.0, n2, curve=0.7)
    b2 = osc(f2, n2) * perc_env(n2, 0.003, 0.03)
    place(y, pan(0.35 * fade_edges(b2, 0.0, 0.01), 0.15), ns(0.09))
    y = add_reverb(y, reverb_ir(0.5, 0.35, 43), 0.15)
    return trim_tail(y, fout=0.05)


# ----------------------------------------------------------------------------- stamps
# Each stamp has a short sound of its own, a little picture in sound of what it shows; every
# one starts with the same soft landing thump, so placing a stamp always sounds like one.

def stamp_landing(y, level=0.45):
    place(y, pan(level * thump(170.0, 90.0, 0.12, 0.03), 0.0), 0)


def stamp_sound(build, dur=0.6, seed=0, wet=0.14):
    y = np.zeros((2, ns(dur)))
    stamp_landing(y)
    build(y)
    y = add_reverb(y, reverb_ir(0.5, 0.4, 900 + seed), wet)
    return trim_tail(y, fout=0.05)


def at(t):
    return ns(0.03 + t)


def sfx_stamp_heart():
    # Two soft heartbeats.
    def b(y):
        for k, t in enumerate((0.0, 0.16)):
            place(y, pan((0.8 - 0.2 * k) * thump(120.0, 70.0, 0.14, 0.05), 0.0), at(t))
    return stamp_sound(b, seed=1)


def sfx_stamp_star():
    # A twinkle: two glockenspiel notes high up.
    def b(y):
        for k, note in enumerate(('E7', 'B7')):
            place(y, pan(0.4 * bell(note, dur=0.08, tau=0.2, partials=GLOCK), -0.3 + 0.6 * k), at(0.07 * k))
    return stamp_sound(b, seed=2)


def sfx_stamp_sun():
    # A warm chord that swells in.
    def b(y):
        for note in ('C5', 'E5', 'G5'):
            place(y, pan(0.3 * additive(hz(note), 0.3, EPIANO, attack=0.08, tau=0.25), 0.0), at(0))
    return stamp_sound(b, dur=0.8, seed=3)


def sfx_stamp_flower_head():
    # A bud opening: a little pop and a bell rising.
    def b(y):
        place(y, pan(0.5 * pop(600.0, 1400.0, 0.07, 0.02), 0.0), at(0))
        place(y, pan(0.35 * bell('G6', dur=0.1, tau=0.25), 0.1), at(0.06))
    return stamp_sound(b, seed=4)


def sfx_stamp_butterfly():
    # Wings fluttering: quick soft flaps of noise.
    def b(y):
        for k in range(6):
            w = hiss(ns(0.035), 950 + k, 600, 3000, 0.012)
            place(y, pan(0.4 * w, -0.5 + 0.2 * k), at(0.045 * k))
    return stamp_sound(b, seed=5)


def sfx_stamp_fish():
    # Three bubbles rising.
    def b(y):
        for k, (f0, f1) in enumerate(((300.0, 700.0), (420.0, 950.0), (560.0, 1300.0))):
            place(y, pan(0.45 * pop(f0, f1, 0.06, 0.02), 0.2 * (k - 1)), at(0.08 * k))
    return stamp_sound(b, seed=6)


def sfx_stamp_car():
    # A friendly beep-beep.
    def b(y):
        for k in range(2):
            n = ns(0.09)
            f = 440.0
            tone = (osc(f, n) + 0.4 * osc(2 * f, n) + 0.2 * osc(3 * f, n)) * smooth_attack(n, 0.005)
            place(y, pan(0.35 * fade_edges(lowpass(tone, 2500.0), 0.0, 0.02), 0.0), at(0.13 * k))
    return stamp_sound(b, seed=7)


def sfx_stamp_balloon():
    # A squeaky stretch up and a little pop.
    def b(y):
        n = ns(0.2)
        tone = osc(glide(500.0, 1200.0, n), n, 'tri') * perc_env(n, 0.02, 0.12)
        place(y, pan(0.3 * tone, -0.2), at(0))
        place(y, pan(0.5 * hiss(ns(0.03), 957, 800, 6000, 0.006), 0.2), at(0.21))
    return stamp_sound(b, seed=8)


def sfx_stamp_cupcake():
    # "Yum": two marimba notes, down then up.
    def b(y):
        for k, note in enumerate(('E5', 'A5')):
            place(y, pan(0.45 * bell(note, dur=0.1, tau=0.15, partials=MARIMBA), 0.0), at(0.11 * k))
    return stamp_sound(b, seed=9)


def sfx_stamp_crown():
    # A tiny fanfare: three quick bright notes up.
    def b(y):
        for k, note in enumerate(('C6', 'E6', 'G6')):
            place(y, pan(0.35 * mixm((1, bell(note, dur=0.06, tau=0.2)), (0.4, bell(note, dur=0.06, tau=0.2, partials=GLOCK))),
                         -0.3 + 0.3 * k), at(0.07 * k))
    return stamp_sound(b, dur=0.8, seed=10)


def sfx_stamp_rainbow():
    # A glissando up through every colour of the scale.
    def b(y):
        for k, note in enumerate(('C6', 'D6', 'E6', 'G6', 'A6', 'C7')):
            place(y, pan(0.28 * bell(note, dur=0.04, tau=0.12, partials=GLOCK), -0.6 + 0.24 * k), at(0.035 * k))
    return stamp_sound(b, dur=0.8, seed=11)


def sfx_stamp_ice_cream():
    # A lick: a soft slide down and a tick.
    def b(y):
        n = ns(0.16)
        tone = osc(glide(900.0, 500.0, n), n) * perc_env(n, 0.015, 0.08)
        place(y, pan(0.35 * tone, 0.0), at(0))
        place(y, pan(0.3 * pop(2200.0, 1800.0, 0.02, 0.005), 0.1), at(0.16))
    return stamp_sound(b, seed=12)


def sfx_stamp_cat():
    # A little meow: a rising then falling voice with vibrato.
    def b(y):
        n = ns(0.3)
        t = taxis(n)
        f = 520.0 + 260.0 * np.sin(np.pi * np.clip(t / 0.3, 0, 1)) ** 0.7
        f = f * (1.0 + 0.015 * np.sin(2 * np.pi * 7.0 * t))
        voice = osc(f, n) + 0.5 * osc(2 * f, n) + 0.25 * osc(3 * f, n)
        voice = bandpass(voice, 1100.0, 1.2) * np.sin(np.pi * np.clip(t / 0.3, 0, 1)) ** 0.8
        place(y, pan(0.4 * voice, 0.0), at(0))
    return stamp_sound(b, dur=0.7, seed=13)


def sfx_stamp_ladybug():
    # A tiny buzz of wings.
    def b(y):
        n = ns(0.18)
        t = taxis(n)
        buzz = osc(230.0, n, 'tri') * (0.6 + 0.4 * np.sin(2 * np.pi * 40.0 * t))
        place(y, pan(0.3 * lowpass(buzz, 1800.0) * perc_env(n, 0.02, 0.07), 0.3), at(0))
    return stamp_sound(b, seed=14)


def sfx_stamp_apple():
    # A crunchy bite.
    def b(y):
        for k in range(3):
            place(y, pan(0.45 * hiss(ns(0.03), 970 + k, 1500, 8000, 0.008), 0.0), at(0.025 * k))
        place(y, pan(0.3 * thump(260.0, 180.0, 0.06, 0.02), 0.0), at(0.0))
    return stamp_sound(b, seed=15)


def sfx_stamp_snowflake():
    # An icy shimmer.
    def b(y):
        sparkles(y, at(0), 8, 0.3, 980, 0.3, ['B6', 'D7', 'F#7', 'A7', 'D8'])
    return stamp_sound(b, dur=0.8, seed=16, wet=0.25)


def sfx_stamp_duck():
    # A quack: a nasal tone falling through a narrow band.
    def b(y):
        n = ns(0.16)
        f = glide(420.0, 300.0, n)
        body = sum((0.6 ** k) * osc(k * f, n) for k in range(1, 7))
        body = bandpass(body, 1200.0, 0.6) * perc_env(n, 0.01, 0.08)
        place(y, pan(0.5 * body, 0.0), at(0))
    return stamp_sound(b, seed=17)


def sfx_stamp_kite():
    # The wind taking it up.
    def b(y):
        place(y, pan(0.5 * fwip(0.3, 500.0, 3000.0, 990), 0.3), at(0))
    return stamp_sound(b, dur=0.7, seed=18)


STAMP_SOUNDS = {
    'stamp_apple': sfx_stamp_apple, 'stamp_balloon': sfx_stamp_balloon,
    'stamp_butterfly': sfx_stamp_butterfly, 'stamp_car': sfx_stamp_car, 'stamp_cat': sfx_stamp_cat,
    'stamp_crown': sfx_stamp_crown, 'stamp_cupcake': sfx_stamp_cupcake, 'stamp_duck': sfx_stamp_duck,
    'stamp_fish': sfx_stamp_fish, 'stamp_flower_head': sfx_stamp_flower_head,
    'stamp_heart': sfx_stamp_heart, 'stamp_ice_cream': sfx_stamp_ice_cream,
    'stamp_kite': sfx_stamp_kite, 'stamp_ladybug': sfx_stamp_ladybug,
    'stamp_rainbow': sfx_stamp_rainbow, 'stamp_snowflake': sfx_stamp_snowflake,
    'stamp_star': sfx_stamp_star, 'stamp_sun': sfx_stamp_sun,
}


# ----------------------------------------------------------------------------- music

CHORDS = {'': (0, 4, 7), 'm': (0, 3, 7)}


def chord_notes(symbol):
    root = symbol[0] + (symbol[1] if len(symbol) > 1 and symbol[1] in '#b' else '')
    quality = symbol[len(root):]
    r = midi(root + '4') % 12
    # close voicing from G3 upwards, bass in the octave from C2
    tones = sorted(55 + ((r + iv - 55) % 12) for iv in CHORDS[quality])
    bass = 36 + ((r - 36) % 12)
    return tones, bass, r


def parse_melody(bar_text):
    out, beat = [], 0.0
    for tok in bar_text.split():
        p, d = tok.split('/')
        d = float(d)
        if p != 'r':
            out.append((beat, p, d))
        beat += d
    assert abs(beat - 4.0) < 1e-9, bar_text
    return out


def drums(seed):
    kick = thump(110.0, 48.0, 0.25, 0.07)
    shaker = hiss(ns(0.06), seed, 5000, 12000, 0.018, attack=0.004)
    clap = np.zeros(ns(0.15))
    for k, at in enumerate((0.0, 0.008, 0.017)):
        place_mono = hiss(ns(0.12), seed + 1 + k, 900, 3500, 0.03 if k == 2 else 0.006)
        clap[ns(at):ns(at) + len(place_mono)] += place_mono[:len(clap) - ns(at)]
    return kick, shaker, clap


def render_song(song):
    bpm, bars = song['bpm'], len(song['chords'])
    spb = SR * 60 / bpm
    assert abs(spb - round(spb)) < 1e-9, 'beat must be a whole number of samples'
    spb = int(round(spb))
    L = bars * 4 * spb
    buf = np.zeros((2, L))
    beat = lambda b: int(round(b * spb))
    r = np.random.default_rng(song['seed'])
    kick, shaker, clap = drums(song['seed'] + 10)
    beat_s = 60.0 / bpm

    for bar, symbols in enumerate(song['chords']):
        parts = symbols.split()
        seg = 4.0 / len(parts)
        for k, sym in enumerate(parts):
            tones, bass, root = chord_notes(sym)
            b0 = bar * 4 + k * seg
            song['comp'](buf, b0, seg, tones, bass, beat, beat_s, r)
        for k in range(8):
            b = bar * 4 + 0.5 * k
            acc = 1.0 if k % 2 else 0.6
            place(buf, pan(song['shaker'] * acc * r.uniform(0.8, 1.0) * shaker, 0.35), beat(b), wrap=True)
        for k in song['kick_beats']:
            place(buf, pan(song['kick'] * kick, 0.0), beat(bar * 4 + k), wrap=True)
        for k in song['clap_beats']:
            place(buf, pan(song['clap'] * r.uniform(0.85, 1.0) * clap, -0.15), beat(bar * 4 + k), wrap=True)

    lead = song['lead']
    for bar, text in enumerate(song['melody']):
        for b, note, d in parse_melody(text):
            s = lead(hz(note), d * beat_s)
            place(buf, pan(song['lead_level'] * s, song['lead_pan']), beat(bar * 4 + b), wrap=True)
            if song.get('double') and bar >= song['double'][0]:
                s2 = bell(midi(note) + 12, dur=0.05, tau=0.25, partials=GLOCK)
                place(buf, pan(song['double'][1] * s2, -song['lead_pan']), beat(bar * 4 + b), wrap=True)

    buf = spectral(buf, lambda f: 1.0 / np.sqrt(1.0 + (f / 9000.0) ** 4), pad=0)
    buf = add_reverb(buf, reverb_ir(1.8, song['rt60'], song['seed'] + 20), song['wet'], circular=True)
    return buf - np.mean(buf, axis=1, keepdims=True)


def home_comp(buf, b0, seg, tones, bass, beat, beat_s, r):
    # soft electric piano on the chord, struck again half way, and a walking-free round bass
    for hit, lvl in ((0.0, 1.0), (2.0, 0.6)):
        if hit >= seg:
            continue
        for i, m in enumerate(tones):
            for det, p in ((-4.0, -0.5), (4.0, 0.5)):
                s = additive(hz(m), (seg - hit) * beat_s, EPIANO, attack=0.02, tau=1.2, tail=0.6,
                             detune_cents=det)
                place(buf, pan(0.05 * lvl * s, p), beat(b0 + hit + 0.012 * i), wrap=True)
    s = additive(hz(bass), 1.4 * beat_s, BASS, attack=0.008, tau=0.45, tail=0.3)
    place(buf, pan(0.3 * s, 0.0), beat(b0), wrap=True)
    if seg > 2:
        s = additive(hz(bass + 7), 0.9 * beat_s, BASS, attack=0.008, tau=0.4, tail=0.3)
        place(buf, pan(0.22 * s, 0.0), beat(b0 + 2), wrap=True)


def pack_comp(buf, b0, seg, tones, bass, beat, beat_s, r):
    # off-beat strums of a small plucked instrument and a bouncing bass
    k = 0.5
    while k < seg:
        for i, m in enumerate(tones + [tones[0] + 12]):
            s = additive(hz(m), 0.3 * beat_s, PLUCK, attack=0.002, tau=0.25, tail=0.2)
            place(buf, pan(0.06 * r.uniform(0.8, 1.0) * s, -0.4 + 0.25 * i), beat(b0 + k) + int(0.007 * SR) * i,
                  wrap=True)
        k += 1.0
    pattern = [(0.0, 0, 0.9), (1.5, 12, 0.4), (2.0, 7, 0.9), (3.0, 0, 0.9)] if seg > 2 else \
              [(0.0, 0, 0.9), (1.0, 7, 0.9)]
    for at, iv, d in pattern:
        s = additive(hz(bass + iv), d * beat_s * 0.8, BASS, attack=0.006, tau=0.3, tail=0.2)
        place(buf, pan(0.28 * s, 0.0), beat(b0 + at), wrap=True)


def marimba(f, d):
    return additive(f, d, MARIMBA, attack=0.002, tau=0.45 if f < 700 else 0.3, tail=0.6)


def vibes(f, d):
    y = additive(f, d, VIBES, attack=0.003, tau=0.8, tail=0.8)
    t = taxis(len(y))
    return y * (1.0 - 0.18 * (0.5 - 0.5 * np.cos(2 * np.pi * 5.0 * t)))


HOME = {
    'bpm': 100, 'seed': 1000, 'rt60': 1.4, 'wet': 0.22,
    'chords': ['C', 'Am', 'F', 'G', 'C', 'Am', 'F G', 'C',
               'F', 'G', 'Em', 'Am', 'F', 'G', 'C', 'G'],
    'melody': [
        'E5/1 G5/1 C6/1.5 B5/0.5', 'A5/2 E5/1 r/1', 'F5/1 A5/1 C6/1 A5/1', 'G5/3 r/1',
        'E5/1 G5/1 C6/1 D6/1', 'E6/1.5 D6/0.5 C6/1 A5/1', 'A5/1 F5/1 G5/1 B5/1', 'C6/3 r/1',
        'A5/0.5 G5/0.5 A5/1 C6/1 A5/1', 'G5/0.5 F5/0.5 G5/1 B5/1 D6/1', 'E6/2 B5/1 G5/1',
        'A5/2 C6/1 E6/1', 'F6/1 E6/0.5 D6/0.5 C6/1 A5/1', 'B5/1 D6/1 G5/1 B5/1',
        'C6/1 E6/1 G5/1 C6/1', 'D6/2 B5/1 G5/1'],
    'comp': home_comp, 'lead': marimba, 'lead_level': 0.3, 'lead_pan': 0.15,
    'double': (8, 0.05), 'shaker': 0.025, 'kick': 0.22, 'kick_beats': (0, 2), 'clap': 0.0,
    'clap_beats': (),
}

PACK = {
    'bpm': 112, 'seed': 2000, 'rt60': 1.2, 'wet': 0.18,
    'chords': ['F', 'Dm', 'Bb', 'C', 'F', 'Dm', 'Gm C', 'F',
               'Bb', 'C', 'Am', 'Dm', 'Bb', 'C', 'F', 'C'],
    'melody': [
        'C5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 A5/1', 'D5/0.5 F5/0.5 A5/1 F5/1 r/1',
        'D5/0.5 F5/0.5 Bb5/1 A5/0.5 G5/0.5 F5/1', 'E5/1 G5/1 C6/1 r/1',
        'C6/0.5 A5/0.5 F5/1 A5/0.5 C6/0.5 F6/1', 'E6/0.5 D6/0.5 A5/1 F5/1 A5/1',
        'G5/0.5 A5/0.5 Bb5/1 C6/0.5 Bb5/0.5 G5/1', 'A5/2 F5/1 r/1',
        'F5/0.5 G5/0.5 F5/0.5 D5/0.5 F5/1 Bb5/1', 'G5/0.5 A5/0.5 G5/0.5 E5/0.5 G5/1 C6/1',
        'C6/1 A5/0.5 C6/0.5 E6/1 C6/1', 'D6/1.5 C6/0.5 A5/1 F5/1',
        'D6/0.5 C6/0.5 Bb5/0.5 A5/0.5 Bb5/1 D6/1', 'C6/1 G5/1 E5/1 G5/1',
        'F5/0.5 A5/0.5 C6/0.5 A5/0.5 F6/2', 'E6/1 C6/0.5 Bb5/0.5 G5/1 E5/1'],
    'comp': pack_comp, 'lead': vibes, 'lead_level': 0.26, 'lead_pan': -0.1,
    'double': (8, 0.04), 'shaker': 0.028, 'kick': 0.25, 'kick_beats': (0, 2), 'clap': 0.05,
    'clap_beats': (1, 3),
}


def music_home():
    return render_song(HOME)


def music_pack():
    return render_song(PACK)


# ----------------------------------------------------------------------------- catalogue

SOUNDS = {
    'ui_transition': sfx_transition,
    'ui_click_1': lambda: sfx_click(1),
    'ui_click_2': lambda: sfx_click(2),
    'ui_back_1': lambda: sfx_back(1),
    'ui_back_2': lambda: sfx_back(2),
    'ui_toggle': sfx_toggle,
    'ui_victory': sfx_victory,
    'ui_heart_explosion': sfx_heart_explosion,
    'ui_stamp': sfx_stamp,
    'ui_fill': sfx_fill,
    'game_puzzle_start': sfx_puzzle_start,
    'game_puzzle_end': sfx_puzzle_end,
    'game_puzzle_accept': sfx_puzzle_accept,
    'game_paint_right_list': sfx_paint_right_list,
    'game_memory_flip': sfx_memory_flip,
    'game_memory_accept': sfx_memory_accept,
    'game_errors_accept': sfx_errors_accept,
    'game_errors_reject': sfx_errors_reject,
    'game_paint_save_failed': sfx_paint_save_failed,
    **STAMP_SOUNDS,
    'ui_pack_unreachable': sfx_pack_unreachable,
    'ui_nearly_time': sfx_nearly_time,
}

MUSIC = {
    'music_home': music_home,
    'music_pack': music_pack,
}


def encode(x, path, quality):
    pcm = np.clip(np.round(x.T * 32767.0), -32768, 32767).astype('<i2').tobytes()
    # A fixed stream serial keeps rebuilds byte-identical.
    subprocess.run(['oggenc', '-Q', '-r', '-B', '16', '-C', '2', '-R', str(SR), '-q', str(quality),
                    '-s', '1', '-o', path, '-'], input=pcm, check=True)


def build(out_root, only=None):
    sdir = os.path.join(out_root, 'sounds')
    mdir = os.path.join(out_root, 'music')
    os.makedirs(sdir, exist_ok=True)
    os.makedirs(mdir, exist_ok=True)
    written = []
    for name, fn in SOUNDS.items():
        if only and name not in only:
            continue
        x = normalise(fn(), SFX_TARGET_DB, SFX_PEAK_DB, window=0.1)
        p = os.path.join(sdir, name + '.ogg')
        encode(x, p, SFX_QUALITY)
        written.append(p)
    for name, fn in MUSIC.items():
        if only and name not in only:
            continue
        x = normalise(fn(), MUSIC_TARGET_DB, MUSIC_PEAK_DB, window=None)
        seam = np.max(np.abs(x[:, 0] - x[:, -1])) / np.mean(np.abs(np.diff(x, axis=1)))
        print(f'{name}: {x.shape[1] / SR:.2f} s, seam step {seam:.2f} x the mean step', file=sys.stderr)
        p = os.path.join(mdir, name + '.ogg')
        encode(x, p, MUSIC_QUALITY)
        written.append(p)
    return written


def report(paths):
    print(f'{"file":28} {"sec":>6} {"kB":>6} {"peak dB":>8} {"rms dB":>7}')
    for p in paths:
        secs = float(subprocess.run(['soxi', '-D', p], capture_output=True, text=True).stdout)
        st = subprocess.run(['sox', p, '-n', 'stat'], capture_output=True, text=True).stderr
        vals = dict((k.strip(), v.strip()) for k, v in
                    (ln.split(':', 1) for ln in st.splitlines() if ':' in ln))
        peak = max(abs(float(vals['Maximum amplitude'])), abs(float(vals['Minimum amplitude'])))
        rms = float(vals['RMS     amplitude'])
        print(f'{os.path.basename(p):28} {secs:6.2f} {os.path.getsize(p) / 1024:6.1f} '
              f'{20 * np.log10(peak):8.1f} {20 * np.log10(rms):7.1f}')


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--out', default=os.path.join(ROOT, 'content'), help='content folder to write into')
    ap.add_argument('--verify', action='store_true', help='build twice and compare the bytes')
    ap.add_argument('--report', action='store_true', help='print measurements of the written files')
    ap.add_argument('names', nargs='*', help='build only these sounds')
    a = ap.parse_args()
    if a.verify:
        with tempfile.TemporaryDirectory() as d1, tempfile.TemporaryDirectory() as d2:
            p1, p2 = build(d1, a.names), build(d2, a.names)
            bad = [os.path.basename(x) for x, y in zip(p1, p2) if not filecmp.cmp(x, y, shallow=False)]
            if bad:
                print('differ between builds: ' + ', '.join(bad))
                return 1
            print(f'{len(p1)} files identical across two builds')
        return 0
    paths = build(a.out, a.names)
    if a.report:
        report(paths)
    return 0


if __name__ == '__main__':
    sys.exit(main())
