#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a static web host would, WebAssembly with its own type."""
import argparse
import functools
import http.server
import socket
import sys
import threading


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Answers as a web host does: over HTTP/1.1, the connection kept open for the next
    request, so that a page of several files pays for one connection rather than one a file;
    and each answer sent as soon as it is written, since on a kept connection Nagle's algorithm
    would hold an answer's body back until the browser acknowledged its head, which the
    browser delays."""

    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html",
        ".png": "image/png",
        ".svg": "image/svg+xml",
        ".webmanifest": "application/manifest+json",
    }

    def setup(self):
        super().setup()
        self.server.keep(self.connection)

    def finish(self):
        self.server.forget(self.connection)
        super().finish()

    def log_message(self, format, *args):  # the URL printed at the start is all one needs
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    """A server for SiteHandler that, once closed, answers no one, not even on the
    connections a browser keeps open."""

    daemon_threads = True

    def __init__(self, *args, **kwargs):
        self._connections = set()  # the connections open, each waiting for its next request
        self._lock = threading.Lock()
        self._closed = False
        super().__init__(*args, **kwargs)

    def keep(self, connection):
        with self._lock:
            if not self._closed:
                self._connections.add(connection)
                return
        end_connection(connection)  # taken just before the server closed

    def forget(self, connection):
        with self._lock:
            self._connections.discard(connection)

    def server_close(self):
        super().server_close()
        with self._lock:
            self._closed = True
            connections = list(self._connections)
        for connection in connections:
            end_connection(connection)

    def handle_error(self, request, client_address):
        # A browser that drops a kept connection, or goes away, is no fault of the site.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def end_connection(connection):
    try:
        connection.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free port")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.folder)
    try:
        server = SiteServer(("127.0.0.1", arguments.port), handler)
    except OSError as error:
        sys.exit(f"serve-web: cannot serve on 127.0.0.1:{arguments.port}: {error.strerror}; "
                 "give another port, for example: scripts/serve-web.sh 8001")
    with server:
        print(f"vez in a web browser: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:  # Ctrl+C is how one stops it
            pass


if __name__ == "__main__":
    main()
