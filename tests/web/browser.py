"""One browser with one page, the same to a test in every engine: Chromium (the DevTools
protocol), Firefox (WebDriver BiDi) and WebKit (W3C WebDriver, under Xvfb), all Debian's.

VEZ_BROWSER names the engine ("chromium", the default, "firefox" or "webkit"). Each runs with a
fresh profile, removed afterwards, and talks to the test on 127.0.0.1 at an ephemeral port. Every
wait is for a condition in the page and ends with an error after a generous time-out, so a busy
machine only makes a test slower. What an engine's automation cannot do raises Unsupported, a
skip that names the engine and the reason.
"""

import base64
import contextlib
import ctypes
import json
import os
import queue
import shutil
import signal
import subprocess
import tempfile
import threading
import unittest

import site_server

ENGINES = ("chromium", "firefox", "webkit")
# Only a fault, never a slow machine, should reach this.
TIME_OUT = 120.0

# Instruments every page before its own scripts run: counts the oscillators started (one per
# bell), records each key event and the time of each change of data-vez, and offers promises
# that settle when the page reaches a state.
PROBE = r"""
(() => {
  const probe = { bells: [], states: [], keys: [] };
  window.__vezProbe = probe;
  // The probe's own frames, which holdFrames leaves running.
  const requestFrame = window.requestAnimationFrame;
  const nextFrame = requestFrame.bind(window);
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
      if (value === 'waiting') nextFrame(() => { state.frame = performance.now(); });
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
      else nextFrame(check);
    };
    check();
  });
  // Settles two frames after the device pixel ratio is the given one.
  probe.pixelRatio = (ratio) => new Promise((resolve) => {
    const check = () => {
      if (devicePixelRatio === ratio) probe.frames(2).then(resolve);
      else nextFrame(check);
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
  // Settles in the first task after the next frame, once what the page leaves until its echo
  // is drawn (the text input taking the line being edited) is done: the page asked for the
  // frame first.
  probe.settled = () => new Promise((resolve) => {
    nextFrame(() => setTimeout(resolve, 0));
  });
  probe.frames = (count) => new Promise((resolve) => {
    const step = (time) => { if (--count <= 0) resolve(time); else nextFrame(step); };
    nextFrame(step);
  });
  // Holds back the frames the page asks for until releaseFrames, which runs their callbacks
  // in the next frame, in order, and settles with how many there were: what the page leaves
  // to its next frame then comes after whatever the test does meanwhile.
  let heldFrames = [];
  probe.holdFrames = () => {
    heldFrames = [];
    window.requestAnimationFrame = (callback) => heldFrames.push(callback);
  };
  probe.releaseFrames = () => new Promise((resolve) => {
    const callbacks = heldFrames;
    heldFrames = [];
    window.requestAnimationFrame = requestFrame;
    nextFrame((time) => {
      callbacks.forEach((callback) => callback(time));
      resolve(callbacks.length);
    });
  });
})();
"""

# Holds the page's program back until __vezLetLoad() is called: until then the page is loading.
HOLD_PROGRAM = r"""
(() => {
  const instantiate = WebAssembly.instantiate;
  let letLoad;
  const loaded = new Promise((resolve) => { letLoad = resolve; });
  window.__vezLetLoad = letLoad;
  WebAssembly.instantiate = (...args) => loaded.then(() => instantiate(...args));
})();
"""

# Reads a canvas back as base64 of its RGB bytes, row by row. The screen is read as the window
# shows it: with the echo canvas, where it stands over the screen, in front.
READ_CANVAS = r"""
((id) => {
  const canvas = document.getElementById(id);
  if (!canvas) return { error: 'no canvas #' + id };
  const context = canvas.getContext('2d');
  if (!context) return { error: 'canvas #' + id + ' has no 2d context' };
  const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const echo = id === 'screen' ? document.getElementById('echo') : null;
  if (echo && !echo.hidden) {
    const ratio = devicePixelRatio || 1;
    const under = canvas.getBoundingClientRect();
    const over = echo.getBoundingClientRect();
    const left = Math.round((over.left - under.left) * ratio);
    const top = Math.round((over.top - under.top) * ratio);
    const front = echo.getContext('2d').getImageData(0, 0, echo.width, echo.height).data;
    for (let y = 0; y < echo.height; ++y)
      for (let x = 0; x < echo.width; ++x) {
        const at = (x + left) + (y + top) * canvas.width;
        if (x + left < 0 || x + left >= canvas.width || y + top < 0 || y + top >= canvas.height)
          continue;
        rgba.set(front.subarray((y * echo.width + x) * 4, (y * echo.width + x) * 4 + 4), at * 4);
      }
  }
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


class Unsupported(unittest.SkipTest):
    """What this engine's automation cannot do; the test is skipped with the reason."""


