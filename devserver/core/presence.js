// Which sockets belong to which user. Emits "arrived" and "left" with the user's id.
const { EventEmitter } = require('node:events');

class Presence extends EventEmitter {
  #owners = new Map();

  connect(socket) {
    this.#owners.set(socket, null);
  }

  /** Gives the socket to a user, or to nobody with null. */
  bind(socket, userId) {
    const previous = this.#owners.get(socket);
    if (previous === userId || previous === undefined) return;
    this.#owners.set(socket, userId);
    if (previous && !this.isOnline(previous)) this.emit('left', previous);
    if (userId) this.emit('arrived', userId);
  }

  disconnect(socket) {
    this.bind(socket, null);
    this.#owners.delete(socket);
  }

  isOnline(userId) {
    return [...this.#owners.values()].includes(userId);
  }

  /** Sends an event to every app of a user; false when none is connected. */
  push(userId, event, data = {}) {
    for (const [socket, owner] of this.#owners) if (owner === userId) socket.emit(event, data);
    return this.isOnline(userId);
  }

  broadcast(event, data) {
    for (const socket of this.#owners.keys()) socket.emit(event, data);
  }
}

module.exports = new Presence();
