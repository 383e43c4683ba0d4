// Hjælp: the program's own help file, with its compass figures drawn by the
// core. A topic is the address #hjaelp-<context number>.
const $ = (id) => document.getElementById(id);

// A help address's anchor as a page address.
const topicAddress = (anchor) => `#hjaelp-${anchor}`;

export class HelpScreen {
  constructor(core) {
    this.core = core;
    this.loading = null;
  }

  async load() {
    const text = await (await fetch('STEVNARO.HLP')).text();
    const file = new DOMParser().parseFromString(text, 'text/html');
    // A figure's address says what to draw; the core reads it and draws.
    for (const image of file.querySelectorAll('img[src^="sketch:"]')) {
      const figure = file.createElement('span');
      figure.className = 'sketch';
      figure.setAttribute('role', 'img');
      figure.setAttribute('aria-label', image.alt);
      figure.innerHTML = this.core.HelpFigureSvg(image.getAttribute('src').slice('sketch:'.length));
      image.replaceWith(figure);
    }
    for (const anchor of file.querySelectorAll('a[name]')) {
      anchor.id = topicAddress(anchor.getAttribute('name')).slice(1);
      anchor.removeAttribute('name');
    }
    for (const link of file.querySelectorAll('a[href^="#"]')) {
      link.setAttribute('href', topicAddress(link.getAttribute('href').slice(1)));
    }
    // The file's headings sit under the screen's own.
    for (const heading of file.body.querySelectorAll('h1, h2, h3')) {
      const lower = file.createElement(`h${Number(heading.tagName[1]) + 1}`);
      lower.append(...heading.childNodes);
      heading.replaceWith(lower);
    }
    $('Browser').replaceChildren(...file.body.childNodes);
  }

  async shown(hash) {
    this.loading ??= this.load();
    await this.loading;
    const target = hash.startsWith('#hjaelp-') ? document.getElementById(hash.slice(1)) : null;
    (target ?? $('hjaelp')).scrollIntoView();
  }
}
