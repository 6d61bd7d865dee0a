// The browser lets go of the lock whenever the page is hidden, and may refuse it until a touch.
function keepScreenAwake() {
  let held = false;
  async function request() {
    if (held || document.hidden || !navigator.wakeLock) return;
    held = true;
    try {
      (await navigator.wakeLock.request('screen')).onrelease = () => (held = false);
    } catch {
      held = false;
    }
  }
  document.addEventListener('visibilitychange', request);
  addEventListener('pointerup', request);
  request();
}

// A link opens beside the game, and gets no hold on it.
function openLink(url) {
  if (url.startsWith('mailto:')) {
    location.href = url;
    return true;
  }
  const opened = open('', '_blank');
  if (!opened) return false;
  opened.opener = null;
  opened.location = url;
  return true;
}

export function devicePort(memory) {
  let awake = false;
  return {
    describe(model, operatingSystem, locale) {
      memory.setText(model, navigator.userAgent);
      memory.setText(operatingSystem, navigator.userAgentData?.platform || navigator.platform);
      memory.setText(locale, navigator.language);
    },
    now: () => Date.now() / 1000,
    unbiasedNow: () => (performance.timeOrigin + performance.now()) / 1000,
    zoneOffset: (at) => -60 * new Date(at * 1000).getTimezoneOffset(),
    randomSeed: () => crypto.getRandomValues(new BigUint64Array(1))[0],
    openLink(view) {
      const url = memory.text(view);
      return URL.canParse?.(url) !== false && openLink(url);
    },
    keepScreenAwake() {
      if (!awake) keepScreenAwake();
      awake = true;
    },
    log: (line) => console.debug(`drovik: ${memory.text(line)}`),
  };
}
