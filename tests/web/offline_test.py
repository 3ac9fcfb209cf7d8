"""Offline and installable: Chromium finds the page installable, and after one visit the page
opens and runs with no server (and in Chromium no network either); a change of the site runs on
the next visit, and is what is kept from then on.

VEZ_WEB_SITE names the site folder and VEZ_REFERENCE_PAGES the native reference_pages tool.
"""

import os
import re
import shutil
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import native_pages  # noqa: E402
import pictures  # noqa: E402
from browser import PageTestCase, SiteServer, keys_for  # noqa: E402

REFERENCE_PAGES = os.environ.get("VEZ_REFERENCE_PAGES", "")

# Settles once a service worker controls the page and has kept every file of the site; gives the
# names of the caches.
KEPT = r"""
(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((resolve) =>
      navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  return await caches.keys();
})()
"""

# Settles once the caches are just the one named.
ONLY_CACHE = r"""
((name) => new Promise((resolve) => {
  const check = async () => {
    const names = await caches.keys();
    if (names.length === 1 && names[0] === name) resolve(names); else setTimeout(check, 50);
  };
  check();
}))
"""


class OfflineTest(PageTestCase):

    def open_page(self, url):
        self.assertEqual(self.browser.open(url + "index.html"), "waiting")

    def test_chromium_finds_the_page_installable(self):
        self.open_page(self.server.url)
        self.browser.evaluate(KEPT)
        self.assertEqual(self.browser.call("Page.getInstallabilityErrors"),
                         {"installabilityErrors": []})
        manifest = self.browser.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        parsed = self.browser.evaluate(
            f"fetch({manifest['url']!r}).then((answer) => answer.json())")
        self.assertEqual(parsed["display"], "standalone")
        self.assertEqual(parsed["short_name"], "vez")
        self.assertRegex(parsed["theme_color"], "^#[0-9a-f]{6}$")
        self.assertTrue(any(int(icon["sizes"].split("x")[0]) >= 144 for icon in parsed["icons"]))

    def test_after_one_visit_the_page_runs_with_no_network(self):
        url = self.server.url
        self.open_page(url)
        self.assertEqual(len(self.browser.evaluate(KEPT)), 1)
        # No server: the service worker's own fetches fail too. Chromium is taken off the
        # network as well; the other engines' automation cannot do that.
        self.server.close()
        if self.browser.name == "chromium":
            self.browser.call("Network.enable")
            self.browser.call("Network.emulateNetworkConditions", offline=True, latency=0,
                              downloadThroughput=-1, uploadThroughput=-1)
        with self.assertRaises(OSError):
            urllib.request.urlopen(url + "vez.js", timeout=30)
        for address in (url + "index.html", url):
            with self.subTest(address=address):
                self.assert_sizes_a_wire(address, "offline")

    def test_after_one_visit_the_page_runs_while_its_host_fails(self):
        # The host still answers, but with an error for every file, as a site taken down.
        folder = tempfile.mkdtemp(prefix="vez-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shutil.rmtree(folder)
        shutil.copytree(os.environ["VEZ_WEB_SITE"], folder)
        with SiteServer(folder) as site:
            self.open_page(site.url)
            self.browser.evaluate(KEPT)
            shutil.rmtree(folder)
            with self.assertRaises(urllib.error.HTTPError):
                urllib.request.urlopen(site.url + "vez.js", timeout=30)
            for address in (site.url + "index.html", site.url):
                with self.subTest(address=address):
                    self.assert_sizes_a_wire(address, "with the host failing")

    def assert_sizes_a_wire(self, address, how):
        """The page at the address runs: 15300 and Enter give the result screen."""
        self.browser.navigate(address)
        self.assertEqual(self.browser.reach(["waiting"], 0)[0], "waiting")
        keys = keys_for("15300\r")
        for key in keys:
            self.assertEqual(self.browser.type_key(key), "waiting")
        expected = native_pages.NativeRun(REFERENCE_PAGES, keys).pages[-1]
        difference = pictures.differences(expected, self.browser.read_canvas("page"))
        self.assertIsNone(difference, f"the result screen {how}: {difference}")

    def test_a_change_of_the_site_runs_on_the_next_visit(self):
        folder = tempfile.mkdtemp(prefix="vez-site-")
        self.addCleanup(shutil.rmtree, folder)
        shutil.rmtree(folder)
        shutil.copytree(os.environ["VEZ_WEB_SITE"], folder)
        with SiteServer(folder) as site:
            self.open_page(site.url)
            self.browser.evaluate(KEPT)
            # A new build of the site: another page, and so another service worker.
            index = os.path.join(folder, "index.html")
            with open(index) as file:
                page = file.read()
            with open(index, "w") as file:
                file.write(page.replace("<title>vez</title>", "<title>vez, again</title>"))
            worker = os.path.join(folder, "service-worker.js")
            with open(worker) as file:
                script = file.read()
            version = re.search(r"const siteVersion = '([0-9a-f]+)';", script).group(1)
            new_version = "0" * len(version) if version != "0" * len(version) else "1"
            with open(worker, "w") as file:
                file.write(script.replace(version, new_version))

            # The next visit runs the new site and keeps it in place of the old one, so that
            # it is the new site that opens with no server.
            self.open_page(site.url)
            self.assertEqual(self.browser.evaluate("document.title"), "vez, again")
            self.assertEqual(self.browser.evaluate(f"{ONLY_CACHE}('vez-{new_version}')"),
                             [f"vez-{new_version}"])
            site.close()
            self.open_page(site.url)
            self.assertEqual(self.browser.evaluate("document.title"), "vez, again")


if __name__ == "__main__":
    unittest.main()
