// As page::Answer.
const Answer = { Awaited: 0, Failed: 1, Arrived: 2 };
const PATIENCE_MS = 10_000;
const MOST_BODY_BYTES = 4 << 20;

async function fetchText(url) {
  if (!/^https?:\/\//.test(url)) throw new Error('not a web address');
  const response = await fetch(url, {
    cache: 'no-store',
    credentials: 'omit',
    signal: AbortSignal.timeout(PATIENCE_MS),
  });
  if (!response.ok) throw new Error(`status ${response.status}`);
  let bytes = 0;
  const limit = new TransformStream({
    transform(chunk, out) {
      bytes += chunk.length;
      if (bytes > MOST_BODY_BYTES) throw new Error('too long');
      out.enqueue(chunk);
    },
  });
  return new Response(response.body?.pipeThrough(limit)).text();
}

export function webPort(memory) {
  // The body of each request that has ended, or null for a failure.
  const answers = new Map();
  let lastRequest = 0;
  return {
    get(url) {
      const request = ++lastRequest;
      fetchText(memory.text(url))
        .catch(() => null)
        .then((body) => answers.set(request, body));
      return request;
    },
    take(request, out) {
      const body = answers.get(request);
      if (!answers.delete(request)) return Answer.Awaited;
      if (body === null) return Answer.Failed;
      memory.setText(out, body);
      return Answer.Arrived;
    },
    isReachable: () => navigator.onLine,
  };
}
