"""Debian's Firefox (firefox-esr), headless, driven over WebDriver BiDi on the port its
--remote-debugging-port opens; no other driver is needed.

A touch keyboard's typing and a composed word come through Firefox's own input method for
automation (its text input processor), reached from the browser window's script, which BiDi
evaluates when Firefox is started with --remote-allow-system-access: the page's text input gets
the engine's own composition and input events, and its own editing."""

import base64
import json
import os
import time

import websocket

import webdriver_actions
from browser import (TIME_OUT, BrowserError, SocketBrowser, start_announcing,
                     tree_seconds)

FIREFOX = os.environ.get("VEZ_FIREFOX", "/usr/bin/firefox-esr")

# A quiet profile: no first-run pages, no updates or downloads of any kind, sound allowed to
# start on a key as a person's key allows it.
PREFERENCES = {
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "network.connectivity-service.enabled": False,
    "network.captive-portal-service.enabled": False,
    "extensions.update.enabled": False,
    "media.autoplay.default": 0,
    "full-screen-api.warning.timeout": 0,
    "full-screen-api.transition-duration.enter": "0 0",
    "full-screen-api.transition-duration.leave": "0 0",
}


# The input method, made once in the browser window and bound to it; its key presses carry the
# flags that the call names.
INPUT_METHOD = """(() => {
  if (!window.__vezInputMethod) {
    const method = Cc['@mozilla.org/text-input-processor;1']
      .createInstance(Ci.nsITextInputProcessor);
    if (!method.beginInputTransactionForTests(window)) throw new Error('no input transaction');
    gBrowser.selectedBrowser.focus();
    window.__vezInputMethod = method;
  }
  return window.__vezInputMethod;
})()"""


