#!/usr/bin/env python3
"""The browser build's budgets: the first download compressed, the time until Home shows, the
wasm heap at Home and the main thread's time per frame during the puzzle demo, in headless
Chromium at a phone's viewport."""
import argparse
import gzip
import json
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser_test  # noqa: E402

# What the page fetches before the app starts, beside the start-up content.
SHELL = ("index.html", "loader.js", "playpacks.js", "playpacks.wasm", "content-index.json",
         "manifest.webmanifest", "sw.js", "icons/icon-192.png")


def first_download(site):
    index = json.loads((site / "content-index.json").read_text())
    files = [site / name for name in SHELL] + [site / "content" / n for n in index["startup"]]
    raw = sum(p.stat().st_size for p in files)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    return raw, packed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=pathlib.Path, required=True, help="the built out/web")
    args = parser.parse_args()
    site = args.site.resolve()
    raw, packed = first_download(site)
    print(f"first download: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB gzip-compressed")
    with tempfile.TemporaryDirectory(prefix="playpacks-measure-") as work:
        session = browser_test.Session(site, pathlib.Path(work) / "shots", pathlib.Path(work))
        browser = session.browser("phone")
        try:
            browser.open(session.base + "?log-events")
            browser.wait_for(r"analytics: splash_screen ", 120)
            shown = browser.driver.execute_script("return performance.now()") / 1000
            time.sleep(3)
            heap = browser.driver.execute_script("return HEAP8.length")
            print(f"Home: the splash hands over {shown:.2f} s after the page was opened")
            print(f"wasm heap at Home: {heap / 2**20:.0f} MB")
            browser.open(session.base + "?demo=puzzle&seed=3")
            browser.wait_for(r"demo: finished", browser_test.DEMO_TIMEOUT)
            frames = browser.driver.execute_script("return Module.playpacks.frames")
            print(f"puzzle demo: {frames['count']} frames, main thread "
                  f"{frames['total'] / frames['count']:.2f} ms per frame on average, "
                  f"{frames['longest']:.1f} ms the longest")
        finally:
            browser.close()
            session.stop_server()
    return 0


if __name__ == "__main__":
    sys.exit(main())
