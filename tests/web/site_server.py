"""A static site served on 127.0.0.1 at an ephemeral port, with the tests' scripts put in front
of every page's own.

A script given to add_script is written into every HTML page, at the start of its <head>, so it
runs before the page's scripts in every browser engine alike, whatever its automation can or
cannot inject, and comes with the page wherever the page comes from, a service worker's cache
included.

A site served cross-origin isolated (the COOP and COEP headers on every answer) gets a finer
clock: the engines give such a page performance.now and event time stamps in steps of 20 µs or
less, instead of whole milliseconds in Firefox and WebKit.

The WebAssembly files go out as application/wasm, or as another type where a test asks for a
host that does not know them.

It answers as the site's own server for users does (tools/web/serve_site.py), as a web host
would: the connection kept open for the next request.
"""

import functools
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "web"))

import serve_site  # noqa: E402


class SiteError(Exception):
    pass


class _Handler(serve_site.SiteHandler):
    def __init__(self, *args, scripts, isolated, wasm_type, **kwargs):
        self._scripts = scripts
        self._isolated = isolated
        self.extensions_map = {**self.extensions_map, ".wasm": wasm_type}
        super().__init__(*args, **kwargs)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        if path.endswith(".html") and self._scripts:
            file = self.translate_path(path)
            if os.path.isfile(file):
                with open(file, "rb") as page:
                    return self._send(self._with_scripts(page.read()), "text/html")
        return super().do_GET()

    def _with_scripts(self, page):
        tags = "".join(f"<script>{script}</script>" for script in self._scripts).encode()
        head = page.find(b"<head>")
        if head < 0:
            return tags + page
        return page[:head + 6] + tags + page[head + 6:]

    def _send(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        if self._isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


class SiteServer:
    """Serves a folder on 127.0.0.1 at an ephemeral port until closed; cross-origin isolated
    if asked, and its WebAssembly files as the type given."""

    def __init__(self, folder, isolated=False, wasm_type="application/wasm"):
        if not os.path.isdir(folder):
            raise SiteError(f"no site folder at {folder}")
        self._scripts = []
        handler = functools.partial(_Handler, directory=folder, scripts=self._scripts,
                                    isolated=isolated, wasm_type=wasm_type)
        self._server = serve_site.SiteServer(("127.0.0.1", 0), handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"

    def add_script(self, source):
        """Runs the script first in every page loaded from now on."""
        self._scripts.append(source)

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
