// Packs the static site: node tools/web/pack.js GAME.wasm FONT.otf FOLDER

import { execFileSync } from 'node:child_process';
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
const COMPRESSORS = { '.br': promisify(zlib.brotliCompress), '.gz': promisify(zlib.gzip) };

// The files under a folder as [path within it, bytes], in a fixed order.
function readFolder(folder, prefix = '') {
  return fs
    .readdirSync(path.join(folder, prefix))
    .sort()
    .flatMap((entry) => {
      const name = prefix + entry;
      const file = path.join(folder, name);
      return fs.statSync(file).isDirectory()
        ? readFolder(folder, `${name}/`)
        : [[name, fs.readFileSync(file)]];
    });
}

// As page/files.js reads it.
function bundleOf(files) {
  const index = JSON.stringify(files.map(([name, bytes]) => [name, bytes.length]));
  return Buffer.concat([Buffer.from(`${index}\n`), ...files.map(([, bytes]) => bytes)]);
}

function scriptOf(module, format = 'iife') {
  const options = ['--bundle', `--format=${format}`, '--banner:js="use strict";'];
  return execFileSync('esbuild', [module, ...options], { cwd: PAGE, encoding: 'utf8' });
}

// The modules become a script inside the page, since each request delays the start, and the
// scripts of the compiler and the painter. Where the painter runs on the page, the page imports it as a module instead.
function packPage(site) {
  for (const [name, bytes] of readFolder(PAGE)) {
    if (!name.endsWith('.js') || name === 'service_worker.js') site.set(name, bytes);
  }
  fillIn(site, 'index.html', '/* main.js */', scriptOf('main.js'));
  site.set('compiler.js', scriptOf('compiler.js'));
  site.set('painter.js', scriptOf('painter/worker.js'));
  site.set('painter_module.js', scriptOf('painter/main.js', 'esm'));
}

function packArt(site) {
  const bundles = {};
  const sprites = [];
  for (const [file, bytes] of readFolder(ASSETS, 'art/').filter(([name]) =>
    name.endsWith('.svg'),
  )) {
    const name = file.slice('art/'.length, -'.svg'.length);
    const source = bytes.toString().replace(/>\s+/g, '>');
    const side = (which) => Number(source.match(new RegExp(`<svg[^>]*\\s${which}="([\\d.]+)`))[1]);
    const bundle = LATER_ART.find((folder) => name.startsWith(`${folder}/`)) ?? 'street';
    sprites.push([name, side('width'), side('height'), bundle]);
    (bundles[bundle] ??= []).push([name, Buffer.from(source)]);
  }
  for (const [bundle, sources] of Object.entries(bundles)) {
    site.set(`art/${bundle}.bundle`, bundleOf(sources));
  }
  return sprites;
}

// The effects are small and travel as one file. Each tune stays a file of its own.
function packSound(site) {
  const audio = path.join(ASSETS, 'audio');
  const effects = readFolder(audio, 'effects/');
  const tunes = readFolder(audio, 'music/');
  site.set('effects.bundle', bundleOf(effects));
  for (const [name, bytes] of tunes) site.set(name, bytes);
  return [...effects, ...tunes].map(([name]) => name.replace(/\.ogg$/, ''));
}

// The game reads a text file in the middle of a frame, so all of them come before it starts.
function packTexts(site) {
  const files = [...readFolder(ASSETS, 'text/'), ...readFolder(ASSETS, 'stories/')];
  site.set('texts.bundle', bundleOf(files));
}

function fillIn(site, file, blank, text) {
  const before = site.get(file).toString();
  if (!before.includes(blank)) throw new Error(`${file} lacks ${blank}`);
  site.set(
    file,
    before.replace(blank, () => text),
  );
}

function listOfflineFiles(site) {
  const hash = createHash('sha256');
  for (const [name, bytes] of site) hash.update(name).update(bytes);
  const needed = [...site.keys()].filter((name) => !/^(music\/|service_worker\.js$)/.test(name));
  const files = ['', 'settings.json', ...needed].map((name) => `./${name}`);
  fillIn(
    site,
    'service_worker.js',
    "VERSION = ''",
    `VERSION = '${hash.digest('hex').slice(0, 16)}'`,
  );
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
const site = new Map();
packPage(site);
site.set('drovik.wasm', fs.readFileSync(game));
site.set('dosis.otf', fs.readFileSync(font));
site.set('contents.json', JSON.stringify({ art: packArt(site), clips: packSound(site) }));
packTexts(site);
listOfflineFiles(site);
if (fs.existsSync(FONT_LICENCE)) site.set('dosis-licence.txt', fs.readFileSync(FONT_LICENCE));
await Promise.all(
  [...site].map(([name, bytes]) => write(path.join(folder, name), Buffer.from(bytes))),
);

// The settings belong to whoever runs the site.
const settings = path.join(folder, 'settings.json');
if (!fs.existsSync(settings)) fs.writeFileSync(settings, '{}\n');
