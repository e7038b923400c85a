#!/usr/bin/python3
"""Writes the app's dictionary content/strings.csv from words.py, or checks it.

    tools/dictionary/build.py            # rewrite content/strings.csv
    tools/dictionary/build.py --check    # verify the file without writing it

The check reads the file back the way the app's reader does (cells split on commas, double
quotes group a cell, a trailing comma gives no empty cell) and fails when the header row, the
language order, the number of cells per line, any empty cell, a stray double quote, a BOM or
carriage return, or a difference from words.py is found. Writing the dictionary cuts the
fonts again (tools/fonts/build.py), whose check finds a character no font draws.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import table as words  # noqa: E402

CSV = os.path.join(ROOT, 'content', 'strings.csv')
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


# ----------------------------------------------------------------------------- check

def check(path):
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
    elif header[0][1:] != list(words.LANGS):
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
    for lang, key in words.STALE:
        errors.append('more_words.py translates %s into %s, but words.py has no such key' % (key, lang))
    # Placeholders the app fills in must survive translation.
    for key, texts in words.WORDS.items():
        wanted = sorted(re.findall(r'{[a-z_]+}', texts['en']))
        for lang, text in texts.items():
            if sorted(re.findall(r'{[a-z_]+}', text)) != wanted:
                errors.append('text of %s in %s has placeholders %s, expected %s' % (
                    key, lang, re.findall(r'{[a-z_]+}', text), wanted))

    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--check', action='store_true', help='verify the dictionary instead of writing it')
    ap.add_argument('--file', default=CSV, help='dictionary file (default content/strings.csv)')
    a = ap.parse_args()
    if a.check:
        errors = check(a.file)
        for e in errors:
            print('strings.csv: ' + e, file=sys.stderr)
        if not errors:
            print('strings.csv: %d keys x %d languages ok' % (len(words.WORDS), len(words.LANGS)))
        if words.UNTRANSLATED:
            # Not an error: a new key shows in English there until more_words.py has it.
            print('strings.csv: %d texts still in English: %s' % (len(words.UNTRANSLATED), ', '.join(
                '%s:%s' % lk for lk in words.UNTRANSLATED[:20])))
        return 1 if errors else 0
    with open(a.file, 'w', encoding='utf-8', newline='\n') as f:
        f.write(render())
    print('wrote %s: %d keys x %d languages' % (os.path.relpath(a.file, ROOT), len(words.WORDS),
                                                  len(words.LANGS)))
    if a.file == CSV:
        # The fonts are cut to the dictionary's characters: new texts, new cuts.
        return subprocess.call([sys.executable, os.path.join(ROOT, 'tools', 'fonts', 'build.py')])
    return 0


if __name__ == '__main__':
    sys.exit(main())
