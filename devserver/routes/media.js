// Pictures and clips: streamed over the socket, and over HTTP for the news videos.
const fs = require('node:fs');
const path = require('node:path');
const { event, serve } = require('../core/router');
const { byMediaPath } = require('../core/pictures');
const { accepted, demand } = require('../core/replies');

const CHUNK_BYTES = 64 * 1024;
const CLIPS = path.join(__dirname, '..', 'clips');

function clip(address) {
  const name = /^\/videos\/([a-z-]+\.mp4)$/.exec(address)?.[1];
  const file = name && path.join(CLIPS, name);
  return file && fs.existsSync(file) ? fs.readFileSync(file) : undefined;
}

/** "/dev/filler-<n>.bin" is n bytes of filler, for measuring the stream. */
function filler(address) {
  const size = /^\/dev\/filler-(\d{1,9})\.bin$/.exec(address)?.[1];
  return size && Buffer.alloc(Number(size), 'JuboLark');
}

event('api:get-media', 'mediapath', ({ mediapath }, { socket }) => {
  const bytes = demand(byMediaPath(mediapath)?.bytes() ?? clip(mediapath) ?? filler(mediapath), 'Média introuvable.');
  for (let start = 0; start < bytes.length; start += CHUNK_BYTES) {
    socket.emit('api:stream-media', bytes.subarray(start, start + CHUNK_BYTES));
  }
  return accepted('');
});

/** The first and last byte that a Range header asks for, or null for the whole file. */
function parseRange(header, size) {
  const [, from, to] = /^bytes=(\d*)-(\d*)$/.exec(header ?? '') ?? [];
  if (from) return [Number(from), Math.min(to ? Number(to) : size, size - 1)];
  return to ? [Math.max(size - Number(to), 0), size - 1] : null;
}

function serveClip({ captures: [address], request, response }) {
  const bytes = clip(address);
  if (!bytes) return void response.writeHead(404).end();
  const range = parseRange(request.headers.range, bytes.length);
  const [first, last] = range ?? [0, bytes.length - 1];
  if (first > last) return void response.writeHead(416, { 'Content-Range': `bytes */${bytes.length}` }).end();

  if (range) response.setHeader('Content-Range', `bytes ${first}-${last}/${bytes.length}`);
  response.writeHead(range ? 206 : 200, { 'Content-Type': 'video/mp4', 'Accept-Ranges': 'bytes', 'Content-Length': last - first + 1 });
  response.end(bytes.subarray(first, last + 1));
}

for (const method of ['GET', 'HEAD']) serve(method, /^(\/videos\/.+)$/, serveClip);
