#!/usr/bin/python3
"""Figures of the web page in Debian's headless Chromium, each beside a reference page served
the same way in the same run: the site's size, gzipped, every file of it; from page load to the first frame of
the main screen, against a blank page with one canvas (bench/web/blank.html); from a key to
its echo on the canvas, against a page that repaints its canvas on every key
(bench/web/repaint.html); the CPU used while the page waits for a key, against the blank page.
The load and the key figures are also taken in Firefox and WebKit, where the page is served
without its service worker, as those engines' automation cannot go past one. For the keys, vez
and the repainting page are both served cross-origin isolated, so that each engine gives them a
clock fine to 20 µs or better (Firefox and WebKit give other pages whole milliseconds). The CPU
while waiting is taken once more in Firefox and WebKit run as on a desktop (in a window, with
GTK's default settings: bench/desktop_browsers.py), beside the blank page with and without a
focused text field, early and once the caret has stopped blinking.

    bench/bench_web.py [--no-build] [--write-readme] [--engines chromium,firefox,webkit]
    bench/bench_web.py --compare before=FOLDER [--compare ...] [--rounds 15] [--engines ...]

Builds the web preset first unless --no-build. --write-readme puts the table into the "Web
page" section of bench/README.md. --compare measures only the load to the first frame, of each
site named (an earlier build's site folder, say) and of this one, beside the blank page, in one
browser per engine: each site's load and the blank page's in turn, first once to warm the
browser, then --rounds times, so that every site meets the same machine; it prints each one's
median and ratio. Every load timed, here and in the other figures, follows a load of the
blank page.
"""

import argparse
import contextlib
import gzip
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import ENGINES, Key, SiteServer, start_browser  # noqa: E402
from desktop_browsers import BLINK_SECONDS, DESKTOP_BROWSERS  # noqa: E402

SITE = os.path.join(ROOT, "build-web", "site")
REFERENCES = os.path.join(ROOT, "bench", "web")
LOADS = 9
KEYS = 40
KEY_ROUNDS = 7
WAIT_SECONDS = 5
SETTLE_SECONDS = 3
# The window that starts once a desktop's caret has stopped blinking, and the rounds of both.
AFTER_BLINK_SECONDS = BLINK_SECONDS + 5
IDLE_ROUNDS = 3
SIZE_LIMIT = 100 * 1024


def gzipped_size(path):
    with open(path, "rb") as file:
        return len(gzip.compress(file.read(), compresslevel=9))


def site_size(site_folder):
    """Every file of the site, raw and gzipped, the largest first."""
    names = sorted(os.listdir(site_folder),
                   key=lambda name: -os.path.getsize(os.path.join(site_folder, name)))
    sizes = {name: (os.path.getsize(os.path.join(site_folder, name)),
                    gzipped_size(os.path.join(site_folder, name)))
             for name in names if os.path.isfile(os.path.join(site_folder, name))}
    return sizes, sum(packed for _, packed in sizes.values())


def first_frame(browser, url, with_paint=True):
    """Milliseconds from the start of navigation to the first frame after the page first
    waits, and to the first contentful paint (or None without `with_paint`)."""
    browser.open(url)
    return browser.evaluate("""new Promise((resolve) => {
      const shown = () => {
        const first = __vezProbe.states.find((s) => s.value === 'waiting');
        const paint = performance.getEntriesByName('first-contentful-paint')[0];
        if (first.frame !== null && (paint || !%s))
          resolve([first.frame, paint ? paint.startTime : null]);
        else requestAnimationFrame(shown);
      };
      shown();
    })""" % ("true" if with_paint else "false"))


def first_frame_after_blank(browser, url, blank_url, with_paint=True):
    """first_frame of the page, loaded after the blank page. The page a load replaces costs it
    the time its leaving takes (vez's costs Chromium some milliseconds more than the blank
    page's), so every page timed follows the same one."""
    browser.open(blank_url)
    return first_frame(browser, url, with_paint)


