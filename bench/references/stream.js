// Streams each media path read on the standard input into memory, and prints the milliseconds and the bytes.
const readline = require('node:readline');
const { io } = require('../../devserver/node_modules/socket.io-client');

const socket = io(`${process.argv[2]}/api`, { transports: ['websocket'] });
socket.once('connect', () => console.log('ready'));

readline.createInterface({ input: process.stdin }).on('line', (mediapath) => {
  const start = performance.now();
  const chunks = [];
  socket.on('api:stream-media', (chunk) => chunks.push(chunk));
  socket.once('api:get-media', () => {
    const { length } = Buffer.concat(chunks);
    console.log(performance.now() - start, length);
    socket.off('api:stream-media');
  });
  socket.emit('api:get-media', JSON.stringify({ mediapath, appToken: '', appUUID: '' }));
});
