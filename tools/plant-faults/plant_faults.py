#!/usr/bin/env python3
"""Plants faults in the program one at a time and sees whether the tests notice.

Picks a seeded random sample of places in the folders of src/ that the native build compiles,
changes one place at a time (a relational or logical operator, a constant off by one, a call or
assignment removed, a condition inverted, two neighbouring table entries swapped, a truth value
or a sign turned round), rebuilds incrementally and runs the test suite. Each worker has its own
copy of the tree and its own build folder, so several mutants build and run side by side.

The results go to the output folder (never into the tree): results.jsonl, one line per mutant
as it finishes (a second run over the same folder skips the mutants already there),
summary.txt per folder, and survivors/<folder>/<id>.diff for every fault no test caught.

A mutant that does not compile is replaced by the next place of the same folder. A mutant whose
object code comes out identical to the unchanged build's is counted as "same code": it cannot
change anything, and no test is run for it.

With the web preset (--preset web) the places are in the code only the web page and its node
twin are built from: the C++ of src/web and the page's scripts (page.js, the script of
index.html, the service worker's template). Each worker then also has a native build, once, for
the desktop program that the web tests compare with and for the native tests of the files both
builds compile. A mutant whose built site and node program come out byte-identical is "same
code". The tests run in two passes: a quick one (--first-pass, by default node and Chromium),
and only for a fault that survives it, the rest of the web suite (Firefox and WebKit).

Example: tools/plant-faults/plant_faults.py --folders entry,numbers --sample 30 --seed 4
         tools/plant-faults/plant_faults.py --preset web --sample 50 --seed 8 --workers 2
"""

import argparse
import concurrent.futures
import difflib
import hashlib
import json
import os
import random
import re
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, asdict
from pathlib import Path

MAX_PARALLEL_JOBS = 6  # the machine is shared

# ---------------------------------------------------------------- finding the places


def mask_source(text):
    """The text with comments, preprocessor lines and the insides of literals blanked.

    Lengths and line breaks stay as they were, so a match in the mask is a place in the text.
    String and character literals keep their quotes, their insides become underscores.
    """
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#" or (line_start and c in " \t" and text[i:].lstrip(" \t").startswith("#")):
            j = i
            while j < n:
                if text[j] == "\n" and text[j - 1] != "\\":
                    break
                j += 1
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            for k in range(i + 1, j - 1):
                if out[k] != "\n":
                    out[k] = "_"
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator, 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = "_"
            i = j + 1
        else:
            i += 1
    return "".join(out)


# After these a slash starts a regular expression, not a division.
KEYWORDS_BEFORE_EXPRESSION = {"return", "typeof", "instanceof", "in", "of", "new", "delete", "void",
                              "throw", "case", "do", "else", "yield", "await"}


def mask_script(text):
    """mask_source for a script: comments blanked, the insides of strings, template literals
    (not their ${...} expressions) and regular expression literals made underscores."""
    out = list(text)

    def blank(a, b, ch="_"):
        for k in range(a, min(b, n)):
            if out[k] != "\n":
                out[k] = ch

    i, n = 0, len(text)
    last = None  # the last token: "word", "value" (a literal, ")" or "]"), or an operator
    depth = 0  # of braces
    templates = []  # the brace depth at which each open ${ began
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j, " ")
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j, " ")
            i = j
        elif c in "'\"":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            i, last = j + 1, "value"
        elif c == "`" or (c == "}" and templates and templates[-1] == depth):
            if c == "}":
                templates.pop()
            j = i + 1
            while j < n and text[j] != "`" and not text.startswith("${", j):
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            if text.startswith("${", j):
                templates.append(depth)
                i, last = j + 2, "("
            else:
                i, last = j + 1, "value"
        elif c == "/" and (last is None or last == "keyword" or last not in ("word", "value")):
            j, in_class = i + 1, False
            while j < n and text[j] != "\n" and (in_class or text[j] != "/"):
                if text[j] == "\\":
                    j += 1
                elif text[j] == "[":
                    in_class = True
                elif text[j] == "]":
                    in_class = False
                j += 1
            blank(i + 1, j)
            j += 1
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            i, last = j, "value"
        elif c.isalnum() or c in "_$":
            j = i
            while j < n and (text[j].isalnum() or text[j] in "_$"):
                j += 1
            word = text[i:j]
            last = "keyword" if word in KEYWORDS_BEFORE_EXPRESSION else "word"
            i = j
        else:
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            if not c.isspace():
                last = "value" if c in ")]" else c
            i += 1
    return "".join(out)


