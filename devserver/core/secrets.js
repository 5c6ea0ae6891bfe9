// Password hashes, tokens and identifiers.
const crypto = require('node:crypto');

const randomId = (bytes = 16) => crypto.randomBytes(bytes).toString('hex');
const digest = (text) => crypto.createHash('sha256').update(text).digest('hex');

function hashPassword(password, salt = randomId()) {
  return `${salt}:${crypto.scryptSync(password, salt, 32).toString('hex')}`;
}

function passwordMatches(password, stored) {
  const [salt] = stored.split(':');
  return crypto.timingSafeEqual(Buffer.from(hashPassword(password, salt)), Buffer.from(stored));
}

module.exports = { randomId, digest, hashPassword, passwordMatches };
