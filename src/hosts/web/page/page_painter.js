// The painter on the page's own thread, for the browser that dies now and then when a worker draws
// on the page's canvas, or when a canvas that it shows is kept on the graphics processor. It takes
// and gives the same messages as the painter's worker, each once the code that sent it has run, and
// keeps every canvas in memory. Its code is a script of its own, fetched only where it is needed.
export class PagePainter {
  onmessage = null;
  onerror = null;
  #receiving;
  #stopped = false;

  constructor() {
    const script = new URL('painter_module.js', document.baseURI).href;
    this.#receiving = import(script).then(
      ({ startPainter }) =>
        startPainter({
          answer: (data) => queueMicrotask(() => this.#stopped || this.onmessage?.({ data })),
          fonts: document.fonts,
          inMemory: true,
          fail: (error) => this.#fail(error),
        }),
      (error) => {
        this.#fail(error);
        return () => {};
      },
    );
  }

  postMessage(message) {
    this.#receiving.then((receive) => {
      if (this.#stopped) return;
      try {
        receive(message);
      } catch (error) {
        this.#fail(error);
      }
    });
  }

  // Nothing more is taken or given. A painter started after it paints on the same canvas.
  terminate() {
    this.#stopped = true;
  }

  #fail(error) {
    if (!this.#stopped) this.onerror?.(new ErrorEvent('error', { message: error.message }));
  }
}
