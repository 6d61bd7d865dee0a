// What the harnesses of the desktop browsers do to a page of the game through scripts run in it.
// Each harness's tab gives `evaluate(script, ...values)`, and keeps the canvas's place as `canvas`.

export class PageTab {
  // Whether the page's canvas was handed to the painter, after which the page cannot draw on it.
  workerDraws() {
    return this.evaluate(() => {
      try {
        document.querySelector('canvas').getContext('2d');
        return false;
      } catch {
        return true;
      }
    });
  }

  frames(count) {
    return this.evaluate(async (left) => {
      while (left-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  // Where a place on the canvas, [x, y] from its bottom left corner, is in the viewport.
  inViewport([across, up]) {
    const { x, y, width, height } = this.canvas;
    return [x + (across / 600) * width, y + (1 - up / 1024) * height];
  }

  // A browser under remote control never hides a page, so the page is told that it has.
  setHidden(hidden) {
    return this.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  readSave() {
    return this.evaluate(() => localStorage.getItem('drovik.save'));
  }

  // What the browser's storage holds for a key, which is a commit behind the game.
  async stored(key) {
    const rows = JSON.parse((await this.readSave()) ?? '[]');
    return rows.find((row) => row[1] === key)?.[3];
  }
}
