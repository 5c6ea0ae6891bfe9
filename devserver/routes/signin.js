// Signing in by password, by token, or through Facebook and Apple; and signing out.
const presence = require('../core/presence');
const { event, form, json } = require('../core/router');
const { state } = require('../core/store');
const { accepted, demand } = require('../core/replies');
const { byEmail, byId, byName } = require('../rules/users');
const { demandAdmitted, holdsToken, knowsPassword, signIn, signOut, warnOfWrongToken } = require('../rules/sessions');

function byPassword({ username, password }) {
  const user = byName(username) ?? byEmail(username);
  return demand(user && knowsPassword(user, password) && user, 'Pseudo ou mot de passe incorrect.');
}

form('login', 'username password', (fields) => signIn(byPassword(fields)));

event('api:login', 'username password', (fields, { socket }) => {
  const user = byPassword(fields);
  const reply = signIn(user);
  presence.bind(socket, user.id);
  return reply;
});

form('logintoken', 'appToken appUUID', ({ appToken, appUUID }) => {
  const user = byId(appUUID);
  demand(user && holdsToken(user, appToken), 'Votre session a expiré.');
  demandAdmitted(user);
  return accepted(`Bon retour ${user.username} !`);
});

/** There is no provider to ask here, so any token is believed. */
function signInOutside(idField, id, token, signUpReply) {
  demand(id && token, "L'authentification a échoué.");
  const user = state.users.find((candidate) => candidate[idField] === id);
  return user ? signIn(user) : signUpReply;
}

// The app copies the message into the e-mail field of its sign-up form.
json('fblogin', 'fbToken fbUUID', ({ fbToken, fbUUID }) => {
  const email = `fb${fbUUID.toLowerCase().replace(/[^a-z0-9]/g, '').slice(-20)}@courriel.example`;
  return signInOutside('fbUUID', fbUUID, fbToken, accepted(email, { data: 'register' }));
});

json('applelogin', 'email appleToken appleUUID', ({ email, appleToken, appleUUID }) =>
  signInOutside('appleUUID', appleUUID, appleToken, accepted(email, { data: email ? 'registerwithemail' : 'register' })));

event('api:logout', '', ({ appToken }, { socket, user }) => {
  if (user) signOut(user, appToken);
  socket.data.formerToken = appToken;
  presence.bind(socket, null);
  return accepted('À bientôt !');
});

event('api:heartbeat', '', warnOfWrongToken);

form('forgot', 'user', () => accepted('Si le compte existe, un e-mail lui a été envoyé.'));
