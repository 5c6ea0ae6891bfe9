// A real Socket.IO server for the client's tests.
// usage: node echo-server.js <package> <port> [<key> <certificate>]
const fs = require('fs');
const path = require('path');
const [packageName, port, key, cert] = process.argv.slice(2);
const socketIo = require(path.join(__dirname, '../../devserver/node_modules', packageName));

const answer = (_request, response) => response.end('hello');
const server = key
  ? require('https').createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }, answer)
  : require('http').createServer(answer);

socketIo(server, { pingInterval: 200, pingTimeout: 2000 }).of('/api').on('connection', (socket) => {
  socket.on('echo', (text) => socket.emit('echo', { text }));
  socket.on('bytes', () => socket.emit('bytes', Buffer.from([4, 0, 255]), Buffer.alloc(300000, 7)));
  socket.on('garbage', () => {
    for (const junk of ['2/api,{', 'x', '59-/api,["never whole"]']) socket.conn.write(junk);
  });
  socket.on('pings', () => setTimeout(() => socket.emit('pings'), 2600));
});
server.listen(Number(port), '127.0.0.1', () => console.log(server.address().port));
