// The type, set up alike where text is measured (the page) and where it is drawn (the painter).

import { fetchBytes } from './files.js';

// For the characters that Dosis lacks. Languages draw some of them differently.
const FALLBACKS = {
  ja: '"Noto Sans CJK JP", "Hiragino Sans", "Yu Gothic"',
  ko: '"Noto Sans CJK KR", "Apple SD Gothic Neo", "Malgun Gothic"',
  'zh-CN': '"Noto Sans CJK SC", "PingFang SC", "Microsoft YaHei"',
  'zh-TW': '"Noto Sans CJK TC", "PingFang TC", "Microsoft JhengHei"',
};

// All type is set at this size and scaled, so that the browser has one font to look up.
export const EM = 100;

export async function loadTypeface(fonts) {
  const face = new FontFace('Dosis', await fetchBytes('dosis.otf'), { weight: 'bold' });
  fonts.add(await face.load());
}

export function setFont(context, language) {
  context.lang = language;
  context.textRendering = 'geometricPrecision';
  context.font = `bold ${EM}px Dosis, ${FALLBACKS[language] ?? FALLBACKS.ja}, sans-serif`;
}
