const PREFIX = 'games-service.';

// A page that does not keep the save keeps no records either: its cloud copy would replace the one
// that the page keeping the save made.
export function recordsPort(memory, shelf, ownsSave) {
  return {
    read(name, out) {
      const text = shelf.read(PREFIX + memory.text(name));
      memory.setText(out, text ?? '');
      return text !== undefined;
    },
    write: (name, text) => ownsSave && shelf.write(PREFIX + memory.text(name), memory.text(text)),
  };
}
