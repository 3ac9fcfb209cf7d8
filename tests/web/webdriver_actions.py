"""Key presses and taps as the input actions of WebDriver, which both its classic form (WebKit)
and BiDi (Firefox) take: a key is named by its character, or by a code point of the private
use area for a named key; the engine derives the DOM's key and code from it."""

# The named keys of WebDriver's key table, by the DOM's key name.
NAMED = {
    "Enter": "\ue006", "Backspace": "\ue003", "Tab": "\ue004", "Escape": "\ue00c",
    "ArrowUp": "\ue013", "ArrowLeft": "\ue012", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
    "Home": "\ue011", "End": "\ue010", "PageUp": "\ue00e", "PageDown": "\ue00f",
    "Insert": "\ue016", "Delete": "\ue017", "F1": "\ue031", "Pause": "\ue00b",
}
# The keypad's keys, by the DOM's code and key: digits, and the cursor roles of the digits.
KEYPAD = {
    **{(f"Numpad{d}", str(d)): chr(0xE01A + d) for d in range(10)},
    ("Numpad7", "Home"): "\ue057", ("Numpad1", "End"): "\ue056",
    ("NumpadEnter", "Enter"): "\ue007",
}
# What WebDriver's input actions cannot do.
LIMITS = {"type on a touch keyboard": "WebDriver's input actions have no input method, so no "
                                      "on-screen keyboard's typing"}
SHIFT, CONTROL, ALT = "\ue008", "\ue009", "\ue00a"


def key_value(key):
    """The WebDriver key of a browser.Key."""
    if key.code.startswith("Numpad"):
        return KEYPAD[(key.code, key.key)]
    if key.key in NAMED:
        return NAMED[key.key]
    if len(key.key) == 1:
        return key.key
    raise KeyError(f"no WebDriver key for {key.name}")


def key_actions(key):
    """One key source's actions: the modifiers held down around the key's press."""
    from browser import Key
    held = [value for flag, value in ((Key.CTRL, CONTROL), (Key.ALT, ALT), (Key.SHIFT, SHIFT))
            if key.modifiers & flag]
    value = key_value(key)
    actions = [{"type": "keyDown", "value": v} for v in held]
    actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    actions += [{"type": "keyUp", "value": v} for v in reversed(held)]
    return [{"type": "key", "id": "keyboard", "actions": actions}]


def tap_actions(x, y, pointer="mouse"):
    """One pointer source's actions: a press and release at (x, y) of the viewport."""
    return [{"type": "pointer", "id": pointer, "parameters": {"pointerType": pointer},
             "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                         {"type": "pointerDown", "button": 0},
                         {"type": "pointerUp", "button": 0}]}]
