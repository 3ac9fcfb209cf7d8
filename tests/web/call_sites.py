"""The calculator's calls that can fail, from the table the native tests use too
(tests/support/call_sites.tsv), and the check that a build's failing locations tell them apart
as they should."""

import collections
import os

TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support",
                     "call_sites.tsv")
END_OF_INPUT = 62

CallSite = collections.namedtuple("CallSite", "call typed fail_at refused error same_call_as")


def read():
    sites = []
    with open(TABLE) as file:
        for line in file:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            call, typed, fail_at, mode, error, same = line.split("\t")
            sites.append(CallSite(call, typed.replace("\\r", "\r"), fail_at, mode == "refused",
                                  int(error), same or None))
    return sites


def from_standard_input(sites):
    """The runs that plain redirected standard input can make fail: no output failure and no
    refused mode."""
    return [s for s in sites if not s.fail_at and not s.refused]


def from_keyboard(sites):
    """The runs that a keyboard can make fail: those of standard input whose input does not
    end."""
    return [s for s in from_standard_input(sites) if s.error != END_OF_INPUT]


def check_locations(test, locations):
    """`locations` maps each call of the table to the location its run reported: runs at the
    same call share it, runs at different calls do not, and none is at offset 0."""
    sites = {s.call: s for s in read()}
    for call, location in locations.items():
        test.assertRegex(location or "", "^[0-9A-F]{4}:[0-9A-F]{4}$", call)
        test.assertNotEqual(location[5:], "0000", f"{call}: found inside the calculator")
    for first, one in locations.items():
        for second, other in locations.items():
            same = ((sites[first].same_call_as or first) == (sites[second].same_call_as or second))
            test.assertEqual(one == other, same,
                             f"{first} at {one}, {second} at {other}: the same call: {same}")
