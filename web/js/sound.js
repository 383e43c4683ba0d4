// The verdict sounds: the shipped wave files through Web Audio. Browsers
// allow sound only after the student has touched the page, so the audio
// context is made at the first gesture and each file is decoded once.
export class VerdictSound {
  constructor(core) {
    this.core = core;
    this.context = null;
    this.buffers = new Map();
    this.list = null;
    const wake = () => {
      if (!this.context) this.context = new AudioContext();
      if (this.context.state === 'suspended') this.context.resume();
    };
    for (const kind of ['pointerdown', 'keydown']) {
      window.addEventListener(kind, wake, { capture: true });
    }
  }

  // Plays one of the right or the wrong answer's files, drawn from the core's
  // generator; a missing file or a silent browser makes no fuss.
  async play(right) {
    if (!this.context) return;
    try {
      if (!this.list) this.list = await (await fetch('sounds.json')).json();
      const files = right ? this.list.right : this.list.wrong;
      if (files.length === 0) return;
      const file = files[this.core.Random(files.length)];
      let buffer = this.buffers.get(file);
      if (!buffer) {
        const bytes = await (await fetch(file)).arrayBuffer();
        buffer = await this.context.decodeAudioData(bytes);
        this.buffers.set(file, buffer);
      }
      // A new verdict cuts the last one short, as on the desktop.
      this.playing?.stop();
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.start();
      this.playing = source;
      this.last = file;
    } catch {
      this.last = null;
    }
  }
}