def mask_page(text):
    """mask_script for the scripts written into an HTML page, everything around them blanked."""
    out = [" " if c != "\n" else c for c in text]
    for m in re.finditer(r"<script\b[^>]*>(.*?)</script\s*>", text, re.S | re.I):
        out[m.start(1): m.end(1)] = mask_script(m.group(1))
    return "".join(out)


SCRIPT_SUFFIXES = (".js", ".js.in", ".html")


def is_script(rel):
    return rel.endswith(SCRIPT_SUFFIXES)


def mask_of(rel, text):
    if rel.endswith(".html"):
        return mask_page(text)
    return mask_script(text) if is_script(rel) else mask_source(text)


@dataclass
class Mutant:
    id: str
    file: str      # relative to the tree
    folder: str
    line: int
    kind: str
    start: int     # span of the text replaced
    end: int
    replacement: str
    original: str

    def apply(self, text):
        return text[: self.start] + self.replacement + text[self.end:]


RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LITERAL = r"(?:0[xX][0-9A-Fa-f]+|\d+)[uUlLzZ]*(?![\w.'])|'_*'|\"_*\""
STATEMENT_START = re.compile(
    r"^[ \t]*(?!return\b|break\b|continue\b|case\b|default\b|goto\b|else\b|delete\b|throw\b)"
    r"(?:\+\+|--)?[A-Za-z_][\w]*(?:(?:\.|->|::)[A-Za-z_]\w*|\[[^\]\n]*\])*"
    r"[ \t]*(?:\(|=(?!=)|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=|\+\+|--)", re.M)
ROW = re.compile(r"^[ \t]*\{[^{}\n]*(?:\{[^{}\n]*\}[^{}\n]*)*\},[ \t]*$")