# What a shell's job finds at their default action, whatever the tests were started with.
JOB_SIGNALS = (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP, signal.SIGCHLD)


def die_with_parent():
    """A browser is killed when the test dies, even by SIGKILL, as on a time-out; the
    processes it starts follow it. It takes SIGTERM even where the tests run with signals
    blocked or ignored, which it would inherit."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    signal.pthread_sigmask(signal.SIG_SETMASK, [])
    # Through the C library: Python's own signal() works in the main thread alone.
    libc.signal.restype = ctypes.c_void_p
    for number in JOB_SIGNALS:
        libc.signal(int(number), ctypes.c_void_p(0))  # SIG_DFL


def start_virtual_display():
    """A private X display (Xvfb), numbered by the server itself: its process and its name."""
    read, write = os.pipe()
    display = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=die_with_parent)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as answer:
        while not number.endswith(b"\n"):
            chunk = answer.read(1)
            if not chunk:
                stop_process_group(display)
                raise BrowserError("Xvfb gave no display number")
            number += chunk
    return display, ":" + number.decode().strip()


def start_announcing(command, env, address_in, errors):
    """Starts a browser in a session of its own and gives the process and the address it listens
    on, once a line of its standard error names it (address_in(line) gives it, None for other
    lines); every line goes to the list `errors`. The address is None when the browser ends or
    names none within the time-out."""
    process = subprocess.Popen(
        command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        env=env, start_new_session=True, preexec_fn=die_with_parent)
    found = queue.Queue()

    def read_errors():
        for raw in process.stderr:
            line = raw.decode(errors="replace").rstrip()
            errors.append(line)
            address = address_in(line)
            if address is not None:
                found.put(address)
        found.put(None)

    threading.Thread(target=read_errors, daemon=True).start()
    try:
        return process, found.get(timeout=TIME_OUT)
    except queue.Empty:
        return process, None


def tree_seconds(roots, kind_of):
    """CPU seconds used so far by the processes `roots` (their ids) and every process they
    started, summed by kind_of(arguments, command name) of each."""
    tick = os.sysconf("SC_CLK_TCK")
    processes = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as file:
                head, fields = file.read().rsplit(")", 1)
            with open(f"/proc/{name}/cmdline", "rb") as file:
                arguments = file.read().replace(b"\0", b" ").decode(errors="replace").split()
        except OSError:
            continue
        fields = fields.split()
        command = head.split("(", 1)[1]
        seconds = (int(fields[11]) + int(fields[12])) / tick
        processes[int(name)] = (int(fields[1]), kind_of(arguments, command), seconds)
    ours, used = set(roots), {}
    for _ in range(8):  # helpers of helpers
        ours |= {pid for pid, (parent, _, _) in processes.items() if parent in ours}
    for pid in ours & processes.keys():
        _, kind, seconds = processes[pid]
        used[kind] = used.get(kind, 0) + seconds
    return used


def stop_process_group(process, grace=30):
    """Ends a process started in a session of its own, and everything it started."""
    if process is None:
        return
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=grace)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    for pipe in (process.stdout, process.stderr):
        if pipe is not None:
            pipe.close()


class Browser:
    """The engine-neutral page: each engine gives navigate, evaluate_json, resize, screenshot,
    press, tap, touch and close; the rest is written once over them."""

    name = None
    # What the engine's automation cannot do, each with the reason.
    limits = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def unsupported(self, what, why):
        raise Unsupported(f"{self.name} cannot {what}: {why}")

    def needs(self, what):
        """Skips the test when the engine's automation cannot do `what`."""
        if what in self.limits:
            self.unsupported(what, self.limits[what])

    # What each engine gives.

    def navigate(self, url):
        """Loads the page; returns once its load event has fired."""
        raise NotImplementedError

    def evaluate_json(self, expression):
        """The JSON text of the value of a JavaScript expression; a promise is awaited."""
        raise NotImplementedError

    def resize(self, width, height):
        """Gives the page a viewport of the size, in CSS pixels at a device pixel ratio of 1."""
        raise NotImplementedError

    def resize_at_density(self, width, height, ratio):
        """Gives the page a viewport of the size, in CSS pixels, at the device pixel ratio, as
        a screen of that density shows it, and tells the page of a change of the ratio as a
        window moved to another screen does."""
        self.needs("change the device pixel ratio")
        raise NotImplementedError

    def screenshot(self):
        """The viewport as PNG bytes."""
        raise NotImplementedError

    def press(self, key):
        """Presses and releases one key (a Key), as a keyboard does."""
        raise NotImplementedError

    def tap(self, x, y):
        """Clicks the page at (x, y) with the mouse."""
        raise NotImplementedError

    def touch(self, x, y):
        """Taps the page at (x, y) with a finger."""
        raise NotImplementedError

    def version(self):
        raise NotImplementedError

    # The DevTools protocol, for what only Chromium can tell or do.

    def call(self, method, **params):
        """Calls a method of the DevTools protocol."""
        self.unsupported("speak the DevTools protocol", "only Chromium does")

    def wait_event(self, method, test=lambda params: True):
        """Waits for an event of the DevTools protocol."""
        self.unsupported("speak the DevTools protocol", "only Chromium does")

    # The accessibility tree, where the engine's automation reaches it.

    def accessible_nodes(self, role, name=None, within=None):
        """The nodes to which the engine's accessibility tree gives the role (and the name), in
        document order, under the node `within` if given, each as the automation refers to it."""
        self.needs("find nodes by their accessible role")
        raise NotImplementedError

    def on_nodes(self, function, nodes):
        """The value of a JavaScript function called with the nodes as its arguments."""
        self.needs("find nodes by their accessible role")
        raise NotImplementedError

    # A touch keyboard's typing, as the page's text input receives it.

    def insert_text(self, text):
        """Types text as a touch keyboard commits it."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def compose(self, text):
        """Shows text as a word still being composed."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def commit(self, text):
        """Ends the word being composed as `text`, the word the input method settled on."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def cancel_composition(self):
        """Ends the word being composed with nothing typed, as Esc does in an input method."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def touch_backspace(self):
        """A touch keyboard's Backspace: an editing command on a key the page cannot name."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def press_for_input_method(self, key):
        """The press of a key that an input method takes, as some browsers send it: the key's
        own name and place with key code 229, typing nothing itself."""
        self.needs("type on a touch keyboard")
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    # Written once.

    def evaluate(self, expression):
        """The value of a JavaScript expression, or of the last of a script's statements; a
        promise is awaited."""
        # A global eval takes statements too, and gives the value of the last.
        text = self.evaluate_json(
            f"Promise.resolve((0, eval)({json.dumps(expression)}))"
            ".then((v) => JSON.stringify(v === undefined ? null : v))")
        return None if text is None else json.loads(text)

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

    def bells(self):
        return self.evaluate("__vezProbe.bells")

    def entry_field(self):
        """The page's text input: its text and its caret (the start and end of its selection)."""
        return tuple(self.evaluate(
            "((field) => [field.value, field.selectionStart, field.selectionEnd])"
            "(document.getElementById('typing'))"))

    def hold_frames(self):
        """Keeps what the page leaves to its next frame from running until release_frames."""
        self.evaluate("__vezProbe.holdFrames()")

    def release_frames(self):
        """Runs what the page left to its next frame since hold_frames, in a frame; returns
        how many frames the page had asked for."""
        return self.evaluate("__vezProbe.releaseFrames()")

    def open(self, url):
        """Loads the page and waits until it first waits for a key."""
        self.navigate(url)
        return self.reach(["waiting"], 0)[0]

    def resize_and_wait(self, width, height):
        """Resizes the viewport and waits until the page has laid itself out for it."""
        self.resize(width, height)
        self.evaluate(f"__vezProbe.resized({width}, {height})")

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


