// Lets the game start with no network. Packing fills in both constants, so that any change to the
// site changes this file, and the browser then fetches the whole new site for the next start.

const VERSION = '';
const FILES = [];

const FAMILY = `drovik ${registration.scope} `;
const CACHE = FAMILY + VERSION;
const SETTINGS_PATIENCE_MS = 1500;

async function install() {
  const cache = await caches.open(CACHE);
  await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
  await skipWaiting();
}

async function activate() {
  for (const name of await caches.keys()) {
    if (name.startsWith(FAMILY) && name !== CACHE) await caches.delete(name);
  }
  await clients.claim();
}

async function fetchAndKeep(cache, url, options) {
  const response = await fetch(url, options);
  // A full cache must not cost the answer.
  if (response.ok) cache.put(url, response.clone()).catch(() => {});
  return response;
}

async function answer(url) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(url, { ignoreVary: true });
  if (!kept) return fetchAndKeep(cache, url);
  // The settings may be edited without packing the site again.
  if (!url.endsWith('/settings.json')) return kept;
  const options = { cache: 'no-cache', signal: AbortSignal.timeout(SETTINGS_PATIENCE_MS) };
  const fresh = await fetchAndKeep(cache, url, options).catch(() => null);
  return fresh?.ok ? fresh : kept;
}

addEventListener('install', (event) => event.waitUntil(install()));
addEventListener('activate', (event) => event.waitUntil(activate()));
addEventListener('fetch', (event) => {
  const [url] = event.request.url.split(/[?#]/);
  if (!url.startsWith(registration.scope)) return;
  // Music is kept once it has been heard. Other requests, such as for the time, are never kept.
  const file = url.slice(registration.scope.length);
  if (FILES.includes(`./${file}`) || file.startsWith('music/')) event.respondWith(answer(url));
});