def key_to_pixel(browser, keys):
    """Milliseconds from each key event to the state 'waiting' after it (the canvas is drawn)
    and to the next frame."""
    if not browser.evaluate("self.crossOriginIsolated === true"):
        sys.exit(f"bench_web: {browser.name} did not isolate the page: its clock is too coarse")
    drawn, framed = [], []
    for key in keys:
        seen = browser.state_changes()
        browser.press(key)
        browser.reach(["waiting"], seen)
        times = browser.evaluate(f"""new Promise((resolve) => {{
          const probe = __vezProbe;
          const state = probe.states.slice({seen}).find((s) => s.value === 'waiting');
          const pressed = probe.keys[probe.keys.length - 1].timeStamp;
          const shown = () => state.frame !== null
              ? resolve([state.time - pressed, state.frame - pressed])
              : requestAnimationFrame(shown);
          shown();
        }})""")
        drawn.append(times[0])
        framed.append(times[1])
    return statistics.median(drawn), statistics.median(framed)


def keys_side_by_side(browser, site_folders):
    """Key to echo in each site's vez and in the repainting page, all served cross-origin
    isolated, taken in turn for KEY_ROUNDS rounds so that each meets the machine as it is: for
    each site and then the repainting page, the medians of the rounds' medians (drawn, next
    frame) and each round's ratio of drawn times to the repainting page's."""
    typing = [Key.typed("1") if i % 2 == 0 else Key.BACKSPACE for i in range(KEYS)]
    with contextlib.ExitStack() as stack:
        sites = [stack.enter_context(SiteServer(folder, isolated=True)) for folder in site_folders]
        references = stack.enter_context(SiteServer(REFERENCES, isolated=True))
        urls = [site.url + "index.html" for site in sites] + [references.url + "repaint.html"]
        rounds = []
        for _ in range(KEY_ROUNDS):
            taken = []
            for url in urls:
                browser.open(url)
                taken.append(key_to_pixel(browser, typing))
            rounds.append(taken)
    found = []
    for i in range(len(urls)):
        found.append((statistics.median(r[i][0] for r in rounds),
                      statistics.median(r[i][1] for r in rounds),
                      [r[i][0] / r[-1][0] for r in rounds]))
    return found


def idle_cpu(browser):
    """CPU seconds over WAIT_SECONDS of waiting, from /proc, by Chromium's process type and
    in all, after SETTLE_SECONDS in which the page's start-up work (such as compiling the
    WebAssembly module further in the background) dies down."""
    time.sleep(SETTLE_SECONDS)  # a benchmark: spans of time measured, not waits for the page
    before = browser.process_seconds()
    time.sleep(WAIT_SECONDS)
    after = browser.process_seconds()
    used = {kind: after[kind] - before.get(kind, 0) for kind in after}
    used["all"] = sum(used.values())
    return used


def cpu_windows(browser, windows):
    """CPU seconds by process kind over each window (from, to), in seconds from now."""
    start, found = time.monotonic(), []
    for begin, end in windows:
        # A benchmark: spans of time measured, not waits for the page.
        time.sleep(max(0.0, start + begin - time.monotonic()))
        before = browser.process_seconds()
        time.sleep(max(0.0, start + end - time.monotonic()))
        after = browser.process_seconds()
        found.append({kind: after[kind] - before.get(kind, 0) for kind in after})
    return found


def desktop_idle(engine, site_folder):
    """The CPU while vez, the blank page and the blank page with a focused field wait, in the
    engine run as on a desktop: over WAIT_SECONDS from SETTLE_SECONDS after the page came to
    wait, as in the other figures, and from AFTER_BLINK_SECONDS, once the caret has stopped
    blinking; the page's process and all of the engine's, medians of IDLE_ROUNDS rounds that
    take the pages in turn."""
    windows = [(SETTLE_SECONDS, SETTLE_SECONDS + WAIT_SECONDS),
               (AFTER_BLINK_SECONDS, AFTER_BLINK_SECONDS + WAIT_SECONDS)]
    folder = site_copy(site_folder)
    try:
        with SiteServer(folder) as site, SiteServer(REFERENCES) as references:
            browser = DESKTOP_BROWSERS[engine]()
            try:
                browser.resize(1024, 768)
                urls = {"vez": site.url + "index.html", "blank": references.url + "blank.html",
                        "field": references.url + "field.html"}
                taken = {name: [] for name in urls}
                # The browser's own start-up work dies down first, outside every window.
                browser.open(urls["blank"])
                time.sleep(AFTER_BLINK_SECONDS)
                for _ in range(IDLE_ROUNDS):
                    for name, url in urls.items():
                        browser.open(url)
                        taken[name].append([page_and_all(engine, used)
                                            for used in cpu_windows(browser, windows)])
                version = browser.version()
            finally:
                browser.close()
    finally:
        shutil.rmtree(folder)
    return version, {name: [tuple(statistics.median(r[w][i] for r in rounds) for i in (0, 1))
                            for w in range(len(windows))]
                     for name, rounds in taken.items()}


