#!/usr/bin/python3
"""Writes the app's dictionary content/strings.csv from words.py, or checks it.

    tools/dictionary/build.py            # rewrite content/strings.csv
    tools/dictionary/build.py --check    # verify the file without writing it

The check reads the file back the way the app's reader does (cells split on commas, double
quotes group a cell, a trailing comma gives no empty cell) and fails when the header row, the
language order, the number of cells per line, any empty cell, a stray double quote, a BOM or
carriage return, a character the bundled font cannot draw, or a difference from words.py is
found.
"""
import argparse
import glob
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import words  # noqa: E402

CSV = os.path.join(ROOT, 'content', 'strings.csv')
# The app bundles Andika; the Debian package fonts-sil-andika installs it here.
FONT_CANDIDATES = [
    os.path.join(ROOT, 'content', 'fonts', 'Andika-Regular.ttf'),
    '/usr/share/fonts/truetype/andika/Andika-Regular.ttf',
]
REQUIRED = list(words.PACKS) + [str(d) for d in range(10)]


# ----------------------------------------------------------------------------- writing

def cell(text):
    if '"' in text:
        raise ValueError('double quote in text: ' + text)
    if text == '' or ',' in text or '\n' in text:
        return '"' + text + '"'
    return text


def render():
    lines = [','.join(['keys'] + list(words.LANGS))]
    for key, texts in words.WORDS.items():
        if ',' in key or '"' in key or key != key.strip():
            raise ValueError('bad key: ' + repr(key))
        lines.append(','.join([key] + [cell(texts[lang]) for lang in words.LANGS]))
    return '\n'.join(lines) + '\n'


# ----------------------------------------------------------------------------- reading

def break_string(raw, sep):
    """Splits text into cells the way the app's reader does (quotes kept while grouping)."""
    cells = []
    if not raw:
        return cells
    i, n = 0, len(raw)
    while i < n:
        quoting = False
        start = i
        while i < n:
            c = raw[i]
            if c == '"':
                if not quoting:
                    quoting = True
                elif i + 1 < n and raw[i + 1] == '"':
                    i += 1
                else:
                    quoting = False
            elif c == sep and not quoting:
                break
            i += 1
        end = i
        raw_cell = raw[start:end + 1] if end < n else raw[start:end]
        c = raw_cell
        if len(c) >= 3 and c[0] == '"' and c.endswith('"' + sep):
            c = c[1:-2]
        else:
            if c.endswith(sep):
                c = c[:-1]
            if len(c) >= 2 and c[0] == '"' and c[-1] == '"':
                c = c[1:-1]
        cells.append(c)
        i = end + 1
    return cells


def read_rows(text):
    text = text.replace('\r', '')
    return [break_string(line, ',') for line in break_string(text, '\n')]


# ----------------------------------------------------------------------------- font

def font_codepoints(path):
    """Code points mapped by a TrueType font's Unicode cmap (formats 4 and 12)."""
    data = open(path, 'rb').read()
    num = struct.unpack('>H', data[4:6])[0]
    cmap = None
    for k in range(num):
        tag, _, off, _ = struct.unpack('>4sIII', data[12 + 16 * k:28 + 16 * k])
        if tag == b'cmap':
            cmap = off
    if cmap is None:
        raise ValueError('no cmap table')
    count = struct.unpack('>H', data[cmap + 2:cmap + 4])[0]
    points = set()
    for k in range(count):
        pid, eid, off = struct.unpack('>HHI', data[cmap + 4 + 8 * k:cmap + 12 + 8 * k])
        if (pid, eid) not in ((3, 1), (3, 10), (0, 3), (0, 4)):
            continue
        t = cmap + off
        fmt = struct.unpack('>H', data[t:t + 2])[0]
        if fmt == 4:
            segs = struct.unpack('>H', data[t + 6:t + 8])[0] // 2
            ends = struct.unpack('>%dH' % segs, data[t + 14:t + 14 + 2 * segs])
            base = t + 16 + 2 * segs
            starts = struct.unpack('>%dH' % segs, data[base:base + 2 * segs])
            deltas = struct.unpack('>%dh' % segs, data[base + 2 * segs:base + 4 * segs])
            ro_at = base + 4 * segs
            ros = struct.unpack('>%dH' % segs, data[ro_at:ro_at + 2 * segs])
            for s in range(segs):
                for cp in range(starts[s], ends[s] + 1):
                    if cp == 0xFFFF:
                        continue
                    if ros[s] == 0:
                        g = (cp + deltas[s]) & 0xFFFF
                    else:
                        p = ro_at + 2 * s + ros[s] + 2 * (cp - starts[s])
                        g = struct.unpack('>H', data[p:p + 2])[0]
                        g = (g + deltas[s]) & 0xFFFF if g else 0
                    if g:
                        points.add(cp)
        elif fmt == 12:
            groups = struct.unpack('>I', data[t + 12:t + 16])[0]
            for gi in range(groups):
                a, b, g = struct.unpack('>III', data[t + 16 + 12 * gi:t + 28 + 12 * gi])
                points.update(cp for cp in range(a, b + 1) if g + cp - a)
    return points