class SocketBrowser(Browser):
    """A browser process of its own with a fresh profile, driven over one web socket; what it
    says on standard error is kept for the message of a failure."""

    def __init__(self, profile_prefix):
        self._profile = tempfile.mkdtemp(prefix=profile_prefix)
        self._process = None
        self._socket = None
        self._next_id = 0
        self._stderr_lines = []

    def errors(self):
        return "\n".join(self._stderr_lines[-40:])

    def environment(self, **extra):
        """The browser's environment: its home, caches and temporary folders inside the
        profile, which close() removes, whatever home the tests run with (it may be another
        user's, or not writable at all)."""
        home = os.path.join(self._profile, "home")
        temporary = os.path.join(self._profile, "tmp")
        os.makedirs(home, exist_ok=True)
        os.makedirs(temporary, exist_ok=True)
        return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_CACHE_HOME=os.path.join(home, ".cache"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"), TMPDIR=temporary,
                    **extra)

    def close(self):
        if self._socket is not None:
            try:
                self._socket.close()
            except OSError:
                pass
            self._socket = None
        stop_process_group(self._process)
        self._process = None
        shutil.rmtree(self._profile, ignore_errors=True)


class SiteServer(site_server.SiteServer):
    """A site served with the probe in front of every page's scripts."""

    def __init__(self, folder, isolated=False, wasm_type="application/wasm"):
        try:
            super().__init__(folder, isolated, wasm_type)
        except site_server.SiteError as error:
            raise BrowserError(str(error)) from None
        self.add_script(PROBE)


