#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a static web host would, WebAssembly with its own type."""
import argparse
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):  # the URL printed at the start is all one needs
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free port")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler)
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
