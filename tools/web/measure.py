#!/usr/bin/env python3
"""The browser build's budgets, each beside the desktop build measured in the same session: the
time until the splash hands over to Home (its "splash_screen" line: the page's download, the
wasm's compilation, the content, the start and the splash's fixed delay; Home is built in the
frame that follows, whose length is printed too), the first download compressed, the wasm heap at Home and the main
thread's time per frame in every game's demo. Both run at a phone's upright size (412 x 915 CSS
pixels at a ratio of 2: 824 x 1830 pixels); the desktop build gets a window of that size on a
virtual X display (xvfb-run), so both run on the real clock.

The first visit is also measured on a slowed server (tools/web/serve.py: slow 4G shares 400 kB/s
between requests and waits 150 ms before each answer; 3G 50 kB/s and 300 ms), since Chromium's
own throttling does not reach the service worker's fetches: the bytes sent until Home, the
seconds until a progress figure shows, until Home takes input, and until a pack's pictures are
here once asked for at Home."""
import argparse
import dataclasses
import json
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser_test  # noqa: E402
import serve  # noqa: E402

HOME_LINE = r"analytics: splash_screen "
PROGRESS_LINE = r"^playpacks: progress shown"
# Home takes input once it has slid in after the splash's hand-over.
HOME_SLIDE_SECONDS = 0.6
# A game waits for its part of a pack (and the files for later, fetched once Home is up): one
# part of each kind, each from a pack not fetched yet.
PACK_PARTS = ("packs/amigos/paint", "packs/flores/puzzle", "packs/natal/memory",
              "packs/verao/errors")
LATER = "later"
FONTS = "fonts"
# A build that fetches whole packs: the first pack, the paint part's home.
BASELINE_PACK = "packs/amigos"
WIDTH, HEIGHT = 824, 1830


def first_download(site):
    """The first visit's files as they are, and as the server sends them (the build's Brotli
    copy where there is one)."""
    index = json.loads((site / "content-index.json").read_text())
    files = [site / name for name in index["shell"]] + [site / "content" / n for n in index["startup"]]
    raw = sum(p.stat().st_size for p in files)
    sent = sum((p.with_name(p.name + ".br") if p.with_name(p.name + ".br").exists() else p).stat().st_size
               for p in files)
    return raw, sent


@dataclasses.dataclass
class FirstVisit:
    network: str
    megabytes: float  # response bodies sent until Home, as they went over the line
    requests: int
    progress_s: float
    home_input_s: float
    later_s: float  # the files for later, asked for at Home
    fonts_s: float  # then the other languages' fonts
    parts: dict  # pack part: (seconds from asking until here, megabytes sent)

    def __str__(self):
        parts = ", ".join(f"{name} {s:.1f} s ({mb:.2f} MB)" for name, (s, mb) in self.parts.items())
        return (f"{self.megabytes:.2f} MB in {self.requests} requests until Home, progress "
                f"shown at {self.progress_s:.2f} s, Home takes input at {self.home_input_s:.1f} s; "
                f"the files for later here {self.later_s:.1f} s after, the other languages' "
                f"fonts {self.fonts_s:.1f} s after them; packs ready after asking: "
                f"{parts}")


PACK_READY = """
    const folder = arguments[0], done = arguments[arguments.length - 1];
    const start = performance.now();
    Module.playpacks.requestFolder(folder);
    (function poll() {
      const state = Module.playpacks.folderState(folder);
      if (state === 2 || state === 3) done([state, (performance.now() - start) / 1000]);
      else setTimeout(poll, 50);
    })();"""


def first_visit(session, network, parts=PACK_PARTS):
    """A first visit in a fresh profile over the slowed server; the line is fast again after.
    `parts` are the folders timed after Home, one after another."""
    link = session.link
    browser = session.browser("phone")
    try:
        browser.driver.set_script_timeout(300)
        link.set_network(serve.NETWORKS[network])
        link.reset_counts()
        browser.open(session.base + "?log-events&lang=en")
        progress = browser.seconds_until(PROGRESS_LINE, 60)
        home = browser.seconds_until(HOME_LINE, 600) + HOME_SLIDE_SECONDS
        sent, requests = link.sent, link.requests
        time.sleep(HOME_SLIDE_SECONDS)

        def ready(folder):
            before = link.sent
            state, seconds = browser.driver.execute_async_script(PACK_READY, folder)
            if state != 2:
                raise RuntimeError(f"{folder} could not be fetched on {network}")
            return seconds, (link.sent - before) / 1e6

        later, _ = ready(LATER)
        fonts, _ = ready(FONTS)
        times = {folder: ready(folder) for folder in parts}
        return FirstVisit(network, sent / 1e6, requests, progress, home, later, fonts, times)
    finally:
        link.set_network(serve.NETWORKS["fast"])
        browser.close()


def desktop_command(desktop, work, *args):
    screen = f"-screen 0 {WIDTH + 64}x{HEIGHT + 64}x24"
    return ["xvfb-run", "-a", "-s", screen, str(desktop), "--width", str(WIDTH), "--height",
            str(HEIGHT), "--data-dir", tempfile.mkdtemp(dir=work), *args]


def desktop_env():
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    return env


