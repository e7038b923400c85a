#!/usr/bin/env python3
"""Plays the browser build in headless Chromium against a local server: every game's demo at a
phone's and a tablet's viewport, a touch sequence through the browser's own input, saves that
survive a reload (also a painting kept as the page is hidden), a second tab kept read-only, a
reload with the server gone, an update published between visits, packs that cannot come, a
server that never answers, a browser without WebGL, the first visit's bytes on a slow
connection, and screenshots checked to be drawn."""
import argparse
import base64
import csv
import json
import os
import shutil
import pathlib
import re
import sqlite3
import sys
import tempfile
import threading
import time

import cairo
import numpy
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import package  # noqa: E402
import serve  # noqa: E402

GAMES = ("puzzle", "paint", "memory", "differences")
# Width, height in CSS pixels and the device pixel ratio.
VIEWPORTS = {"phone": (412, 915, 2.0), "tablet": (800, 1280, 1.5)}
DEMO_TIMEOUT = 240
# A drawn screen has art on it, not a clear colour and a few shapes.
MIN_COLOURS = 500


class Failure(Exception):
    pass


class Browser:
    """One headless Chromium with a fresh profile, its console collected line by line."""

    def __init__(self, viewport, profile, flags=()):
        width, height, ratio = VIEWPORTS[viewport]
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--use-gl=angle", "--use-angle=swiftshader",
                     "--enable-unsafe-swiftshader", "--disable-gpu-sandbox", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-quic", "--autoplay-policy=user-gesture-required",
                     f"--user-data-dir={profile}", *flags):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": ratio, "touch": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_page_load_timeout(60)
        self.lines = []  # (level, text) of every console line so far
        self.stamps = []  # when each line was written, in ms since 1970
        self.seen = 0

    def close(self):
        self.driver.quit()

    def open(self, url):
        self.lines, self.stamps, self.seen = [], [], 0
        self.driver.get(url)

    def reload(self):
        self.open(self.driver.current_url)

    def collect(self):
        for entry in self.driver.get_log("browser"):
            message = entry["message"]
            # 'http://.../loader.js 20:12 "text"': the text is the quoted part.
            match = re.search(r'\d+:\d+ "(.*)"$', message, re.S)
            text = match.group(1).encode().decode("unicode_escape") if match else message
            self.lines.append((entry["level"], text))
            self.stamps.append(entry["timestamp"])

    def wait_for(self, pattern, timeout=60):
        """The first new console line matching `pattern`; fails after `timeout` seconds."""
        return self.lines[self.wait_for_index(pattern, timeout)][1]

    def seconds_until(self, pattern, timeout=60):
        """Seconds from the page's opening to its first new console line matching `pattern`."""
        i = self.wait_for_index(pattern, timeout)
        return (self.stamps[i] - self.driver.execute_script("return performance.timeOrigin")) / 1000

    def wait_for_index(self, pattern, timeout):
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while True:
            self.collect()
            for i in range(self.seen, len(self.lines)):
                if regex.search(self.lines[i][1]):
                    self.seen = i + 1
                    return i
            if time.monotonic() > end:
                tail = "\n".join(f"  {level} {text}" for level, text in self.lines[-15:])
                raise Failure(f"no console line like {pattern!r} within {timeout} s; last lines:\n{tail}")
            time.sleep(0.25)

    def errors(self):
        self.collect()
        return [text for level, text in self.lines if level == "SEVERE"]

    def screenshot(self, path, min_colours=MIN_COLOURS):
        path.parent.mkdir(parents=True, exist_ok=True)
        self.driver.save_screenshot(str(path))
        colours = count_colours(path)
        if colours < min_colours:
            raise Failure(f"{path} looks undrawn: {colours} colours")
        return colours

    def touch(self, kind, points):
        """Touch points in CSS pixels, through the browser's input like a finger."""
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind,
            "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def tap(self, x, y, pause=0.6):
        width, height, _ = self.viewport()
        px, py = x * width, y * height
        self.touch("touchStart", [(px, py)])
        time.sleep(0.08)
        self.touch("touchEnd", [])
        time.sleep(pause)

    def press(self, key, code, key_code):
        """A key pressed and let go through the browser's keyboard input."""
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                "nativeVirtualKeyCode": key_code})
            time.sleep(0.05)

    def viewport(self):
        return tuple(self.driver.execute_script(
            "return [innerWidth, innerHeight, devicePixelRatio]"))

    def read_saves(self):
        """The saves as the app sees them in its file system: {key: value}."""
        files = self.driver.execute_script("""
            const out = {};
            for (const name of FS.readdir('/data'))
              if (name.startsWith('preferences.db')) {
                const bytes = FS.readFile('/data/' + name);
                let s = ''; for (const b of bytes) s += String.fromCharCode(b);
                out[name] = btoa(s);
              }
            return out;""")
        with tempfile.TemporaryDirectory() as folder:
            for name, data in files.items():
                pathlib.Path(folder, name).write_bytes(base64.b64decode(data))
            db = sqlite3.connect(pathlib.Path(folder, "preferences.db"))
            try:
                return dict(db.execute("SELECT key, value FROM prefs"))
            finally:
                db.close()


