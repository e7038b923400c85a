#!/usr/bin/python3
"""Cuts the app's fonts to the characters its texts use and writes them to content/fonts.

    tools/fonts/build.py            # rewrite content/fonts from the fonts Debian installs
    tools/fonts/build.py --check    # every text drawable, and the files equal to a fresh cut

Each script has one font (FONTS below); each language lists the fonts its texts are drawn with,
first to last, in content/fonts/fonts.txt, which the app reads: a character goes to the first
of them that has it, and any other cut font is the last resort. A font is cut to the characters
of the languages that list it first (its script's texts) plus, for the Latin font, whole Latin,
Greek and Cyrillic alphabets, so that a new word in those scripts rarely needs a new cut.
The cut keeps every OpenType layout feature (joining, reordering, marks) and the hinting, and
takes a family name of its own: the Open Font License keeps reserved names off modified fonts.
The cut is reproducible: the same sources and texts give the same bytes.
"""
import argparse
import io
import os
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'dictionary'))
import table as words  # noqa: E402

OUT = os.path.join(ROOT, 'content', 'fonts')
NOTO = '/usr/share/fonts/truetype/noto/'
CJK = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc'

# name -> (Debian file, number in a collection, Debian package, the family name of the cut)
FONTS = {
    'latin': ('/usr/share/fonts/truetype/andika/Andika-Regular.ttf', 0, 'fonts-sil-andika',
              'Playpacks Latin'),
    'arabic': (NOTO + 'NotoSansArabic-Regular.ttf', 0, 'fonts-noto-core', 'Playpacks Arabic'),
    'hebrew': (NOTO + 'NotoSansHebrew-Regular.ttf', 0, 'fonts-noto-core', 'Playpacks Hebrew'),
    'devanagari': (NOTO + 'NotoSansDevanagari-Regular.ttf', 0, 'fonts-noto-core',
                   'Playpacks Devanagari'),
    'bengali': (NOTO + 'NotoSansBengali-Regular.ttf', 0, 'fonts-noto-core', 'Playpacks Bengali'),
    'thai': (NOTO + 'NotoLoopedThai-Regular.ttf', 0, 'fonts-noto-core', 'Playpacks Thai'),
    'greek': (NOTO + 'NotoSans-Regular.ttf', 0, 'fonts-noto-core', 'Playpacks Greek'),
    'cjk_jp': (CJK, 0, 'fonts-noto-cjk', 'Playpacks Japanese'),
    'cjk_kr': (CJK, 1, 'fonts-noto-cjk', 'Playpacks Korean'),
    'cjk_sc': (CJK, 2, 'fonts-noto-cjk', 'Playpacks Simplified Chinese'),
    'cjk_tc': (CJK, 3, 'fonts-noto-cjk', 'Playpacks Traditional Chinese'),
}

# The font a language's texts are drawn with; the Latin font follows for what it lacks
# (digits and punctuation in a Latin-script shape).
SCRIPT_FONT = {'el': 'greek', 'ar': 'arabic', 'he': 'hebrew', 'hi': 'devanagari', 'bn': 'bengali', 'th': 'thai',
               'ja': 'cjk_jp', 'ko': 'cjk_kr', 'zh_CN': 'cjk_sc', 'zh_TW': 'cjk_tc'}

# Whole alphabets the Latin font keeps beyond the dictionary's own characters.
LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x218, 0x21B), (0x300, 0x308), (0x370, 0x3CE),
                (0x400, 0x45F), (0x490, 0x491), (0x1EA0, 0x1EF9), (0x2010, 0x2026),
                (0x2039, 0x203A), (0x20AC, 0x20AC)]


# Characters that draw nothing (the zero-width space between Thai words, joiners).
INVISIBLE = {0x200B: True, 0x200C: True, 0x200D: True}


def chain(lang):
    """The fonts a language's texts are drawn with, first to last."""
    first = SCRIPT_FONT.get(lang)
    return [first, 'latin'] if first else ['latin']


def used():
    """The fonts some language lists, in FONTS' order."""
    listed = {f for lang in words.LANGS for f in chain(lang)}
    return [name for name in FONTS if name in listed]


def file_name(name):
    src = FONTS[name][0]
    return name + ('.otf' if src.endswith('.ttc') or src.endswith('.otf') else '.ttf')


def texts_of(lang):
    return ''.join(t[lang] for t in words.WORDS.values())


