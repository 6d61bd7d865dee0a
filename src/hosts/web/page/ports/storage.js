import { STORES, TYPES } from '../save.js';

export function storagePort(memory, save) {
  const unread = save.entries.values();
  return {
    notice: () => save.notice,
    next(store, key, type, number, text) {
      const entry = unread.next().value;
      if (!entry) return false;
      memory.setNumber(Int32Array, store, STORES.indexOf(entry.store));
      memory.setText(key, entry.key);
      memory.setNumber(Int32Array, type, TYPES.indexOf(entry.type));
      if (entry.type === 'string') memory.setText(text, entry.value);
      else memory.setNumber(Float64Array, number, Number(entry.value));
      return true;
    },
    put(store, key, typeIndex, number, text) {
      const type = TYPES[typeIndex];
      let value = number;
      if (type === 'string') value = memory.text(text);
      if (type === 'bool') value = number !== 0;
      save.put({ store: STORES[store], key: memory.text(key), type, value });
    },
    remove: (store, key) => save.remove(STORES[store], memory.text(key)),
    commit: () => save.commit(),
  };
}
