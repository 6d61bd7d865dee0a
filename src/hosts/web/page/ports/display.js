import { EM, setFont } from '../fonts.js';

// `art` lists every sprite as [name, width, height, bundle]. A sprite's number is its place there,
// counted from 1.
export function displayPort(memory, screen, art) {
  const numbers = new Map(art.map(([name], index) => [name, index + 1]));
  const ruler = new OffscreenCanvas(1, 1).getContext('2d', { willReadFrequently: true });
  setFont(ruler, 'en');
  return {
    findSprite(name, width, height) {
      const sprite = numbers.get(memory.text(name));
      if (!sprite) return 0;
      memory.setNumber(Float32Array, width, art[sprite - 1][1]);
      memory.setNumber(Float32Array, height, art[sprite - 1][2]);
      return sprite;
    },
    setLanguage(code) {
      const language = memory.text(code);
      setFont(ruler, language);
      screen.setLanguage(language);
    },
    glyphAdvance: (code) =>
      code > 0x10ffff ? 0 : ruler.measureText(String.fromCodePoint(code)).width / EM,
    show: (frame, count) => screen.show(memory.floats(frame, count)),
  };
}