def pixels(path):
    surface = cairo.ImageSurface.create_from_png(str(path))
    return numpy.ndarray((surface.get_height(), surface.get_stride() // 4), numpy.uint32,
                         surface.get_data())[:, :surface.get_width()].copy()


def count_colours(path):
    return len(numpy.unique(pixels(path)))


class Session:
    def __init__(self, site, shots, work):
        self.site, self.shots, self.work = site, shots, work
        self.server = None
        self.base = None
        self.link = serve.Link()
        self.start_server()
        self.profiles = 0

    def start_server(self, port=0):
        self.server = serve.make_server(self.site, port, link=self.link)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = f"http://127.0.0.1:{self.server.server_port}/"

    def stop_server(self):
        self.link.set_mode("open")  # held requests let go, so the server can stop
        self.server.shutdown()
        self.server.server_close()

    def publish(self, site):
        """Serves another build under the same address from the next request on."""
        self.server.directory = str(site)

    def restore(self):
        """The first build on a fast, open network, after a test changed them."""
        self.link.set_mode("open")
        self.link.set_network(serve.NETWORKS["fast"])
        self.publish(self.site)

    def browser(self, viewport, flags=()):
        self.profiles += 1
        return Browser(viewport, self.work / f"profile-{self.profiles}", flags)


def check_no_errors(browser, what):
    errors = browser.errors()
    if errors:
        raise Failure(f"{what}: console errors:\n  " + "\n  ".join(errors))


def test_demos(session, viewport, games):
    browser = session.browser(viewport)
    try:
        for game in games:
            started = time.monotonic()
            browser.open(session.base + f"?demo={game}&seed=3&log-events")
            browser.wait_for(r"^\[info\] demo: finished$", DEMO_TIMEOUT)
            browser.wait_for(r"^playpacks: exited with status 0$", 10)
            check_no_errors(browser, f"{game} demo ({viewport})")
            browser.screenshot(session.shots / f"{viewport}-{game}-end.png")
            print(f"  {viewport}: {game} demo played to its end screen "
                  f"in {time.monotonic() - started:.0f} s", flush=True)
    finally:
        browser.close()


# Where things are on the phone's upright screen, as fractions of the viewport.
PHONE_FIRST_PACK = (0.27, 0.27)     # Friends, first of two columns
PHONE_PAINT_GAME = (0.732, 0.427)
PHONE_FIRST_PICTURE = (0.5, 0.245)
PHONE_SETTINGS = (0.815, 0.083)
PHONE_SHEET = (0.5, 0.34)
PHONE_SHEET_AREA = (0.08, 0.16, 0.92, 0.52)
PHONE_MUSIC_TOGGLE = (0.337, 0.485)


def wait_for_home(browser):
    # The splash logs its event as it hands over to Home, which has slid in a moment later.
    browser.wait_for(r"analytics: splash_screen ", 60)
    time.sleep(2.5)


def test_touch(session):
    """Taps and a pinch through the browser's touch input, as a child's fingers."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events&lang=en")
        wait_for_home(browser)
        browser.screenshot(session.shots / "phone-home.png")
        browser.tap(*PHONE_FIRST_PACK, pause=1.5)
        browser.tap(*PHONE_PAINT_GAME)
        browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 30)
        time.sleep(1.5)
        browser.tap(*PHONE_FIRST_PICTURE, pause=2.5)
        before = session.shots / "phone-paint.png"
        browser.screenshot(before)
        width, height, _ = browser.viewport()
        cx, cy = PHONE_SHEET[0] * width, PHONE_SHEET[1] * height
        spread = [(cx - 30, cy - 30), (cx + 30, cy + 30)]
        browser.touch("touchStart", spread)
        for step in range(1, 13):
            d = 30 + step * 10
            time.sleep(0.05)
            browser.touch("touchMove", [(cx - d, cy - d), (cx + d, cy + d)])
        browser.touch("touchEnd", [])
        time.sleep(1.0)
        after = session.shots / "phone-paint-zoomed.png"
        browser.screenshot(after)
        changed = changed_fraction(before, after, PHONE_SHEET_AREA)
        if changed < 0.2:
            raise Failure(f"the pinch did not zoom the sheet: {changed:.0%} of it changed")
        # The browser's back gesture leaves the game as the back key does.
        browser.driver.execute_script("history.back()")
        browser.wait_for(r"analytics: game_paint ", 30)
        check_no_errors(browser, "touch sequence")
        print(f"  taps reached the paint sheet; the pinch changed {changed:.0%} of it; "
              "back left the game", flush=True)
    finally:
        browser.close()


TAB, ENTER = ("Tab", "Tab", 9), ("Enter", "Enter", 13)


def focus_on(browser, pattern, key=TAB, presses=40):
    """Presses the key until the app logs the focus on a control matching `pattern`."""
    regex = re.compile(pattern)
    for _ in range(presses):
        browser.press(*key)
        if regex.search(browser.wait_for(r"focus: ", 10)):
            return
    raise Failure(f"the focus never came to {pattern!r} in {presses} presses")


def test_keys(session):
    """The differences game from Home to its end screen with nothing but Tab and Enter."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events&lang=en")
        wait_for_home(browser)
        focus_on(browser, r"Pack_amigos/")
        browser.press(*ENTER)
        # Each screen, once it takes input, puts the focus on its first control.
        browser.wait_for(r"focus: GameSelect/BackButton", 30)
        # The game choice's buttons all log as Attention/Button: the differences are the
        # fourth after the way back.
        for _ in range(4):
            focus_on(browser, r"Attention/Button")
        browser.press(*ENTER)
        browser.wait_for(r"focus: DifferencesOptions/BackButton", 30)
        focus_on(browser, r"Differences_3/")
        browser.press(*ENTER)
        time.sleep(0.5)
        focus_on(browser, r"Picture_1/")
        browser.press(*ENTER)
        browser.wait_for(r"focus: Differences/BackButton", 30)
        # Every spot of the first picture in turn, as a child would look, until the end
        # screen takes the focus: the third find ends the game, whatever the spots hold.
        chosen = 0
        for _ in range(80):
            browser.press(*TAB)
            line = browser.wait_for(r"focus: ", 15)
            if "DifferencesEnd/" in line:
                break
            if "PictureA part" in line:
                browser.press(*ENTER)
                chosen += 1
                time.sleep(0.4)
        else:
            raise Failure("the end screen never came")
        time.sleep(1.0)
        browser.collect()
        found = re.compile(r'analytics: game_errors current_pack="amigos" .*errors_found="3"')
        if not any(found.search(text) for _, text in browser.lines):
            raise Failure("the game ended without its three finds")
        browser.screenshot(session.shots / "phone-keys-end.png")
        check_no_errors(browser, "keys sequence")
        print(f"  Tab and Enter played the differences to their end ({chosen} spots chosen)",
              flush=True)
    finally:
        browser.close()


