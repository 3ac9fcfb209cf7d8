// The page around the program: the two canvases, the keyboard, the bell, full screen, and the
// state of the run as the page shows it in <html data-vez>. The program calls in through vezPage;
// the keys go to the program through its exported functions.
var vezPage = (function () {
  'use strict';
  const root = document.documentElement;
  const page = document.getElementById('page');
  const screen = document.getElementById('screen');
  const echo = document.getElementById('echo');
  const typing = document.getElementById('typing');
  const fullScreenButton = document.getElementById('full-screen');
  const notice = document.getElementById('notice');
  const log = document.getElementById('log');
  const again = document.getElementById('again');
  const pageContext = page.getContext('2d');
  const screenContext = screen.getContext('2d');
  const echoContext = echo.getContext('2d', { alpha: false });
  const scaled = document.createElement('canvas');
  const scaledContext = scaled.getContext('2d');
  // The page's size, as the program gives it at start-up (takeGeometry).
  let pageWidth = page.width;
  let pageHeight = page.height;
  const largestCanvas = 8192;

  const keyNumbers = new Map();
  let wakeKey = null;
  let wakeRun = null;
  let leftAltDown = false;
  let rightAltDown = false;

  // The state is read on every key, and kept here too: an engine reads a variable sooner than
  // the element's attribute, and writes the attribute sooner through setAttribute than through
  // its dataset.
  let pageState = root.dataset.vez;
  function setState(state) {
    pageState = state;
    root.setAttribute('data-vez', state);
  }

  // When the page cannot run, or the program has stopped, one short sentence says so in place
  // of the screen. A stopped page starts again, from the start, on a key or a tap.
  const cannotRun = {
    noWebAssembly: 'vez cannot run in this browser: it has no WebAssembly.',
    notLoaded: notice.dataset.notLoaded,
    stopped: 'vez stopped on an internal fault; press a key or tap to start it again.',
  };
  function stopPage(sentence, state) {
    if (pageState === 'stopped' || pageState === 'unsupported') return;
    notice.textContent = sentence;
    notice.hidden = false;
    setState(state);
  }
  function stopRun() {
    stopPage(pageState === 'loading' ? cannotRun.notLoaded : cannotRun.stopped, 'stopped');
  }
  function startAgain() {
    location.reload();
  }
  if (typeof WebAssembly !== 'object') {
    stopPage(cannotRun.noWebAssembly, 'unsupported');
    throw new Error(cannotRun.noWebAssembly);
  }
  // The program's runtime ends it this way on any fault it meets (memory exhausted, a module
  // that would not load); a trap in the program's code arrives as an error of its own.
  Module.onAbort = stopRun;
  // The program compiled as it downloads (index.html starts it before this script has loaded),
  // or from its bytes where the host does not give it as application/wasm.
  Module.instantiateWasm = (imports, receive) => {
    const fromBytes = () => fetch('vez.wasm', { credentials: 'same-origin' })
      .then((response) => {
        if (!response.ok) throw new Error(cannotRun.notLoaded);
        return response.arrayBuffer();
      })
      .then((bytes) => WebAssembly.compile(bytes));
    const program = window.vezProgram ? window.vezProgram.catch(fromBytes) : fromBytes();
    program
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receive(instance), stopRun);
    return {};
  };
  const isFault = (error) => error instanceof WebAssembly.RuntimeError ||
    (pageState === 'loading' && error !== undefined);
  window.addEventListener('error', (event) => { if (isFault(event.error)) stopRun(); });
  window.addEventListener('unhandledrejection', (event) => {
    if (isFault(event.reason)) stopRun();
  });

  // The largest 4:3 picture the window holds, between black bars: centred, or at the top of a
  // window held upright, where a phone's on-screen keyboard comes up from below. The page goes
  // to it in two steps: whole factors without blending, so that pixels stay crisp, then one
  // smooth step to the picture's size.
  // The text cursor's cell, in pixels of the page.
  let cursorCell = { left: 0, top: 0, right: 0, bottom: 0 };
  let box = { width: 0, height: 0 };
  let corner = { left: NaN, top: NaN };  // where the picture stands, in CSS pixels
  // The picture's size, and that of its crisp step, come from the program's own geometry, once
  // it has started (takeGeometry); it answers through sizeScreen.
  let laidOutByProgram = false;
  function layOut() {
    if (!laidOutByProgram) return;
    _vez_size_screen(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
      largestCanvas);
  }

  // The picture in CSS pixels and in device pixels, and the crisp step in device pixels.
  function sizeScreen(width, height, pixelWidth, pixelHeight, scaledWidth, scaledHeight) {
    box = { width, height };
    screen.style.width = width + 'px';
    screen.style.height = height + 'px';
    place();
    if (screen.width !== pixelWidth || screen.height !== pixelHeight) {
      screen.width = pixelWidth;
      screen.height = pixelHeight;
    }
    if (scaled.width !== scaledWidth || scaled.height !== scaledHeight) {
      scaled.width = scaledWidth;
      scaled.height = scaledHeight;
    }
    placeButton();
    placeTyping();
    // Before the first page there is nothing to draw: the first present draws it all.
    if (image !== null) drawScreen();
  }

  // The full-screen button stands in the window's top right corner, over the screen only when
  // no bar beside or above it has room for the button; then it stands under the screen's
  // corner, where the bar below it has room. Its distance from the window's edges is the style
  // sheet's.
  function placeButton() {
    const room = { width: window.innerWidth, height: window.innerHeight };
    const size = fullScreenButton.getBoundingClientRect();
    const buttonMargin = parseFloat(getComputedStyle(fullScreenButton).right);
    const fits = (length, extent) => length >= extent + 2 * buttonMargin;
    const clearAtTop = fits(room.width - corner.left - box.width, size.width) ||
      fits(corner.top, size.height);
    const below = corner.top + box.height;
    fullScreenButton.style.top = !clearAtTop && fits(room.height - below, size.height)
      ? below + buttonMargin + 'px' : '';
  }

  function takeGeometry(width, height) {
    if (page.width !== width || page.height !== height) {
      page.width = width;
      page.height = height;
    }
    pageWidth = width;
    pageHeight = height;
    laidOutByProgram = true;
    layOut();
  }

  // Where the picture stands. When less of the window is in view than the picture needs (an
  // on-screen keyboard covers the rest of it), the picture moves so that the row of the text
  // cursor, the row being edited, stays in view.
  function place() {
    const room = { width: window.innerWidth, height: window.innerHeight };
    const left = (room.width - box.width) / 2;
    let top = room.height > room.width ? 0 : (room.height - box.height) / 2;
    const view = window.visualViewport;
    if (view && view.scale === 1) {
      const rowTop = top + (cursorCell.top * box.height) / pageHeight;
      const rowBottom = top + (cursorCell.bottom * box.height) / pageHeight;
      const viewBottom = view.offsetTop + view.height;
      if (rowBottom > viewBottom) top -= rowBottom - viewBottom;
      else if (rowTop < view.offsetTop) top += view.offsetTop - rowTop;
    }
    if (left === corner.left && top === corner.top) return;
    hideEcho();
    corner = { left, top };
    screen.style.left = left + 'px';
    screen.style.top = top + 'px';
    placeButton();
    placeTyping();
  }

  // The text input stands over the text cursor's cell, so that a screen magnifier that follows
  // the caret or the focus shows the line being typed, and an input method puts its words
  // there.
  let typingAt = '';
  function placeTyping() {
    const across = box.width / pageWidth;
    const down = box.height / pageHeight;
    const at = [corner.left + cursorCell.left * across, corner.top + cursorCell.top * down,
                (cursorCell.right - cursorCell.left) * across,
                (cursorCell.bottom - cursorCell.top) * down];
    if (!at.every(Number.isFinite) || at.join() === typingAt) return;
    typingAt = at.join();
    typing.style.left = at[0] + 'px';
    typing.style.top = at[1] + 'px';
    typing.style.width = at[2] + 'px';
    typing.style.height = at[3] + 'px';
  }

  // Page rows first to end - 1 onto the screen, or the whole page. A band is drawn as the whole
  // picture would draw it: in whole factors straight from its rows, then the whole smooth step
  // clipped to the screen rows that blend any of them, so the picture is the same either way.
  function drawScreen(first = 0, end = pageHeight) {
    const factor = scaled.height / pageHeight;
    scaledContext.imageSmoothingEnabled = false;
    scaledContext.drawImage(page, 0, first, pageWidth, end - first,
                            0, first * factor, scaled.width, (end - first) * factor);
    if (first === 0 && end === pageHeight) {
      echoAhead = false;
      hideEcho();
      smoothStep(screenContext, 0);
      return;
    }
    // A smooth step blends a few rows on either side; the margin takes in any filter's.
    const shrink = screen.height / pageHeight;
    const top = Math.max(0, Math.floor((first - 2) * shrink) - 2);
    const bottom = Math.min(screen.height, Math.ceil((end + 2) * shrink) + 2);
    showBand({ top, bottom });
  }

  // The smooth step onto a canvas whose first row is screen row `top`.
  function smoothStep(context, top) {
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(scaled, 0, -top, screen.width, screen.height);
  }

  function drawBand(band) {
    screenContext.save();
    screenContext.beginPath();
    screenContext.rect(0, band.top, screen.width, band.bottom - band.top);
    screenContext.clip();
    smoothStep(screenContext, 0);
    screenContext.restore();
  }

  // Some engines copy a canvas the first time it is drawn into after a frame has shown it, at a
  // cost that grows with its size. So a band goes onto the echo canvas, as small as the band
  // and laid over the screen where the band stands, and the screen takes it only when the echo
  // is needed elsewhere: keys typed on one row draw on the small canvas alone. (Folded into the
  // screen after each frame instead, it made another engine's next key slower.) The echo's
  // pixels are the screen's own, one for one, so every frame shows the same picture either way.
  // Where they would not meet the screen's exactly (a device pixel ratio that is not whole, a
  // picture that starts between device pixels) the band goes straight into the screen.
  let echoAt = null;    // the screen rows the echo canvas stands over, or null when hidden
  let echoAhead = false;  // whether the echo shows rows that the screen does not yet
  function echoMeetsScreen() {
    const ratio = window.devicePixelRatio || 1;
    return Number.isInteger(ratio) && box.width * ratio === screen.width &&
      box.height * ratio === screen.height && Number.isInteger(corner.left * ratio) &&
      Number.isInteger(corner.top * ratio);
  }

  function showBand(band) {
    if (!echoMeetsScreen()) {
      hideEcho();
      drawBand(band);
      return;
    }
    if (echoAt === null || echoAt.top !== band.top || echoAt.bottom !== band.bottom) {
      foldEcho();
      placeEcho(band);
    }
    smoothStep(echoContext, band.top);
    echoAhead = true;
  }

  function placeEcho(band) {
    const ratio = window.devicePixelRatio || 1;
    const rows = band.bottom - band.top;
    if (echo.width !== screen.width || echo.height !== rows) {
      echo.width = screen.width;
      echo.height = rows;
    }
    echo.style.width = box.width + 'px';
    echo.style.height = rows / ratio + 'px';
    echo.style.left = corner.left + 'px';
    echo.style.top = corner.top + band.top / ratio + 'px';
    echo.hidden = false;
    echoAt = band;
  }

  // The screen takes the rows the echo shows ahead of it.
  function foldEcho() {
    if (!echoAhead) return;
    drawBand(echoAt);
    echoAhead = false;
  }

  function hideEcho() {
    foldEcho();
    if (echoAt === null) return;
    echoAt = null;
    echo.hidden = true;
  }

  // The program's pixels stay in its memory, which never moves (it cannot grow), so one image
  // over them serves every present.
  let image = null;
  function showPage(memory, pixels, first, end, cell) {
    const moved = cell.top !== cursorCell.top || cell.bottom !== cursorCell.bottom;
    if (moved || cell.left !== cursorCell.left || cell.right !== cursorCell.right) {
      cursorCell = cell;
      // The text input follows once the echo is drawn, as it takes the line then too.
      showEntryAfterFrame();
      if (moved) place();
    }
    const data = image === null ? null : image.data;
    if (data === null || data.buffer !== memory || data.byteOffset !== pixels) {
      const bytes = new Uint8ClampedArray(memory, pixels, pageWidth * pageHeight * 4);
      image = new ImageData(bytes, pageWidth, pageHeight);
    }
    if (first >= end) return;
    pageContext.putImageData(image, 0, 0, 0, first, pageWidth, end - first);
    drawScreen(first, end);
  }

  function blankPage() {
    pageContext.fillStyle = '#000';
    pageContext.fillRect(0, 0, pageWidth, pageHeight);
  }

  function showBlankPage() {
    blankPage();
    drawScreen();
  }

  // Sound may only start after a key or a tap: the first one opens the audio.
  let audio = null;
  let bellFree = 0;
  // The bell's tone, the window's own, as the program gives it at start-up.
  const tone = { frequency: 0, seconds: 0, volume: 0, gapSeconds: 0, longestQueueSeconds: 0 };
  function takeBellTone(frequency, seconds, volume, gapSeconds, longestQueueSeconds) {
    Object.assign(tone, { frequency, seconds, volume, gapSeconds, longestQueueSeconds });
  }

  // Only a key or a tap that lets the page start sound does (a modifier alone or Esc does not,
  // nor a touch before it is lifted); asking at another time only brings a warning.
  function soundAllowed(event) {
    if (navigator.userActivation) return navigator.userActivation.isActive;
    return event.type !== 'keydown' || !/^(Shift|Control|Alt|AltGraph|Meta|Escape)$/.test(event.key);
  }

  function startSound(event) {
    if (audio !== null || !soundAllowed(event)) return;
    const Audio = window.AudioContext || window.webkitAudioContext;
    if (typeof Audio !== 'function') return;
    audio = new Audio();
    quietAfter(0);
  }

  // The audio runs only while beeps sound, as the window's sound device is open only then: a
  // running audio context keeps the browser's audio threads busy even in silence.
  let quietTimer = 0;
  function quietAfter(seconds) {
    clearTimeout(quietTimer);
    quietTimer = setTimeout(() => audio.suspend(), seconds * 1000 + 250);
  }

  // Each ring is heard as its own beep, after the ones before it, a short gap between them;
  // as in the window, rings beyond two seconds of waiting beeps are dropped.
  function ringBell() {
    if (audio === null) return;
    if (audio.state === 'suspended') audio.resume();
    const now = audio.currentTime;
    const start = Math.max(now, bellFree);
    if (start - now > tone.longestQueueSeconds) return;
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = tone.frequency;
    const volume = audio.createGain();
    volume.gain.value = tone.volume;
    oscillator.connect(volume);
    volume.connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(start + tone.seconds);
    bellFree = start + tone.seconds + tone.gapSeconds;
    quietAfter(bellFree - now);
  }

  // In full screen, a browser that can lock the keyboard also hands over the keys it keeps
  // for itself otherwise (Esc, Ctrl+W...); holding Esc still leaves full screen.
  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (root.requestFullscreen) {
      root
        .requestFullscreen()
        .then(() => navigator.keyboard && navigator.keyboard.lock && navigator.keyboard.lock())
        .catch(() => {});
    }
  }

  // The bits of the modifiers as the program takes them, which it gives at start-up.
  const flag = { shift: 0, ctrl: 0, leftAlt: 0, anyAlt: 0, numLock: 0, repeat: 0 };
  function takeKeyFlags(shift, ctrl, leftAlt, anyAlt, numLock, repeat) {
    Object.assign(flag, { shift, ctrl, leftAlt, anyAlt, numLock, repeat });
  }

  // A keypad key's role comes with the key itself: a digit (or the decimal point) with Num Lock
  // on, a cursor key otherwise, Shift and the system's own rules already applied, and on
  // keyboards without Num Lock too. The key table asks for Num Lock and Shift, so Num Lock is
  // given as what yields that role.
  const keypad = /^Numpad([0-9]|Decimal)$/;
  function numLockOf(event) {
    if (!keypad.test(event.code))
      return event.getModifierState ? event.getModifierState('NumLock') : false;
    const digitRole = characterOf(event.key) !== 0;
    return digitRole !== event.shiftKey;
  }

  function flagsOf(event) {
    // AltGr (Ctrl+Alt on some systems) types characters: it is neither Ctrl nor the left Alt.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const alt = event.altKey || altGraph;
    const leftAlt = event.altKey && !altGraph && (leftAltDown || !rightAltDown);
    let flags = 0;
    if (event.shiftKey) flags |= flag.shift;
    if (event.ctrlKey && !altGraph) flags |= flag.ctrl;
    if (leftAlt) flags |= flag.leftAlt;
    if (alt) flags |= flag.anyAlt;
    if (numLockOf(event)) flags |= flag.numLock;
    if (event.repeat) flags |= flag.repeat;
    return flags;
  }

  // The one character a key types, as a code point, or 0 for a named key such as "Enter".
  function characterOf(key) {
    if (!key) return 0;
    const code = key.codePointAt(0);
    return key.length === (code > 0xffff ? 2 : 1) ? code : 0;
  }

  // The key table's names, "code number" a line.
  function nameKeys(names) {
    for (const line of names.split('\n')) {
      const space = line.indexOf(' ');
      if (space > 0) keyNumbers.set(line.slice(0, space), Number(line.slice(space + 1)));
    }
  }

  function keyNumberOf(event) {
    return keyNumbers.get(event.code) || keyNumbers.get(event.key) || 0;
  }

  function takeAltState(event, down) {
    if (event.code === 'AltLeft') leftAltDown = down;
    if (event.code === 'AltRight') rightAltDown = down;
  }

  // Keys pressed while the program loads wait for it, in order, as keys typed while a PC
  // loads a program wait in its keyboard; the program takes them once it has started.
  let keysBeforeStart = [];

  // Tab is the line editor's, but Shift+Tab, which it has no use for, moves the focus as in
  // any page: to the full-screen button and on out of the page, so that the keyboard alone
  // can leave it. On the button, Tab, Enter and Space are the button's; any other key is the
  // program's and takes the focus back to the entry. A key left to the browser is left to it
  // up to its release.
  const keysOfTheBrowser = new Set();
  const modifierAlone = /^(Shift|Control|Alt|AltGraph|Meta|CapsLock|NumLock)$/;
  function movesTheFocus(event) {
    if (event.ctrlKey || event.altKey) return false;
    const tab = event.code === 'Tab' || event.key === 'Tab';
    if (tab && event.shiftKey) return true;
    return document.activeElement === fullScreenButton &&
      (tab || event.key === 'Enter' || event.key === ' ');
  }

  function onKeyDown(event) {
    startSound(event);
    // A touch keyboard's typing arrives through the text input instead.
    if (event.isComposing || event.keyCode === 229) return;
    takeAltState(event, true);
    // The logo key's combinations (Command, Super, Windows) are the browser's and the system's
    // shortcuts, as Command+V to paste and Command+plus to zoom: no key of the program's.
    if (event.metaKey) return;
    if (movesTheFocus(event)) {
      keysOfTheBrowser.add(event.code);
      return;
    }
    keysOfTheBrowser.delete(event.code);
    // A modifier alone may be the start of Shift+Tab, on from the button.
    if (document.activeElement === fullScreenButton && !modifierAlone.test(event.key))
      focusKeyboard();
    event.preventDefault();
    const state = pageState;
    if (state === 'ended') {
      startNewRun();
      return;
    }
    if (state === 'stopped') {
      if (!event.repeat) startAgain();
      return;
    }
    if (state === 'loading' && keysBeforeStart !== null) keysBeforeStart.push(event);
    if (state === 'loading' || state === 'unsupported') return;
    pressKey(event);
  }

  function pressKey(event) {
    const character = characterOf(event.key);
    if (_vez_key_down(keyNumberOf(event), character, flagsOf(event))) {
      if (!event.repeat) toggleFullScreen();
      return;
    }
    if (character !== 0) _vez_text(character);
  }

  function onKeyUp(event) {
    takeAltState(event, false);
    if (event.isComposing || event.keyCode === 229) return;
    if (keysOfTheBrowser.delete(event.code)) return;
    event.preventDefault();
    const state = pageState;
    if (state === 'loading' && keysBeforeStart !== null) keysBeforeStart.push(event);
    if (state === 'waiting' || state === 'running') releaseKey(event);
  }

  function releaseKey(event) {
    _vez_key_up(keyNumberOf(event), characterOf(event.key), flagsOf(event));
  }

  // The text input holds the line being edited, with the caret at its cursor, as the program
  // tells it, so that a screen reader reads the entry as it is typed and edited; between
  // entries it holds one blank, so that a touch keyboard's Backspace has something to take.
  // What a touch keyboard does to it goes to the program as keys, and the text input shows the
  // program's line again. A word being composed (predictive typing) is handed over once it is
  // finished.
  // Writing a focused text input costs a browser more than drawing the echo does, so the input
  // takes the program's line as the next frame is made, the echo already drawn, and only what
  // changed; a screen reader reads it in the same frame. Until then `inField` is what it shows.
  const held = ' ';
  let told = { text: held, cursor: 1 };
  let inField = told;
  let entryDue = false;
  function showEntry() {
    entryDue = false;
    placeTyping();
    inField = told;
    if (typing.value !== told.text) typing.value = told.text;
    if (document.activeElement === typing &&
        (typing.selectionStart !== told.cursor || typing.selectionEnd !== told.cursor))
      typing.setSelectionRange(told.cursor, told.cursor);
  }
  // A word being composed is left alone: its end shows the program's line again.
  let composing = false;
  function showEntryAfterFrame() {
    if (entryDue) return;
    entryDue = true;
    requestAnimationFrame(() => { if (entryDue && !composing) showEntry(); });
  }

  // What was typed into the text input: what stands between the parts it has in common with
  // what it showed.
  function insertedText(before, after) {
    let start = 0;
    while (start < before.length && start < after.length && before[start] === after[start])
      ++start;
    let end = 0;
    while (end < before.length - start && end < after.length - start &&
           before[before.length - 1 - end] === after[after.length - 1 - end])
      ++end;
    return after.slice(start, after.length - end);
  }

  // What a change of the text input does as keys. A keyboard edits at the caret: it can take
  // up the word before the caret again and shorten or correct it, so the characters it took
  // away there are erased, as Backspace erases them, before what it put in their place is
  // typed. A change that leaves other text after the caret types what it put in.
  function editOf(shown, after) {
    const before = shown.text;
    const tail = before.slice(shown.cursor);
    if (!after.endsWith(tail)) return { erased: 0, typed: insertedText(before, after) };
    const end = after.length - tail.length;
    let start = 0;
    while (start < shown.cursor && start < end && before[start] === after[start]) ++start;
    return { erased: shown.cursor - start, typed: after.slice(start, end) };
  }

  function onTextInput(event) {
    composing = event.type === 'compositionstart' || event.isComposing;
    if (composing) return;
    // What is typed while the program loads stays in the text input until it has started.
    if (pageState === 'loading') return;
    const shown = inField;
    const text = typing.value;
    showEntry();
    const state = pageState;
    if (state === 'ended') {
      startNewRun();
      return;
    }
    if (state === 'stopped') {
      startAgain();
      return;
    }
    if (state === 'unsupported') return;
    const press = (code) => {
      _vez_key_down(keyNumbers.get(code), 0, 0);
      _vez_key_up(keyNumbers.get(code), 0, 0);
    };
    if (event.type === 'input' && event.inputType === 'deleteContentBackward') {
      press('Backspace');
    } else if (event.type === 'input' && event.inputType === 'deleteContentForward') {
      press('Delete');
    } else if (event.type === 'input' && event.inputType === 'insertLineBreak') {
      press('Enter');
    } else {
      const { erased, typed } = editOf(shown, text);
      for (let i = 0; i < erased; ++i) press('Backspace');
      // Once the type-ahead is full the rest of the text is dropped as well: the program reads
      // no key before this handler is done.
      for (const character of typed) if (!_vez_text(character.codePointAt(0))) break;
    }
  }

  function focusKeyboard() {
    typing.focus({ preventScroll: true });
  }

  function onPointerDown(event) {
    if (fullScreenButton.contains(event.target)) return;
    startSound(event);
    if (pageState === 'ended') startNewRun();
    if (pageState === 'stopped') startAgain();
  }

  // After the press that would take the focus away from the text input: the click.
  function onClick(event) {
    if (!fullScreenButton.contains(event.target)) focusKeyboard();
  }

  function startNewRun() {
    if (wakeRun === null) return;
    const wake = wakeRun;
    wakeRun = null;
    wake();
  }

  function beginRun() {
    setState('running');
    if (keysBeforeStart === null) return;
    const keys = keysBeforeStart;
    keysBeforeStart = null;
    for (const event of keys) {
      if (event.type === 'keydown') pressKey(event);
      else releaseKey(event);
    }
    if (typing.value !== inField.text && !composing) onTextInput({ type: 'input' });
  }

  // What the program wrote since it last waited goes to the live log, a line to a paragraph,
  // in place of what the log held (nothing new, and the log keeps the last screen's lines); the
  // line being edited goes into the text input. The program tells both before each wait.
  function tell(lines, entry, cursor) {
    if (lines !== '') {
      const paragraphs = lines.slice(0, -1).split('\n').map((line) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
      });
      log.replaceChildren(...paragraphs);
    }
    const next = cursor < 0 ? { text: held, cursor: 1 } : { text: entry, cursor };
    if (next.text === told.text && next.cursor === told.cursor) return;
    told = next;
    showEntryAfterFrame();
  }

  // The program waits here for a key, the frame it waits on drawn by then; `resume` takes it on
  // from its wait. A key handed over resumes it as soon as the script that handed it is done,
  // in one step, where a chain of promises took several (and in some engines a visible share
  // of the key's time).
  function nextKey(resume) {
    setState('waiting');
    wakeKey = resume;
  }

  let resumeDue = false;
  function wakeKeyWait() {
    if (wakeKey === null || resumeDue) return;
    resumeDue = true;
    queueMicrotask(resumeOnKey);
  }

  function resumeOnKey() {
    resumeDue = false;
    const resume = wakeKey;
    wakeKey = null;
    setState('running');
    resume();
  }

  function nextRun() {
    // The page's own sentence after the run, heard as the program's lines are.
    const paragraph = document.createElement('p');
    paragraph.textContent = again.textContent;
    log.append(paragraph);
    setState('ended');
    return new Promise((resolve) => {
      wakeRun = resolve;
    });
  }

  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('keyup', onKeyUp);
  typing.addEventListener('input', onTextInput);
  typing.addEventListener('compositionstart', onTextInput);
  typing.addEventListener('compositionend', onTextInput);
  // A focus that comes after the caret was placed puts it back.
  typing.addEventListener('focus', showEntry);
  document.addEventListener('pointerdown', onPointerDown);
  document.addEventListener('pointerup', startSound);
  document.addEventListener('click', onClick);
  // Some touch browsers send a tap's click only to an element that listens for it itself.
  screen.addEventListener('click', onClick);
  fullScreenButton.addEventListener('click', () => {
    toggleFullScreen();
    focusKeyboard();
  });
  window.addEventListener('resize', layOut);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', place);
    window.visualViewport.addEventListener('scroll', place);
  }
  // Keys let go while the page had no focus never came: an Alt is no longer held, nor a key
  // left to the browser.
  window.addEventListener('blur', () => {
    leftAltDown = false;
    rightAltDown = false;
    keysOfTheBrowser.clear();
  });
  // A long press on the screen is no request for the picture's menu.
  screen.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('fullscreenchange', layOut);
  // A window moved to a screen of another pixel density, or a change of the system's scale,
  // changes the device pixel ratio without a resize: the picture is made anew for it.
  function watchPixelRatio() {
    if (!window.matchMedia) return;
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
      .addEventListener('change', () => {
        layOut();
        watchPixelRatio();
      }, { once: true });
  }
  watchPixelRatio();
  showEntry();
  blankPage();
  layOut();
  focusKeyboard();
  // Keeps the site for use without a network; a browser offers it only on a secure origin.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
    });
  }

  return {
    nameKeys,
    takeGeometry,
    sizeScreen,
    takeKeyFlags,
    takeBellTone,
    showPage,
    showBlankPage,
    ringBell,
    beginRun,
    nextKey,
    tell,
    wakeKeyWait,
    nextRun,
  };
})();
