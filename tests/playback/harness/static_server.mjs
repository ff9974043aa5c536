// Serves a directory over http://127.0.0.1 on a free port, with Ruffle's own
// files under a reserved prefix. Nothing outside the two folders is served.
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export const RUFFLE_PREFIX = '/.ruffle/';

const TYPES = {
  '.html': 'text/html',
  '.htm': 'text/html',
  '.xml': 'application/xml',
  '.swf': 'application/x-shockwave-flash',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.map': 'application/json',
};

// The file a request names inside folder, or null when it would leave it.
function resolveInside(folder, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  const file = path.resolve(folder, '.' + path.posix.normalize('/' + decoded));
  return file === folder || file.startsWith(folder + path.sep) ? file : null;
}

export async function startStaticServer(rootDir, ruffleDir) {
  const root = path.resolve(rootDir);
  const ruffle = path.resolve(ruffleDir);
  const server = http.createServer(async (request, response) => {
    const urlPath = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = urlPath.startsWith(RUFFLE_PREFIX)
      ? resolveInside(ruffle, urlPath.slice(RUFFLE_PREFIX.length))
      : resolveInside(root, urlPath.slice(1));
    const stat = file ? await fs.stat(file).catch(() => null) : null;
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': stat.size,
      // Ruffle may stay in the browser's cache (its code compiles once); the
      // package under test is read fresh every time.
      'Cache-Control': urlPath.startsWith(RUFFLE_PREFIX) ? 'max-age=3600' : 'no-store',
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
