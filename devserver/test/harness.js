// Starts a real server on a free port and talks to it as the app does.
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { io } = require('socket.io-client');
const { JUBOLARK_SAMPLE_PASSWORD } = require('../settings.json');

class App {
  credentials = { appToken: '', appUUID: '' };

  constructor(server) {
    this.server = server;
    this.socket = io(`${server.origin}/api`, { transports: ['websocket'], forceNew: true, reconnection: false });
  }

  next = async (name) => (await once(this.socket, name))[0];
  emit = (name, fields = {}) => this.socket.emit(name, JSON.stringify({ ...fields, ...this.credentials }));
  post = (name, fields = {}) => this.server.post(`api/${name}`, { ...fields, appUUID: this.credentials.appUUID });

  ask(name, fields) {
    this.emit(name, fields);
    return this.next(name);
  }

  async signIn(username, password = JUBOLARK_SAMPLE_PASSWORD) {
    const reply = await this.ask('api:login', { username, password });
    const [appToken, appUUID] = reply.data?.split('###') ?? ['', ''];
    this.credentials = { appToken, appUUID };
    return reply;
  }
}

class Server {
  apps = [];
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jubolark-devserver-'));
  stateFile = path.join(this.folder, 'state.json');

  async start(settings = {}) {
    const env = { ...process.env, PORT: '0', JUBOLARK_STATE: this.stateFile, JUBOLARK_SAMPLE_PASSWORD, ...settings };
    this.process = spawn(process.execPath, [path.join(__dirname, '..')], { env, stdio: ['ignore', 'pipe', 'ignore'] });
    const [line] = await once(this.process.stdout, 'data');
    this.origin = /^listening on (http:\/\/127\.0\.0\.1:\d+)\n$/.exec(line)[1];
  }

  async stop(signal) {
    for (const app of this.apps) app.socket.close();
    this.process.kill(signal);
    await once(this.process, 'exit');
  }

  request = async (address, options) => (await fetch(`${this.origin}/${address}`, options)).json();
  post = (address, fields) => this.request(address, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(fields) });
  form = (name, fields) => this.request(`api/${name}`, { method: 'POST', body: new URLSearchParams(fields) });
  user = (username) => this.request(`dev/user/${username}`);

  async app(username) {
    const app = new App(this);
    this.apps.push(app);
    if (username) await app.signIn(username);
    return app;
  }
}

/** A fresh server that ends with the test. */
async function startServer(test, settings) {
  const server = new Server();
  await server.start(settings);
  test.after(async () => {
    await server.stop('SIGTERM');
    fs.rmSync(server.folder, { recursive: true });
  });
  return server;
}

module.exports = { startServer };