def matching_paren(mask, open_at):
    depth = 0
    for j in range(open_at, len(mask)):
        if mask[j] == "(":
            depth += 1
        elif mask[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return -1


def statement_end(mask, start):
    """The end of a statement that begins at start, or -1 unless it ends with ';' at depth 0."""
    depth = 0
    for j in range(start, len(mask)):
        c = mask[j]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c in "{}" and depth == 0:
            return -1
        elif c == ";" and depth == 0:
            return j + 1
    return -1


def row_fields(mask, line_start):
    """The span of a table row's fields after the first, for a line that is one row: {a, b, c},"""
    line_end = mask.find("\n", line_start)
    line = mask[line_start: len(mask) if line_end < 0 else line_end]
    if not ROW.match(line):
        return None
    opening = line_start + line.index("{")
    closing = line_start + line.rindex("}")
    depth = 0
    for j in range(opening + 1, closing):
        if mask[j] in "({[":
            depth += 1
        elif mask[j] in ")}]":
            depth -= 1
        elif mask[j] == "," and depth == 0:
            start = j + 1
            while mask[start] in " \t":
                start += 1
            return (start, closing) if start < closing else None
    return None


def find_mutants(tree, rel, folder):
    text = (tree / rel).read_text()
    mask = mask_of(rel, text)
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]

    def line_of(pos):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    found = []

    def add(kind, start, end, replacement, variant=""):
        original = text[start:end]
        if replacement == original:
            return
        line = line_of(start)
        col = start - line_starts[line - 1] + 1
        found.append(Mutant(f"{rel}:{line}:{col}:{kind}{variant}", rel, folder, line, kind,
                            start, end, replacement, original))

    for m in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", mask):
        add("relational", m.start(), m.end(), RELATIONAL[m.group(1)])
    for m in re.finditer(r"(?<=\s)(===|!==)(?=\s)", mask):
        add("relational", m.start(), m.end(), "!==" if m.group(1) == "===" else "===")
    for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", mask):
        add("logical", m.start(), m.end(), "||" if m.group(1) == "&&" else "&&")
    for m in re.finditer(r"(?<=\s)([+-])(?=\s)", mask):
        add("arithmetic", m.start(), m.end(), "-" if m.group(1) == "+" else "+")
    for m in re.finditer(r"\b(true|false)\b", mask):
        add("boolean", m.start(), m.end(), "false" if m.group(1) == "true" else "true")
    for m in re.finditer(r"(?<![\w.'])(0[xX][0-9A-Fa-f]+|\d+)([uUlLzZ]*)(?![\w.'])", mask):
        digits, suffix = m.group(1), m.group(2)
        value = int(digits, 16) if digits[:2] in ("0x", "0X") else int(digits)
        for step, variant in ((1, "+1"), (-1, "-1")):
            if value + step < 0:
                continue
            if digits[:2] in ("0x", "0X"):
                new = digits[:2] + format(value + step, "0%dX" % (len(digits) - 2))
            else:
                new = str(value + step)
            add("constant", m.start(), m.end(), new + suffix, variant)
    for m in re.finditer(r"\b(if|while)[ \t]*\(", mask):
        open_at = m.end() - 1
        if mask.startswith("constexpr", m.end()):
            continue
        close = matching_paren(mask, open_at)
        if close > 0:
            inner = text[open_at + 1: close]
            add("condition", open_at + 1, close, "!(" + inner + ")")
    for m in STATEMENT_START.finditer(mask):
        start = m.start() + len(m.group(0)) - len(m.group(0).lstrip(" \t"))
        end = statement_end(mask, start)
        if end > 0 and mask[end:].split("\n", 1)[0].strip() == "":
            add("statement", start, end, "")
    # two neighbouring entries of a list of literals, or two neighbouring rows of a table
    for m in re.finditer(r"(?=((?<![\w.'])(?:%s))[ \t]*,[ \t\n]*((?:%s)))" % (LITERAL, LITERAL), mask):
        a_start = m.start(1)
        a_end = m.end(1)
        b_start = m.start(2)
        b_end = m.end(2)
        a, b = text[a_start:a_end], text[b_start:b_end]
        if a != b:
            add("swap", a_start, b_end, b + text[a_end:b_start] + a)
    # in neighbouring rows of a table, what the rows give swapped, the key (first field) kept
    for i in range(len(line_starts) - 1):
        a, b = row_fields(mask, line_starts[i]), row_fields(mask, line_starts[i + 1])
        if a and b:
            a_rest, b_rest = text[a[0]:a[1]], text[b[0]:b[1]]
            if a_rest != b_rest:
                add("swap", a[0], b[1], b_rest + text[a[1]:b[0]] + a_rest, "-rows")
    return found


# ---------------------------------------------------------------- the workers' trees


memory_limit = 0  # bytes of address space for each build and test process; 0: none


def limit_memory():
    # A fault can make a generator that the build runs, or a test, take memory without end.
    if memory_limit:
        resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))


def run(cmd, cwd, log=None, timeout=None):
    with open(log, "a") if log else open(os.devnull, "w") as out:
        out.write("$ " + " ".join(shlex.quote(str(c)) for c in cmd) + "\n")
        out.flush()
        try:
            return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=timeout, preexec_fn=limit_memory).returncode
        except subprocess.TimeoutExpired:
            out.write("(timed out)\n")
            return None