def measure(site_folder, engines):
    figures = {"load": os.getloadavg()[0]}
    sizes, total = site_size(site_folder)
    figures["size"] = (sizes, total)
    with SiteServer(site_folder) as site, SiteServer(REFERENCES) as references, \
            start_browser(site, name="chromium") as browser:
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        # Every load from the server, not from what the site's service worker keeps.
        browser.call("Network.setBypassServiceWorker", bypass=True)
        vez_url, blank_url = site.url + "index.html", references.url + "blank.html"
        loads = {"vez": [], "blank": []}
        for _ in range(LOADS):  # alternately, so that both meet the same machine
            loads["vez"].append(first_frame_after_blank(browser, vez_url, blank_url))
            loads["blank"].append(first_frame_after_blank(browser, blank_url, blank_url))
        figures["first frame"] = {
            name: (statistics.median(t[0] for t in times), statistics.median(t[1] for t in times))
            for name, times in loads.items()}

        browser.open(blank_url)
        figures["idle blank"] = idle_cpu(browser)
        browser.open(vez_url)
        figures["idle vez"] = idle_cpu(browser)
        # After a bell and a typed key: the sound has been set up.
        for key in (Key.ctrl("g"), Key.typed("1")):
            browser.type_key(key, ["waiting"])
        figures["idle vez after keys"] = idle_cpu(browser)

        figures["key vez"], figures["key repaint"] = keys_side_by_side(browser, [site_folder])
        figures["chromium"] = browser.call("Browser.getVersion")["product"].split("/")[-1]
    figures["engines"] = {engine: engine_figures(engine, site_folder) for engine in engines}
    figures["desktop"] = {engine: desktop_idle(engine, site_folder)
                          for engine in engines if engine in DESKTOP_BROWSERS}
    return figures


def engine_figures(engine, site_folder):
    """Load to the first frame and key to echo in one engine, each beside its reference page.
    The site is served without its service worker, so every load comes from the server."""
    folder = site_copy(site_folder)
    try:
        with SiteServer(folder) as site, SiteServer(REFERENCES) as references, \
                start_browser(site, name=engine) as browser:
            vez_url, blank_url = site.url + "index.html", references.url + "blank.html"
            loads = {"vez": [], "blank": []}
            for _ in range(LOADS):
                loads["vez"].append(first_frame_after_blank(browser, vez_url, blank_url, False)[0])
                loads["blank"].append(
                    first_frame_after_blank(browser, blank_url, blank_url, False)[0])
            key_vez, key_repaint = keys_side_by_side(browser, [folder])
            browser.open(blank_url)
            idle = {"blank": idle_cpu(browser)}
            browser.open(vez_url)
            idle["vez"] = idle_cpu(browser)
            return {"version": browser.version(),
                    "first frame": {n: statistics.median(t) for n, t in loads.items()},
                    "key": {"vez": key_vez, "repaint": key_repaint}, "idle": idle}
    finally:
        shutil.rmtree(folder)


def ratios(found):
    """The median of the rounds' ratios, and their range."""
    return f"{statistics.median(found):.2f} ({min(found):.2f} to {max(found):.2f})"


def echo_before_after(engines, before, after):
    """Key to echo of two builds of the site and of the repainting page, in turn in one browser
    per engine, as a table."""
    rows = ["| Engine | Key to echo drawn, before / after | Repainting page | "
            "Ratio, before / after (the rounds' range) |", "|---|---|---|---|"]
    for engine in engines:
        with SiteServer(after) as site, start_browser(site, name=engine) as browser:
            old, new, repaint = keys_side_by_side(browser, [before, after])
            rows.append(f"| {engine} {browser.version()} | {old[0]:.2f} / {new[0]:.2f} ms | "
                        f"{repaint[0]:.2f} ms | {ratios(old[2])} / {ratios(new[2])} |")
    return "\n".join(rows)


