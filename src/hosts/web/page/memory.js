const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const encoder = new TextEncoder();

// Reads and writes the game's memory for the ports. No view is kept, since the memory may grow.
export class Memory {
  #game;

  attach(game) {
    this.#game = game;
  }

  get #buffer() {
    return this.#game.memory.buffer;
  }

  // `view` is the address of a pointer and a length, as in a std::string_view.
  text(view) {
    const [start, length] = new Uint32Array(this.#buffer, view, 2);
    return decoder.decode(new Uint8Array(this.#buffer, start, length));
  }

  // `string` is the address of a std::string.
  setText(string, text) {
    this.setBytes(string, encoder.encode(text));
  }

  setBytes(string, bytes) {
    const start = this.#game.resizeText(string, bytes.length);
    new Uint8Array(this.#buffer).set(bytes, start);
  }

  // Valid until the game runs again.
  floats(address, count) {
    return new Float32Array(this.#buffer, address, count);
  }

  // `Type` is the typed array of the number's type.
  setNumber(Type, address, number) {
    new Type(this.#buffer, address, 1)[0] = number;
  }
}
