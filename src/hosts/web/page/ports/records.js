const PREFIX = 'games-service.';

export function recordsPort(memory, shelf) {
  return {
    read(name, out) {
      const text = shelf.read(PREFIX + memory.text(name));
      memory.setText(out, text ?? '');
      return text !== undefined;
    },
    write: (name, text) => shelf.write(PREFIX + memory.text(name), memory.text(text)),
  };
}