def with_decompositions(chars):
    """The characters and the parts a shaper may break them into (Thai's sara am is drawn as
    nikhahit and sara aa), so a cut keeps the glyphs the shaped text asks for."""
    out = set(chars)
    for c in chars:
        parts = unicodedata.decomposition(chr(c)).split()
        out.update(int(p, 16) for p in parts if not p.startswith('<'))
    return out


def wanted(name):
    """The code points a cut keeps: its languages' characters, and whole alphabets for Latin."""
    chars = set()
    for lang in words.LANGS:
        if chain(lang)[0] == name:
            chars.update(ord(c) for c in texts_of(lang))
    chars = with_decompositions(chars)
    if name == 'latin':
        for lo, hi in LATIN_RANGES:
            chars.update(range(lo, hi + 1))
    return sorted(chars)


def rename(font, family):
    """A family name of the cut's own; copyright, licence and its address stay."""
    name = font['name']
    keep = {0, 13, 14}
    name.names = [r for r in name.names if r.nameID in keep]
    version = font['head'].fontRevision
    for nid, text in ((1, family), (2, 'Regular'), (3, family + ' %.3f' % version),
                      (4, family), (5, 'Version %.3f' % version),
                      (6, family.replace(' ', '') + '-Regular')):
        name.setName(text, nid, 3, 1, 0x409)
        name.setName(text, nid, 1, 0, 0)


def cut(name):
    src, number, _, family = FONTS[name]
    font = TTFont(src, fontNumber=number, recalcTimestamp=False, lazy=False)
    options = subset.Options()
    options.layout_features = ['*']
    options.hinting = True
    options.desubroutinize = True
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    # Graphite's tables: the app shapes with OpenType's.
    options.drop_tables += ['DSIG', 'Silt', 'Silf', 'Sill', 'Glat', 'Gloc', 'Feat']
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted(name))
    subsetter.subset(font)
    rename(font, family)
    if 'OS/2' in font:
        font['OS/2'].fsType = 0  # installable: the cut travels with the app
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def manifest():
    lines = ['# language: the fonts its texts are drawn with, first to last (tools/fonts/build.py)']
    lines += ['%s %s' % (lang, ' '.join(file_name(f) for f in chain(lang))) for lang in words.LANGS]
    return '\n'.join(lines) + '\n'


def check():
    from fontTools.ttLib import TTFont as Read
    errors = []
    covered = {}
    for name in used():
        path = os.path.join(OUT, file_name(name))
        if not os.path.isfile(path):
            errors.append('%s is missing; run tools/fonts/build.py' % file_name(name))
            continue
        covered[name] = set(Read(path)['cmap'].getBestCmap() or {})
        if os.path.isfile(FONTS[name][0]) and open(path, 'rb').read() != cut(name):
            errors.append('%s differs from a fresh cut; run tools/fonts/build.py' % file_name(name))
    listed = os.path.join(OUT, 'fonts.txt')
    if not os.path.isfile(listed) or open(listed, encoding='utf-8').read() != manifest():
        errors.append('fonts.txt differs from a fresh build; run tools/fonts/build.py')
    for lang in words.LANGS:
        fonts = [f for f in chain(lang) if f in covered]
        missing = {}
        for key, texts in words.WORDS.items():
            for ch in texts[lang]:
                if not INVISIBLE.get(ord(ch)) and not any(ord(ch) in covered[f] for f in fonts):
                    missing.setdefault(ch, key)
        for ch, key in sorted(missing.items()):
            errors.append('no font of %s draws U+%04X %r (first in %s)' % (lang, ord(ch), ch, key))
    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--check', action='store_true', help='verify content/fonts without writing')
    a = ap.parse_args()
    if a.check:
        errors = check()
        for e in errors:
            print('fonts: ' + e, file=sys.stderr)
        if not errors:
            print('fonts: %d cut fonts, every character of %d languages drawn' %
                  (len(used()), len(words.LANGS)))
        return 1 if errors else 0
    os.makedirs(OUT, exist_ok=True)
    for name in FONTS:
        stale = os.path.join(OUT, file_name(name))
        if name not in used() and os.path.exists(stale):
            os.remove(stale)
    for name in used():
        data = cut(name)
        with open(os.path.join(OUT, file_name(name)), 'wb') as f:
            f.write(data)
        print('wrote content/fonts/%s: %d bytes' % (file_name(name), len(data)))
    with open(os.path.join(OUT, 'fonts.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(manifest())
    return 0


if __name__ == '__main__':
    sys.exit(main())