def tree_files(source):
    listing = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                             cwd=source, check=True, capture_output=True).stdout
    return [f for f in listing.decode().split("\0") if f and (source / f).is_file()]


def sync_tree(source, target):
    """Makes target a copy of source's files (tracked and untracked, not ignored).

    Files whose content is unchanged keep their time stamps, so an earlier build stays valid;
    the others get new ones, so that a build redoes what depends on them (a mutant left behind
    by a stopped run included).
    """
    files = set(tree_files(source))
    for rel in files:
        src, dst = source / rel, target / rel
        if dst.is_file() and dst.read_bytes() == src.read_bytes():
            continue
        dst.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(src, dst)
        shutil.copymode(src, dst)
    if (target / ".tree-files").is_file():
        for rel in (target / ".tree-files").read_text().split("\0"):
            if rel and rel not in files and (target / rel).is_file():
                (target / rel).unlink()
    (target / ".tree-files").write_text("\0".join(sorted(files)))


# The files that hold a fault right now, with their own text: put back if the run is stopped.
planted = {}
planted_lock = threading.Lock()


def restore(path, original):
    path.write_text(original)
    os.utime(path)  # newer than the mutant's objects, so the next build redoes them


def restore_and_stop(signal_number, _frame):
    with planted_lock:
        for path, original in planted.items():
            restore(path, original)
    print("stopped; the faults in place were taken out again", flush=True)
    os._exit(128 + signal_number)


class Worker:
    def __init__(self, number, out, args):
        self.number = number
        self.tree = out / f"worker-{number}"
        self.log = out / "logs" / f"worker-{number}.log"
        self.args = args
        self.build = None
        self.object_hashes = {}
        self.objects_of = {}
        self.excluded = []

    def set_up(self, source):
        self.tree.mkdir(parents=True, exist_ok=True)
        sync_tree(source, self.tree)
        self.configure()
        self.build_unchanged()
        self.note_object_code()
        self.leave_out(self.run_tests(stop_on_failure=False))

    def configure(self):
        if run(["cmake", "--preset", self.args.preset, "-DVEZ_WERROR=OFF"], self.tree, self.log) != 0:
            raise SystemExit(f"worker {self.number}: configuring {self.args.preset} failed, see {self.log}")
        self.build = self.build_dir()

    def build_unchanged(self):
        if not self.build_all():
            raise SystemExit(f"worker {self.number}: the unchanged tree does not build, see {self.log}")

    def note_object_code(self):
        self.objects_of = self.read_dependencies()
        self.object_hashes = {obj: self.code_hash(obj) for objs in self.objects_of.values() for obj in objs}

    def leave_out(self, failed):
        # tests that fail without a fault tell nothing about one
        if failed:
            self.excluded = failed
            with open(self.log, "a") as out:
                out.write("failing before any fault, left out: %s\n" % " ".join(failed))

    def build_dir(self):
        presets = json.loads((self.tree / "CMakePresets.json").read_text())
        for p in presets["configurePresets"]:
            if p["name"] == self.args.preset:
                return Path(p["binaryDir"].replace("${sourceDir}", str(self.tree)))
        raise SystemExit(f"no configure preset {self.args.preset}")

    def build_all(self):
        return run(["cmake", "--build", self.build, "-j", str(self.args.jobs)], self.tree, self.log,
                   timeout=self.args.build_timeout) == 0

    def read_dependencies(self):
        """For each file of src/, the objects whose compilation reads it."""
        deps = subprocess.run(["ninja", "-C", self.build, "-t", "deps"], capture_output=True,
                              text=True, check=True).stdout
        objects_of = {}
        obj = None
        src_dir = str(self.tree / "src") + "/"
        for line in deps.splitlines():
            if line and not line.startswith(" "):
                obj = line.split(":", 1)[0]
            elif line.strip() and obj:
                path = os.path.normpath(os.path.join(self.build, line.strip()))
                if path.startswith(src_dir):
                    objects_of.setdefault(os.path.relpath(path, self.tree), set()).add(
                        os.path.normpath(os.path.join(self.build, obj)))
        return objects_of

    def code_hash(self, obj):
        """The object's code and data without its debug information."""
        stripped = f"{obj}.stripped"
        if subprocess.run(["objcopy", "--strip-debug", obj, stripped], capture_output=True).returncode:
            return None
        digest = hashlib.sha256(Path(stripped).read_bytes()).hexdigest()
        os.unlink(stripped)
        return digest

    def run_tests(self, stop_on_failure=True):
        a = self.args
        cmd = ["ctest", "--preset", a.preset, "-j", str(a.jobs), "--timeout", str(a.test_timeout),
               "--output-on-failure"] + shlex.split(a.ctest_args)
        if stop_on_failure:
            cmd.append("--stop-on-failure")
        if self.excluded:
            cmd += ["-E", "^(" + "|".join(re.escape(t) for t in self.excluded) + ")$"]
        result = subprocess.run(cmd, cwd=self.tree, capture_output=True, text=True, errors="replace",
                                preexec_fn=limit_memory)
        with open(self.log, "a") as out:
            out.write("$ " + " ".join(cmd) + "\n" + result.stdout[-20000:] + result.stderr[-5000:])
        failed = re.findall(r"^\s*\d+ - (\S+) \(", result.stdout, re.M)
        if result.returncode and not failed:
            failed = ["(ctest failed: %d)" % result.returncode]
        return failed

    def try_mutant(self, mutant):
        path = self.tree / mutant.file
        original = path.read_text()
        started = time.monotonic()
        with planted_lock:
            planted[path] = original
        try:
            path.write_text(mutant.apply(original))
            outcome = self.build_and_test(mutant)
        finally:
            with planted_lock:
                restore(path, planted.pop(path))
        return outcome | {"seconds": round(time.monotonic() - started, 1)}

    def build_and_test(self, mutant):
        if not self.build_all():
            return {"status": "not compiled"}
        objects = self.objects_of.get(mutant.file, set())
        if objects and all(self.code_hash(o) == self.object_hashes.get(o) for o in objects):
            return {"status": "same code"}
        failed = self.run_tests()
        return {"status": "caught", "tests": failed[:5]} if failed else {"status": "survived"}


