// A few words for writing SVG.
const INK = '#33303B';
const BANANA = '#FFD700';

const svg = (width, height, ...parts) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" stroke-linecap="round" stroke-linejoin="round">${join(parts)}</svg>`;

const join = (parts) => parts.flat(Infinity).filter(Boolean).join('');
const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index));

const rect = (x, y, width, height, fill, radius = 0) => `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;
const ellipse = (x, y, rx, ry, fill) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`;
const circle = (x, y, radius, fill) => ellipse(x, y, radius, radius, fill);
const ring = (x, y, radius, color, width) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="none" stroke="${color}" stroke-width="${width}"/>`;
const line = (d, color, width) => `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}"/>`;

/** A filled path; `soften` rounds its corners by growing it. */
const shape = (d, fill, soften = 0) => `<path d="${d}" fill="${fill}"${soften ? ` stroke="${fill}" stroke-width="${soften}"` : ''}/>`;

const text = (x, y, size, fill, words, anchor = 'middle') =>
  `<text x="${x}" y="${y}" font-family="Quicksand" font-weight="700" font-size="${size}" fill="${fill}" text-anchor="${anchor}">${words}</text>`;

const at = (x, y, scale, parts, angle = 0) => `<g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale})">${join([parts])}</g>`;
const faded = (opacity, ...parts) => `<g opacity="${opacity}">${join(parts)}</g>`;
const mirrored = (...parts) => `${join(parts)}<g transform="scale(-1 1)">${join(parts)}</g>`;
const clipped = (id, outline, ...parts) => `<clipPath id="${id}">${outline}</clipPath><g clip-path="url(#${id})">${join(parts)}</g>`;

function mix(from, to, share) {
  const channel = (color, index) => parseInt(color.slice(1 + 2 * index, 3 + 2 * index), 16);
  const blend = (index) => Math.round(channel(from, index) * (1 - share) + channel(to, index) * share);
  return `#${times(3, (index) => blend(index).toString(16).padStart(2, '0')).join('')}`;
}

const lighter = (color, share) => mix(color, '#FFFFFF', share);
const darker = (color, share) => mix(color, '#0E1024', share);

/** The whole picture's ground, from one colour at the top to another at the bottom. */
const ground = (width, height, top, bottom) =>
  `<linearGradient id="ground" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>${rect(0, 0, width, height, 'url(#ground)')}`;

/** Repeatable random numbers in [0, 1), so that a drawing is the same at every run. */
function dice(seed) {
  let value = seed >>> 0;
  return () => {
    value = (value + 0x9e3779b9) >>> 0;
    const mixed = Math.imul(value ^ (value >>> 16), 0x85ebca6b);
    const again = Math.imul(mixed ^ (mixed >>> 13), 0xc2b2ae35);
    return ((again ^ (again >>> 16)) >>> 0) / 2 ** 32;
  };
}

function star(x, y, radius, fill, points = 5, inner = 0.48) {
  const corners = times(points * 2, (index) => {
    const reach = index % 2 ? radius * inner : radius;
    const angle = (index * Math.PI) / points;
    return `${(x + reach * Math.sin(angle)).toFixed(1)} ${(y - reach * Math.cos(angle)).toFixed(1)}`;
  });
  return shape(`M${corners.join('L')}Z`, fill, radius * 0.18);
}

const sparkle = (x, y, radius, fill = '#FFF') => star(x, y, radius, fill, 4, 0.28);
const rays = (x, y, opacity) => faded(opacity, times(12, (index) => at(x, y, 1, shape('M0 0L-120 -900H120Z', '#FFF'), index * 30)));

function confetti(width, height, count, colors) {
  const roll = dice(count);
  return times(count, (index) => {
    const color = colors[index % colors.length];
    const piece = index % 3 ? rect(-8, -3.5, 16, 7, color, 3) : circle(0, 0, 5, color);
    return at(Math.round(roll() * width), Math.round(roll() * height), 1, piece, Math.round(roll() * 180));
  });
}

module.exports = {
  INK, BANANA, svg, times, rect, ellipse, circle, ring, line, shape, text, at, faded, mirrored, clipped,
  mix, lighter, darker, ground, dice, star, sparkle, rays, confetti,
};
