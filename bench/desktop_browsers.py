"""Firefox and WebKit run as on a desktop: in a window on a private X display (Xvfb), with the
GTK settings of a desktop left at their defaults, written into the browser's private
configuration so that no settings of the machine's reach it. Among them is the text caret's:
it blinks for 10 s after the last key or focus, then stays on, which a headless Firefox does
not do (its caret blinks for good)."""

import os

from browser import start_virtual_display, stop_process_group, tree_seconds
from firefox import Firefox
from webkit import WebKit

# GTK's own defaults, which a desktop keeps unless its user changes them.
GTK_SETTINGS = """[Settings]
gtk-cursor-blink = true
gtk-cursor-blink-time = 1200
gtk-cursor-blink-timeout = 10
"""
BLINK_SECONDS = 10


def write_gtk_settings(config_home):
    os.makedirs(os.path.join(config_home, "gtk-3.0"), exist_ok=True)
    with open(os.path.join(config_home, "gtk-3.0", "settings.ini"), "w") as file:
        file.write(GTK_SETTINGS)


class DesktopFirefox(Firefox):
    """Firefox in a window of its own display, rather than headless."""

    window_options = ()

    def __init__(self):
        self._display = None
        super().__init__()

    def window_environment(self):
        self._display, name = start_virtual_display()
        write_gtk_settings(self.environment()["XDG_CONFIG_HOME"])
        return {"DISPLAY": name, "GDK_BACKEND": "x11"}

    def process_seconds(self):
        used = super().process_seconds()
        used.update(tree_seconds([self._display.pid], lambda arguments, command: "Xvfb"))
        return used

    def close(self):
        super().close()
        stop_process_group(self._display)
        self._display = None


class DesktopWebKit(WebKit):
    """WebKit's MiniBrowser, which has a window on its own display anyway, with the GTK
    settings written out."""

    def _start_driver(self):
        write_gtk_settings(os.path.join(self._home, "config"))  # its XDG_CONFIG_HOME
        super()._start_driver()


DESKTOP_BROWSERS = {"firefox": DesktopFirefox, "webkit": DesktopWebKit}
