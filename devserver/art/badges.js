// League and achievement badges, on a transparent ground.
const { svg, times, circle, line, shape, at, faded, mirrored, darker, lighter, star, sparkle } = require('./svg');
const things = require('./things');

const HEXAGON = 'M0 -80L69 -40V40L0 80L-69 40V-40Z';

/** The wings gain a feather with each rank. */
function leagueBadge(color, rank) {
  const wing = times(rank, (index) => line(`M50 ${44 - index * 10}Q${88 + index * 4} ${44 - index * 24} ${96 + index * 6} ${22 - index * 27}`, darker(color, 0.12), 19));
  const gem = [shape('M-24 -28H24L42 -6L0 42L-42 -6Z', '#FFF', 4), line('M-42 -6H42M-14 -6L0 40L14 -6L0 -28Z', color, 3)];
  return svg(192, 192, at(96, 96, 0.75, [
    mirrored(wing), at(0, 0, 1.12, [
      shape(HEXAGON, darker(color, 0.3), 20), at(0, 0, 0.86, [shape(HEXAGON, color, 16), faded(0.3, shape('M0 -86L-75 -43V43L75 -43Z', '#FFF'))]),
      rank < 3 ? [star(0, 7, 40, darker(color, 0.2)), star(0, 2, 40, '#FFF')] : gem,
    ]),
  ]));
}

function achievementBadge(thing, color) {
  return svg(256, 256, at(128, 116, 1, [
    mirrored(shape('M18 70L44 132L58 110L84 114L58 56Z', darker(color, 0.25), 6)), star(0, 0, 102, '#FFC72C', 16, 0.9),
    circle(0, 0, 86, '#FFF'), circle(0, 0, 79, color), circle(0, 0, 64, lighter(color, 0.15)), at(0, 0, 0.58, things[thing]('#F0483E', '#FFE9A8')), sparkle(56, -52, 11),
  ]));
}

module.exports = { leagueBadge, achievementBadge };