def test_saves(session):
    """A setting and a painting written in one visit are there after a reload."""
    browser = session.browser("phone")
    try:
        paint = session.base + "?demo=paint&pack=natal&picture=1&log-events"
        browser.open(paint)
        browser.wait_for(r'starting_with_save="false" saved_at_least_once="true"', DEMO_TIMEOUT)
        browser.wait_for(r"^playpacks: exited with status 0$", 10)
        browser.open(session.base + "?log-events")
        wait_for_home(browser)
        browser.tap(*PHONE_SETTINGS, pause=1.5)
        browser.screenshot(session.shots / "phone-settings.png")
        saves = browser.read_saves()
        music_before = saves.get("musicVolume")
        browser.tap(*PHONE_MUSIC_TOGGLE, pause=1.0)
        time.sleep(1.0)  # the frame's commit, then IndexedDB
        browser.reload()
        wait_for_home(browser)
        saves = browser.read_saves()
        if saves.get("musicVolume") in (None, music_before):
            raise Failure(f"the music setting did not survive the reload: {saves}")
        browser.open(paint)
        browser.wait_for(r'current_asset="natal 1" starting_with_save="true"', DEMO_TIMEOUT)
        check_no_errors(browser, "saves")
        print("  the music setting and the painting were there after reloading", flush=True)
    finally:
        browser.close()


