import assert from 'node:assert/strict';
import test from 'node:test';
import { recordsPort } from '../../src/hosts/web/page/ports/records.js';
import { Notice, Save } from '../../src/hosts/web/page/save.js';
import { Shelf } from '../../src/hosts/web/page/shelf.js';

// A local storage that can be made full or be refused.
function newStorage() {
  const storage = {
    items: new Map(),
    getItem: (name) => storage.items.get(name) ?? null,
    setItem(name, text) {
      if (storage.full) throw new Error('full');
      storage.items.set(name, text);
    },
    open(owned = true) {
      return new Save(new Shelf(() => (storage.refused ? assert.fail('refused') : storage)), owned);
    },
    gold: () => storage.open(false).entries.find(({ key }) => key === 'gold')?.value,
  };
  return storage;
}

function commitGold(save, value) {
  save.put({ store: 'plain', key: 'gold', type: 'float', value });
  return save.commit();
}

test('every kind of value lasts, and a removed key does not', () => {
  const storage = newStorage();
  const entries = [
    { store: 'plain', key: 'n', type: 'int', value: -(2 ** 31) },
    { store: 'second', key: 'n', type: 'double', value: 0.1 },
    { store: 'plain', key: '__proto__', type: 'string', value: '골드\0"\n' },
    { store: 'second', key: 'on', type: 'bool', value: false },
  ];
  const save = storage.open();
  for (const entry of entries) save.put(entry);
  save.put({ store: 'plain', key: 'gone', type: 'int', value: 1 });
  save.remove('plain', 'gone');
  assert.ok(commitGold(save, Infinity));
  assert.deepEqual(storage.open().entries.slice(0, -1), entries);
  assert.equal(Number(storage.gold()), Infinity);
});

test('a row that makes no sense reads as unset', () => {
  const storage = newStorage();
  const rows = [
    ['plain', 'a', 'int', 2 ** 31],
    ['plain', 'b', 'string', 1],
    ['third', 'c', 'int', 1],
    ['plain', 'd', 'date', 1],
    ['plain', 'gold', 'float', 5],
  ];
  storage.setItem('drovik.save', JSON.stringify(rows));
  assert.deepEqual(
    storage.open().entries.map(({ key }) => key),
    ['gold'],
  );
});

test('a damaged save is set aside, and the game goes on from the last good one', () => {
  for (const damaged of ['', '[["plain","gold","flo', '{}', '[7]', 'null']) {
    const storage = newStorage();
    storage.setItem('drovik.save', damaged);
    const first = storage.open();
    assert.equal(first.notice, Notice.StartedAnew, damaged);
    assert.ok(commitGold(first, 5));
    assert.equal(storage.open().notice, Notice.None);

    storage.setItem('drovik.save', damaged);
    const restored = storage.open();
    assert.equal(restored.notice, Notice.RestoredFromCopy);
    assert.ok(restored.commit());
    assert.equal(storage.gold(), 5);
    assert.equal(storage.getItem('drovik.save.damaged'), damaged);
  }
});

test('a commit fails whole while the storage is full or refused, and works afterwards', () => {
  for (const trouble of ['full', 'refused']) {
    const storage = newStorage();
    const save = storage.open();
    commitGold(save, 1);
    storage[trouble] = true;
    assert.ok(!commitGold(save, 2));
    storage[trouble] = false;
    assert.equal(storage.gold(), 1);
    assert.ok(save.commit());
    assert.equal(storage.gold(), 2);
  }
});

test('a page never overwrites progress that it has not seen', () => {
  const storage = newStorage();
  storage.refused = true;
  const blind = storage.open();
  storage.refused = false;
  const [first, rival, guest] = [storage.open(), storage.open(), storage.open(false)];
  assert.ok(commitGold(first, 1));
  assert.ok(!commitGold(rival, 2));
  assert.ok(!commitGold(blind, 3));
  commitGold(guest, 4);
  assert.equal(guest.notice, Notice.OpenElsewhere);
  assert.equal(storage.gold(), 1);
});

test("a page that does not keep the save leaves the games service's records alone", () => {
  const storage = newStorage();
  // The ports take texts at addresses in the game's memory; here an address is the text itself.
  const memory = { text: (view) => view, setText: (out, text) => (out.text = text) };
  const [keeper, guest] = [true, false].map((owns) =>
    recordsPort(memory, new Shelf(() => storage), owns),
  );
  assert.ok(keeper.write('game.cloud', 'progress'));
  assert.ok(!guest.write('game.cloud', 'other progress'));
  const read = {};
  assert.ok(guest.read('game.cloud', read));
  assert.equal(read.text, 'progress');
});
