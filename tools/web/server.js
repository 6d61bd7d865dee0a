import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.ogg': 'audio/ogg',
  '.otf': 'font/otf',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};
// The best first.
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// Sends the file's compressed twin where the browser takes it. Gives the size of the body.
function answer(folder, request, response) {
  // Parsing resolves every "..", and nothing is unescaped after it, so no path leaves the folder.
  const { pathname } = new URL(`http://site/${request.url}`);
  const file = path.join(folder, pathname.replace(/\/$/, '/index.html'));
  const stats = fs.existsSync(file) && fs.statSync(file);
  if (!stats || !stats.isFile()) {
    response.writeHead(404).end();
    return 0;
  }
  const headers = {
    'Cache-Control': 'no-cache',
    ETag: `W/"${stats.size}-${stats.mtimeMs}"`,
    Vary: 'Accept-Encoding',
  };
  if (request.headers['if-none-match'] === headers.ETag) {
    response.writeHead(304, headers).end();
    return 0;
  }
  const accepted = request.headers['accept-encoding'] ?? '';
  const [encoding, ending = ''] =
    ENCODINGS.find(([name, twin]) => accepted.includes(name) && fs.existsSync(file + twin)) ?? [];
  const body = fs.readFileSync(file + ending);
  headers['Content-Type'] = TYPES[path.extname(file)] ?? 'application/octet-stream';
  headers['Content-Length'] = body.length;
  if (encoding) headers['Content-Encoding'] = encoding;
  response.writeHead(200, headers).end(body);
  return body.length;
}

// Serves a packed site on loopback. Port 0 takes any that is free.
export async function serve(folder, port, onAnswer = () => {}) {
  const server = http.createServer((request, response) =>
    onAnswer(request.url, answer(folder, request, response)),
  );
  await new Promise((resolve, reject) =>
    server.on('error', reject).listen(port, '127.0.0.1', resolve),
  );
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close() {
      server.close();
      server.closeAllConnections();
    },
  };
}