def file_hash(path):
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()
    except OSError:
        return None


class WebWorker(Worker):
    """A worker for the web preset. Its tree has a native build too, made once: the desktop
    program that the web tests compare with (build/vez of the tree), and the native tests of the
    files that both builds compile, which run first for a fault in one of those."""

    FIRST_PASS = r"-E '^(firefox|webkit)\.'"

    def __init__(self, number, out, args):
        super().__init__(number, out, args)
        native_args = argparse.Namespace(**vars(args))
        native_args.preset = args.native_preset
        self.native = Worker(number, out, native_args)
        self.site_digest = None
        self.programs = {}  # each native test program, by its hash

    def set_up(self, source):
        self.tree.mkdir(parents=True, exist_ok=True)
        sync_tree(source, self.tree)
        self.native.configure()
        self.configure()
        self.build_unchanged()
        self.native.note_object_code()
        self.programs = {prog: file_hash(prog) for prog in self.native_test_programs()}
        self.objects_of = self.read_dependencies()
        for rel in tree_files(source):
            if rel.startswith("src/") and is_script(rel):
                self.objects_of.setdefault(rel, set())
        self.site_digest = self.built_site_digest()
        if self.args.list:
            return
        failed, _ = self.run_pass([], stop_on_failure=False)
        self.leave_out(failed)

    def build_all(self):
        return self.native.build_all() and super().build_all()

    def native_test_programs(self):
        listing = subprocess.run(["ctest", "--preset", self.native.args.preset, "--show-only=json-v1"],
                                 cwd=self.tree, capture_output=True, text=True, check=True).stdout
        build = str(self.native.build) + "/"
        return sorted({t["command"][0] for t in json.loads(listing)["tests"]
                       if t.get("command") and t["command"][0].startswith(build)})

    def built_site_digest(self):
        """One digest of the site's files and the node program, which is all the web build makes."""
        digest = hashlib.sha256()
        files = sorted(f for f in (self.build / "site").rglob("*") if f.is_file())
        files += sorted(self.build.glob("vez_node.*"))
        for f in files:
            digest.update(str(f.relative_to(self.build)).encode() + b"\0" + f.read_bytes())
        return digest.hexdigest()

    def run_pass(self, extra, stop_on_failure=True, leave_out=()):
        """Runs the web suite with more ctest arguments; the tests that failed, and those that
        passed or were skipped."""
        a = self.args
        # ctest takes one -E only: the ones given and the tests left out become one
        args, exclude = [], []
        given = shlex.split(a.ctest_args) + list(extra)
        while given:
            arg = given.pop(0)
            if arg == "-E" and given:
                exclude.append(given.pop(0))
            else:
                args.append(arg)
        leave_out = list(self.excluded) + list(leave_out)
        if leave_out:
            exclude.append("^(" + "|".join(re.escape(t) for t in leave_out) + ")$")
        cmd = ["ctest", "--preset", a.preset, "-j", str(a.jobs), "--timeout", str(a.test_timeout),
               "--output-on-failure"] + args
        if exclude:
            cmd += ["-E", "|".join("(%s)" % e for e in exclude)]
        if stop_on_failure:
            cmd.append("--stop-on-failure")
        result = subprocess.run(cmd, cwd=self.tree, capture_output=True, text=True, errors="replace",
                                preexec_fn=limit_memory)
        with open(self.log, "a") as out:
            out.write("$ " + " ".join(cmd) + "\n" + result.stdout[-20000:] + result.stderr[-5000:])
        # the list of failures, not that of the tests skipped, which comes before it
        failures = result.stdout.partition("The following tests FAILED:")[2]
        failed = re.findall(r"^\s*\d+ - (\S+) \(", failures, re.M)
        if result.returncode and not failed:
            failed = ["(ctest failed: %d)" % result.returncode]
        done = re.findall(r"Test +#\d+: (\S+) \.+ *(?:Passed|\*+Skipped)", result.stdout)
        return failed, done

    def changed_native_programs(self):
        return [prog for prog, digest in self.programs.items() if file_hash(prog) != digest]

    def build_and_test(self, mutant):
        if not self.build_all():
            return {"status": "not compiled"}
        native = self.native
        native_objects = native.objects_of.get(mutant.file, set())
        native_same = all(native.code_hash(o) == native.object_hashes.get(o) for o in native_objects)
        if native_same and self.built_site_digest() == self.site_digest:
            return {"status": "same code"}
        # the native tests of a file both builds compile: its test programs, whole
        failed = []
        for prog in self.changed_native_programs():
            if run([prog, "--gtest_brief=1"], self.tree, self.log, timeout=self.args.test_timeout) != 0:
                failed.append(os.path.relpath(prog, native.build))
        if failed:
            return {"status": "caught", "tests": failed[:5], "pass": "native"}
        failed, done = self.run_pass(shlex.split(self.args.first_pass or self.FIRST_PASS))
        if failed:
            return {"status": "caught", "tests": failed[:5], "pass": "first"}
        failed, _ = self.run_pass([], leave_out=done)
        if failed:
            return {"status": "caught", "tests": failed[:5], "pass": "rest"}
        return {"status": "survived"}


