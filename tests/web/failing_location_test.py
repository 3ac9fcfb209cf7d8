"""The failing location of a report on the page: the same failure names the same address in
every browser engine and in every run, and the calculator's calls are told apart as the native
tests' table of call sites says. The address is read from the page as the screen shows it.

VEZ_WEB_SITE names the site folder, VEZ_REFERENCE_PAGES the native reference_pages tool and
VEZ_BROWSER_ENGINES the engines, separated by commas (all three by default).
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import call_sites  # noqa: E402
import native_pages  # noqa: E402
from browser import ENGINES, SiteServer, keys_for, start_browser  # noqa: E402

# A report made at the main screen's prompt stands on row 18: the message, then this text, then
# the location.
REPORT_ROW = 18
BEFORE_LOCATION = " in module VEZ      at address "
MESSAGES = {6: "Overflow", 13: "Type mismatch"}


class FailingLocationTest(unittest.TestCase):

    def location_on_page(self, browser, url, site):
        """Types the site's keys into a fresh page; the location its report shows."""
        keys = keys_for(site.typed)
        reference = native_pages.NativeRun(os.environ.get("VEZ_REFERENCE_PAGES", ""), keys)
        self.assertEqual(browser.open(url), "waiting")
        for key in keys:
            self.assertEqual(browser.type_key(key), "waiting", f"{site.call}: after {key}")
        column = 1 + len(MESSAGES[site.error]) + len(BEFORE_LOCATION)
        return native_pages.location_shown(reference, reference.pages[len(keys)],
                                           browser.read_canvas("page"), REPORT_ROW, column)

    def test_each_call_site_has_one_address_in_every_engine_and_every_run(self):
        engines = [e for e in os.environ.get("VEZ_BROWSER_ENGINES", ",".join(ENGINES)).split(",")
                   if e]
        sites = call_sites.from_keyboard(call_sites.read())
        self.assertGreaterEqual(len(sites), 3)
        found = {}
        with SiteServer(os.environ.get("VEZ_WEB_SITE", "")) as server:
            url = server.url + "index.html"
            for engine in engines:
                with start_browser(server, name=engine) as browser:
                    found[engine] = {}
                    for site in sites:
                        first = self.location_on_page(browser, url, site)
                        again = self.location_on_page(browser, url, site)
                        self.assertEqual(again, first, f"{engine}, {site.call}: a second run")
                        found[engine][site.call] = first
                with self.subTest(engine=engine):
                    call_sites.check_locations(self, found[engine])
        first_engine = engines[0]
        for engine in engines[1:]:
            self.assertEqual(found[engine], found[first_engine], f"{engine} and {first_engine}")


if __name__ == "__main__":
    unittest.main()
