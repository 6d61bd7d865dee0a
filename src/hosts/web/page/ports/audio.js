export function audioPort(memory, speaker) {
  return {
    has: (clip) => speaker.has(memory.text(clip)),
    play: (clip, volume, pitch, loop) =>
      speaker.play(memory.text(clip), { volume, pitch, loop: Boolean(loop) }),
    stop: (voice) => speaker.stop(voice),
    setVolume: (voice, volume) => speaker.adjust(voice, { volume }),
    setPaused: (voice, paused) => speaker.adjust(voice, { paused: Boolean(paused) }),
    isPlaying: (voice) => speaker.isPlaying(voice),
  };
}
