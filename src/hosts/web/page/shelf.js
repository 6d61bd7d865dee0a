const PREFIX = 'drovik.';

// Named texts in the browser's local storage, which replaces a text whole or not at all, and at
// once: a write made while the page is closing is kept. The browser may refuse it, or be full.
export class Shelf {
  #open;

  // Even asking for the storage may throw.
  constructor(open = () => localStorage) {
    this.#open = open;
  }

  // Null when there is no such text, undefined when the storage is refused.
  read(name) {
    try {
      return this.#open().getItem(PREFIX + name);
    } catch {
      return undefined;
    }
  }

  write(name, text) {
    try {
      this.#open().setItem(PREFIX + name, text);
      return true;
    } catch {
      return false;
    }
  }
}
