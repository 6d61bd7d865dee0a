// `texts` holds every text file, by its path under the assets folder.
export function assetsPort(memory, texts) {
  return {
    readText(path, out) {
      const text = texts[memory.text(path)];
      if (typeof text !== 'string') return false;
      memory.setText(out, text);
      return true;
    },
  };
}
