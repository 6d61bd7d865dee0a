// `texts` holds every text file, by its path under the assets folder.
export function assetsPort(memory, texts) {
  return {
    readText(path, out) {
      const bytes = texts.get(memory.text(path));
      if (bytes) memory.setBytes(out, bytes);
      return bytes !== undefined;
    },
  };
}
