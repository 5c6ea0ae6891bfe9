// The six pictures of a space, drawn from its look: { title, primary, secondary, basket, emblem }.
const {
  INK, svg, times, rect, ellipse, circle, ring, line, shape, text, at, faded, mirrored, clipped, darker, lighter, ground, dice, star, sparkle, rays,
} = require('./svg');
const { head } = require('./monkeys');
const things = require('./things');

const SHIELD = 'M0 -108Q44 -88 88 -88V8C88 62 44 92 0 112C-44 92 -88 62 -88 8V-88Q-44 -88 0 -108Z';

const EMBLEMS = {
  tower: ({ primary, secondary }) => [
    shape('M-38 -48H-22V-34H-8V-48H8V-34H22V-48H38V-18L28 -10L34 48H-34L-28 -10L-38 -18Z', secondary, 4), shape('M-12 52V28A12 12 0 0 1 12 28V52Z', primary), rect(-4, -14, 8, 18, primary, 4),
  ],
  sail: ({ secondary }) => [
    shape('M2 -56Q44 -20 44 16H2Z', '#FFF', 3), shape('M-8 -38V16H-44Z', secondary, 3), shape('M-48 26H50L34 44H-32Z', '#FFF', 4),
  ],
  fox: () => [
    mirrored(shape('M12 -26L48 -54L50 -4Z', '#FF9440', 5), shape('M28 -26L42 -38V-16Z', INK, 2)), shape('M0 -32Q44 -32 56 10L0 50L-56 10Q-44 -32 0 -32Z', '#FF9440', 3),
    mirrored(shape('M56 10Q14 2 2 48Z', '#FFF', 3), ellipse(20, 0, 4.5, 6, INK)), circle(0, 46, 7, INK),
  ],
  owl: ({ secondary }) => [
    shape('M-48 -50Q-30 -36 0 -38Q30 -36 48 -50C66 70 -66 70 -48 -50Z', secondary, 6),
    mirrored(circle(21, -8, 21, '#FFF'), circle(19, -7, 10, INK)), circle(-16, -11, 3, '#FFF'), circle(22, -11, 3, '#FFF'), shape('M-8 10H8L0 25Z', '#D9541E', 4),
  ],
  comet: ({ secondary }) => [
    shape('M-38 -8L18 -52L12 -32L54 -50L36 -10L54 -16L12 40Z', secondary, 4), at(-14, 16, 0.41, things.basketball()), ring(-14, 16, 35, '#FFF', 4),
  ],
};

function crest(look) {
  const { primary, secondary, basket, emblem, title } = look;
  if (emblem === 'jubo') return [circle(0, 0, 114, '#FFF'), circle(0, 0, 105, secondary), circle(0, 0, 93, lighter(primary, 0.45)), at(0, 8, 0.8, head())];
  const outline = (fill) => (basket ? circle(0, 0, 106, fill) : shape(SHIELD, fill));
  return [
    at(0, 0, 1.07, outline('#FFF')), outline(secondary),
    at(0, 0, 0.92, clipped('crest', outline('#000'), outline(primary), faded(0.16, rect(0, -120, 120, 240, '#000')))),
    at(0, -20, 0.92, EMBLEMS[emblem](look)), star(0, 80, 9, secondary),
    mirrored(shape('M90 44H118L108 58L118 72H90Z', darker(secondary, 0.2), 3)), rect(-100, 36, 200, 30, '#FFF', 7),
    text(0, 58.5, 21, darker(primary, 0.2), title.split(' ').sort((a, b) => b.length - a.length)[0].toUpperCase()),
  ];
}

/** The lines of a pitch or a court seen from above, 720 by 400 around the origin. */
function markings(basket) {
  const end = basket ? 'M340 -150H300C130 -150 130 150 300 150H340M340 -48H240V48H340M240 -40A40 40 0 0 0 240 40' : 'M340 -110H230V110H340M340 -52H298V52H340M230 -40Q196 0 230 40';
  return [line('M-340 -180H340V180H-340ZM0 -180V180', '#FFF', 4), ring(0, 0, 62, '#FFF', 4), mirrored(line(end, '#FFF', 4))];
}

