// The game knows settings by dotted keys, such as "links.store" and "more_games.0.id".
function* flatten(node, path) {
  if (typeof node !== 'object') {
    yield [path.join('.'), String(node)];
    return;
  }
  for (const [name, child] of Object.entries(node ?? {})) yield* flatten(child, [...path, name]);
}

export function settingsPort(memory, settings) {
  const unread = flatten(settings, []);
  return {
    next(key, value) {
      const setting = unread.next().value;
      if (!setting) return false;
      memory.setText(key, setting[0]);
      memory.setText(value, setting[1]);
      return true;
    },
  };
}
