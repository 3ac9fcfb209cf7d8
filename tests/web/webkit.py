"""WebKitGTK's MiniBrowser under a private Xvfb, driven over W3C WebDriver by Debian's
WebKitWebDriver (webkit2gtk-driver) on 127.0.0.1.

W3C WebDriver reaches no input method: a word being composed is played by a script in the page
instead, which edits the focused text input as an input method does and sends the page the
events an engine sends for it, in the order Chromium sends them (compositionstart, then for
each step compositionupdate and an input event that says it is composing, and compositionend
once the word is finished), to the handlers a real input method reaches."""

import base64
import glob
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import webdriver_actions
from browser import (TIME_OUT, Browser, BrowserError, die_with_parent, start_virtual_display,
                     stop_process_group, tree_seconds)

DRIVER = os.environ.get("VEZ_WEBKIT_DRIVER", "/usr/bin/WebKitWebDriver")
MINIBROWSER = os.environ.get("VEZ_MINIBROWSER") or next(
    iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"), reverse=True)), "")

# Runs an expression in the page and hands back [true, its JSON text] or [false, the error].
ASYNC_SCRIPT = """const done = arguments[arguments.length - 1];
Promise.resolve().then(() => %s).then((text) => done([true, text]),
                                      (error) => done([false, String(error && error.stack || error)]));"""


# The composing input method, made once in the page: `step(text, end)` shows text as the word
# being composed in place of the word so far (beginning one over the selection, or at the
# caret, if none is open), and with `end` ends the word so; `key(key, code)` is the press of a
# key that it takes.
INPUT_METHOD = """(() => {
  if (window.__vezInputMethod) return window.__vezInputMethod;
  let word = null;  // the word being composed: its start and its length in the focused field
  const send = (field, event) => field.dispatchEvent(event);
  const step = (text, end) => {
    const field = document.activeElement;
    if (word === null) {
      const start = field.selectionStart;
      word = { start, length: field.selectionEnd - start };
      send(field, new CompositionEvent('compositionstart', { bubbles: true, data: '' }));
    }
    send(field, new CompositionEvent('compositionupdate', { bubbles: true, data: text }));
    const value = field.value;
    field.value = value.slice(0, word.start) + text + value.slice(word.start + word.length);
    word.length = text.length;
    field.setSelectionRange(word.start + text.length, word.start + text.length);
    send(field, new InputEvent('input', { bubbles: true, data: text, isComposing: true,
                                          inputType: 'insertCompositionText' }));
    if (end) {
      word = null;
      send(field, new CompositionEvent('compositionend', { bubbles: true, data: text }));
    }
  };
  const key = (key, code) => {
    for (const type of ['keydown', 'keyup']) {
      const event = new KeyboardEvent(type, { bubbles: true, cancelable: true, key, code,
                                              isComposing: word !== null });
      Object.defineProperty(event, 'keyCode', { value: 229 });
      send(document.activeElement, event);
    }
  };
  window.__vezInputMethod = { step, key };
  return window.__vezInputMethod;
})()"""


# The viewport's size, two frames after a change of the window, once the page has seen it.
VIEWPORT = """new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(
    () => resolve([innerWidth, innerHeight]))))"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebKit(Browser):
    """One MiniBrowser window on its own X display."""

    name = "webkit"
    limits = {**webdriver_actions.LIMITS,
              "tap with a finger": "WebKitGTK's WebDriver sends a finger's tap as the mouse's",
              "find nodes by their accessible role":
                  "W3C WebDriver finds elements by CSS selector or XPath alone",
              "change the device pixel ratio": "W3C WebDriver sets a window's size alone"}

    def __init__(self):
        for program in (DRIVER, MINIBROWSER, "/usr/bin/Xvfb"):
            if not os.access(program, os.X_OK):
                raise BrowserError(f"no {program or 'MiniBrowser'}: scripts/install-deps.sh "
                                   "installs webkit2gtk-driver and xvfb")
        self._home = tempfile.mkdtemp(prefix="vez-webkit-")
        self._display = None
        self._driver = None
        self._session = None
        try:
            self._start_display()
            self._start_driver()
            self._start_session()
        except BaseException:
            self.close()
            raise

    def _start_display(self):
        self._display, self._display_name = start_virtual_display()

    def _start_driver(self):
        environment = dict(os.environ, DISPLAY=self._display_name, HOME=self._home,
                           XDG_CONFIG_HOME=os.path.join(self._home, "config"),
                           XDG_CACHE_HOME=os.path.join(self._home, "cache"),
                           XDG_DATA_HOME=os.path.join(self._home, "data"),
                           XDG_RUNTIME_DIR=self._home, TMPDIR=self._home, NO_AT_BRIDGE="1")
        environment.pop("WAYLAND_DISPLAY", None)
        # The driver takes a port of its choosing only: an ephemeral one is tried, again with
        # another should something else have taken it meanwhile.
        for _ in range(5):
            self._port = free_port()
            self._driver = subprocess.Popen(
                [DRIVER, f"--port={self._port}"], stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment,
                start_new_session=True, preexec_fn=die_with_parent)
            deadline = time.monotonic() + TIME_OUT
            while self._driver.poll() is None and time.monotonic() < deadline:
                try:
                    if self._request("GET", "/status", time_out=5)["ready"]:
                        return
                except (OSError, BrowserError):
                    pass
                time.sleep(0.05)  # polls the driver's start, which has nothing to wait on
            stop_process_group(self._driver)
        raise BrowserError("WebKitWebDriver did not start")

    def _start_session(self):
        options = {"binary": MINIBROWSER, "args": ["--automation"]}
        answer = self._request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": options}}})
        self._session = f"/session/{answer['sessionId']}"
        self._request("POST", f"{self._session}/timeouts",
                      {"script": int(TIME_OUT * 1000), "pageLoad": int(TIME_OUT * 1000)})
        self._version = answer["capabilities"].get("browserVersion", "")

    def _request(self, method, path, body=None, time_out=TIME_OUT):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(f"http://127.0.0.1:{self._port}{path}", data=data,
                                         method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=time_out) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            try:
                value = json.load(error)["value"]
                message = f"{value.get('error')}: {value.get('message')}"
            except (ValueError, KeyError, AttributeError):
                message = str(error)
            raise BrowserError(f"{method} {path}: {message}") from None

    def close(self):
        if self._session is not None:
            try:
                self._request("DELETE", self._session, time_out=30)
            except (OSError, BrowserError):
                pass
            self._session = None
        stop_process_group(self._driver)
        self._driver = None
        stop_process_group(self._display)
        self._display = None
        shutil.rmtree(self._home, ignore_errors=True)

    def evaluate_json(self, expression):
        ok, value = self._request("POST", f"{self._session}/execute/async",
                                  {"script": ASYNC_SCRIPT % expression, "args": []})
        if not ok:
            raise BrowserError(f"{expression[:80]}...: {value}")
        return value

    def navigate(self, url):
        self._request("POST", f"{self._session}/url", {"url": url})

    def resize(self, width, height):
        # The window's size includes MiniBrowser's own bars: the viewport comes out smaller by
        # their size, which is then added. The window cannot be narrower than its tool bar.
        wanted = [width, height]
        self._request("POST", f"{self._session}/window/rect", {"width": width, "height": height})
        inner = None
        for _ in range(4):
            inner = self.evaluate(VIEWPORT)
            if inner == wanted:
                return
            rect = self._request("GET", f"{self._session}/window/rect")
            self._request("POST", f"{self._session}/window/rect",
                          {"width": rect["width"] + width - inner[0],
                           "height": rect["height"] + height - inner[1]})
        self.unsupported(f"have a viewport of {width} x {height}",
                         f"MiniBrowser's window gives {inner[0]} x {inner[1]} at the closest")

    def screenshot(self):
        # What was drawn last is on the screen once a frame has followed it.
        self.evaluate(VIEWPORT)
        return base64.b64decode(self._request("GET", f"{self._session}/screenshot"))

    def version(self):
        return self._version

    def _perform(self, actions):
        self._request("POST", f"{self._session}/actions", {"actions": actions})
        self._request("DELETE", f"{self._session}/actions")

    def press(self, key):
        self._perform(webdriver_actions.key_actions(key))

    def tap(self, x, y):
        self._perform(webdriver_actions.tap_actions(x, y))

    def process_seconds(self):
        """CPU seconds used so far by WebKit's processes, summed by program (WebKitWebDriver,
        MiniBrowser, WebKitWebProcess, WebKitNetworkProcess ...), and by the X server it draws
        on."""
        used = tree_seconds([self._driver.pid], lambda arguments, command: command)
        used.update(tree_seconds([self._display.pid], lambda arguments, command: "Xvfb"))
        return used

    def touch(self, x, y):
        self.needs("tap with a finger")

    # A word being composed, played by a script in the page.

    def compose(self, text):
        self.evaluate(f"{INPUT_METHOD}.step({json.dumps(text)}, false)")

    def commit(self, text):
        self.evaluate(f"{INPUT_METHOD}.step({json.dumps(text)}, true)")

    def cancel_composition(self):
        self.evaluate(f"{INPUT_METHOD}.step('', true)")

    def press_for_input_method(self, key):
        self.evaluate(f"{INPUT_METHOD}.key({json.dumps(key.key)}, {json.dumps(key.code)})")
