// The Socket.IO side: each event carries one JSON text, and its reply goes out under the same name.
const { Server } = require('socket.io');
const presence = require('./presence');
const { originOf } = require('./http');
const { dispatch, parseJson } = require('./router');
const { bySession } = require('../rules/sessions');

function serveSockets(httpServer) {
  const io = new Server(httpServer, { transports: ['websocket'], serveClient: false });
  io.of('/api').on('connection', (socket) => {
    presence.connect(socket);
    socket.on('disconnect', () => presence.disconnect(socket));
    socket.onAny((name, ...args) => {
      const fields = args.length === 1 ? parseJson(args[0]) : null;
      const user = fields && bySession(fields);
      if (user) presence.bind(socket, user.id);
      const { reply } = dispatch('event', String(name), fields, { socket, user, origin: originOf(socket.request) });
      if (reply) socket.emit(name, reply);
    });
  });
}

module.exports = { serveSockets };
