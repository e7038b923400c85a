#!/usr/bin/env python3
"""Write the menu entry, the AppStream metainfo, the man page's text and the Debian changelog.

    tools/desktop/build.py           # rewrite the files in packaging/
    tools/desktop/build.py --check   # exit status 1, with the problems, when they are stale

The app's id, home page and maintainer are read from cmake/install.cmake and its version from
CMakeLists.txt, so each is written in one place only.
"""
import datetime
import email.utils
import os
import re
import struct
import sys
import textwrap
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, 'tools', 'dictionary'))

import texts  # noqa: E402
from table import LANGS  # noqa: E402

DEFAULT = 'en'  # untranslated keys carry the English text


def cmake_value(path, name):
    text = open(os.path.join(ROOT, path), encoding='utf-8').read()
    m = re.search(r'set\(\s*' + name + r'\s+"([^"]*)"', text)
    if not m:
        raise SystemExit(f'{path}: no set({name} "...")')
    return m.group(1)


def project_version():
    text = open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8').read()
    m = re.search(r'project\(\s*playpacks\s+VERSION\s+([0-9.]+)', text)
    if not m:
        raise SystemExit('CMakeLists.txt: no project(playpacks VERSION ...)')
    return m.group(1)


def identity():
    return dict(id=cmake_value('cmake/install.cmake', 'PLAYPACKS_APP_ID'),
                homepage=cmake_value('cmake/install.cmake', 'PLAYPACKS_HOMEPAGE'),
                maintainer=cmake_value('cmake/install.cmake', 'PLAYPACKS_MAINTAINER'))


def png_size(path):
    if not os.path.exists(path):
        return 0, 0
    with open(path, 'rb') as f:
        head = f.read(24)
    return struct.unpack('>II', head[16:24])


def others(table):
    return [(lang, table[lang]) for lang in LANGS if lang != DEFAULT]


def desktop_entry(ident):
    lines = ['[Desktop Entry]', 'Type=Application', 'Name=playpacks']
    for key, table in (('GenericName', texts.GENERIC_NAME), ('Comment', texts.SUMMARY),
                       ('Keywords', texts.KEYWORDS)):
        lines.append(f'{key}={table[DEFAULT]}')
        lines += [f'{key}[{lang}]={text}' for lang, text in others(table)]
    lines += [f'Icon={ident["id"]}', 'Exec=playpacks', 'Terminal=false',
              'Categories=Game;KidsGame;Education;', 'StartupNotify=true',
              'StartupWMClass=playpacks']
    return '\n'.join(lines) + '\n'


def _translated(tag, table, indent, pick=lambda t: t):
    out = [f'{indent}<{tag}>{escape(pick(table[DEFAULT]))}</{tag}>']
    out += [f'{indent}<{tag} xml:lang="{lang}">{escape(pick(text))}</{tag}>'
            for lang, text in others(table)]
    return out


# Nothing in the app is violent, social, for sale or sent anywhere.
OARS = ('violence-cartoon', 'violence-fantasy', 'violence-realistic', 'violence-bloodshed',
        'violence-sexual', 'violence-desecration', 'violence-slavery', 'violence-worship',
        'drugs-alcohol', 'drugs-narcotics', 'drugs-tobacco', 'sex-nudity', 'sex-themes',
        'sex-homosexuality', 'sex-prostitution', 'sex-adultery', 'sex-appearance',
        'language-profanity', 'language-humor', 'language-discrimination', 'social-chat',
        'social-info', 'social-audio', 'social-location', 'social-contacts', 'money-purchasing',
        'money-gambling')


def metainfo(ident):
    x = ['<?xml version="1.0" encoding="UTF-8"?>',
         '<!-- Written by tools/desktop/build.py from tools/desktop/texts.py: edit those. -->',
         '<component type="desktop-application">',
         f'  <id>{ident["id"]}</id>',
         '  <metadata_license>CC0-1.0</metadata_license>',
         '  <name>playpacks</name>']
    x += _translated('summary', texts.SUMMARY, '  ')
    x.append('  <description>')
    x += _translated('p', texts.INTRO, '    ')
    x.append('    <ul>')
    for i in range(len(texts.GAMES[DEFAULT])):
        x += _translated('li', texts.GAMES, '      ', lambda t, i=i: t[i])
    x.append('    </ul>')
    x += _translated('p', texts.PRIVACY, '    ')
    x.append('  </description>')
    x += [f'  <launchable type="desktop-id">{ident["id"]}.desktop</launchable>',
          f'  <url type="homepage">{escape(ident["homepage"])}</url>',
          '  <developer_name>playpacks maintainers</developer_name>',
          '  <provides>', '    <binary>playpacks</binary>', '  </provides>',
          '  <recommends>', '    <control>pointing</control>', '    <control>touch</control>',
          '  </recommends>',
          '  <screenshots>']
    for i, shot in enumerate(texts.SCREENSHOTS):
        x.append('    <screenshot type="default">' if i == 0 else '    <screenshot>')
        x += _translated('caption', texts.CAPTIONS, '      ', lambda t, i=i: t[i])
        url = f'{ident["homepage"]}/screenshots/{shot}.png'
        w, h = png_size(os.path.join(ROOT, 'docs', 'screenshots', shot + '.png'))
        x.append(f'      <image type="source" width="{w}" height="{h}">{escape(url)}</image>')
        x.append('    </screenshot>')
    x.append('  </screenshots>')
    x.append('  <content_rating type="oars-1.1">')
    x += [f'    <content_attribute id={quoteattr(a)}>none</content_attribute>' for a in OARS]
    x.append('  </content_rating>')
    x.append('  <releases>')
    x += [f'    <release version="{v}" date="{d}"/>' for v, d, _ in texts.RELEASES]
    x += ['  </releases>', '</component>']
    return '\n'.join(x) + '\n'


