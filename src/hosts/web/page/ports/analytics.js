const EVENTS = 'analytics';
const MOST_EVENTS = 200;

// One line of JSON to an event.
export function analyticsPort(memory, shelf) {
  return {
    log(name, parameterName, value) {
      const event = { time: new Date().toISOString(), event: memory.text(name) };
      const parameter = memory.text(parameterName);
      if (parameter) Object.assign(event, { parameter, value });
      const lines = [...(shelf.read(EVENTS)?.split('\n') ?? []), JSON.stringify(event)];
      shelf.write(EVENTS, lines.slice(-MOST_EVENTS).join('\n'));
    },
  };
}
