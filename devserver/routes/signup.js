// Creating an account. The wizards send the long forms, the single pages the short ones.
const { form, json } = require('../core/router');
const { state } = require('../core/store');
const { accepted, demand } = require('../core/replies');
const { avatars } = require('../content/progress');
const { avatarRecord } = require('../rules/catalogues');
const { newPasswordHash, signIn } = require('../rules/sessions');
const { byEmail, byName, newUser, pushUser } = require('../rules/users');

const REFERRAL_BANANAS = 10;
const USERNAME = /^[^\s#]{3,24}$/;
const IDENTITY = 'name firstName';
const DETAILS = `${IDENTITY} sexe birthday address numero codePostal locality pays`;

/** From the field of a form to the field of the user. */
const STORED_AS = {
  username: 'username', email: 'email', name: 'secondname', firstName: 'firstname', sexe: 'gender', birthday: 'birthday',
  address: 'address', numero: 'numero', codePostal: 'postal_code', locality: 'locality', pays: 'country',
};

/** The referral code is another player's name, with or without the tag after "#". */
function rewardReferral(user, code) {
  const referrer = byName(code.split('#')[0]);
  if (!referrer) return;
  user.bananas += REFERRAL_BANANAS;
  referrer.bananas += REFERRAL_BANANAS;
  pushUser(referrer);
}

function register(fields, credentials) {
  demand(!state.maintenance, "L'application est en maintenance.");
  demand(USERNAME.test(fields.username), 'Le pseudo doit faire de 3 à 24 caractères, sans espace ni dièse.');
  demand(!byName(fields.username), 'Ce pseudo est déjà utilisé.');
  demand(!byEmail(fields.email), 'Cette adresse e-mail est déjà utilisée.');

  const given = Object.entries(STORED_AS).map(([sent, stored]) => [stored, fields[sent] ?? '']);
  const avatar = avatars.find(({ id, free }) => free && id === fields.avatar) ?? avatars[0];
  const user = newUser({ ...Object.fromEntries(given), avatar: avatar.id, ...credentials });
  rewardReferral(user, fields.parrain);
  state.users.push(user);
  return signIn(user, 'Votre compte a été créé !');
}

const registerOutside = (idField, oauth, type) => (fields) => {
  const id = demand(fields[idField], "L'authentification a échoué.");
  demand(!state.users.some((user) => user[idField] === id), 'Ce compte est déjà inscrit.');
  return register(fields, { [idField]: id, oauth, oauth_type: type, validated: true });
};
const registerFacebook = registerOutside('fbUUID', 'facebook', 1);
const registerApple = registerOutside('appleUUID', 'apple', 2);

form('getavatars', '', () => accepted('', { data: avatars.map(avatarRecord) }));

form('register', [`username password avatar email parrain ${DETAILS}`, 'username password avatar email parrain'],
  (fields) => register(fields, { passwordHash: newPasswordHash(fields.password) }));

json('fbregister', `username avatar email parrain ${DETAILS} fbToken fbUUID`, registerFacebook);
form('fbregister', 'username email avatar parrain fbToken fbUUID', registerFacebook);

json('appleregister', [`username avatar email parrain ${IDENTITY} appleToken appleUUID`, 'username email avatar parrain appleToken appleUUID'],
  registerApple);