class Firefox(SocketBrowser):
    """One headless Firefox with one browsing context."""

    name = "firefox"
    limits = {"run Web Audio": "with no sound server, as under test, Firefox keeps every "
                               "audio context suspended"}
    # Headless: no window, and no display needed. A subclass may run it in a window instead.
    window_options = ("--headless",)

    def window_environment(self):
        return {}

    def __init__(self):
        if not os.access(FIREFOX, os.X_OK):
            raise BrowserError(
                f"no Firefox at {FIREFOX}: scripts/install-deps.sh installs Debian's firefox-esr")
        super().__init__("vez-firefox-")
        try:
            self._window = None
            self._start()
            self._call("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": True}})
            self._context = self._call("browsingContext.getTree")["contexts"][0]["context"]
            # Made before any page, as the focus it gives the page's window would reach a page.
            self._input_method("")
        except BaseException:
            self.close()
            raise

    def _start(self):
        with open(os.path.join(self._profile, "user.js"), "w") as file:
            for name, value in PREFERENCES.items():
                file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        command = [FIREFOX, *self.window_options, "--no-remote", "--remote-debugging-port=0",
                   "--remote-allow-system-access", "--profile", self._profile, "about:blank"]
        self._process, address = start_announcing(
            command, self.environment(MOZ_CRASHREPORTER_DISABLE="1", **self.window_environment()),
            lambda line: line.rsplit(" ", 1)[1] if line.startswith("WebDriver BiDi listening on ")
            else None,
            self._stderr_lines)
        if address is None:
            raise BrowserError("Firefox gave no WebDriver BiDi address:\n" + self.errors())
        self._socket = websocket.create_connection(address + "/session", timeout=TIME_OUT,
                                                   suppress_origin=True)

    def _call(self, method, time_out=TIME_OUT, **params):
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        deadline = time.monotonic() + time_out
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise BrowserError(f"{method}: timed out waiting for Firefox")
            self._socket.settimeout(remaining)
            try:
                message = json.loads(self._socket.recv())
            except websocket.WebSocketTimeoutException:
                raise BrowserError(f"{method}: timed out waiting for Firefox") from None
            if message.get("id") == self._next_id:
                if message.get("type") == "error":
                    raise BrowserError(f"{method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message.get("result", {})

    def evaluate_json(self, expression):
        answer = self._call("script.evaluate", expression=expression,
                           target={"context": self._context}, awaitPromise=True,
                           resultOwnership="none")
        if answer.get("type") == "exception":
            details = answer["exceptionDetails"]
            raise BrowserError(f"{expression[:80]}...: {details.get('text')}")
        result = answer["result"]
        return result.get("value") if result.get("type") == "string" else None

    def navigate(self, url):
        self._call("browsingContext.navigate", context=self._context, url=url, wait="complete")

    def resize(self, width, height):
        self.resize_at_density(width, height, 1)

    def resize_at_density(self, width, height, ratio):
        self._call("browsingContext.setViewport", context=self._context,
                   viewport={"width": width, "height": height}, devicePixelRatio=ratio)

    def screenshot(self):
        answer = self._call("browsingContext.captureScreenshot", context=self._context)
        return base64.b64decode(answer["data"])

    def version(self):
        return self.evaluate("navigator.userAgent").rsplit("/", 1)[-1]

    def process_seconds(self):
        """CPU seconds used so far by Firefox's processes, summed by kind ("main", and "tab",
        "socket", "rdd", "utility" ... for the ones it starts)."""
        return tree_seconds([self._process.pid], lambda arguments, command:
                            arguments[-1] if "-contentproc" in arguments else "main")

    def accessible_nodes(self, role, name=None, within=None):
        wanted = {"role": role} if name is None else {"role": role, "name": name}
        params = {"context": self._context, "locator": {"type": "accessibility", "value": wanted}}
        if within is not None:
            params["startNodes"] = [within]
        answer = self._call("browsingContext.locateNodes", **params)
        return [{"sharedId": node["sharedId"]} for node in answer["nodes"]]

    def on_nodes(self, function, nodes):
        answer = self._call(
            "script.callFunction", target={"context": self._context}, awaitPromise=True,
            functionDeclaration=f"(...nodes) => JSON.stringify(({function})(...nodes))",
            arguments=nodes, resultOwnership="none")
        if answer.get("type") == "exception":
            raise BrowserError(f"{function[:80]}...: {answer['exceptionDetails'].get('text')}")
        return json.loads(answer["result"]["value"])

    def _perform(self, actions):
        self._call("input.performActions", context=self._context, actions=actions)

    def press(self, key):
        self._perform(webdriver_actions.key_actions(key))

    def tap(self, x, y):
        self._perform(webdriver_actions.tap_actions(x, y))

    def touch(self, x, y):
        self._perform(webdriver_actions.tap_actions(x, y, "touch"))

    # A touch keyboard's typing, through Firefox's input method.

    def _input_method(self, statement):
        """Runs a statement with `method`, the input method, in the browser window."""
        if self._window is None:
            tree = self._call("browsingContext.getTree", **{"moz:scope": "chrome"})
            self._window = tree["contexts"][0]["context"]
        answer = self._call("script.evaluate", target={"context": self._window},
                            expression=f"((method) => {{ {statement}; }})({INPUT_METHOD})",
                            awaitPromise=True, resultOwnership="none")
        if answer.get("type") == "exception":
            raise BrowserError(f"the input method: {statement}: "
                               f"{answer['exceptionDetails'].get('text')}")

    def insert_text(self, text):
        """Types text as a touch keyboard commits it."""
        self._input_method(f"method.commitCompositionWith({json.dumps(text)})")

    def compose(self, text):
        """Shows text as a word still being composed, the caret at its end."""
        self._input_method(f"method.setPendingCompositionString({json.dumps(text)});"
                           f"method.appendClauseToPendingComposition({len(text)}, "
                           "method.ATTR_RAW_CLAUSE);"
                           f"method.setCaretInPendingComposition({len(text)});"
                           "method.flushPendingComposition()")

    def commit(self, text):
        self.insert_text(text)  # a touch keyboard's typing is a word committed at once

    def cancel_composition(self):
        self._input_method("method.cancelComposition()")

    def touch_backspace(self):
        """A touch keyboard's Backspace: key code 229, and the deletion left to the engine."""
        event = json.dumps({"key": "Backspace", "code": "", "keyCode": 229})
        self._input_method(f"const event = new KeyboardEvent('', {event});"
                           "method.keydown(event); method.keyup(event)")

    def press_for_input_method(self, key):
        """The press of a key that the input method takes: key code 229, the text it would type
        kept by the input method."""
        event = json.dumps({"key": key.key, "code": key.code, "keyCode": 229})
        self._input_method(f"const event = new KeyboardEvent('', {event});"
                           "method.keydown(event, method.KEY_DEFAULT_PREVENTED);"
                           "method.keyup(event, method.KEY_DEFAULT_PREVENTED)")
