"""Headless Chromium driven over the DevTools protocol, and a static site served on 127.0.0.1.

Debian's /usr/bin/chromium runs with a fresh profile that is removed afterwards; the site is
served by a server of the standard library on an ephemeral port. Every wait is for a condition
in the page and ends with an error after a generous time-out, so a busy machine only makes a
test slower.
"""

import base64
import ctypes
import functools
import http.server
import json
import os
import queue
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.request

import websocket

CHROMIUM = os.environ.get("VEZ_CHROMIUM", "/usr/bin/chromium")
# Only a fault, never a slow machine, should reach this.
TIME_OUT = 120.0

# Instruments every new document before its own scripts run: counts the oscillators started
# (one per bell), records each key event and the time of each change of data-vez, and offers
# promises that settle when the page reaches a state.
PROBE = r"""
(() => {
  const probe = { bells: [], states: [], keys: [] };
  window.__vezProbe = probe;
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    probe.bells.push({ type: this.type, frequency: this.frequency.value });
    return start.apply(this, args);
  };
  addEventListener('keydown', (event) => { probe.keys.push(event); }, true);
  const watchers = [];
  const settle = () => {
    for (let i = watchers.length - 1; i >= 0; --i)
      if (watchers[i].test()) watchers.splice(i, 1)[0].resolve(probe.states.length);
  };
  // Each record's new value is the next record's old value, or the current one for the last.
  new MutationObserver((records) => {
    const now = performance.now();
    records.forEach((record, i) => {
      const value = i + 1 < records.length ? records[i + 1].oldValue
                                           : record.target.getAttribute('data-vez');
      const state = { value, time: now, frame: null };
      probe.states.push(state);
      // The time of the next frame, the first that can show what was drawn before the wait.
      if (value === 'waiting') requestAnimationFrame(() => { state.frame = performance.now(); });
    });
    settle();
  }).observe(document, { subtree: true, attributes: true, attributeOldValue: true,
                         attributeFilter: ['data-vez'] });
  // Settles once the page has entered one of the states more than `seen` changes in.
  probe.reach = (wanted, seen) => new Promise((resolve) => {
    const test = () => probe.states.slice(seen).some((s) => wanted.includes(s.value));
    if (test()) resolve(probe.states.length); else watchers.push({ test, resolve });
  });
  // Settles two frames after the window has the given size, once layout has followed it.
  probe.resized = (width, height) => new Promise((resolve) => {
    const check = () => {
      if (innerWidth === width && innerHeight === height) probe.frames(2).then(resolve);
      else requestAnimationFrame(check);
    };
    check();
  });
  // Settles once full screen is on or off, as wanted.
  probe.fullScreen = (on) => new Promise((resolve) => {
    const check = () => {
      if (!!document.fullscreenElement === on) resolve(on);
      else document.addEventListener('fullscreenchange', check, { once: true });
    };
    check();
  });
  probe.frames = (count) => new Promise((resolve) => {
    const step = (time) => { if (--count <= 0) resolve(time); else requestAnimationFrame(step); };
    requestAnimationFrame(step);
  });
})();
"""

# Reads a canvas back as base64 of its RGB bytes, row by row.
READ_CANVAS = r"""
((id) => {
  const canvas = document.getElementById(id);
  if (!canvas) return { error: 'no canvas #' + id };
  const context = canvas.getContext('2d');
  if (!context) return { error: 'canvas #' + id + ' has no 2d context' };
  const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const rgb = new Uint8Array(canvas.width * canvas.height * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i]; rgb[j + 1] = rgba[i + 1]; rgb[j + 2] = rgba[i + 2];
  }
  let text = '';
  for (let i = 0; i < rgb.length; i += 0x8000)
    text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
  return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
})
"""


class BrowserError(Exception):
    pass


