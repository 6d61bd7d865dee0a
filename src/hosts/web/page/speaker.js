import { fetchBundle, fetchBytes } from './files.js';

const NO_VOICE = 0;
const MOST_VOICES = 32;
// A decoded tune takes several megabytes.
const MOST_TUNES = 2;

const isTune = (clip) => clip.startsWith('music/');
// A running context keeps the device's sound busy even in silence, so it rests after this long
// with nothing to play. A touch wakes it, ahead of the sound that answers it.
const QUIET_MS = 2000;

// Plays clips. A browser allows no sound before the first touch: until then effects are dropped,
// and loops wait. The effects come in one bundle, and each tune as a file of its own.
export class Speaker {
  #clips;
  #context = null;
  #inBackground = false;
  #effects = null;
  #decoded = new Map();
  #voices = new Map();
  #lastVoice = NO_VOICE;
  #quiet = 0;

  constructor(clips) {
    this.#clips = new Set(clips);
    // Which of these allows sound depends on the browser and on the kind of pointer.
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
      addEventListener(type, () => this.#wake(), { capture: true });
    }
  }

  fetchEffects() {
    if (!this.#effects) {
      this.#effects = fetchBundle('effects');
      this.#effects.catch(() => (this.#effects = null));
    }
    return this.#effects;
  }

  setInBackground(inBackground) {
    this.#inBackground = inBackground;
    if (inBackground) this.#context?.suspend();
    else this.#resume();
  }

  has(clip) {
    return this.#clips.has(clip);
  }

  play(clip, { volume, pitch, loop }) {
    const room = this.#context && this.#voices.size < MOST_VOICES;
    if (!this.has(clip) || !(room || loop)) return NO_VOICE;
    const id = ++this.#lastVoice;
    this.#voices.set(id, { clip, volume, pitch, loop, paused: false });
    if (this.#context) {
      this.#resume();
      this.#start(id);
    }
    return id;
  }

  stop(id) {
    this.#voices.get(id)?.source?.stop();
    this.#voices.delete(id);
  }

  // `change` holds a new `volume` or `paused`.
  adjust(id, change) {
    const voice = this.#voices.get(id);
    if (!voice) return;
    Object.assign(voice, change);
    if (!voice.source) return;
    // A source cannot be paused, but it keeps its place at a speed of zero.
    voice.source.playbackRate.value = voice.paused ? 0 : voice.pitch;
    voice.gain.gain.value = voice.paused || !(voice.volume > 0) ? 0 : Math.min(voice.volume, 1);
  }

  isPlaying(id) {
    return this.#voices.get(id)?.paused === false;
  }

  #wake() {
    if (this.#inBackground) return;
    if (!this.#context) {
      this.#context = new AudioContext();
      for (const id of this.#voices.keys()) this.#start(id);
    }
    this.#resume();
  }

  #resume() {
    if (this.#inBackground || !this.#context) return;
    if (this.#context.state !== 'running') this.#context.resume();
    this.#restWhenQuiet();
  }

  #restWhenQuiet() {
    clearTimeout(this.#quiet);
    this.#quiet = setTimeout(() => {
      if (this.#voices.size === 0 && !this.#inBackground) this.#context.suspend();
    }, QUIET_MS);
  }

  async #start(id) {
    const voice = this.#voices.get(id);
    const buffer = await this.#buffer(voice.clip);
    if (!buffer) this.#voices.delete(id);
    if (!this.#voices.has(id)) return;
    voice.source = new AudioBufferSourceNode(this.#context, { buffer, loop: voice.loop });
    voice.gain = new GainNode(this.#context);
    voice.source.connect(voice.gain).connect(this.#context.destination);
    voice.source.onended = () => {
      voice.gain.disconnect();
      this.#voices.delete(id);
      this.#restWhenQuiet();
    };
    this.adjust(id, {});
    voice.source.start();
  }

  // Null when the clip cannot be had just now. The game goes on in silence.
  #buffer(clip) {
    if (!this.#decoded.has(clip)) {
      const decoding = this.#decode(clip).catch(() => {
        this.#decoded.delete(clip);
        return null;
      });
      this.#decoded.set(clip, decoding);
      const tunes = [...this.#decoded.keys()].filter(isTune);
      if (tunes.length > MOST_TUNES) this.#decoded.delete(tunes[0]);
    }
    return this.#decoded.get(clip);
  }

  async #decode(clip) {
    const file = `${clip}.ogg`;
    // Decoding uses up the buffer that it is given.
    const bytes = isTune(clip)
      ? await fetchBytes(file)
      : (await this.fetchEffects()).get(file).slice().buffer;
    return this.#context.decodeAudioData(bytes);
  }
}
