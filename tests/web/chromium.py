"""Debian's headless Chromium driven over the DevTools protocol.

call() and wait_event() reach the protocol itself, for what only Chromium can tell (its
accessibility tree, network conditions, installability).
"""

import base64
import json
import os
import time
import urllib.request

import websocket

from browser import (TIME_OUT, BrowserError, SocketBrowser, start_announcing,
                     tree_seconds)

CHROMIUM = os.environ.get("VEZ_CHROMIUM", "/usr/bin/chromium")


def key_event(key):
    """The keyDown of a Key as Input.dispatchKeyEvent takes it."""
    down = {"type": "keyDown" if key.text else "rawKeyDown", "key": key.key, "code": key.code,
            "windowsVirtualKeyCode": key.key_code, "modifiers": key.modifiers}
    if key.text:
        down["text"] = key.text
        down["unmodifiedText"] = key.text
    return down


def chromium_process_kind(arguments, command):
    """The type a Chromium process names on its command line, "browser" for the first."""
    kind = "browser"
    for argument in arguments:
        if argument.startswith("--type="):
            kind = argument[7:]
        if argument.startswith("--utility-sub-type="):
            kind += " " + argument.split("=", 1)[1]
    return kind


class Chromium(SocketBrowser):
    """One headless Chromium with one page."""

    name = "chromium"
    limits = {"change the device pixel ratio":
              "the DevTools protocol's emulated ratio changes no media query's match as a "
              "screen of another density does"}

    def __init__(self):
        if not os.access(CHROMIUM, os.X_OK):
            raise BrowserError(
                f"no Chromium at {CHROMIUM}: scripts/install-deps.sh installs Debian's chromium")
        super().__init__("vez-chromium-")
        self._events = []
        self._touch = False
        try:
            self._start()
            self._connect()
            self.call("Page.enable")
            self.call("Runtime.enable")
        except BaseException:
            self.close()
            raise

    def _start(self):
        command = [
            CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-port=0", f"--user-data-dir={self._profile}",
        ]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        command.append("about:blank")
        self._process, browser_url = start_announcing(
            command, self.environment(),
            lambda line: line.split(" ", 3)[3] if line.startswith("DevTools listening on ")
            else None,
            self._stderr_lines)
        if browser_url is None:
            raise BrowserError("Chromium gave no DevTools address:\n" + self.errors())
        self._port = int(browser_url.split(":")[2].split("/")[0])

    def _connect(self):
        base = f"http://127.0.0.1:{self._port}/json"
        with urllib.request.urlopen(f"{base}/list", timeout=TIME_OUT) as answer:
            pages = [t for t in json.load(answer) if t.get("type") == "page"]
        if not pages:  # the first page may not have been made yet: make one
            request = urllib.request.Request(f"{base}/new?about:blank", method="PUT")
            with urllib.request.urlopen(request, timeout=TIME_OUT) as answer:
                pages = [json.load(answer)]
        self._socket = websocket.create_connection(
            pages[0]["webSocketDebuggerUrl"], timeout=TIME_OUT, suppress_origin=True)

    # The protocol.

    def _receive(self, deadline):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise BrowserError("timed out waiting for the browser")
        self._socket.settimeout(remaining)
        try:
            return json.loads(self._socket.recv())
        except websocket.WebSocketTimeoutException:
            raise BrowserError("timed out waiting for the browser") from None

    def call(self, method, time_out=TIME_OUT, **params):
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        deadline = time.monotonic() + time_out
        while True:
            message = self._receive(deadline)
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self._events.append(message)

    def wait_event(self, method, test=lambda params: True, time_out=TIME_OUT):
        """Returns the parameters of the first event `method` that passes `test`; the events
        before it are dropped."""
        deadline = time.monotonic() + time_out
        while True:
            for i, event in enumerate(self._events):
                if event["method"] == method and test(event["params"]):
                    del self._events[:i + 1]
                    return event["params"]
            message = self._receive(deadline)
            if "method" in message:
                self._events.append(message)

    # The page.

    def evaluate_json(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:80]}...: {text}")
        return result["result"].get("value")

    def navigate(self, url):
        self._events.clear()
        answer = self.call("Page.navigate", url=url)
        if "errorText" in answer:
            raise BrowserError(f"cannot load {url}: {answer['errorText']}")
        # The load event of the new document, not a late one of the document before it.
        self.wait_event("Page.frameNavigated", lambda params: params["frame"]["url"] == url
                        and "parentId" not in params["frame"])
        self.wait_event("Page.loadEventFired")

    def resize(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def version(self):
        return self.call("Browser.getVersion")["product"].split("/")[-1]

    def tap(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def touch(self, x, y):
        if not self._touch:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            self._touch = True
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def press(self, key):
        down = key_event(key)
        self.call("Input.dispatchKeyEvent", **down)
        up = {k: v for k, v in down.items() if k not in ("text", "unmodifiedText")}
        up["type"] = "keyUp"
        self.call("Input.dispatchKeyEvent", **up)

    # A touch keyboard's typing, as the page's text input receives it.

    def insert_text(self, text):
        """Types text as a touch keyboard commits it."""
        self.call("Input.insertText", text=text)

    def compose(self, text):
        """Shows text as a word still being composed."""
        self.call("Input.imeSetComposition", text=text, selectionStart=len(text),
                  selectionEnd=len(text))

    def commit(self, text):
        """Ends the word being composed as `text`: the text inserted in its place, as a touch
        keyboard types it."""
        self.insert_text(text)

    def cancel_composition(self):
        """Ends the word being composed with nothing typed: an empty composition ends it."""
        self.call("Input.imeSetComposition", text="", selectionStart=0, selectionEnd=0)

    def touch_backspace(self):
        """A touch keyboard's Backspace: an editing command on a key the page cannot name
        (key code 229)."""
        self.call("Input.dispatchKeyEvent", type="rawKeyDown", key="Unidentified", code="",
                  windowsVirtualKeyCode=229, commands=["deleteBackward"])

    def press_for_input_method(self, key):
        """The press of a key that an input method takes, as some browsers send it: the key's
        own name and place with key code 229, typing nothing itself."""
        down = {"type": "rawKeyDown", "key": key.key, "code": key.code,
                "windowsVirtualKeyCode": 229}
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", **(down | {"type": "keyUp"}))

    def process_seconds(self):
        """CPU seconds used so far by Chromium and each of its helper processes, summed by
        process type ("browser", "renderer", "utility audio.mojom.AudioService", ...)."""
        return tree_seconds([self._process.pid], chromium_process_kind)

