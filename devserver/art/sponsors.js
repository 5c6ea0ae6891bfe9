// Sponsor logos, and the pins that mark their zones on the map.
const { svg, times, rect, circle, line, shape, text, at, sparkle, darker } = require('./svg');

const MARKS = {
  sun: (color) => [times(10, (index) => at(0, 0, 1, line('M0 -34V-43', '#FFE27A', 7), index * 36)), circle(0, 0, 25, '#FFE27A'), circle(-9, -5, 3, color), circle(9, -5, 3, color), line('M-11 6Q0 18 11 6', color, 4)],
  drop: (color) => [shape('M0 -42C14 -20 30 -6 30 12A30 30 0 0 1 -30 12C-30 -6 -14 -20 0 -42Z', '#FFF'), line('M-17 12Q-16 27 -2 30', color, 5)],
  leaf: (color) => [shape('M-28 28C-48 -20 0 -36 34 -34C38 6 18 44 -28 28Z', '#FFF'), line('M-22 23L16 -16M-4 5V-12M-4 5H13', color, 4)],
  moon: () => [shape('M0 -38A38 38 0 1 0 36 14A31 31 0 0 1 0 -38Z', '#FFF'), sparkle(22, -16, 13, '#FFE27A')],
};

const sponsorMark = ({ color, mark }) => [circle(0, 0, 58, color), MARKS[mark](color)];

const sponsorLogo = (sponsor) => svg(480, 200,
  rect(0, 0, 480, 200, '#FFF', 28), at(86, 100, 1.05, sponsorMark(sponsor)),
  text(164, 106, sponsor.name.length > 9 ? 53 : 66, sponsor.color, sponsor.name, 'start'), text(166, 142, 23, '#55535C', sponsor.motto, 'start'));

const sponsorMarker = (sponsor) => svg(128, 128,
  shape('M64 125L32 84A46 46 0 1 1 96 84Z', darker(sponsor.color, 0.2), 4), circle(64, 51, 42, '#FFF'), at(64, 51, 0.64, sponsorMark(sponsor)));

module.exports = { sponsorMark, sponsorLogo, sponsorMarker };
