const PIXELS_PER_WHEEL_LINE = 24;

// Fingers, the mouse's main button, its wheel, and Escape as the back key. `onInput` follows each.
export function forwardInput(screen, game, onInput) {
  const { canvas } = screen;
  const down = new Set();

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    down.add(event.pointerId);
    canvas.setPointerCapture(event.pointerId);
    game.pointerDown(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!down.has(event.pointerId)) return;
    game.pointerMove(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  canvas.addEventListener('pointerup', (event) => {
    if (!down.delete(event.pointerId)) return;
    game.pointerUp(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (down.delete(event.pointerId)) game.pointerCancel(event.pointerId);
  });
  canvas.addEventListener(
    'wheel',
    (event) => {
      const step = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 1 : PIXELS_PER_WHEEL_LINE;
      game.wheel(...screen.toCanvas(event), (event.deltaX + event.deltaY) * step);
      onInput();
    },
    { passive: true },
  );
  addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.repeat) return;
    game.pressBack();
    onInput();
  });

  // Some browsers zoom on a double tap, or magnify on a long press, whatever the style sheet says.
  for (const type of ['touchend', 'contextmenu']) {
    canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault());
  }
}

// The page stands on an extra entry of the history. Going back from it presses the back key, and
// the page steps forward again. Browsers skip entries that were added before the first touch.
// Once `signal` is aborted, going back leaves the page again.
export function forwardBackGesture(game, signal) {
  const PLAYING = 'playing';
  function stepOn() {
    if (history.state !== PLAYING) history.pushState(PLAYING, '');
  }
  function pressBack(event) {
    if (event.state === PLAYING) return;
    game.pressBack();
    history.forward();
  }
  addEventListener('pointerup', stepOn, { once: true, signal });
  addEventListener('popstate', pressBack, { signal });
}
