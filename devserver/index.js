// The development backend: HTTP and Socket.IO on one loopback port.
const fs = require('node:fs');
const path = require('node:path');
const settings = require('./core/settings');
const { createHttpServer } = require('./core/http');
const { serveSockets } = require('./core/sockets');
const store = require('./core/store');
const { initialState } = require('./rules/seed');

store.open(settings.JUBOLARK_STATE || path.join(__dirname, '.state', 'state.json'), initialState);
for (const file of fs.readdirSync(path.join(__dirname, 'routes'))) require(`./routes/${file}`);

const server = createHttpServer();
serveSockets(server);
server.on('error', (error) => {
  console.error(`cannot listen on port ${settings.PORT}: ${error.message}`);
  process.exit(1);
});
server.listen(settings.PORT, '127.0.0.1', () => {
  console.log(`listening on http://127.0.0.1:${server.address().port}`);
});

// Every change is on disk before its reply leaves, so there is nothing to flush.
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(0));
