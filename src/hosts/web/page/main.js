// Starts the game: fetches what it needs, lends it the ports and runs it while the page is seen.

import { compileProgram, fetchBundle, fetchJson } from './files.js';
import { loadTypeface } from './fonts.js';
import { FrameLoop } from './frame_loop.js';
import { forwardBackGesture, forwardInput } from './input.js';
import { Memory } from './memory.js';
import { analyticsPort } from './ports/analytics.js';
import { assetsPort } from './ports/assets.js';
import { audioPort } from './ports/audio.js';
import { devicePort } from './ports/device.js';
import { displayPort } from './ports/display.js';
import { recordsPort } from './ports/records.js';
import { settingsPort } from './ports/settings.js';
import { storagePort } from './ports/storage.js';
import { systemPort } from './ports/system.js';
import { webPort } from './ports/web.js';
import { claimSave, Save } from './save.js';
import { Screen } from './screen.js';
import { Shelf } from './shelf.js';
import { Speaker } from './speaker.js';

const TROUBLE = 'Drovik cannot run just now. Tap to try again.';

// A page cannot close itself, so it shows the game's icon, which starts it again.
function offerRestart(message) {
  document.querySelector('#trouble').textContent = message;
  const button = document.querySelector('#restart');
  button.hidden = false;
  button.onclick = () => location.reload();
}

// Until the game runs, there is nothing to stop.
let stopGame = () => {};

// Behind the offer to restart, the game and its sound stop.
function fail(error) {
  console.error(error);
  stopGame();
  offerRestart(TROUBLE);
}

// Compiling the program as it arrives keeps a thread busy for tens of milliseconds at a time, so a
// worker of its own does it, and hands the page the module. Without one, the page does it itself.
function compile(path) {
  return new Promise((compiled, failed) => {
    const compiler = new Worker('compiler.js', { name: path });
    compiler.onmessage = ({ data }) => {
      compiler.terminate();
      if (data instanceof WebAssembly.Module) compiled(data);
      else failed(new Error(data));
    };
    compiler.onerror = (event) => {
      event.preventDefault();
      compiler.terminate();
      failed(new Error(event.message));
    };
    // A browser may be unable to hand a module from one thread to another.
    compiler.onmessageerror = () => {
      compiler.terminate();
      failed(new Error('the compiled program could not be handed over'));
    };
  }).catch((error) => {
    console.warn(error);
    return compileProgram(path);
  });
}

// Gives the loop that runs the frames.
function run(game, screen, speaker) {
  const running = new AbortController();
  const { signal } = running;
  const loop = new FrameLoop(screen, game.frame, (error) => {
    stopGame();
    if (error) fail(error);
    else offerRestart('');
  });
  stopGame = () => {
    running.abort();
    loop.pause();
    speaker.setInBackground(true);
  };
  // A browser may say the same twice, and going to the background again would stamp the time of
  // leaving anew.
  let hidden = document.hidden;
  function followVisibility() {
    if (document.hidden === hidden) return;
    hidden = document.hidden;
    speaker.setInBackground(hidden);
    if (!hidden) return loop.resume();
    loop.pause();
    game.goToBackground();
  }
  // A hidden page has saved already, and closing it hours later must not count as a visit.
  function leave(event) {
    if (!event.persisted && !document.hidden) game.quit();
  }
  document.addEventListener('visibilitychange', followVisibility, { signal });
  addEventListener('pagehide', leave, { signal });
  forwardBackGesture(game, signal);
  if (!document.hidden) loop.resume();
  return loop;
}

// A task longer than this keeps the page from answering a touch in time.
const SLICE_MS = 4;

// Gives the page a turn: to draw, and to answer what a player does.
function yieldToPage() {
  if (globalThis.scheduler?.yield) return scheduler.yield();
  // A timer waits at least 4 ms once timers nest, and a message does not.
  return new Promise((resume) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resume;
    channel.port2.postMessage(null);
  });
}

// Loading the scene is the most work of the start, so it goes in slices of small pieces, each a
// task of its own, apart from the game's start before them and from the first frame after them.
async function buildScene(game) {
  for (let whole = false; !whole; ) {
    await yieldToPage();
    const end = performance.now() + SLICE_MS;
    do {
      whole = game.continueStart();
    } while (!whole && performance.now() < end);
  }
  await yieldToPage();
}

// Receiving the downloads keeps the main thread busy, so the cover is painted before they start.
function coverPainted() {
  return new Promise((painted) => {
    if (document.hidden) painted();
    else requestAnimationFrame(() => setTimeout(painted));
  });
}

async function start() {
  // The compiler's worker receives the program itself, so it need not wait for the cover.
  const program = compile('drovik.wasm');
  await coverPainted();
  const arrivals = Promise.all([
    program,
    fetchJson('contents.json'),
    fetchBundle('texts'),
    fetchJson('settings.json'),
    claimSave(),
    loadTypeface(document.fonts),
  ]);
  // Each of the steps that follow is a task's worth of work, so the page answers between them.
  await yieldToPage();
  const screen = new Screen(document.querySelector('canvas'), fail);
  const [module, contents, texts, settings, ownsSave] = await arrivals;
  screen.setArt(contents.art);

  const memory = new Memory();
  const shelf = new Shelf();
  const speaker = new Speaker(contents.clips);
  // The first use of the browser's storage waits for it to be opened.
  const save = new Save(shelf, ownsSave);
  await yieldToPage();
  const { exports: game } = await WebAssembly.instantiate(module, {
    analytics: analyticsPort(memory, shelf),
    assets: assetsPort(memory, texts),
    audio: audioPort(memory, speaker),
    device: devicePort(memory),
    display: displayPort(memory, screen, contents.art),
    records: recordsPort(memory, shelf, ownsSave),
    settings: settingsPort(memory, settings),
    storage: storagePort(memory, save),
    web: webPort(memory),
    wasi_snapshot_preview1: systemPort(memory),
  });
  memory.attach(game);
  await yieldToPage();
  game._initialize();
  await yieldToPage();
  game.start();
  await buildScene(game);

  const loop = run(game, screen, speaker);
  forwardInput(screen, game, () => loop.hurry());
  performance.mark('playable');
  await screen.firstPainted;
  performance.mark('painted');
  // The title and the icon cover the canvas until the game has painted on it.
  document.querySelector('#cover').remove();

  speaker.fetchEffects();
  // Without it the game only needs the network to start.
  navigator.serviceWorker?.register('service_worker.js').catch(console.warn);
}

start().catch(fail);