def engine():
    name = os.environ.get("VEZ_BROWSER", "chromium")
    if name not in ENGINES:
        raise BrowserError(f"VEZ_BROWSER is {name!r}; it can be one of {', '.join(ENGINES)}")
    return name


def start_browser(server, width=1024, height=768, name=None):
    """The engine that VEZ_BROWSER names (or `name`), its viewport of the given size, for the
    pages of a SiteServer."""
    name = name or engine()
    if name == "chromium":
        from chromium import Chromium as kind
    elif name == "firefox":
        from firefox import Firefox as kind
    else:
        from webkit import WebKit as kind
    browser = kind()
    try:
        browser.resize(width, height)
    except BaseException:
        browser.close()
        raise
    return browser


def for_each_case(**cases):
    """Makes a test of the page into one test per case, named after the test and the case (a
    name made of letters, digits and underscores), with the case's arguments: an engine that
    cannot do a case skips that test alone, and ctest reports it so."""
    def mark(method):
        method.cases = cases
        return method
    return mark


def one_case(method, arguments):
    def test(self):
        return method(self, *arguments)
    return test


class PageTestCase(unittest.TestCase):
    """A test of the page: the site named by VEZ_WEB_SITE served on 127.0.0.1 and a fresh
    browser of the engine VEZ_BROWSER names, both closed after the test however it ends.

    A test passes only on what it ran: a case the engine cannot do is a test of its own
    (for_each_case), skipped as a whole, never a subtest skipped inside a test that passes."""

    def __init_subclass__(cls, **kwargs):
        super().__init_subclass__(**kwargs)
        for name, method in list(vars(cls).items()):
            cases = getattr(method, "cases", None)
            if not name.startswith("test") or cases is None:
                continue
            delattr(cls, name)
            for case, arguments in cases.items():
                setattr(cls, f"{name}_{case}", one_case(method, arguments))

    @contextlib.contextmanager
    def subTest(self, *message, **params):
        with super().subTest(*message, **params):
            try:
                yield
            except unittest.SkipTest as skip:
                raise AssertionError(f"a subtest was skipped ({skip}), and the test would pass "
                                     "on the rest: make the case a test of its own") from None

    def setUp(self):
        self.server = SiteServer(os.environ.get("VEZ_WEB_SITE", ""))
        self.addCleanup(self.server.close)
        self.browser = start_browser(self.server)
        self.addCleanup(self.browser.close)

    def add_page_script(self, source):
        """Runs the script in every page loaded from now on, before the page's own scripts."""
        self.server.add_script(source)

    def open_page_still_loading(self):
        """Opens the page with its program held back, so that the page stays loading until
        let_program_load()."""
        self.add_page_script(HOLD_PROGRAM)
        self.browser.navigate(self.server.url + "index.html")
        self.assertEqual(self.browser.state(), "loading")

    def let_program_load(self):
        """Lets the program held back by open_page_still_loading run, and waits for its first
        wait."""
        self.browser.evaluate("__vezLetLoad()")
        self.assertEqual(self.browser.reach(["waiting"], 0)[0], "waiting")


class Key:
    """A key press, as the DOM names it (key, code, the character typed, the modifiers held),
    and the key event that the native program's reference_pages tool takes for it (one byte,
    "extended:N" or "break")."""

    ALT = 1
    CTRL = 2
    SHIFT = 8

    def __init__(self, name, native, key, code, key_code, text=None, modifiers=0):
        self.name = name
        self.native = native
        self.key = key
        self.code = code
        self.key_code = key_code
        self.text = text
        self.modifiers = modifiers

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
        named = {" ": ("Space", 32, 0), ".": ("Period", 190, 0), "-": ("Minus", 189, 0),
                 "%": ("Digit5", 53, Key.SHIFT)}
        code, key_code, modifiers = named[character]
        return Key(character, character, character, code, key_code, character, modifiers)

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
Key.SHIFT_TAB = Key("Shift+Tab", "extended:15", "Tab", "Tab", 9, modifiers=Key.SHIFT)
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
