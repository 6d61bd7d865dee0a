// Both in the order of their enumerations in platform/ports/storage.h.
export const STORES = ['plain', 'second'];
export const TYPES = ['int', 'float', 'double', 'string', 'bool'];
export const Notice = { None: -1, RestoredFromCopy: 0, StartedAnew: 1, OpenElsewhere: 3 };

const SAVE = 'save';
const LAST_GOOD = 'save.last-good';
const DAMAGED = 'save.damaged';
// After a reload, the page that went before may take a moment to let go.
const LOCK_PATIENCE_MS = 1000;

// Whether this page is the one that keeps the save. It stays so for as long as it is open.
export function claimSave() {
  if (!navigator.locks) return true;
  return new Promise((resolve) => {
    const hold = () => {
      resolve(true);
      return new Promise(() => {});
    };
    navigator.locks
      .request('drovik.save', { signal: AbortSignal.timeout(LOCK_PATIENCE_MS) }, hold)
      .catch((error) => resolve(error.name === 'SecurityError'));
  });
}

// Numbers that JSON lacks are written as texts.
function encode({ store, key, type, value }) {
  const lacking = typeof value === 'number' && !Number.isFinite(value);
  return JSON.stringify([store, key, type, lacking ? String(value) : value]);
}

function fits(type, value) {
  if (type === 'int') return value === (value | 0);
  if (type === 'string') return typeof value === 'string';
  if (type === 'bool') return typeof value === 'boolean';
  const real = typeof value === 'number' || ['Infinity', '-Infinity', 'NaN'].includes(value);
  return real && TYPES.includes(type);
}

// Null when the text is damaged. A row that makes no sense is left out, so its key reads as unset.
function decode(text) {
  try {
    return JSON.parse(text)
      .filter(
        ([store, key, type, value]) =>
          STORES.includes(store) && typeof key === 'string' && fits(type, value),
      )
      .map(([store, key, type, value]) => ({ store, key, type, value }));
  } catch {
    return null;
  }
}

// Both preference stores, kept as one text: a JSON list of [store, key, type, value].
export class Save {
  notice = Notice.None;
  entries = [];
  #shelf;
  #owned;
  #rows = new Map();
  #lastSeen;

  constructor(shelf, owned) {
    this.#shelf = shelf;
    this.#owned = owned;
    this.#lastSeen = shelf.read(SAVE);
    if (typeof this.#lastSeen === 'string') this.#load(this.#lastSeen);
    if (!owned) this.notice = Notice.OpenElsewhere;
    for (const entry of this.entries) this.put(entry);
  }

  put(entry) {
    this.#rows.set(`${entry.store} ${entry.key}`, encode(entry));
  }

  remove(store, key) {
    this.#rows.delete(`${store} ${key}`);
  }

  commit() {
    // The player has been told that this page keeps nothing.
    if (!this.#owned) return true;
    // Where there are no locks, another page may have written since. Its progress stays.
    const stored = this.#shelf.read(SAVE);
    if (stored !== null && stored !== this.#lastSeen) return false;
    const text = `[${[...this.#rows.values()].join(',')}]`;
    if (!this.#shelf.write(SAVE, text)) return false;
    this.#lastSeen = text;
    return true;
  }

  #load(text) {
    const whole = decode(text);
    if (this.#owned) this.#shelf.write(whole ? LAST_GOOD : DAMAGED, text);
    const entries = whole ?? decode(this.#shelf.read(LAST_GOOD));
    if (!whole) this.notice = entries ? Notice.RestoredFromCopy : Notice.StartedAnew;
    this.entries = entries ?? [];
  }
}