def test_hidden_page(session):
    """A painting never saved with the tick is kept when the page is hidden, and is there after
    a reload; the first save asks the browser to keep the saves for good."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?demo=paint_pause_loop&pack=natal&picture=1&log-events")
        # The round is painted and checked; its pause, which would keep it too, has not begun.
        browser.wait_for(r"demo: check the round$", DEMO_TIMEOUT)
        browser.driver.execute_script("""
            Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
            document.dispatchEvent(new Event('visibilitychange'));""")
        browser.wait_for(r"GamePaint: the painting is kept before the app may be stopped", 10)
        storage = browser.wait_for(r"Storage: ", 10)
        time.sleep(1.5)  # IndexedDB is written out asynchronously
        browser.open(session.base + "?log-events")
        wait_for_home(browser)
        saves = browser.read_saves()
        for key in ("natal_game_paint_1", "natal_game_paint_1_paint_stamps", "natal_game_paint_1_thumb"):
            if not saves.get(key):
                raise Failure(f"{key} was not there after the reload: {sorted(saves)}")
        # The grown-ups' corner says what the browser answered.
        browser.open(session.base + "?demo=grownups&log-events")
        browser.wait_for(r"^playpacks: exited with status 0$", DEMO_TIMEOUT)
        browser.screenshot(session.shots / "phone-grownups-storage.png")
        check_no_errors(browser, "hidden page")
        print("  the painting kept as the page was hidden was there after reloading; "
              + storage.split("] ", 1)[-1], flush=True)
    finally:
        browser.close()


def test_second_tab(session):
    """A second tab of the app shows the saves read-only and says so; the first keeps them."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events")
        wait_for_home(browser)
        first = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        browser.open(session.base + "?log-events")
        browser.wait_for(r"is in use: another tab of the app has the saves open; opened read-only")
        wait_for_home(browser)
        notice = browser.driver.execute_script(
            "const n = document.getElementById('read-only-notice'); return n && n.textContent")
        if not notice or "another tab" not in notice:
            raise Failure(f"the second tab shows no read-only notice: {notice!r}")
        browser.screenshot(session.shots / "phone-second-tab.png")
        browser.driver.close()
        browser.driver.switch_to.window(first)
        if browser.driver.execute_script("return !!document.getElementById('read-only-notice')"):
            raise Failure("the first tab shows the read-only notice")
        print("  the second tab said it is read-only; the first kept the saves", flush=True)
    finally:
        browser.close()


def test_offline(session):
    """After one visit the service worker starts the app with the server gone."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events")
        wait_for_home(browser)
        # The paint game fetches its part of the pack.
        browser.tap(*PHONE_FIRST_PACK, pause=1.5)
        browser.tap(*PHONE_PAINT_GAME)
        browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 30)
        wait_until(browser, CONTROLLED, "the service worker never took control of the page")
        session.stop_server()
        try:
            browser.reload()
            wait_for_home(browser)
            time.sleep(1.0)
            browser.screenshot(session.shots / "phone-home-offline.png")
            browser.tap(*PHONE_FIRST_PACK, pause=1.5)
            browser.tap(*PHONE_PAINT_GAME)
            browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 30)
            check_no_errors(browser, "offline reload")
        finally:
            session.start_server(int(session.base.rsplit(":", 1)[1].strip("/")))
        print("  offline: Home came up and the opened pack played", flush=True)
    finally:
        browser.close()


def wait_until(browser, script, what, timeout=60):
    """Polls an async script (its last argument is the callback) until it answers true."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if browser.driver.execute_async_script(script):
            return
        time.sleep(0.25)
    raise Failure(f"{what} within {timeout} s")


