// Jubo and his tribe. A head is about 200 wide and centred on the origin.
const { INK, BANANA, svg, times, rect, ellipse, circle, ring, line, shape, at, faded, mirrored, darker, lighter, rays } = require('./svg');

const FUR = '#96603A';
const SKIN = '#FFDDB3';

const HATS = {
  cap: (color) => [
    shape('M-72 -38C-72 -108 72 -108 72 -38Z', color), shape('M-30 -40C-30 -96 30 -96 30 -40Z', '#FFF'), circle(0, -91, 7, darker(color, 0.25)),
    circle(0, -62, 9, color), shape('M-80 -34Q0 -62 80 -34Q0 -44 -80 -34Z', darker(color, 0.25), 12),
  ],
  headband: (color) => [line('M-67 -38Q0 -66 67 -38', color, 21), line('M-68 -38Q0 -66 68 -38', '#FFF', 5)],
  beanie: (color) => [
    circle(0, -102, 16, '#FFF'), shape('M-68 -48C-68 -112 68 -112 68 -48Z', color), line('M-63 -42Q0 -64 63 -42', darker(color, 0.18), 24),
    times(7, (index) => line(`M${index * 18 - 54} ${-60 + (index - 3) ** 2}v13`, lighter(color, 0.35), 3)),
  ],
  flower: (color) => at(46, -60, 1, [times(6, (index) => at(0, 0, 1, ellipse(0, -19, 12, 15, color), index * 60)), circle(0, 0, 11, BANANA)]),
  headphones: (color) => [line('M-82 -8C-86 -108 86 -108 82 -8', INK, 13), mirrored(rect(70, -30, 36, 68, color, 17), rect(66, -25, 13, 58, INK, 6))],
  scholar: (color) => [
    mirrored(ring(27, -6, 22, INK, 5)), line('M-5 -8H5', INK, 5), shape('M-48 -80H48V-52Q0 -66 -48 -52Z', '#2C3347', 4),
    shape('M0 -108L84 -84L0 -66L-84 -84Z', '#414B66', 6), line('M0 -88L68 -80V-54', color, 4), rect(62, -56, 12, 20, color, 4),
  ],
  shades: (color) => [
    mirrored(line('M6 -24H58C58 24 6 24 6 -24Z', color, 9), shape('M6 -24H58C58 24 6 24 6 -24Z', INK)), line('M-6 -20H6', color, 7),
    faded(0.6, line('M-46 -4L-34 -16M20 -4L32 -16', '#FFF', 4)),
  ],
  pirate: (color) => [
    line('M-50 -42L72 6', INK, 5), ellipse(28, -5, 19, 18, INK), shape('M-74 -28C-72 -104 72 -104 74 -28Q0 -60 -74 -28Z', color),
    shape('M-68 -40L-102 -62L-100 -34ZM-68 -40L-86 -80L-66 -70Z', color, 6), [[-40, -58], [-12, -72], [14, -58], [42, -62]].map(([x, y]) => circle(x, y, 5, '#FFF')),
  ],
  crown: (color) => [
    shape('M-44 -60L-54 -102L-25 -84L0 -110L25 -84L54 -102L44 -60Q0 -70 -44 -60Z', BANANA, 7), line('M-44 -59Q0 -69 44 -59', '#E8A800', 8), circle(0, -84, 7, color),
  ],
};

function head({ fur = FUR, hat, accent = '#F0483E' } = {}) {
  return [
    mirrored(circle(78, 2, 28, fur), circle(80, 2, 17, '#F3B58E')),
    shape('M-16 -66C-22 -86 -8 -96 4 -96C-2 -88 0 -82 4 -78C8 -88 18 -90 26 -88C18 -82 18 -74 18 -66Z', fur),
    ellipse(0, 0, 78, 73, fur),
    mirrored(circle(26, -10, 33, SKIN)), ellipse(0, 30, 58, 37, SKIN),
    mirrored(ellipse(27, -6, 9, 12, INK), faded(0.5, ellipse(43, 22, 10, 7, '#FF8F7A')), ellipse(5, 17, 3, 2.5, darker(fur, 0.3))),
    circle(-24, -11, 3.6, '#FFF'), circle(30, -11, 3.6, '#FFF'),
    shape('M-24 31Q0 37 24 31C20 62 -20 62 -24 31Z', '#6E2A2A', 2), shape('M-12 50Q0 40 12 50Q0 59 -12 50Z', '#FF8585'),
    HATS[hat]?.(accent),
  ];
}

/** The whole monkey, cheering; his feet are 215 below the centre of his head. */
function cheering(look = {}) {
  const { fur = FUR, shirt = '#2FA37C' } = look;
  return [
    line('M-30 165C-120 190 -130 110 -92 112C-72 114 -74 140 -92 138', fur, 13),
    mirrored(line('M24 165L30 203', fur, 26), ellipse(38, 209, 24, 11, SKIN)),
    line('M40 92Q105 85 128 28M-40 92Q-84 84 -122 62', fur, 22), circle(131, 20, 16, SKIN), circle(-128, 57, 16, SKIN),
    rect(-46, 145, 92, 38, '#FFF', 14), shape('M-58 78L-30 62H30L58 78L60 102L46 104V152H-46V104L-60 102Z', shirt, 8),
    faded(0.85, rect(-50, 116, 100, 12, '#FFF')), head(look),
  ];
}

function avatarPicture(look) {
  const { ground, shirt = BANANA, fur = FUR } = look;
  return svg(256, 256, rect(0, 0, 256, 256, ground), rays(128, 130, 0.16), ellipse(128, 268, 84, 74, shirt), ellipse(128, 200, 32, 22, darker(fur, 0.15)), at(128, 130, 0.98, head(look)));
}

const leagueMonkey = (look) => svg(256, 256, at(128, 146, 1.16, head(look)));

module.exports = { head, cheering, avatarPicture, leagueMonkey };
