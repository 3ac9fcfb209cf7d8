#!/usr/bin/env python3
"""The program built for node against the desktop program: the same redirected standard input gives
the same transcript, byte for byte, the same standard error and the same exit status. The
failing location of a report is the one thing that differs between the two builds; within the
node build it is the same in every run and tells the calculator's call sites apart as the
desktop program does.

A closed standard input is not among the runs: node opens /dev/null in its place before the
program starts, so the node build reads an empty input where the desktop program meets a read
error.

VEZ_NATIVE_PROGRAM names the desktop program (build/vez), VEZ_NODE node and VEZ_NODE_PROGRAM the
node build's .js."""
import os
import random
import re
import subprocess
import tempfile
import unittest

import call_sites

NATIVE = None  # the desktop program (build/vez)
NODE = None  # [node, options..., program.js]
LIMIT_SECONDS = 120  # a run still going by then has hung

LOCATION = re.compile(rb"at address ([0-9A-F]{4}:[0-9A-F]{4})\r\n$")
PROMPT = " TRANSMIT FREQUENCY IN kHz? "


def run(command, stdin_bytes=None, stdin_file=None, stdout=subprocess.PIPE):
    """Runs one program on the input; returns (exit status, standard output, standard error)."""
    if stdin_file is not None:
        # Opened as the shell would, so that a directory can be standard input too.
        source = os.open(stdin_file, os.O_RDONLY)
        try:
            done = subprocess.run(command, stdin=source, stdout=stdout,
                                  stderr=subprocess.PIPE, timeout=LIMIT_SECONDS)
        finally:
            os.close(source)
    else:
        done = subprocess.run(command, input=stdin_bytes, stdout=stdout,
                              stderr=subprocess.PIPE, timeout=LIMIT_SECONDS)
    return done.returncode, done.stdout or b"", done.stderr


def location_of(transcript):
    match = LOCATION.search(transcript)
    return match.group(1) if match else None


def without_location(output):
    """The output with every report's failing location blanked out."""
    return re.sub(rb"at address [0-9A-F]{4}:[0-9A-F]{4}", b"at address ????:????", output)


def random_input(seed, with_break_byte):
    generator = random.Random(seed)
    allowed = [b for b in range(256) if with_break_byte or b != 3]
    return bytes(generator.choice(allowed) for _ in range(64 * 1024))


# Scripted runs: numbers, reports, breaks, the end of input, hostile bytes.
RUNS = {
    "a normal run": b"15300\r h\r q\r ",
    "an empty entry and a number below 1": b"\r0.5\r q\r ",
    "end of input at the prompt": b"",
    "end of input in the middle of a number": b"153",
    "end of input at the result's pause": b"15300\r",
    "end of input at the help screen's pause": b"H\r",
    "end of input at the farewell pause": b"q\r",
    "byte 3 at an empty prompt": b"\x03",
    "byte 3 after typing": b"42\x03",
    "byte 3 at the result's pause": b"15300\r\x03",
    "byte 3 at the help screen's pause": b"h\r\x03",
    "byte 3 at the farewell pause": b"q\r\x03",
    "an overflow": b"1E39\r",
    "a negative overflow": b"-1E39\r",
    "a type mismatch": b"40000%\r",
    "the line editor's keys": b"12\x1b7750\x08\x080\x09\r \x05q\r ",
    "NUL bytes among the keys": b"1\x005300\r\x00q\r\x00",
    "NUL bytes only": b"\x00" * 4096,
    "a mebibyte without a carriage return": b"7" * (1 << 20),
}
for seed in range(1, 5):
    RUNS[f"random bytes, seed {seed}"] = random_input(seed, True)
    RUNS[f"random bytes without byte 3, seed {seed}"] = random_input(seed, False)

# Frequencies in every form the reading takes, and frequencies and wire lengths at the limits of
# the number text's fixed and exponent forms, then entries that bring the main screen back (or
# ask again); Esc answers each result's pause and erases nothing at a prompt. The two builds
# differ in their long double and their C++ library.
ACCEPTED_FREQUENCIES = [
    b"15300", b"1", b"15100", b"15600", b"0.99999998", b"9999999", b"10000000", b"12345678",
    b"12345665", b"16777215", b"46800000000", b"4680000000000", b"3.9E12", b"1E30",
    b"3.4028235E38", b"1234567", b"123456.7", b"7100.123", b"  15 300  ", b"1 e 5", b"1D3",
    b"2E +3", b"15.3 kHz", b"&H3BBC", b"&HFFFF&", b"&O17", b"007%", b"15300!",
    b"1234567890123456789", b'"15300"', b"0" * 250 + b"15300", b"1E", b"1.2.3",
]
REFUSED_FREQUENCIES = [
    b"", b"0.5", b"abc", b"-6000", b"0.99999997", b"1E-40", b"1E-400", b"&HFFFF", b"--5", b"E5",
    b"15,300",
]
FREQUENCY_RUN = b"".join(
    f + b"\r\x1b" for f in ACCEPTED_FREQUENCIES + REFUSED_FREQUENCIES) + b"q\r\x1b"


