// Everything the server remembers, kept in one JSON file.
const fs = require('node:fs');
const path = require('node:path');

/** Raised whenever the shape of the state changes: an older file is then set aside. */
const VERSION = 2;

const state = {};
let file;
let saved;

/** Readers see the old file or the new one, also when several servers write the same path. */
function writeAtomically(target, bytes) {
  fs.mkdirSync(path.dirname(target), { recursive: true });
  const draft = `${target}.${process.pid}.tmp`;
  fs.writeFileSync(draft, bytes, { mode: 0o600 });
  fs.renameSync(draft, target);
}

function readStored() {
  if (!fs.existsSync(file)) return null;
  try {
    const stored = JSON.parse(fs.readFileSync(file, 'utf8'));
    if (stored.version === VERSION) return stored;
  } catch {
    // Set aside below, like a file of another version.
  }
  console.error(`${file} cannot be used: moved to ${file}.old`);
  fs.renameSync(file, `${file}.old`);
  return null;
}

function open(stateFile, initialState) {
  file = stateFile;
  Object.assign(state, readStored() ?? { version: VERSION, ...initialState() });
  save();
}

function save() {
  const text = JSON.stringify(state);
  if (text === saved) return;
  writeAtomically(file, text);
  saved = text;
}

module.exports = { state, open, save, writeAtomically };
