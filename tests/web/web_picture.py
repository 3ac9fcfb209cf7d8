#!/usr/bin/python3
"""Writes a screenshot of the web page in headless Chromium with the result for 15300.

    tests/web/web_picture.py SITE_FOLDER PICTURE.png
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser, SiteServer, keys_for  # noqa: E402

# A window wider than 4:3, so that the picture shows the bars beside the screen.
WIDTH, HEIGHT = 960, 600


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web_picture.py SITE_FOLDER PICTURE.png")
    site_folder, picture = sys.argv[1:]
    with SiteServer(site_folder) as site, Browser(WIDTH, HEIGHT) as browser:
        browser.open(site.url + "index.html")
        for key in keys_for("15300\r"):
            state = browser.type_key(key)
        if state != "waiting":
            sys.exit(f"web_picture: the page is {state!r}, not waiting on the result screen")
        browser.evaluate("__vezProbe.frames(2)")
        with open(picture, "wb") as file:
            file.write(browser.screenshot())
    print(picture)


if __name__ == "__main__":
    main()
