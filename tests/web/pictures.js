// The share of two PNG pictures that clearly differs. Both are first reduced to `width`, which
// forgives how edges were smoothed. `page` lends its decoder.
export function shareThatDiffers(page, pictures, width) {
  return page.evaluate(
    async ([texts, across]) => {
      const down = Math.round((across * 1024) / 600);
      const read = async (text) => {
        const blob = await (await fetch(`data:image/png;base64,${text}`)).blob();
        const context = new OffscreenCanvas(across, down).getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(await createImageBitmap(blob), 0, 0, across, down);
        return context.getImageData(0, 0, across, down).data;
      };
      const [a, b] = await Promise.all(texts.map(read));
      let differing = 0;
      for (let at = 0; at < a.length; at += 4) {
        if ([0, 1, 2].some((channel) => Math.abs(a[at + channel] - b[at + channel]) > 40)) differing++;
      }
      return differing / (across * down);
    },
    [pictures.map((picture) => picture.toString('base64')), width],
  );
}