CONTROLLED = "arguments[0](!!navigator.serviceWorker.controller)"
# True once the cache of `version` is complete (its index is written last) and its worker
# waits to take over.
VERSION_KEPT = """
    const done = arguments[arguments.length - 1];
    Promise.all([caches.open('playpacks-' + arguments[0]).then(c => c.match('content-index.json')),
                 navigator.serviceWorker.getRegistration()])
      .then(([hit, registration]) => done(!!hit && !!registration.waiting), () => done(false));"""
CACHES = """
    const done = arguments[arguments.length - 1];
    caches.keys().then(done);"""


def open_pack_game(browser):
    """From Home: the first pack, then its paint game; true once the game's options opened."""
    browser.tap(*PHONE_FIRST_PACK, pause=1.5)
    browser.tap(*PHONE_PAINT_GAME)


def republish(site, work, name="site-2"):
    """A second build of `site`: the program and one of the first pack's pictures changed (the
    picture's bytes, not its pixels), indexed and versioned as the build does it."""
    second = work / name
    shutil.copytree(site, second)
    program = second / "playpacks.js"
    program.write_text(program.read_text() + f"\n// republished as {name}\n")
    picture = second / "content/packs/amigos/game_paint_1.png"
    cairo.ImageSurface.create_from_png(str(picture)).write_to_png(str(picture))
    first = json.loads((site / package.INDEX).read_text())["version"]
    worker = (site / package.WORKER).read_text().replace(first, "@VERSION@")
    return package.finish(second, worker), first, second


def break_program(site):
    """The program changed after the site was indexed, as a half-copied upload leaves it: it no
    longer matches its hash."""
    program = site / "playpacks.js"
    program.write_text(program.read_text() + "\n// changed after indexing\n")
    for ending in (".br", ".gz"):
        program.with_name(program.name + ending).unlink(missing_ok=True)


# Checks for a new version now and answers how its install ended: "installed", "redundant"
# (it failed) or "none" (no new version).
UPDATE_OUTCOME = """
    const done = arguments[arguments.length - 1];
    navigator.serviceWorker.getRegistration().then(async registration => {
      await registration.update().catch(() => {});
      const worker = registration.installing;
      if (!worker) return done(registration.waiting ? 'installed' : 'none');
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'redundant') done(worker.state);
      });
    }, () => done('none'));"""