def find_font(explicit):
    for p in ([explicit] if explicit else []) + FONT_CANDIDATES + glob.glob(
            os.path.join(ROOT, 'content', '**', 'Andika*.ttf'), recursive=True):
        if p and os.path.isfile(p):
            return p
    return None


# ----------------------------------------------------------------------------- check

def check(path, font):
    errors = []
    raw = open(path, 'rb').read()
    if raw.startswith(b'\xef\xbb\xbf'):
        errors.append('file starts with a byte order mark')
    if b'\r' in raw:
        errors.append('file holds carriage returns')
    try:
        text = raw.decode('utf-8')
    except UnicodeDecodeError as e:
        return ['not UTF-8: %s' % e]
    if text != render():
        errors.append('file differs from words.py; run tools/dictionary/build.py')

    width = len(words.LANGS) + 1
    for no, line in enumerate(text.split('\n'), 1):
        if line and len(break_string(line, ',')) != width:
            errors.append('line %d has %d cells, expected %d' % (no, len(break_string(line, ',')), width))

    rows = [r for r in read_rows(text) if r]
    header = [r for r in rows if r and r[0] == 'keys']
    if len(header) != 1:
        errors.append('expected exactly one row whose first cell is "keys", found %d' % len(header))
    elif [c[:2] for c in header[0][1:]] != list(words.LANGS):
        errors.append('language columns are %s, expected %s' % (header[0][1:], list(words.LANGS)))

    seen = {}
    for r in rows:
        key = r[0]
        if key == 'keys' or key == '' or key.startswith('//'):
            continue
        if key in seen:
            errors.append('duplicate key %s' % key)
        seen[key] = r[1:]
        for lang, c in zip(words.LANGS, r[1:]):
            if c.strip() == '':
                errors.append('empty text for %s in %s' % (key, lang))
            if '"' in c:
                errors.append('double quote kept in text of %s in %s' % (key, lang))
            if c != c.strip():
                errors.append('text of %s in %s has surrounding spaces' % (key, lang))
            if c != words.WORDS.get(key, {}).get(lang):
                errors.append('text of %s in %s reads back as %r' % (key, lang, c))
    for key in REQUIRED:
        if key not in seen:
            errors.append('missing key %s' % key)

    if font:
        have = font_codepoints(font)
        missing = sorted({ch for ch in text if ch not in '\n' and ord(ch) not in have})
        for ch in missing:
            errors.append('font %s cannot draw U+%04X %r' % (os.path.basename(font), ord(ch), ch))
    else:
        # Without the font file, hold to Latin, Greek and Cyrillic letters and basic punctuation.
        for ch in sorted(set(text)):
            cp = ord(ch)
            ok = ch == '\n' or 0x20 <= cp < 0x7F or 0xA0 <= cp < 0x250 or 0x370 <= cp < 0x530 \
                or 0x2010 <= cp <= 0x2026
            if not ok:
                errors.append('character U+%04X %r is outside the font coverage' % (cp, ch))
    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--check', action='store_true', help='verify the dictionary instead of writing it')
    ap.add_argument('--file', default=CSV, help='dictionary file (default content/strings.csv)')
    ap.add_argument('--font', help='font file whose glyphs every text must have')
    a = ap.parse_args()
    if a.check:
        font = find_font(a.font)
        errors = check(a.file, font)
        for e in errors:
            print('strings.csv: ' + e, file=sys.stderr)
        if not errors:
            print('strings.csv: %d keys x %d languages ok%s' % (
                len(words.WORDS), len(words.LANGS),
                ', every character in ' + os.path.basename(font) if font else ' (font file not found)'))
        return 1 if errors else 0
    with open(a.file, 'w', encoding='utf-8', newline='\n') as f:
        f.write(render())
    print('wrote %s: %d keys x %d languages' % (os.path.relpath(a.file, ROOT), len(words.WORDS),
                                                  len(words.LANGS)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
