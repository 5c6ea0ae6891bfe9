// The HTTP side: POST /api/<name> goes to the router, everything else to the declared pages.
const http = require('node:http');
const report = require('./report');
const store = require('./store');
const { dispatch, pages, parseJson } = require('./router');
const { Refusal, refused } = require('./replies');

const API_PREFIX = '/api/';
const MAX_BODY_BYTES = 1 << 20;

const originOf = (request) => `http://127.0.0.1:${request.socket.localPort}`;

function sendJson(response, status, value) {
  const body = Buffer.from(JSON.stringify(value));
  response.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': body.length });
  response.end(body);
}

async function readBody(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    if (size > MAX_BODY_BYTES) throw new Refusal('Requête trop longue.');
    chunks.push(chunk);
  }
  return Buffer.concat(chunks).toString('utf8');
}

function callApi(request, name, text) {
  const call = { origin: originOf(request) };
  if (request.headers['content-type']?.startsWith('application/json')) return dispatch('json', name, parseJson(text), call);
  return dispatch('form', name, Object.fromEntries(new URLSearchParams(text)), call);
}

async function answer(request, response) {
  const [address] = request.url.split('?');
  const text = await readBody(request);
  if (request.method === 'POST' && address.startsWith(API_PREFIX)) {
    const { status, reply } = callApi(request, address.slice(API_PREFIX.length), text);
    return sendJson(response, status, reply);
  }

  const page = pages.find(({ method, pattern }) => method === request.method && pattern.test(address));
  if (!page) {
    report.problem(`unknown request ${request.method} ${address}`);
    return sendJson(response, 404, refused('Adresse inconnue.'));
  }
  const captures = page.pattern.exec(address).slice(1).map(decodeURIComponent);
  const reply = await page.handler({ captures, body: parseJson(text) ?? {}, request, response });
  store.save();
  if (reply) sendJson(response, 200, reply);
}

function createHttpServer() {
  const server = http.createServer((request, response) => {
    answer(request, response).catch((error) => {
      if (error.code === 'ECONNRESET') return;
      if (error instanceof Refusal) return sendJson(response, 400, error.reply);
      report.problem(`${request.method} ${request.url} failed: ${error.stack}`);
      sendJson(response, 500, refused('Erreur du serveur.'));
    });
  });
  return server;
}

module.exports = { createHttpServer, originOf };
