const PIXELS_PER_WHEEL_LINE = 24;

// Fingers, the mouse's main button, its wheel, and Escape as the back key. `onInput` follows each.
// They are heard around the canvas, since the screen may put a new canvas in its place.
export function forwardInput(screen, game, onInput) {
  const around = screen.canvas.parentElement;
  const down = new Set();
  const onCanvas = (type, listen, options) =>
    around.addEventListener(
      type,
      (event) => event.target.localName === 'canvas' && listen(event),
      options,
    );

  onCanvas('pointerdown', (event) => {
    if (event.button !== 0) return;
    down.add(event.pointerId);
    event.target.setPointerCapture(event.pointerId);
    game.pointerDown(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  onCanvas('pointermove', (event) => {
    if (!down.has(event.pointerId)) return;
    game.pointerMove(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  onCanvas('pointerup', (event) => {
    if (!down.delete(event.pointerId)) return;
    game.pointerUp(event.pointerId, ...screen.toCanvas(event));
    onInput();
  });
  onCanvas('pointercancel', (event) => {
    if (down.delete(event.pointerId)) game.pointerCancel(event.pointerId);
  });
  onCanvas(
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
    onCanvas(type, (event) => event.cancelable && event.preventDefault());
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