class NodeTranscriptTest(unittest.TestCase):
    def compare(self, what, **stdin):
        native = run([NATIVE], **stdin)
        node = run(NODE, **stdin)
        self.assertEqual(node[0], native[0], f"{what}: exit status")
        self.assertEqual(without_location(node[2]), without_location(native[2]),
                         f"{what}: standard error")
        self.assertEqual(without_location(node[1]), without_location(native[1]), what)
        # A report in one build is a report in the other.
        self.assertEqual(location_of(node[1]) is None, location_of(native[1]) is None, what)
        return native[1], node[1]

    def test_every_scripted_run_gives_the_same_transcript(self):
        for what, stdin_bytes in RUNS.items():
            with self.subTest(what):
                self.compare(what, stdin_bytes=stdin_bytes)

    def test_frequencies_of_every_form_are_read_and_written_as_the_desktop_does(self):
        # The same transcript means little if both runs stopped early.
        native, _ = self.compare("frequencies of every form", stdin_bytes=FREQUENCY_RUN)
        self.assertEqual(native.count(b" feet in length.\r\n"), len(ACCEPTED_FREQUENCIES))
        self.assertIn(b"\r\n Address your questions and comments to:\r\n", native)

    def test_input_from_a_file_and_a_directory_as_input(self):
        with tempfile.NamedTemporaryFile(suffix=".input") as script:
            script.write(RUNS["a normal run"])
            script.flush()
            self.compare("input from a file", stdin_file=script.name)
        _, transcript = self.compare("a directory as standard input", stdin_file="/")
        self.assertIn(PROMPT.encode() + b"\r\nDevice I/O error in module", transcript)

    def test_an_output_that_cannot_be_written_still_ends_the_run_in_order(self):
        with open("/dev/full", "wb") as full:
            native = run([NATIVE], stdin_bytes=RUNS["a normal run"], stdout=full)
            node = run(NODE, stdin_bytes=RUNS["a normal run"], stdout=full)
        self.assertEqual(node[0], native[0])
        self.assertEqual(node[0], 0)
        # The report that standard output could not take goes to standard error.
        self.assertIn(b"Device fault in module VEZ", native[2])
        self.assertEqual(without_location(node[2]), without_location(native[2]))

    def test_the_failing_location_is_the_same_in_every_run(self):
        for what in ["an overflow", "a type mismatch", "end of input at the result's pause"]:
            with self.subTest(what):
                first = run(NODE, stdin_bytes=RUNS[what])[1]
                second = run(NODE, stdin_bytes=RUNS[what])[1]
                self.assertIsNotNone(location_of(first), what)
                self.assertEqual(first, second, what)

    def test_the_failing_location_tells_the_call_sites_apart_as_the_desktop_does(self):
        # Runs that fail at the same call site in the desktop program share their location in
        # the node build too, and runs that fail at different call sites do not.
        reports = [what for what in RUNS if what.startswith(("end of input", "an overflow",
                                                             "a negative", "a type", "NUL"))]
        reports += ["a mebibyte without a carriage return"]
        native = {what: location_of(run([NATIVE], stdin_bytes=RUNS[what])[1]) for what in reports}
        node = {what: location_of(run(NODE, stdin_bytes=RUNS[what])[1]) for what in reports}
        self.assertGreaterEqual(len(set(native.values())), 6, native)
        for first in reports:
            for second in reports:
                self.assertEqual(node[first] == node[second], native[first] == native[second],
                                 f"{first} / {second}: desktop {native[first]} {native[second]},"
                                 f" node {node[first]} {node[second]}")

    def test_each_call_site_of_the_table_has_its_own_location_the_same_in_every_run(self):
        locations = {}
        for site in call_sites.from_standard_input(call_sites.read()):
            with self.subTest(site.call):
                first = location_of(run(NODE, stdin_bytes=site.typed.encode())[1])
                self.assertIsNotNone(first, site.call)
                self.assertEqual(location_of(run(NODE, stdin_bytes=site.typed.encode())[1]),
                                 first, f"{site.call}: the same in a second run")
                locations[site.call] = first.decode()
        call_sites.check_locations(self, locations)


def setUpModule():
    global NATIVE, NODE
    native = os.environ.get("VEZ_NATIVE_PROGRAM", "")
    node, program = os.environ.get("VEZ_NODE", ""), os.environ.get("VEZ_NODE_PROGRAM", "")
    if not os.access(native, os.X_OK):
        raise RuntimeError(f"VEZ_NATIVE_PROGRAM: no program at {native!r}: build the default "
                           "preset first")
    if not node or not os.path.isfile(program):
        raise RuntimeError("VEZ_NODE and VEZ_NODE_PROGRAM name node and the node build's .js")
    NATIVE = native
    # node 18 and later look for the .wasm with fetch() unless told not to.
    NODE = [node, "--no-experimental-fetch", program]


if __name__ == "__main__":
    unittest.main(verbosity=2)