def test_update(session):
    """A version published after a visit that opened a pack: one that cannot be fetched whole
    leaves the first running; a whole one is brought in by one online visit, and offline it
    starts with that pack."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events&lang=en")
        wait_for_home(browser)
        open_pack_game(browser)
        browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 30)
        wait_until(browser, CONTROLLED, "the service worker never took control of the page")
        broken, first, broken_site = republish(session.site, session.work, "site-broken")
        break_program(broken_site)
        session.publish(broken_site)
        browser.driver.set_script_timeout(120)
        outcome = browser.driver.execute_async_script(UPDATE_OUTCOME)
        if outcome != "redundant":
            raise Failure(f"an update whose program does not match its index ended {outcome!r}")
        session.link.set_mode("cut")
        browser.reload()
        browser.wait_for(r"^playpacks: version " + first, 60)
        wait_for_home(browser)
        session.link.set_mode("open")
        second, first, site = republish(session.site, session.work)
        session.publish(site)
        browser.reload()
        wait_for_home(browser)
        wait_until(browser, VERSION_KEPT.replace("arguments[0]", repr(second)),
                   "the new version was never kept whole", 120)
        session.link.set_mode("cut")
        browser.reload()
        browser.wait_for(r"^playpacks: version " + second, 60)
        wait_for_home(browser)
        if not browser.driver.execute_script("return [...document.scripts].some("
                                             "s => s.textContent.includes('// republished as site-2'))"):
            raise Failure("the page of the new version ran the old program")
        kept = browser.driver.execute_async_script(CACHES)
        if kept != ["playpacks-" + second]:
            raise Failure(f"the caches after the update: {kept}")
        open_pack_game(browser)
        browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 30)
        check_no_errors(browser, "update")
        print(f"  {first} -> {broken} could not be fetched whole and {first} ran on; "
              f"{first} -> {second}: offline after one online visit, Home and the opened "
              "pack played", flush=True)
    finally:
        session.restore()
        browser.close()


UNREACHABLE = r"\[warning\] The pictures of amigos could not be fetched"
PHONE_UNREACHABLE_SIGN = (0.5, 0.5)


def test_unreachable_pack(session):
    """A pack that cannot come, with the network cut before and during its download: the child
    sees the sign, and a tap once the network is back opens the game."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events&lang=en")
        wait_for_home(browser)
        for when in ("before", "during"):
            if when == "before":
                session.link.set_mode("cut")
                open_pack_game(browser)
            else:
                # Slow enough that the pictures are still coming when the line drops.
                session.link.set_network(serve.NETWORKS["3g"])
                browser.tap(*PHONE_UNREACHABLE_SIGN, pause=0)
                sent = session.link.sent
                end = time.monotonic() + 30
                while session.link.sent < sent + 100_000 and time.monotonic() < end:
                    time.sleep(0.1)
                session.link.set_mode("cut")
            browser.wait_for(UNREACHABLE, 60)
            time.sleep(1.0)
            browser.screenshot(session.shots / f"phone-pack-unreachable-{when}.png")
            session.link.set_mode("open")
        session.link.set_network(serve.NETWORKS["fast"])
        browser.tap(*PHONE_UNREACHABLE_SIGN, pause=0)
        browser.wait_for(r'analytics: game_mode_selection current_pack="amigos"', 60)
        print("  the sign showed with the network cut before and during the download; "
              "a tap then opened the game", flush=True)
    finally:
        session.restore()
        browser.close()


HELD_HOME_SECONDS = 5


def test_held_network(session):
    """A network that connects but never answers: a kept app still reaches Home at once."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events")
        wait_for_home(browser)
        wait_until(browser, CONTROLLED, "the service worker never took control of the page")
        session.link.set_mode("hold")
        browser.driver.set_page_load_timeout(30)
        browser.reload()
        seconds = browser.seconds_until(r"analytics: splash_screen ", 30)
        if seconds > HELD_HOME_SECONDS:
            raise Failure(f"Home came {seconds:.1f} s after opening with every request held")
        check_no_errors(browser, "held network")
        print(f"  every request held: Home after {seconds:.1f} s", flush=True)
    finally:
        session.restore()
        browser.close()


# True when the app's file system holds each of the content files named.
IN_FILE_SYSTEM = """
    return arguments[0].map(name => {
      try { FS.stat('/content/' + name); return true; } catch (error) { return false; }
    });"""
FONTS_HERE = "arguments[0](Module.playpacks && Module.playpacks.folderState('fonts') === 2)"


def test_language_fonts(session):
    """A language's own font comes before Home only for the device's language; every other
    language's comes after Home and is kept, so a later start in another language finds its
    font with no network."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events&lang=ar")
        browser.wait_for(r"analytics: splash_screen ", 60)
        here = browser.driver.execute_script(IN_FILE_SYSTEM, ["fonts/arabic.ttf", "fonts/cjk_jp.otf"])
        if here != [True, False]:
            raise Failure(f"at Home in Arabic, the Arabic and Japanese fonts here: {here}")
        wait_until(browser, FONTS_HERE, "the other languages' fonts never came")
        wait_until(browser, CONTROLLED, "the service worker never took control of the page")
        session.link.set_mode("cut")
        browser.open(session.base + "?log-events&lang=ja")
        browser.wait_for(r"analytics: splash_screen ", 60)
        if browser.driver.execute_script(IN_FILE_SYSTEM, ["fonts/cjk_jp.otf"]) != [True]:
            raise Failure("offline in Japanese, the kept Japanese font was not there at Home")
        check_no_errors(browser, "language fonts")
        print("  Arabic's font came before Home, Japanese's after it; offline, Japanese started "
              "with its font", flush=True)
    finally:
        session.restore()
        browser.close()


