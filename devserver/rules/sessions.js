// Signing in and out. Only the hash of a token is stored.
const settings = require('../core/settings');
const { state } = require('../core/store');
const { accepted, demand, NOT_CONNECTED } = require('../core/replies');
const { digest, hashPassword, passwordMatches, randomId } = require('../core/secrets');
const { byId } = require('./users');

const MAX_SESSIONS = 20;
const MIN_PASSWORD_LENGTH = 5;

const holdsToken = (user, token) => typeof token === 'string' && user.sessions.includes(digest(token));

function bySession({ appToken, appUUID }) {
  const user = byId(appUUID);
  return user && !user.banned && holdsToken(user, appToken) ? user : undefined;
}

/** A sample account follows the password setting until its owner picks another password. */
function knowsPassword(user, password) {
  if (user.passwordHash) return passwordMatches(password, user.passwordHash);
  return user.sample && digest(password) === digest(settings.JUBOLARK_SAMPLE_PASSWORD);
}

function newPasswordHash(password) {
  demand(password.length >= MIN_PASSWORD_LENGTH, 'Le mot de passe est trop court.');
  return hashPassword(password);
}

function demandAdmitted(user) {
  demand(!state.maintenance, `maintain#${state.maintenance}#`);
  demand(!user.banned, `banned#${user.banned}#`);
}

function signIn(user, message = `Bienvenue ${user.username} !`) {
  demandAdmitted(user);
  const token = randomId(24);
  user.sessions = [...user.sessions, digest(token)].slice(-MAX_SESSIONS);
  return accepted(message, { data: `${token}###${user.id}` });
}

function signOut(user, token) {
  user.sessions = user.sessions.filter((session) => session !== digest(token));
}

/** Tells an app that its token is no longer good, unless it has just given that token up itself. */
function warnOfWrongToken({ appToken }, { socket, user }) {
  if (!user && appToken && appToken !== socket.data.formerToken) socket.emit('api:wrong-token', {});
}

/** Wraps the handler of an event that needs a user; it then gets (user, fields, call). */
const signedIn = (handler) => (fields, call) => {
  warnOfWrongToken(fields, call);
  return handler(demand(call.user, NOT_CONNECTED), fields, call);
};

module.exports = { bySession, holdsToken, knowsPassword, newPasswordHash, demandAdmitted, signIn, signOut, warnOfWrongToken, signedIn };