def site_copy(site_folder):
    """The site without its service worker, in a folder of its own, to be removed after."""
    folder = tempfile.mkdtemp(prefix="vez-bench-site-")
    for name in os.listdir(site_folder):
        path = os.path.join(site_folder, name)
        if os.path.isfile(path) and name != "service-worker.js":
            shutil.copy(path, folder)
    return folder


def compare_loads(engine, sites, rounds):
    """The loads of each site (name to folder) and of the blank page, each after the blank
    page, in one browser: one round to warm up, then `rounds` timed, the sites' order turned by
    one each round. Gives the version and each one's times."""
    copies = {name: site_copy(folder) for name, folder in sites.items()}
    try:
        with contextlib.ExitStack() as stack:
            urls = {name: stack.enter_context(SiteServer(folder)).url + "index.html"
                    for name, folder in copies.items()}
            blank_url = stack.enter_context(SiteServer(REFERENCES)).url + "blank.html"
            browser = stack.enter_context(start_browser(None, name=engine))
            times = {name: [] for name in [*urls, "blank"]}
            order = list(urls)
            for round_number in range(rounds + 1):
                for name in order:
                    took = (first_frame_after_blank(browser, urls[name], blank_url, False)[0],
                            first_frame_after_blank(browser, blank_url, blank_url, False)[0])
                    if round_number > 0:
                        times[name].append(took[0])
                        times["blank"].append(took[1])
                order = order[1:] + order[:1]
            return browser.version(), times
    finally:
        for folder in copies.values():
            shutil.rmtree(folder)


def compare_table(results):
    names = [name for name in next(iter(results.values()))[1] if name != "blank"]
    head = ("| Engine | " + " | ".join(f"{name}" for name in names) + " | Blank page | " +
            " | ".join(f"Ratio, {name}" for name in names) + " |")
    rows = [head, "|---" * (2 + 2 * len(names)) + "|"]
    for engine, (version, times) in results.items():
        medians = {name: statistics.median(t) for name, t in times.items()}
        rows.append(f"| {engine} {version} | " +
                    " | ".join(f"{medians[name]:.0f} ms" for name in names) +
                    f" | {medians['blank']:.0f} ms | " +
                    " | ".join(f"{medians[name] / medians['blank']:.2f}" for name in names) +
                    " |")
    return "\n".join(rows)


def engines_table(figures):
    rows = []
    for engine, found in figures["engines"].items():
        frame, key = found["first frame"], found["key"]
        rows.append(
            f"| {engine} {found['version']} | {frame['vez']:.0f} ms | {frame['blank']:.0f} ms | "
            f"{frame['vez'] / frame['blank']:.2f} | {key['vez'][0]:.2f} ms | "
            f"{key['repaint'][0]:.2f} ms | {ratios(key['vez'][2])} | "
            f"{page_cpu(engine, found['idle']['vez'])} | "
            f"{page_cpu(engine, found['idle']['blank'])} |")
    head = ("| Engine | Load to first frame | Blank page | Ratio | Key to echo drawn | "
            f"Repainting page | Ratio (the rounds' range) | CPU while waiting, {WAIT_SECONDS} s: the page / all | "
            "Blank page |")
    return "\n".join([head, "|---|---|---|---|---|---|---|---|---|"] + rows)


# The processes that run the page itself, by what each engine's process_seconds calls them.
PAGE_PROCESSES = {"chromium": ("renderer",), "firefox": ("tab",),
                  "webkit": ("WebKitWebProces", "WebKitWebProcess")}


def page_and_all(engine, used):
    """The page's own process and all the browser's (its X server apart), in seconds."""
    page = sum(v for k, v in used.items() if k in PAGE_PROCESSES[engine])
    return page, sum(v for k, v in used.items() if k not in ("Xvfb", "all"))


def page_cpu(engine, used):
    page, every = page_and_all(engine, used)
    return f"{page:.2f} / {every:.2f} s"