def changelog(ident):
    out = []
    for version, date, notes in texts.RELEASES:
        day = datetime.datetime.fromisoformat(date).replace(tzinfo=datetime.timezone.utc)
        out.append(f'playpacks ({version}) unstable; urgency=medium\n')
        for note in notes:
            out.append(textwrap.fill(note, 78, initial_indent='  * ', subsequent_indent='    '))
        out.append(f'\n -- {ident["maintainer"]}  {email.utils.format_datetime(day)}\n')
    return '\n'.join(out)


def _cmake_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def release_cmake():
    """The package's texts and the newest release's date, for CMake and CPack."""
    version, date, _ = texts.RELEASES[0]
    day = datetime.datetime.fromisoformat(date).replace(tzinfo=datetime.timezone.utc)
    # Debian shows lines that start with a space as they are: the list keeps its shape.
    games = '\n'.join(textwrap.fill(g, 72, initial_indent=' - ', subsequent_indent='   ')
                      for g in texts.GAMES[DEFAULT])
    long = [textwrap.fill(texts.INTRO[DEFAULT], 72), games,
            textwrap.fill(texts.PRIVACY[DEFAULT], 72)]
    lines = ['# Written by tools/desktop/build.py from tools/desktop/texts.py: edit those.',
             f'set(PLAYPACKS_RELEASE_DATE "{date}")',
             f'set(PLAYPACKS_RELEASE_EPOCH {int(day.timestamp())})',
             f'set(PLAYPACKS_SUMMARY {_cmake_string(texts.SUMMARY[DEFAULT])})',
             f'set(PLAYPACKS_DESCRIPTION {_cmake_string((chr(10) * 2).join(long))})']
    return '\n'.join(lines) + '\n'


def man_include():
    """Sections help2man adds to the man page made from --help."""
    games = '\n'.join(f'.IP \\(bu 2\n{g}' for g in texts.GAMES[DEFAULT])
    return ('[DESCRIPTION]\n' + texts.INTRO[DEFAULT] + '\n' + games + '\n.PP\n' +
            texts.PRIVACY[DEFAULT] + '\n.PP\n'
            'Without a display (or with \\fB\\-\\-headless\\fR) it runs without a window on a '
            'simulated clock, for scripted and automated runs.\n\n'
            '[FILES]\n'
            '.TP\n.I $XDG_DATA_HOME/playpacks/playpacks/preferences.db\n'
            'Settings and saved paintings (usually under \\fI~/.local/share\\fR), unless '
            '\\fB\\-\\-data\\-dir\\fR names another folder.\n'
            '.TP\n.I /usr/share/playpacks\n'
            'The pictures, sounds, music, font and texts (found from the program\'s own folder '
            'as \\fI../share/playpacks\\fR).\n')


def outputs():
    ident = identity()
    return {
        f'packaging/{ident["id"]}.desktop': desktop_entry(ident),
        f'packaging/{ident["id"]}.metainfo.xml': metainfo(ident),
        'packaging/changelog': changelog(ident),
        'packaging/release.cmake': release_cmake(),
        'packaging/playpacks.h2m': man_include(),
    }


def problems():
    found = []
    for name in ('SUMMARY', 'GENERIC_NAME', 'KEYWORDS', 'INTRO', 'GAMES', 'PRIVACY', 'CAPTIONS'):
        table = getattr(texts, name)
        if tuple(table) != LANGS:
            found.append(f'texts.{name}: languages {tuple(table)}, the dictionary has {LANGS}')
        elif any(not t for t in table.values()):
            found.append(f'texts.{name}: an empty text')
    for name, count in (('GAMES', len(texts.GAMES[DEFAULT])), ('CAPTIONS', len(texts.SCREENSHOTS))):
        for lang, items in getattr(texts, name).items():
            if len(items) != count:
                found.append(f'texts.{name}[{lang}]: {len(items)} items, not {count}')
    if texts.RELEASES[0][0] != project_version():
        found.append(f'texts.RELEASES: the newest is {texts.RELEASES[0][0]}, '
                     f'CMakeLists.txt says {project_version()}')
    for shot in texts.SCREENSHOTS:
        if not os.path.exists(os.path.join(ROOT, 'docs', 'screenshots', shot + '.png')):
            found.append(f'docs/screenshots/{shot}.png is missing (tools/desktop/screenshots)')
    for path, text in outputs().items():
        full = os.path.join(ROOT, path)
        current = open(full, encoding='utf-8').read() if os.path.exists(full) else None
        if current != text:
            found.append(f'{path} is not what tools/desktop/build.py writes: rebuild it')
    return found


def main(argv):
    if '--check' in argv:
        found = problems()
        for p in found:
            print('desktop:', p)
        return 1 if found else 0
    for path, text in outputs().items():
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
        print('wrote', path)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
