#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 with the types browsers insist on (wasm, manifest),
the build's Brotli or gzip copy of a file where the browser takes it, and, for measuring and
testing, a network that is slow, holds every request or cuts every connection.

    tools/web/serve.py out/web [--port N] [--network slow4g|3g]
"""
import argparse
import dataclasses
import http.server
import os
import socket
import sys
import threading
import time
import urllib.parse


@dataclasses.dataclass(frozen=True)
class Network:
    """A connection's speed: bytes a second shared by every request, and a wait before each
    response begins. None is as fast as the machine."""
    name: str
    bytes_per_second: float | None = None
    latency_s: float = 0.0


NETWORKS = {
    "fast": Network("fast"),
    "slow4g": Network("slow4g", 400_000, 0.150),
    "3g": Network("3g", 50_000, 0.300),
}

# What a client asks for, best first, and the file ending the build gives each copy.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
CHUNK = 16 * 1024


class Link:
    """The server's one shared line: chunks leave in turn at the network's rate, so parallel
    requests share the bandwidth as they do on a phone's connection. It can also hold every
    request unanswered or cut every connection, as a dead or dropping network does."""

    def __init__(self, network=NETWORKS["fast"]):
        self._lock = threading.Condition()
        self._network = network
        self._next_free = 0.0
        self._mode = "open"
        self.sent = 0  # bytes of response bodies sent so far
        self.requests = 0

    @property
    def network(self):
        return self._network

    def set_network(self, network):
        with self._lock:
            self._network = network

    def set_mode(self, mode):
        """"open", "hold" (requests wait unanswered) or "cut" (connections close at once)."""
        assert mode in ("open", "hold", "cut")
        with self._lock:
            self._mode = mode
            self._lock.notify_all()

    def reset_counts(self):
        with self._lock:
            self.sent, self.requests = 0, 0

    def admit(self):
        """Waits out a held network and the request's latency; False when the connection is to
        be cut."""
        with self._lock:
            self.requests += 1
            while self._mode == "hold":
                self._lock.wait(0.5)
            if self._mode == "cut":
                return False
            latency = self._network.latency_s
        time.sleep(latency)
        return self._mode == "open"

    def send(self, wfile, data):
        """Writes `data` at the line's pace; False once the network is cut or held meanwhile."""
        for start in range(0, len(data), CHUNK):
            chunk = data[start:start + CHUNK]
            with self._lock:
                if self._mode != "open":
                    return False
                rate = self._network.bytes_per_second
                now = time.monotonic()
                if rate:
                    self._next_free = max(self._next_free, now) + len(chunk) / rate
                    wait = self._next_free - now
                else:
                    wait = 0.0
                self.sent += len(chunk)
            if wait > 0:
                time.sleep(wait)
            wfile.write(chunk)
        return True


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".ogg": "audio/ogg",
        ".ttf": "font/ttf",
        ".csv": "text/csv; charset=utf-8",
    }

    def do_GET(self):
        link = self.server.link
        if not link.admit():
            self.cut()
            return
        path = self.translate_path(urllib.parse.urlsplit(self.path).path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?")[0] + "/")
                self.end_headers()
                return
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return
        encoding, body_path = self.pick_encoding(path)
        with open(body_path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if not link.send(self.wfile, body):
            self.cut()

    def pick_encoding(self, path):
        accepted = {part.split(";")[0].strip() for part in
                    self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, ending in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + ending):
                return encoding, path + ending
        return None, path

    def cut(self):
        """Drops the connection with no (further) answer, as a lost network does."""
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache must not hide a
        # new build behind an old one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, directory, port, link, verbose):
        self.directory = str(directory)
        self.link = link
        self.verbose = verbose
        super().__init__(("127.0.0.1", port), self.make_handler)

    def handle_error(self, request, client_address):
        # A browser that drops a connection (or a cut line) is no server fault.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)

    def make_handler(self, *args, **kwargs):
        # Read at each request, so a test can publish another build under the same address.
        return Handler(*args, directory=self.directory, **kwargs)


def make_server(directory, port=0, verbose=False, link=None):
    return Server(directory, port, link or Link(), verbose)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--network", choices=sorted(NETWORKS), default="fast")
    args = parser.parse_args()
    server = make_server(args.directory, args.port, verbose=True,
                         link=Link(NETWORKS[args.network]))
    print(f"Serving the browser build at http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
