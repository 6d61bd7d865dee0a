// Saved games, as rows of [store, key, type, value].

const int = (key, value) => ['plain', key, 'int', value];
const numbered = (prefix, count, value, first = 1) =>
  Array.from({ length: count }, (_, i) => int(prefix + (first + i), value));

export const withGold = (gold) => [['plain', 'gold', 'float', gold]];

// Everything owned, and automatic tapping on.
export const LATE_GAME = [
  ...withGold(1e24),
  int('ceocount', 500),
  int('AUTO', 1),
  int('pet', 100),
  int('bg', 25),
  int('otjang', 20),
  ...numbered('count', 17, 60),
  ...numbered('counter', 7, 1),
  ...numbered('counterp', 7, 1),
  ...numbered('count20alba', 17, 1),
  ...numbered('counterM', 15, 1),
  ...numbered('countCity', 10, 10),
  ...numbered('isBoughtPlanet', 7, 1, 0),
  ...numbered('countDosa', 3, 5),
  int('countTreasure', 1),
  int('evt_2015xmas_present', 1),
];

export const asItems = (rows) => ({ 'drovik.save': JSON.stringify(rows) });
