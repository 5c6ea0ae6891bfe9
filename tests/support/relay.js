// A TCP relay between the app and one port of the server, that plays a network going bad.
// usage: node relay.js <target port> [<listening port>]
// It prints its port, then reads one command a line on its standard input and answers each with a line:
//   pass        passes every byte, including those held while it was a black hole
//   refuse      refuses new connections; open ones go on as they were
//   reset       resets every open connection, and each new one as soon as it is taken
//   blackhole   takes connections and closes nothing, but passes no byte either way; what the app wrote on a
//               connection that it closes meanwhile is lost with it, as after a reset
//   count       answers the number of connections taken so far
// Each event is logged on its standard error with the seconds since it started.
const net = require('net');
const readline = require('readline');

const [target, wanted] = process.argv.slice(2).map(Number);
const started = Date.now();
const log = (text) => process.stderr.write(`${((Date.now() - started) / 1000).toFixed(1)}s ${text}\n`);

let mode = 'pass';
let taken = 0;
const pairs = new Set();

// While held, what the app writes waits here, and what the server writes waits in the system's buffers.
const hold = (pair) => {
  pair.held = true;
  pair.server.pause();
};
// What the app gave up on while the network was dead never reaches the server, as when its connection
// is reset: the server's side is closed instead.
const release = (pair) => {
  pair.held = false;
  if (pair.appEnded) {
    pairs.delete(pair);
    return pair.server.destroy();
  }
  if (pair.serverFailed) return pair.app.resetAndDestroy();
  for (const bytes of pair.waiting.splice(0)) pair.server.write(bytes);
  return pair.server.resume();
};
const reset = (pair) => {
  pair.app.resetAndDestroy();
  pair.server.destroy();
};

const forward = (from, to, pair, fromApp) => {
  from.on('data', (bytes) => {
    if (fromApp && pair.held) return pair.waiting.push(bytes);
    if (to.write(bytes)) return true;
    from.pause();
    return to.once('drain', () => (pair.held && !fromApp) || from.resume());
  });
  from.on('end', () => {
    if (fromApp && pair.held) pair.appEnded = true;
    else to.end();
  });
};

const take = (app) => {
  const number = ++taken;
  log(`connection ${number} taken (${mode})`);
  app.on('error', () => {});
  if (mode === 'reset') {
    app.resetAndDestroy();
    return;
  }
  const server = net.connect({ port: target, host: '127.0.0.1', allowHalfOpen: true });
  const pair = { app, server, held: false, waiting: [], appEnded: false, serverFailed: false };
  pairs.add(pair);
  forward(app, server, pair, true);
  forward(server, app, pair, false);
  // A reset on one side resets the other.
  app.on('error', () => (pair.held ? (pair.appEnded = true) : server.destroy()));
  server.on('error', () => (pair.held ? (pair.serverFailed = true) : app.resetAndDestroy()));
  app.on('close', () => {
    if (pair.held) pair.appEnded = true;
    else pairs.delete(pair), server.destroy();
    log(`connection ${number} closed by the app`);
  });
  if (mode === 'blackhole') hold(pair);
};

const listener = net.createServer({ allowHalfOpen: true }, take);
let port = wanted || 0;
const listen = () => listener.listen(port, '127.0.0.1');

const commands = {
  pass: () => {
    if (!listener.listening) listen();
    pairs.forEach(release);
  },
  refuse: () => {
    if (listener.listening) listener.close();
  },
  reset: () => {
    if (!listener.listening) listen();
    pairs.forEach(reset);
  },
  blackhole: () => {
    if (!listener.listening) listen();
    pairs.forEach(hold);
  },
};

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const command = line.trim();
  if (command === 'count') return console.log(taken);
  if (!commands[command]) return console.log(`unknown command: ${command}`);
  commands[command]();
  mode = command;
  log(command);
  return console.log('ok');
});
process.stdin.on('end', () => process.exit(0));

listener.once('listening', () => {
  port = listener.address().port;
  console.log(port);
});
listen();
