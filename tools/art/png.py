"""Deterministic PNG writing (no metadata chunks) and decoding helpers."""
import struct
import zlib

import numpy as np


def _chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filter_rows(img):
    """Adaptive per-row filtering (the usual minimum-sum-of-absolutes heuristic)."""
    h, w, c = img.shape
    x = img.reshape(h, w * c).astype(np.int16)
    up = np.vstack([np.zeros((1, w * c), np.int16), x[:-1]])
    left = np.hstack([np.zeros((h, c), np.int16), x[:, :-c]])
    upleft = np.hstack([np.zeros((h, c), np.int16), up[:, :-c]])
    p = left + up - upleft
    pa, pb, pc = np.abs(p - left), np.abs(p - up), np.abs(p - upleft)
    paeth = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, upleft))
    cands = [x, x - left, x - up, x - (left + up) // 2, x - paeth]
    cands = [(cnd % 256).astype(np.uint8) for cnd in cands]
    scores = np.stack([np.abs(cnd.astype(np.int8).astype(np.int32)).sum(axis=1) for cnd in cands])
    best = scores.argmin(axis=0)
    out = np.empty((h, 1 + w * c), np.uint8)
    out[:, 0] = best
    for f in range(5):
        rows = best == f
        out[rows, 1:] = cands[f][rows]
    return out.tobytes()


def write_png(path, img):
    """img: uint8 array H x W x 3 (RGB) or H x W x 4 (straight RGBA)."""
    img = np.ascontiguousarray(img, dtype=np.uint8)
    h, w, c = img.shape
    ctype = {3: 2, 4: 6}[c]
    raw = _filter_rows(img)
    data = b"\x89PNG\r\n\x1a\n"
    data += _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0))
    data += _chunk(b"IDAT", zlib.compress(raw, 9))
    data += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def surface_to_rgba(surf):
    """Cairo ARGB32 (premultiplied, native order) -> straight RGBA uint8 array."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    buf = np.frombuffer(surf.get_data(), np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    b, g, r, a = (buf[..., i].astype(np.uint32) for i in range(4))
    safe = np.maximum(a, 1)
    rgb = [np.where(a > 0, np.minimum(255, (ch * 255 + safe // 2) // safe), 0) for ch in (r, g, b)]
    return np.dstack(rgb + [a]).astype(np.uint8)


def load_rgba(path):
    """Decode any PNG to a straight RGBA array (via cairo's reader)."""
    import cairo
    surf = cairo.ImageSurface.create_from_png(path)
    if surf.get_format() != cairo.FORMAT_ARGB32:
        conv = cairo.ImageSurface(cairo.FORMAT_ARGB32, surf.get_width(), surf.get_height())
        ctx = cairo.Context(conv)
        ctx.set_source_surface(surf)
        ctx.paint()
        surf = conv
    return surface_to_rgba(surf)
