// The desktop's driver. Played beside the browser, it tells where controls are and how the screen
// should look, so the site needs no hooks for tests.

import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { ROOT } from './phone.js';

const DRIVER = path.resolve(ROOT, process.env.DROVIK_DRIVE ?? 'build/drovik-drive');
const GREETINGS = ['OnClickConnectReward'];

function writeSave(file, rows) {
  const values = rows.map(
    ([store, key, type, value]) => `('${store}', '${key}', '${type}', ${value})`,
  );
  execFileSync('sqlite3', [
    file,
    'CREATE TABLE prefs(store TEXT, key TEXT, type TEXT, value, PRIMARY KEY (store, key));' +
      `INSERT INTO prefs VALUES ${values.join(',')}`,
  ]);
}

export class Desktop {
  #folder = fs.mkdtempSync(path.join(os.tmpdir(), 'drovik-'));
  #driver;
  #answers;

  // `rows` is a save that holds only numbers.
  constructor(rows = []) {
    if (rows.length > 0) writeSave(path.join(this.#folder, 'save.db'), rows);
    this.#start();
  }

  #start() {
    this.#driver = spawn(DRIVER, ['--data', this.#folder], { stdio: ['pipe', 'pipe', 'ignore'] });
    this.#answers = createInterface(this.#driver.stdout)[Symbol.asyncIterator]();
  }

  async ask(command) {
    this.#driver.stdin.write(`${command}\n`);
    const { value = '{"error": "the driver has ended"}' } = await this.#answers.next();
    const answer = JSON.parse(value);
    if (!answer.ok) throw new Error(`${command}: ${answer.error}`);
    return answer;
  }

  // The middle of a control that a finger can reach, or null.
  async find(name) {
    const { objects } = await this.ask('screen');
    const control = objects.find((one) => one.pressable && `/${one.path}`.endsWith(`/${name}`));
    if (!control) return null;
    const [left, bottom, width, height] = control.rect;
    return [left + width / 2, bottom + height / 2];
  }

  // Taps a control here and the same place in the browser, and lets what it opens come to rest.
  async tapWith(tab, name) {
    const place = await this.find(name);
    if (!place) throw new Error(`no finger can reach ${name}`);
    await this.ask(`tap ${place.join(' ')}`);
    await this.ask('wait 0.6');
    await tab.tap(place);
    await tab.frames(40);
  }

  // Closes what greets a player at the start, in both.
  async clearStreetWith(tab) {
    await this.ask('wait 1');
    await tab.frames(60);
    await this.closeWindowsWith(tab, GREETINGS);
  }

  // Waits in both until a finger can reach the control `name`, for at most `seconds` of game time.
  async waitFor(tab, name, seconds = 20) {
    for (let waited = 0; !(await this.find(name)); waited += 0.5) {
      if (waited >= seconds) throw new Error(`${name} never came`);
      await this.ask('wait 0.5');
      await tab.frames(30);
    }
  }

  async closeStoryWith(tab) {
    await this.closeWindowsWith(tab, ['OnClickSkip', 'OnClickEnd']);
  }

  async closeWindowsWith(tab, controls) {
    for (const name of controls) {
      if (await this.find(name)) await this.tapWith(tab, name);
    }
  }

  async screenshot() {
    const file = path.join(this.#folder, 'shot.png');
    await this.ask(`shot ${file}`);
    return fs.readFileSync(file);
  }

  async #stop() {
    this.#driver.stdin.end();
    if ((this.#driver.exitCode ?? this.#driver.signalCode) === null)
      await once(this.#driver, 'close');
  }

  async restartWithoutSave() {
    await this.#stop();
    fs.rmSync(path.join(this.#folder, 'save.db'));
    this.#start();
  }

  async close() {
    await this.#stop();
    fs.rmSync(this.#folder, { recursive: true });
  }
}