def desktop_table(figures):
    head = (f"| Engine, in a window | vez, {WAIT_SECONDS} s from {SETTLE_SECONDS} s | Blank page | "
            f"Blank page, a field focused | vez, {WAIT_SECONDS} s from {AFTER_BLINK_SECONDS} s | "
            "Blank page | Blank page, a field focused |")
    rows = [head, "|---|---|---|---|---|---|---|"]
    for engine, (version, found) in figures["desktop"].items():
        cells = [f"{found[name][w][0]:.2f} / {found[name][w][1]:.2f} s"
                 for w in (0, 1) for name in ("vez", "blank", "field")]
        rows.append(f"| {engine} {version} | " + " | ".join(cells) + " |")
    return "\n".join(rows)


def cpu(used):
    audio = sum(v for k, v in used.items() if "AudioService" in k)
    return f"{used.get('renderer', 0):.2f} / {audio:.2f} / {used['all']:.2f} s"


def table(figures):
    sizes, total = figures["size"]
    parts = ", ".join(f"`{name}` {packed / 1024:.1f} KB of {raw / 1024:.1f} KB"
                      for name, (raw, packed) in sizes.items())
    vez_frame, blank_frame = figures["first frame"]["vez"], figures["first frame"]["blank"]
    vez_key, repaint_key = figures["key vez"], figures["key repaint"]
    rows = [
        ("Site size, gzipped: every file, service worker and manifest included (at most 100 KB)",
         f"{total / 1024:.1f} KB{', OVER THE BUDGET' if total > SIZE_LIMIT else ''} ({parts})",
         "—"),
        (f"Page load to the first frame of the main screen (median of {LOADS} loads)",
         f"{vez_frame[0]:.0f} ms", f"{blank_frame[0]:.0f} ms (blank page)"),
        ("Page load to the first contentful paint (the same loads)",
         f"{vez_frame[1]:.0f} ms", f"{blank_frame[1]:.0f} ms (blank page)"),
        (f"Key to its echo drawn on the canvas (medians of {KEY_ROUNDS} rounds of {KEYS} keys)",
         f"{vez_key[0]:.1f} ms", f"{repaint_key[0]:.1f} ms (repainting page)"),
        ("Key to the next frame, the first that can show the echo",
         f"{vez_key[1]:.1f} ms", f"{repaint_key[1]:.1f} ms (repainting page)"),
        (f"CPU while the first prompt waits, {WAIT_SECONDS} s: renderer / audio service / "
         "all of Chromium", cpu(figures["idle vez"]), cpu(figures["idle blank"]) + " (blank page)"),
        (f"CPU while the prompt waits after a bell and a key, {WAIT_SECONDS} s",
         cpu(figures["idle vez after keys"]), "—"),
    ]
    lines = ["| Figure | vez | Reference |", "|---|---|---|"]
    lines += [f"| {a} | {b} | {c} |" for a, b, c in rows]
    return "\n".join(lines)


