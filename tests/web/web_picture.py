#!/usr/bin/python3
"""Writes a screenshot of the web page with the result for 15300, in headless Chromium or the
engine --engine names: in a window wider than 4:3, or with --phone (Chromium only) on a phone
held upright (390 x 844 CSS pixels, at twice that in device pixels).

    tests/web/web_picture.py [--phone] [--engine ENGINE] SITE_FOLDER PICTURE.png
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import ENGINES, SiteServer, keys_for, start_browser  # noqa: E402

# A window wider than 4:3, so that the picture shows the bars beside the screen.
WIDTH, HEIGHT = 960, 600
PHONE_WIDTH, PHONE_HEIGHT, PHONE_SCALE = 390, 844, 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--phone", action="store_true")
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("site_folder")
    parser.add_argument("picture")
    arguments = parser.parse_args()
    with SiteServer(arguments.site_folder) as site, \
            start_browser(site, WIDTH, HEIGHT, arguments.engine) as browser:
        if arguments.phone:
            browser.call("Emulation.setDeviceMetricsOverride", width=PHONE_WIDTH,
                         height=PHONE_HEIGHT, deviceScaleFactor=PHONE_SCALE, mobile=True)
        browser.open(site.url + "index.html")
        for key in keys_for("15300\r"):
            state = browser.type_key(key)
        if state != "waiting":
            sys.exit(f"web_picture: the page is {state!r}, not waiting on the result screen")
        browser.evaluate("__vezProbe.frames(2)")
        with open(arguments.picture, "wb") as file:
            file.write(browser.screenshot())
    print(arguments.picture)


if __name__ == "__main__":
    main()
