// Pictures are SVG drawings, turned into PNG when first asked for and then kept on disk.
const fs = require('node:fs');
const path = require('node:path');
const { digest } = require('./secrets');
const { writeAtomically } = require('./store');

const CACHE = path.join(__dirname, '..', '.state', 'pictures');
const FONT = { loadSystemFonts: false, fontDirs: ['/usr/share/fonts/truetype/quicksand'], defaultFontFamily: 'Quicksand' };

const pictures = new Map();

function rasterise(svg) {
  const { Resvg } = require('@resvg/resvg-js');
  return new Resvg(svg, { font: FONT }).render().asPng();
}

class Picture {
  #fileName;

  constructor(name, draw, inline) {
    Object.assign(this, { name, draw, inline });
  }

  /** The app caches by file name for ever, so the name changes with the drawing. */
  get fileName() {
    return (this.#fileName ??= `${this.name}-${digest(this.draw()).slice(0, 8)}.png`);
  }

  bytes() {
    const file = path.join(CACHE, this.fileName);
    if (fs.existsSync(file)) return fs.readFileSync(file);
    const png = rasterise(this.draw());
    writeAtomically(file, png);
    return png;
  }

  toJSON() {
    return this.inline ? this.bytes().toString('base64') : `/media/${this.fileName}`;
  }
}

function picture(name, draw, { inline = false } = {}) {
  if (!pictures.has(name)) pictures.set(name, new Picture(name, draw, inline));
  return pictures.get(name);
}

/** The two fields that carry a picture in a record: the data and its encoding. */
function pair(key, source) {
  const encoding = source?.inline ? 'B64' : 'Binary';
  return { [key]: source?.toJSON() ?? '', [`${key}_encoding`]: source ? encoding : '' };
}

/** Ignores the drawing's hash, which may be that of an older version stored by the app. */
const byMediaPath = (mediaPath) => pictures.get(/^\/media\/(.+)-[0-9a-f]{8}\.png$/.exec(mediaPath)?.[1]);

module.exports = { picture, pair, byMediaPath, rasterise, pictures };