# ---------------------------------------------------------------- sampling and running


def folder_of(rel, folders):
    """The most specific of the chosen folders that holds rel (a path under src/)."""
    best = None
    for f in folders:
        if rel.startswith("src/" + f + "/") and (best is None or len(f) > len(best)):
            best = f
    return best


def diff_of(tree, mutant):
    text = (tree / mutant.file).read_text()
    return "".join(difflib.unified_diff(text.splitlines(True), mutant.apply(text).splitlines(True),
                                        "a/" + mutant.file, "b/" + mutant.file))


def write_summary(out, folders, results):
    by_folder = {f: {} for f in folders}
    for r in results.values():
        by_folder.setdefault(r["folder"], {}).setdefault(r["status"], []).append(r)
    lines = ["%-12s %7s %7s %9s %9s %6s" % ("folder", "caught", "survived", "same code", "no build", "caught")]
    for f in folders:
        s = by_folder.get(f, {})
        caught, survived = len(s.get("caught", [])), len(s.get("survived", []))
        same, broken = len(s.get("same code", [])), len(s.get("not compiled", []))
        tested = caught + survived
        rate = "%5.1f%%" % (100.0 * caught / tested) if tested else "     -"
        lines.append("%-12s %7d %7d %9d %9d %s" % (f, caught, survived, same, broken, rate))
    lines.append("")
    lines.append("survivors:")
    for f in folders:
        for r in sorted(by_folder.get(f, {}).get("survived", []), key=lambda r: r["id"]):
            lines.append("  %s  %s -> %s" % (r["id"], r["original"].strip()[:60], r["replacement"].strip()[:60]))
    (out / "summary.txt").write_text("\n".join(lines) + "\n")
    return "\n".join(lines)