def section(figures):
    machine = (f"{os.cpu_count()} processors, {platform.machine()}, load average "
               f"{figures['load']:.0f} from other work")
    return f"""## Web page

The site in Debian's headless Chromium {figures['chromium']}, served on 127.0.0.1 as a web host
serves (HTTP/1.1, the connection kept for the next request) with every cache off and past the
site's service worker, each figure beside a reference page served the same way in the same
run. Measured on {machine}, by

    bench/bench_web.py --write-readme

which builds the `web` preset first and writes this section.

{table(figures)}

In each engine, the loads and the keys again, the site served without its service worker
(Firefox's and WebKit's automation cannot go past one) and every response marked not to be
kept, beside the same reference pages in the same run (medians of {LOADS} loads and of
{KEY_ROUNDS} rounds of {KEYS} keys; the goal is at most 1.3 times the reference):

{engines_table(figures)}

And the CPU while waiting in Firefox and WebKit run as on a desktop: in a window on a private X
display, with GTK's default settings, among them the caret's blink time-out of
{BLINK_SECONDS} s; over {WAIT_SECONDS} s from {SETTLE_SECONDS} s after the page came to wait, as above, and
from {AFTER_BLINK_SECONDS} s, after the time-out; beside the blank page and the blank page with a
focused text field out of sight, as vez's is (`bench/web/field.html`); the page's process /
all the engine's, medians of {IDLE_ROUNDS} rounds that take the three pages in turn:

{desktop_table(figures)}

- **Size** counts every file of the site, gzipped at the highest level as a host would send
  it: what a first visit fetches, and what the service worker keeps for later ones. The loads
  above go past the service worker, so that each is fetched from the server as the blank page
  is.
- **Times** are taken in the page: from the start of navigation, or from the key event's time
  stamp, to the moment the page says it waits for a key (the frame is then on both canvases),
  and to the next animation frame. Every load timed follows a load of the blank page, since a
  load pays for the leaving of the page before it (vez's costs Chromium some milliseconds more
  than the blank page's). The first contentful paint comes before vez's first frame:
  the page paints its full-screen button while the program loads. The reference pages are
  `bench/web/blank.html` (one canvas, filled once) and `bench/web/repaint.html` (a 640 x 350
  page on a canvas at the window's device pixels, scaled in two steps as vez scales its page,
  repainting the key's row). The keys are 1 and Backspace in turn, in seven rounds that take
  vez and the repainting page in turn (the ratio is the median of the rounds'); for them vez
  and the repainting page are both served cross-origin isolated (the COOP and COEP headers),
  which gives each engine's clock steps of 20 µs or less, where Firefox and WebKit give other
  pages whole milliseconds.
- **The server** (`tools/web/serve_site.py`, which `scripts/serve-web.sh` runs too) answers as
  a web host does: over HTTP/1.1, each connection kept open for the next request, and each
  answer sent as soon as it is written, with no compression (on one machine the bytes cost
  next to nothing to move; gzipped, the site is the size above) and every answer marked not to
  be kept. It used to answer in HTTP/1.0 and close the connection after each file, so that
  each of vez's files paid for a connection of its own, where the blank page has one file.
  Six small files fetched one after another by a page that has loaded took 1.5 to 2.5 ms less
  each over a kept connection, in every engine (Chromium 4.4 to 5.0 ms a file against 2.9 to
  3.5, Firefox 5.3 to 6.8 against 4.6 to 4.7, WebKit 4.1 to 4.4 against 1.8 to 2.3). The load
  to the first frame did not move beyond its noise: vez's requests go out together, so their
  connections were made side by side. A kept connection with Nagle's algorithm on is worse
  than none: the head of each answer waits for the browser's delayed acknowledgment before
  its body goes, and in one run, loaded after the blank page, vez took 117 ms in Firefox and
  98 in Chromium that way, 84 and 62 with a connection a file, and 87 and 66 with the answers
  sent at once (load average 19).
- **Firefox's time for a request** is its own. In a log of Firefox's network code over loads
  of a page with six small scripts, each request waited 5 to 25 ms in Firefox's parent process
  before it went to the network, for that process's main thread, busy with the load, to take
  it up, resolve its proxy (there is none) and open its cache entry (even for answers not to
  be kept), and 6 to 24 ms more until its answer's head was back on that thread, where the
  server answers in a millisecond. The connection's set-up is no part of it (the same over a
  kept connection), nor is the driving: Firefox started with no automation, on a page that
  fetches the files and reports its own times, took 10 to 15 ms a small file, where under
  automation a page that has loaded takes 5 to 7.
- **Loading** costs vez the fetch and compilation of its WebAssembly module and the drawing of
  the main screen on top of what the blank page costs. The head of `index.html` starts the
  module's download and compilation, so both overlap the script's. Measured in the page, what
  is left: in Chromium, the module is compiled 10 to 15 ms after the script has run, and the
  program takes about 11 ms from then to its first wait, 7 of them the first two drawings on
  the canvases (as long again for any drawing of the whole screen after it: the page scaled
  at the window's device pixels, by whole factors and then smoothly); in Firefox,
  the module's compilation takes 30 to 45 ms from the first byte (the same bytes compiled once
  they have all come take 8 ms, but then the program runs slower and the frame comes no
  sooner), and the first two drawings 11 to 12 ms; in WebKit, the compilation takes 16 to 21
  ms and the program's first run 23 to 28 ms, most of it the main screen drawn while WebKit
  still interprets the code it has just loaded. The blank page needs none of these.
- **CPU** is read from `/proc` for each of Chromium's processes, 3 s after the page came to
  wait (start-up work such as the background compilation of the module has died down), over
  5 s. The browser and its helpers tick over even for the blank page. The page's Web Audio
  context runs only while a beep sounds: a quarter of a second after the last one it is
  suspended, as the window closes its sound device, so no audio thread runs while the prompt
  waits. In the table of engines the CPU is taken the same way over all the processes each
  engine starts (WebKit's X server apart), the page's own process first. In WebKit the page's
  process ticks over a little while it waits, which the blank page's need not: the focused
  text field, which takes a touch keyboard's typing and holds the entry for a screen reader,
  has a caret that WebKit keeps blinking, invisible as it is (with the field blurred, the same
  page uses 0.00 s). Chromium lets the page stop the blinking (`caret-animation: manual`),
  which WebKit 2.50 and Firefox 153 do not know yet. In headless Firefox the blinking costs
  its main process rather than the page's: 0.07 to 0.17 s in 5 s with the field focused, 0.01
  s with it blurred (the page's process 0.01 to 0.04 s either way). It costs any page as much:
  one that holds nothing but a canvas and a focused, invisible 1 x 1 text input takes 0.37 to
  0.39 s of Firefox's tab and main processes in 5 s, 0.06 to 0.07 s with the input blurred.
  Tried in WebKit, measured the same way: the field moved off the page, scaled to nothing,
  clipped away, of no size, or with transparent text, its page process still takes 0.02 to
  0.03 s (and MiniBrowser's 0.01 to 0.03 s): the caret blinks wherever it is. A read-only
  field, or a selection of one character in place of the caret, takes 0.00 s, as a blurred
  field does; but each costs what the field is there for: a read-only field opens no touch
  keyboard and no input method and is announced as read-only, a selection is announced as
  selected text, and a blurred field takes no touch typing and is not what a screen reader
  reads. So the field stays focused.
- **On a desktop the caret stops.** A desktop's caret stops blinking some seconds after the
  last key or focus (GTK's blink time-out, 10 s unless its user changes it), and Firefox's
  does so in a window (the table of the engines run as on a desktop): from the time-out on,
  its compositor and renderer threads, which draw each blink, take no more CPU for vez than
  for the blank page, and what the figures still show is the browser's own background work
  (its telemetry, its storage and its file threads), which moves every figure by some
  hundredths of a second from window to window, the blank page's alike. A headless Firefox,
  as in the table of engines, knows no desktop's settings and blinks for good; its window is
  kept, as the one that shows what the caret costs while it blinks. WebKit takes GTK's blink
  time but not its time-out: after 15 s its caret blinks on, in vez and in the blank page with
  a focused field alike, and its page process ticks over.
"""