const stripes = (width, height) => faded(0.06, times(Math.ceil(width / 120), (index) => rect(index * 120, 0, 60, height, '#FFF')));
const ball = ({ basket }) => things[basket ? 'basketball' : 'football']();

/** Rows of supporters in the club's colours. */
function crowd({ primary, secondary }, width, top, rows, size) {
  const roll = dice(rows);
  const pick = (list) => list[Math.floor(roll() * list.length)];
  const shirts = [primary, primary, lighter(primary, 0.3), secondary, '#F4F1EA'];
  const skins = ['#F6CFA8', '#D9A273', '#9C6B45', '#6E4630'];
  return times(rows, (row) => [
    rect(0, top + (row + 0.55) * size * 1.25, width, size * 1.25, darker(primary, row % 2 ? 0.5 : 0.58)),
    times(Math.ceil(width / size) + 1, (seat) => {
      const [shirt, skin] = [pick(shirts), pick(skins)];
      const arms = roll() < 0.2 && line('M-8 8L-13 -10M8 8L13 -10', skin, 4);
      return at((seat + (row % 2) / 2) * size, top + row * size * 1.25 + Math.round(roll() * 4), size / 26, [arms, rect(-10, 6, 20, 24, shirt, 8), circle(0, 0, 7, skin)]);
    }),
  ]);
}

const floodlight = (x, y, angle) => at(x, y, 1, [
  faded(0.08, shape('M-36 0H36L190 460H-190Z', '#FFF')), rect(-42, -16, 84, 32, '#2A2E45', 7), times(4, (index) => circle(index * 19 - 28.5, 0, 7, '#FFF8D6')),
], angle);

const bunting = ({ secondary }, width, y) => times(Math.ceil(width / 44), (index) => at(index * 44 + 22, y, 1, shape('M-17 0H17L0 28Z', index % 2 ? secondary : '#FFF')));

const logo = (look) => svg(256, 256, at(128, 127, 1.02, crest(look)));

const logoBG = (look) => svg(720, 400,
  ground(720, 400, lighter(look.primary, 0.1), darker(look.primary, 0.22)), stripes(720, 400), faded(0.2, at(360, 200, 1, markings(look.basket))),
  shape('M0 0H150L0 110ZM720 400H570L720 290Z', look.secondary), faded(0.5, line('M186 -4L-4 136M534 404L724 264', look.secondary, 9)),
  faded(0.1, circle(360, 200, 178, '#FFF')), at(96, 308, 0.5, ball(look), 14), sparkle(590, 84, 20, look.secondary), sparkle(632, 130, 11), sparkle(170, 190, 10),
  at(360, 198, 1.25, crest(look)));

const imageTopBar = (look) => svg(810, 300,
  ground(810, 300, darker(look.primary, 0.72), darker(look.primary, 0.55)), faded(0.13, crowd(look, 810, 170, 4, 28)),
  faded(0.55, floodlight(90, 6, -24), floodlight(720, 6, 24)), rect(0, 292, 810, 8, look.secondary));

const smallBG = (look) => svg(360, 200, ground(360, 200, look.primary, darker(look.primary, 0.25)), faded(0.2, at(180, 100, 0.5, markings(look.basket))));

const fullBG = (look) => svg(540, 1080,
  ground(540, 1080, look.primary, darker(look.primary, 0.42)), faded(0.035, times(5, (index) => rect(0, index * 240, 540, 120, '#FFF'))),
  faded(0.1, at(270, 540, 1.4, markings(look.basket), 90)), rays(270, -160, 0.03));

const ARBG = (look) => svg(1024, 512,
  ground(1024, 512, darker(look.primary, 0.7), darker(look.primary, 0.3)), crowd(look, 1024, 128, 10, 26),
  shape('M0 70H1024V104H0Z', darker(look.primary, 0.78)), bunting(look, 1024, 102), [130, 385, 639, 894].map((x) => floodlight(x, 52, (x - 512) / 24)),
  rect(0, 444, 1024, 68, look.primary), rect(0, 440, 1024, 8, look.secondary),
  [180, 512, 844].map((x) => text(x, 489, 26, '#FFF', look.title.toUpperCase())), [14, 346, 678, 1010].map((x) => star(x, 480, 11, look.secondary)));

module.exports = { logo, logoBG, imageTopBar, smallBG, fullBG, ARBG, crowd, bunting };