def _die_with_parent():
    """Chromium is killed when the test dies, even by SIGKILL, as on a time-out; its helper
    processes follow it."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html",
        ".png": "image/png",
        ".svg": "image/svg+xml",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class SiteServer:
    """Serves a folder on 127.0.0.1 at an ephemeral port until closed."""

    def __init__(self, folder):
        if not os.path.isdir(folder):
            raise BrowserError(f"no site folder at {folder}")
        handler = functools.partial(_QuietHandler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Browser:
    """One headless Chromium with one page, driven over the DevTools protocol."""

    def __init__(self, width=1024, height=768):
        if not os.access(CHROMIUM, os.X_OK):
            raise BrowserError(
                f"no Chromium at {CHROMIUM}: scripts/install-deps.sh installs Debian's chromium")
        self._profile = tempfile.mkdtemp(prefix="vez-chromium-")
        self._process = None
        self._socket = None
        self._next_id = 0
        self._events = []
        self._stderr_lines = []
        try:
            self._start()
            self._connect()
            self.call("Page.enable")
            self.call("Runtime.enable")
            self.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
            self.resize(width, height)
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
        # Chromium's own temporary folders go inside the profile, which close() removes.
        temporary = os.path.join(self._profile, "tmp")
        os.mkdir(temporary)
        self._process = subprocess.Popen(
            command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=dict(os.environ, TMPDIR=temporary), start_new_session=True,
            preexec_fn=_die_with_parent)
        found = queue.Queue()

        def read_errors():
            for raw in self._process.stderr:
                line = raw.decode(errors="replace").rstrip()
                self._stderr_lines.append(line)
                if line.startswith("DevTools listening on "):
                    found.put(line.split(" ", 3)[3])
            found.put(None)

        threading.Thread(target=read_errors, daemon=True).start()
        try:
            browser_url = found.get(timeout=TIME_OUT)
        except queue.Empty:
            browser_url = None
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

    def errors(self):
        return "\n".join(self._stderr_lines[-40:])

    def close(self):
        if self._socket is not None:
            try:
                self._socket.close()
            except OSError:
                pass
            self._socket = None
        if self._process is not None:
            if self._process.poll() is None:
                try:
                    os.killpg(self._process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    self._process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    os.killpg(self._process.pid, signal.SIGKILL)
                    self._process.wait()
            self._process = None
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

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

    def evaluate(self, expression, time_out=TIME_OUT):
        """The value of a JavaScript expression; a promise is awaited."""
        result = self.call("Runtime.evaluate", time_out=time_out, expression=expression,
                           awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:80]}...: {text}")
        return result["result"].get("value")

    # The page.

    def navigate(self, url):
        """Loads the page; returns once its load event has fired."""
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

    def state(self):
        return self.evaluate("document.documentElement.dataset.vez")

    def state_changes(self):
        return self.evaluate("__vezProbe.states.length")

    def reach(self, states, seen):
        """Waits until the page enters one of `states` after the first `seen` state changes;
        returns the state it is in and the number of changes so far."""
        wanted = json.dumps(list(states))
        try:
            count = self.evaluate(f"__vezProbe.reach({wanted}, {seen})")
        except BrowserError as error:
            raise BrowserError(
                f"the page never reached {states} (it is {self.state()!r}): {error}") from None
        return self.state(), count

    def read_canvas(self, canvas_id="page"):
        """The canvas as (width, height, RGB bytes)."""
        answer = self.evaluate(f"{READ_CANVAS}({json.dumps(canvas_id)})")
        if "error" in answer:
            raise BrowserError(answer["error"])
        return answer["width"], answer["height"], base64.b64decode(answer["rgb"])

    def screenshot(self):
        """The viewport as PNG bytes."""
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def process_seconds(self):
        """CPU seconds used so far by Chromium and each of its helper processes, summed by
        process type ("browser", "renderer", "utility audio.mojom.AudioService", ...)."""
        tick = os.sysconf("SC_CLK_TCK")
        processes = {}
        for name in os.listdir("/proc"):
            if not name.isdigit():
                continue
            try:
                with open(f"/proc/{name}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
                with open(f"/proc/{name}/cmdline", "rb") as file:
                    # Chromium's helpers rewrite their command line as one string.
                    arguments = file.read().replace(b"\0", b" ").split()
            except OSError:
                continue
            kind = "browser"
            for argument in arguments:
                if argument.startswith(b"--type="):
                    kind = argument[7:].decode()
                if argument.startswith(b"--utility-sub-type="):
                    kind += " " + argument.split(b"=", 1)[1].decode()
            seconds = (int(fields[11]) + int(fields[12])) / tick
            processes[int(name)] = (int(fields[1]), kind, seconds)
        ours, used = {self._process.pid}, {}
        for _ in range(8):  # Chromium's helpers are a few generations deep
            ours |= {pid for pid, (parent, _, _) in processes.items() if parent in ours}
        for pid in ours & processes.keys():
            _, kind, seconds = processes[pid]
            used[kind] = used.get(kind, 0) + seconds
        return used

    def bells(self):
        return self.evaluate("__vezProbe.bells")

    def open(self, url):
        """Loads the page and waits until it first waits for a key."""
        self.navigate(url)
        return self.reach(["waiting"], 0)[0]

    def type_key(self, key, states=("waiting", "ended")):
        """Presses a key and waits until the page enters one of `states` after it; returns
        the state."""
        return self.after(lambda: self.press(key), states)

    def tap_at(self, x, y, states=("waiting", "ended")):
        """Clicks the page at (x, y), as a tap does, and waits as type_key does."""
        return self.after(lambda: self.tap(x, y), states)

    def after(self, action, states):
        seen = self.state_changes()
        action()
        return self.reach(states, seen)[0]

    def tap(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def press(self, key):
        """Presses and releases one key, as a keyboard does."""
        down = dict(key.down)
        self.call("Input.dispatchKeyEvent", **down)
        up = {k: v for k, v in down.items() if k not in ("text", "unmodifiedText")}
        up["type"] = "keyUp"
        self.call("Input.dispatchKeyEvent", **up)


class PageTestCase(unittest.TestCase):
    """A test of the page: the site named by VEZ_WEB_SITE served on 127.0.0.1 and a fresh
    headless Chromium, both closed after the test however it ends."""

    def setUp(self):
        self.server = SiteServer(os.environ.get("VEZ_WEB_SITE", ""))
        self.addCleanup(self.server.close)
        self.browser = Browser()
        self.addCleanup(self.browser.close)


class Key:
    """A key press as Input.dispatchKeyEvent takes it, and the key event that the native
    program's reference_pages tool takes for it (one byte, "extended:N" or "break")."""

    ALT = 1
    CTRL = 2
    SHIFT = 8

    def __init__(self, name, native, key, code, key_code, text=None, modifiers=0):
        self.name = name
        self.native = native
        self.down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                     "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            self.down["text"] = text
            self.down["unmodifiedText"] = text

    def __repr__(self):
        return self.name

    @staticmethod
    def typed(character):
        """The key that types one character of the keyboard's main block."""
        if character.isdigit():
            return Key(character, character, character, "Digit" + character, ord(character),
                       character)
        if character.isalpha():
            shift = Key.SHIFT if character.isupper() else 0
            return Key(character, character, character, "Key" + character.upper(),
                       ord(character.upper()), character, shift)
        named = {" ": ("Space", 32), ".": ("Period", 190), "-": ("Minus", 189)}
        code, key_code = named[character]
        return Key(character, character, character, code, key_code, character)

    @staticmethod
    def ctrl(letter):
        return Key("Ctrl+" + letter.upper(), chr(ord(letter) & 31), letter,
                   "Key" + letter.upper(), ord(letter.upper()), modifiers=Key.CTRL)

    @staticmethod
    def extended(name, code, key, key_code):
        return Key(name, f"extended:{code}", key, key, key_code)


