// The page's start: loads the core, wires the four screens and follows the
// address's #screen, and registers the service worker for offline use.
import { ExerciseScreen } from './exercise.js';
import { ChainScreen } from './chain.js';
import { ProgressScreen } from './progress.js';
import { HelpScreen } from './help.js';
import { Memory } from './memory.js';
import { VerdictSound } from './sound.js';

const Screens = ['oevelse', 'kaede', 'fremgang', 'hjaelp'];

function showScreen(name) {
  const shown = Screens.includes(name) ? name : Screens[0];
  for (const screen of Screens) {
    document.getElementById(screen).hidden = screen !== shown;
    const link = document.querySelector(`a[data-screen="${screen}"]`);
    if (screen === shown) link.setAttribute('aria-current', 'page');
    else link.removeAttribute('aria-current');
  }
  return shown;
}

// The core, from the compilation the page's head began when there is one;
// without it (an old browser, a host that serves the wrong type) the core
// fetches and compiles itself.
async function loadCore(compiling) {
  const [{ default: load }, compiled] = await Promise.all([
    import('../stevnaro-core.js'),
    compiling,
  ]);
  if (!compiled) return load();
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then(
        (instance) => receive(instance, compiled),
        reject,
      );
      return {};
    };
    load({ instantiateWasm }).then(resolve, reject);
  });
}

async function start() {
  const early = window.StevnaroEarly ?? {};
  // The core compiles while the browser looks for a kept history.
  const [core, memory] = await Promise.all([loadCore(early.core), Memory.open(early.databases)]);
  core.Randomize();
  const sound = new VerdictSound(core);
  const help = new HelpScreen(core);
  const progress = new ProgressScreen(core, memory);
  const exercise = new ExerciseScreen(core, { sound, memory, progress, help });
  const chain = new ChainScreen(core, { memory, progress });
  progress.follow(exercise, chain);
  await exercise.start();

  const screens = { oevelse: exercise, kaede: chain, fremgang: progress, hjaelp: help };
  const follow = () => {
    // "#hjaelp-4" is the help screen at topic 4.
    const name = showScreen(location.hash.slice(1).split('-')[0]);
    screens[name].shown?.(location.hash);
  };
  window.addEventListener('hashchange', follow);
  // F1 opens the help on the topic of the screen on show, as on the desktop.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'F1') return;
    event.preventDefault();
    const shown = Screens.find((screen) => !document.getElementById(screen).hidden);
    const topic = shown === 'oevelse' ? exercise.helpTopic() : document.getElementById(shown).dataset.help;
    location.hash = topic ? `hjaelp-${topic}` : 'hjaelp';
  });
  document.getElementById('indlaeser').remove();
  follow();
  document.documentElement.dataset.ready = 'yes';
  requestAnimationFrame(() => performance.mark('stevnaro-shown'));
}

// A browser without WebAssembly, or a site missing a file, gets a sentence
// instead of a page that waits for ever. The service worker is registered
// once the exercise is on show, so that keeping the site's files for
// offline use does not hold up the first visit.
start()
  .then(() => {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  })
  .catch(() => {
    const loading = document.getElementById('indlaeser');
    if (loading) loading.textContent = 'Programmet kunne ikke indlæses i denne browser.';
  });
