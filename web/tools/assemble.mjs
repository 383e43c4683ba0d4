// Puts the site together in one folder of static files: the page, its
// script, the core compiled to WebAssembly, the help file, the map, the
// sounds, the program picture in the sizes an installed app needs, and a
// service worker that lists every one of them.
// Usage: node assemble.mjs <repository> <folder with stevnaro-core.*> <site>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { dirname, join, relative } from 'node:path';
import { bundle } from './bundle.mjs';

const [repository, coreFolder, site] = process.argv.slice(2);
const web = join(repository, 'web');

// Site path -> source file.
const files = new Map([
  ['index.html', join(web, 'index.html')],
  ['style.css', join(web, 'style.css')],
  ['manifest.webmanifest', join(web, 'manifest.webmanifest')],
  ['icon.svg', join(repository, 'resources/stevnaro-icon.svg')],
  ['worldmap.png', join(repository, 'resources/worldmap.png')],
  ['STEVNARO.HLP', join(repository, 'resources/help/STEVNARO.HLP')],
  ['stevnaro-core.js', join(coreFolder, 'stevnaro-core.js')],
  ['stevnaro-core.wasm', join(coreFolder, 'stevnaro-core.wasm')],
]);
// The verdict sounds, as the desktop finds them: j*.wav right, n*.wav wrong.
const sounds = { right: [], wrong: [] };
for (const name of (await readdir(join(repository, 'sounds'))).sort()) {
  const kind = /^j.*\.wav$/i.test(name) ? 'right' : /^n.*\.wav$/i.test(name) ? 'wrong' : null;
  if (!kind) continue;
  sounds[kind].push(`sounds/${name}`);
  files.set(`sounds/${name}`, join(repository, 'sounds', name));
}

await rm(site, { recursive: true, force: true });
const hash = createHash('sha256');
for (const [path, source] of [...files].sort()) {
  const target = join(site, path);
  await mkdir(dirname(target), { recursive: true });
  await copyFile(source, target);
  hash.update(path).update(await readFile(source));
}
// Browsers offer to install the page only with the picture as PNG too. The
// PNGs are drawn from icon.svg, so its place in the hash covers them.
for (const pixels of ['192', '512']) {
  const name = `icon-${pixels}.png`;
  const target = join(site, name);
  execFileSync('rsvg-convert', ['-w', pixels, '-h', pixels, '-o', target, files.get('icon.svg')]);
  files.set(name, target);
}
const soundList = JSON.stringify(sounds);
await writeFile(join(site, 'sounds.json'), soundList);
hash.update(soundList);
// The page's modules, as one script where the page looks for the first.
const script = await bundle(join(web, 'js'), 'app.js');
await mkdir(join(site, 'js'), { recursive: true });
await writeFile(join(site, 'js/app.js'), script);
hash.update(script);

// A new build gets a new cache, so a returning student gets the new files.
const version = hash.digest('hex').slice(0, 16);
const kept = ['./', 'js/app.js', 'sounds.json', ...[...files.keys()].sort()];
const worker = await readFile(join(web, 'sw.js'), 'utf8');
await writeFile(
  join(site, 'sw.js'),
  `const SiteVersion = ${JSON.stringify(version)};\n` +
    `const SiteFiles = ${JSON.stringify(kept, null, 1)};\n` +
    worker,
);
console.log(`Stevnaro: ${kept.length} filer i ${relative(process.cwd(), site) || '.'}`);
