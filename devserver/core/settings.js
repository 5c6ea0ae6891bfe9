// The defaults of settings.json, each overridden by the environment variable of the same name.
const defaults = require('../settings.json');

function read(name, fallback) {
  const text = process.env[name];
  if (!text) return fallback;
  if (typeof fallback !== 'number') return text;
  if (!(Number(text) >= 0)) throw new Error(`${name} must be a number, 0 or more`);
  return Number(text);
}

module.exports = Object.fromEntries(Object.entries(defaults).map(([name, value]) => [name, read(name, value)]));
