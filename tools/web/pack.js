// Packs the static site: node tools/web/pack.js GAME.wasm FONT.otf FOLDER

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const PAGE = path.join(ROOT, 'src/hosts/web/page');
const ASSETS = path.join(ROOT, 'assets');
const FONT_LICENCE = '/usr/share/doc/fonts-dosis/copyright';

// Each of these art folders is a bundle, fetched when first shown. The rest is needed at the start.
const LATER_ART = ['story', 'dungeon', 'remodel'];
const FIRST_FILES = ['drovik.wasm', 'contents.json', 'texts.json', 'settings.json', 'dosis.otf'];
const COMPRESSORS = { '.br': promisify(zlib.brotliCompress), '.gz': promisify(zlib.gzip) };

// The files under a folder as [path within it, bytes], in a fixed order.
function readFolder(folder, prefix = '') {
  return fs
    .readdirSync(path.join(folder, prefix))
    .sort()
    .flatMap((entry) => {
      const name = prefix + entry;
      const file = path.join(folder, name);
      return fs.statSync(file).isDirectory() ? readFolder(folder, `${name}/`) : [[name, fs.readFileSync(file)]];
    });
}

function packArt(site) {
  const bundles = {};
  const sprites = [];
  for (const [file, bytes] of readFolder(ASSETS, 'art/').filter(([name]) => name.endsWith('.svg'))) {
    const name = file.slice('art/'.length, -'.svg'.length);
    const source = bytes.toString().replace(/>\s+/g, '>');
    const side = (which) => Number(source.match(new RegExp(`<svg[^>]*\\s${which}="([\\d.]+)`))[1]);
    const bundle = LATER_ART.find((folder) => name.startsWith(`${folder}/`)) ?? 'street';
    sprites.push([name, side('width'), side('height'), bundle]);
    (bundles[bundle] ??= {})[name] = source;
  }
  for (const [bundle, sources] of Object.entries(bundles)) {
    site.set(`art/${bundle}.json`, JSON.stringify(sources));
  }
  return sprites;
}

// The effects are small and travel as one file. Each tune stays a file of its own.
function packSound(site) {
  const clips = {};
  let effects = Buffer.alloc(0);
  for (const [file, bytes] of readFolder(path.join(ASSETS, 'audio'))) {
    const clip = file.replace(/\.ogg$/, '');
    if (clip.startsWith('music/')) {
      clips[clip] = null;
      site.set(file, bytes);
    } else {
      clips[clip] = [effects.length, effects.length + bytes.length];
      effects = Buffer.concat([effects, bytes]);
    }
  }
  site.set('effects.bin', effects);
  return clips;
}

// The game reads a text file in the middle of a frame, so all of them come before it starts.
function packTexts(site) {
  const files = [...readFolder(ASSETS, 'text/'), ...readFolder(ASSETS, 'stories/')];
  site.set('texts.json', JSON.stringify(Object.fromEntries(files.map(([name, bytes]) => [name, bytes.toString()]))));
}

function fillIn(site, file, blank, text) {
  const before = site.get(file).toString();
  if (!before.includes(blank)) throw new Error(`${file} lacks ${blank}`);
  site.set(file, before.replace(blank, () => text));
}

// Otherwise the browser would only learn of each file from the one before it.
function listPreloads(site) {
  const modules = [...site.keys()].filter((name) => /^(ports\/)?\w+\.js$/.test(name) && name !== 'service_worker.js');
  const links = [
    ...FIRST_FILES.map((name) => `<link rel="preload" href="${name}" as="fetch" crossorigin />`),
    ...modules.map((name) => `<link rel="modulepreload" href="${name}" />`),
  ];
  fillIn(site, 'index.html', '<!-- preloads -->', links.join('\n    '));
}

function listOfflineFiles(site) {
  const hash = createHash('sha256');
  for (const [name, bytes] of site) hash.update(name).update(bytes);
  const needed = [...site.keys()].filter((name) => !/^(music\/|service_worker\.js$)/.test(name));
  const files = ['', 'settings.json', ...needed].map((name) => `./${name}`);
  fillIn(site, 'service_worker.js', "VERSION = ''", `VERSION = '${hash.digest('hex').slice(0, 16)}'`);
  fillIn(site, 'service_worker.js', 'FILES = []', `FILES = ${JSON.stringify(files)}`);
}

// Compressing takes long, so a file that has not changed is left alone.
async function write(file, bytes) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  for (const [ending, compress] of /\.(ogg|png)$/.test(file) ? [] : Object.entries(COMPRESSORS)) {
    fs.writeFileSync(file + ending, await compress(bytes));
  }
  fs.writeFileSync(file, bytes);
}

const [game, font, folder] = process.argv.slice(2);
const site = new Map(readFolder(PAGE));
site.set('drovik.wasm', fs.readFileSync(game));
site.set('dosis.otf', fs.readFileSync(font));
site.set('contents.json', JSON.stringify({ art: packArt(site), clips: packSound(site) }));
packTexts(site);
listPreloads(site);
listOfflineFiles(site);
if (fs.existsSync(FONT_LICENCE)) site.set('dosis-licence.txt', fs.readFileSync(FONT_LICENCE));
await Promise.all([...site].map(([name, bytes]) => write(path.join(folder, name), Buffer.from(bytes))));

// The settings belong to whoever runs the site.
const settings = path.join(folder, 'settings.json');
if (!fs.existsSync(settings)) fs.writeFileSync(settings, '{}\n');