def desktop_home_seconds(desktop, work):
    """Seconds from the program's start to its Home line (xvfb-run's own start excluded)."""
    cmd = desktop_command(desktop, work, "--log-events")
    process = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               env=desktop_env())
    started = None
    try:
        for line in process.stdout:
            now = time.monotonic()
            if started is None and "Content folder:" in line:
                started = now  # the first line, written as the program starts
            if re.search(HOME_LINE, line):
                return now - started
        raise RuntimeError("the desktop build ended before Home")
    finally:
        process.kill()
        process.wait()


def desktop_frame_ms(desktop, work, game):
    cmd = desktop_command(desktop, work, "--demo", game, "--seed", "3", "--stats")
    out = subprocess.run(cmd, capture_output=True, text=True, env=desktop_env(), timeout=600)
    match = re.search(r"stats: frames=(\d+) .*cpu_ms_per_frame=([\d.]+)", out.stdout)
    if out.returncode != 0 or not match:
        raise RuntimeError(f"desktop {game} demo: status {out.returncode}\n{out.stdout}{out.stderr}")
    return int(match.group(1)), float(match.group(2))


def browser_home(session):
    """Seconds from opening the page to its Home line, and the wasm heap then, in a fresh
    profile (nothing cached)."""
    browser = session.browser("phone")
    try:
        browser.open(session.base + "?log-events")
        seconds = browser.seconds_until(HOME_LINE, 120)
        time.sleep(3)
        heap = browser.driver.execute_script("return HEAP8.length")
        # The longest frame of the start is the one that builds Home.
        build = browser.driver.execute_script("return Module.playpacks.frames.longest") / 1000
        return seconds, heap, build
    finally:
        browser.close()


def thread_seconds(browser):
    """The CPU time the page's main thread has used, from Chromium's own figures."""
    metrics = browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "ThreadTime")


def browser_frames(session, game):
    """Frames and the page's main-thread CPU per frame from the splash's hand-over to the demo's
    end (the page's download and compilation left out)."""
    browser = session.browser("phone")
    try:
        browser.driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
        browser.open(session.base + f"?demo={game}&seed=3&log-events")
        browser.wait_for(HOME_LINE, 120)
        count = "return Module.playpacks.frames.count"
        first_frame, first_cpu = browser.driver.execute_script(count), thread_seconds(browser)
        browser.wait_for(r"demo: finished", browser_test.DEMO_TIMEOUT)
        frames = browser.driver.execute_script(count) - first_frame
        return frames, (thread_seconds(browser) - first_cpu) * 1000 / frames
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=pathlib.Path, required=True, help="the built out/web")
    parser.add_argument("--desktop", type=pathlib.Path, required=True,
                        help="the desktop build's program (a Release build)")
    parser.add_argument("--runs", type=int, default=3, help="starts of each build for Home")
    parser.add_argument("--games", nargs="+", default=list(browser_test.GAMES))
    parser.add_argument("--networks", nargs="*", default=["slow4g", "3g"],
                        help="first visits on these slowed servers (none: skip)")
    parser.add_argument("--baseline", type=pathlib.Path,
                        help="another build's site: each first visit is made on it too, just "
                             "before, with its whole first pack timed after Home")
    parser.add_argument("--first-visits-only", action="store_true",
                        help="stop after the first visits")
    args = parser.parse_args()
    site, desktop = args.site.resolve(), args.desktop.resolve()
    raw, packed = first_download(site)
    print(f"first download: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB as sent (Brotli)", flush=True)
    with tempfile.TemporaryDirectory(prefix="playpacks-measure-") as work:
        work = pathlib.Path(work)
        session = browser_test.Session(site, work / "shots", work)
        try:
            for network in args.networks:
                if args.baseline:
                    session.publish(args.baseline.resolve())
                    before = first_visit(session, network, parts=(BASELINE_PACK,))
                    session.publish(site)
                    print(f"first visit, {network}, baseline: {before}", flush=True)
                print(f"first visit, {network}: {first_visit(session, network)}", flush=True)
            if args.first_visits_only:
                return 0
            web_home, heaps, builds, desk_home = [], [], [], []
            for _ in range(args.runs):
                seconds, heap, build = browser_home(session)
                web_home.append(seconds)
                heaps.append(heap)
                builds.append(build)
                desk_home.append(desktop_home_seconds(desktop, work))
            web, desk = statistics.median(web_home), statistics.median(desk_home)
            print("Splash hands over to Home: browser " + ", ".join(f"{s:.2f}" for s in web_home) +
                  " s; desktop " + ", ".join(f"{s:.2f}" for s in desk_home) +
                  f" s; medians {web:.2f} s and {desk:.2f} s: {web / desk:.2f}x", flush=True)
            print("browser frame building Home: " + ", ".join(f"{b:.2f}" for b in builds) + " s",
                  flush=True)
            print(f"wasm heap at Home: {max(heaps) / 2**20:.0f} MB", flush=True)
            for game in args.games:
                web_count, web_ms = browser_frames(session, game)
                desk_count, desk_ms = desktop_frame_ms(desktop, work, game)
                print(f"{game} demo, main-thread CPU per frame: browser {web_ms:.2f} ms "
                      f"({web_count} frames), desktop {desk_ms:.2f} ms ({desk_count} frames): "
                      f"{web_ms / desk_ms:.2f}x", flush=True)
        finally:
            session.stop_server()
    return 0


if __name__ == "__main__":
    sys.exit(main())