Key.ENTER = Key("Enter", "\r", "Enter", "Enter", 13, "\r")
Key.BACKSPACE = Key("Backspace", "\b", "Backspace", "Backspace", 8)
Key.TAB = Key("Tab", "\t", "Tab", "Tab", 9)
Key.ESCAPE = Key("Esc", "\x1b", "Escape", "Escape", 27)
Key.UP = Key.extended("Up", 72, "ArrowUp", 38)
Key.LEFT = Key.extended("Left", 75, "ArrowLeft", 37)
Key.RIGHT = Key.extended("Right", 77, "ArrowRight", 39)
Key.HOME = Key.extended("Home", 71, "Home", 36)
Key.END = Key.extended("End", 79, "End", 35)
Key.PAGE_UP = Key.extended("PgUp", 73, "PageUp", 33)
Key.INSERT = Key.extended("Ins", 82, "Insert", 45)
Key.DELETE = Key.extended("Del", 83, "Delete", 46)
Key.F1 = Key.extended("F1", 59, "F1", 112)
Key.ALT_ENTER = Key("Alt+Enter", None, "Enter", "Enter", 13, "\r", modifiers=Key.ALT)
Key.CTRL_PAUSE = Key("Ctrl+Pause", "break", "Pause", "Pause", 19, modifiers=Key.CTRL)


def keys_for(text):
    """The keys that type `text`: characters, \r for Enter, \b for Backspace, and control
    characters for Ctrl with a letter."""
    special = {"\r": Key.ENTER, "\b": Key.BACKSPACE}
    return [special.get(c) or (Key.ctrl(chr(ord(c) | 96)) if 1 <= ord(c) <= 26
                               else Key.typed(c))
            for c in text]