def write_readme(text):
    path = os.path.join(ROOT, "bench", "README.md")
    with open(path) as file:
        readme = file.read()
    pattern = re.compile(r"^## Web page\n.*?(?=^## |\Z)", re.S | re.M)
    if pattern.search(readme):
        readme = pattern.sub(lambda _: text + "\n", readme, count=1)
    else:
        readme = readme.rstrip("\n") + "\n\n" + text
    with open(path, "w") as file:
        file.write(readme.rstrip("\n") + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--write-readme", action="store_true")
    parser.add_argument("--site", default=SITE, help="the site folder (default: build-web/site)")
    parser.add_argument("--engines", default=",".join(ENGINES),
                        help="the engines of the per-engine table, separated by commas")
    parser.add_argument("--echo-before", metavar="SITE",
                        help="only the key to echo, of this site folder and of --site in turn")
    parser.add_argument("--compare", action="append", default=[], metavar="NAME=FOLDER",
                        help="another site to load beside this one and the blank page")
    parser.add_argument("--rounds", type=int, default=15,
                        help="the timed rounds of --compare (default 15)")
    arguments = parser.parse_args()
    if not arguments.no_build:
        subprocess.run(["cmake", "--preset", "web"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", "web"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    engines = [e for e in arguments.engines.split(",") if e]
    if arguments.echo_before:
        print(echo_before_after(engines, arguments.echo_before, arguments.site))
        return
    if arguments.compare:
        sites = dict(pair.split("=", 1) for pair in arguments.compare)
        sites["this build"] = arguments.site
        results = {engine: compare_loads(engine, sites, arguments.rounds) for engine in engines}
        print(f"Load average {os.getloadavg()[0]:.0f}, {arguments.rounds} rounds, medians:\n")
        print(compare_table(results))
        return
    figures = measure(arguments.site, engines)
    text = section(figures)
    print(text)
    if arguments.write_readme:
        write_readme(text)


if __name__ == "__main__":
    main()