def is_web_preset(preset):
    """Whether the preset builds with emscripten: the web page and its node twin."""
    presets = json.loads((Path(__file__).resolve().parents[2] / "CMakePresets.json").read_text())
    for p in presets["configurePresets"]:
        if p["name"] == preset:
            return "Emscripten" in p.get("toolchainFile", "")
    return False


def native_folders(objects_of):
    return sorted({rel.split("/")[1] for rel in objects_of if rel.count("/") >= 2})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folders", help="comma-separated folders of src/ (default: every folder the native build compiles)")
    parser.add_argument("--sample", type=int, default=20, help="compiled faults per folder (default 20)")
    parser.add_argument("--seed", type=int, help="seed of the sample (default: a new one, printed)")
    parser.add_argument("--kinds", help="comma-separated kinds of fault only (relational, logical, arithmetic, "
                        "boolean, constant, condition, statement, swap)")
    parser.add_argument("--workers", type=int, default=3, help="mutants built and tested side by side (default 3)")
    parser.add_argument("--jobs", type=int, default=2, help="build and ctest jobs per worker (default 2)")
    parser.add_argument("--preset", default="default", help="configure, build and test preset (default: default)")
    parser.add_argument("--ctest-args", default="", help="more ctest arguments, e.g. \"-R Entry\" or \"-L fast\"")
    parser.add_argument("--test-timeout", type=int, default=120, help="seconds before a test counts as hanging")
    parser.add_argument("--build-timeout", type=int, default=600, help="seconds for one build")
    parser.add_argument("--memory-limit", type=float,
                        help="GB of address space for each build and test process (default 4; 0: none, "
                        "as the sanitize preset needs; with the web preset none, as browsers need)")
    parser.add_argument("--first-pass", help="with the web preset, the ctest arguments of the quick first "
                        "pass (default: node and Chromium, " + WebWorker.FIRST_PASS + ")")
    parser.add_argument("--native-preset", default="default",
                        help="with the web preset, the native build beside it (default: default)")
    parser.add_argument("--out", type=Path, help="output folder (default /tmp/plant-faults-<seed>)")
    parser.add_argument("--list", action="store_true", help="show the sample and stop, building nothing but worker 0")
    args = parser.parse_args()

    global memory_limit
    web = is_web_preset(args.preset)
    if args.memory_limit is None:
        args.memory_limit = 0 if web else 4
    memory_limit = int(args.memory_limit * 2**30)
    signal.signal(signal.SIGTERM, restore_and_stop)
    signal.signal(signal.SIGINT, restore_and_stop)
    if args.workers * args.jobs > MAX_PARALLEL_JOBS:
        parser.error(f"--workers times --jobs may be at most {MAX_PARALLEL_JOBS}: the machine is shared")
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 1_000_000)
    source = Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], cwd=Path(__file__).parent,
                                 check=True, capture_output=True, text=True).stdout.strip())
    out = (args.out or Path(f"/tmp/plant-faults-{args.seed}")).resolve()
    (out / "logs").mkdir(parents=True, exist_ok=True)
    print(f"seed {args.seed}, results in {out}", flush=True)

    kind = WebWorker if web else Worker
    workers = [kind(i, out, args) for i in range(1 if args.list else args.workers)]
    with concurrent.futures.ThreadPoolExecutor(len(workers)) as pool:
        list(pool.map(lambda w: w.set_up(source), workers))
    for w in workers:
        if w.excluded:
            print(f"worker {w.number}: left out, failing before any fault: {' '.join(w.excluded)}", flush=True)

    objects_of = workers[0].objects_of
    if args.folders:
        folders = args.folders.split(",")
    else:
        folders = ["web"] if web else native_folders(objects_of)
    kinds = set(args.kinds.split(",")) if args.kinds else None
    candidates = {f: [] for f in folders}
    for rel in sorted(objects_of):
        folder = folder_of(rel, folders)
        if folder:
            candidates[folder] += [m for m in find_mutants(source, rel, folder) if not kinds or m.kind in kinds]
    for f in folders:
        random.Random(f"{args.seed}:{f}").shuffle(candidates[f])
        print(f"{f}: {len(candidates[f])} places", flush=True)
    if args.list:
        for f in folders:
            for m in candidates[f][: args.sample]:
                print(f"  {m.id}  {m.original.strip()[:50]!r} -> {m.replacement.strip()[:50]!r}")
        return 0

    results = {}
    results_file = out / "results.jsonl"
    if results_file.exists():
        for line in results_file.read_text().splitlines():
            r = json.loads(line)
            results[r["id"]] = r
    lock = threading.Lock()
    next_place = {f: 0 for f in folders}
    in_flight = {f: 0 for f in folders}

    def counted(f):
        return sum(1 for r in results.values() if r["folder"] == f and r["status"] != "not compiled")

    def take_next():
        """The next place to try, from the folder furthest from its sample; None when all are full."""
        with lock:
            while True:
                open_folders = [f for f in folders
                                if counted(f) + in_flight[f] < args.sample and next_place[f] < len(candidates[f])]
                if not open_folders:
                    return None
                f = min(open_folders, key=lambda f: (counted(f) + in_flight[f]) / args.sample)
                m = candidates[f][next_place[f]]
                next_place[f] += 1
                if m.id not in results:  # a second run over the same folder goes on where it stopped
                    in_flight[f] += 1
                    return m

    survivors = out / "survivors"

    def work(worker):
        while True:
            m = take_next()
            if m is None:
                return
            outcome = worker.try_mutant(m)
            record = asdict(m) | outcome
            with lock:
                in_flight[m.folder] -= 1
                results[m.id] = record
                with open(results_file, "a") as f:
                    f.write(json.dumps(record) + "\n")
                if outcome["status"] == "survived":
                    d = survivors / m.folder
                    d.mkdir(parents=True, exist_ok=True)
                    (d / (re.sub(r"[^\w.+-]", "_", m.id) + ".diff")).write_text(diff_of(source, m))
                done = sum(1 for r in results.values() if r["status"] != "not compiled")
            print(f"[{done}/{args.sample * len(folders)}] {outcome['status']:12} {m.id} "
                  f"({outcome['seconds']} s)", flush=True)

    with concurrent.futures.ThreadPoolExecutor(len(workers)) as pool:
        list(pool.map(work, workers))
    print(write_summary(out, folders, {k: v for k, v in results.items() if v["folder"] in folders}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