def test_no_webgl(session):
    """Without WebGL the page says so in the device's language, with its picture."""
    browser = session.browser("phone", flags=("--disable-webgl", "--disable-3d-apis"))
    try:
        browser.open(session.base + "?lang=de")
        browser.wait_for(r"this browser cannot show the app .*words in de", 30)
        title = browser.driver.execute_script("return document.getElementById('title').textContent")
        german = read_word(session.site, "browser_unsupported", "de")
        if title != german:
            raise Failure(f"the message reads {title!r}, not {german!r}")
        browser.screenshot(session.shots / "phone-no-webgl.png", min_colours=50)
        print(f"  no WebGL: {title!r}", flush=True)
    finally:
        browser.close()


def read_word(site, key, language):
    with open(site / "content/strings.csv", newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    column = rows[0].index(language)
    return next(row[column] for row in rows if row[0] == key)


FIRST_VISIT_BUDGET_MB = 3.0


def test_first_visit(session):
    """The first visit on slow 4G: the bytes sent until Home and the time they took."""
    import measure
    result = measure.first_visit(session, "slow4g")
    print(f"  slow 4G first visit: {result}", flush=True)
    # A budget, not a pass mark: the figure is reported here and kept in docs/performance.md.
    if result.megabytes > FIRST_VISIT_BUDGET_MB:
        print(f"  over the {FIRST_VISIT_BUDGET_MB} MB budget: {result.megabytes:.2f} MB before "
              "Home", flush=True)


def changed_fraction(a, b, area):
    """The share of pixels that differ within `area` (left, top, right, bottom as fractions)."""
    first, second = pixels(a), pixels(b)
    if first.shape != second.shape:
        return 1.0
    height, width = first.shape
    left, top, right, bottom = area
    box = (slice(int(top * height), int(bottom * height)), slice(int(left * width), int(right * width)))
    return float(numpy.mean(first[box] != second[box]))


def run(args):
    site, shots = args.site.resolve(), args.shots.resolve()
    shots.mkdir(parents=True, exist_ok=True)
    failures = []
    with tempfile.TemporaryDirectory(prefix="playpacks-web-") as work:
        session = Session(site, shots, pathlib.Path(work))
        tests = []
        for viewport in args.viewports:
            tests.append((f"demos ({viewport})",
                          lambda v=viewport: test_demos(session, v, args.games)))
        tests += [("touch", lambda: test_touch(session)), ("keys", lambda: test_keys(session)),
                  ("saves", lambda: test_saves(session)),
                  ("hidden page", lambda: test_hidden_page(session)),
                  ("second tab", lambda: test_second_tab(session)),
                  ("offline", lambda: test_offline(session)),
                  ("unreachable pack", lambda: test_unreachable_pack(session)),
                  ("held network", lambda: test_held_network(session)),
                  ("no webgl", lambda: test_no_webgl(session)),
                  ("update", lambda: test_update(session)),
                  ("language fonts", lambda: test_language_fonts(session)),
                  ("first visit", lambda: test_first_visit(session))]
        for name, test in tests:
            if args.only and not any(o in name for o in args.only):
                continue
            print(f"web test: {name}", flush=True)
            try:
                test()
            except Exception as error:  # every test runs; each failure is reported
                failures.append(name)
                print(f"  FAILED: {error}", flush=True)
        session.stop_server()
    if failures:
        print("web tests failed: " + ", ".join(failures))
        return 1
    print(f"web tests passed; screenshots in {shots}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=pathlib.Path, required=True, help="the built out/web")
    parser.add_argument("--shots", type=pathlib.Path, required=True)
    parser.add_argument("--games", nargs="+", default=list(GAMES))
    parser.add_argument("--viewports", nargs="+", default=list(VIEWPORTS))
    parser.add_argument("--only", nargs="*", help="run the tests whose names contain these")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
