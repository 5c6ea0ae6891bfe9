// Pictures of products, prizes, news and wish lists.
const {
  BANANA, svg, times, rect, ellipse, circle, line, shape, text, at, faded, darker, lighter, ground, sparkle, rays, confetti,
} = require('./svg');
const { cheering, head } = require('./monkeys');
const { crowd, bunting } = require('./spaces');
const things = require('./things');

const FESTIVE = ['#7A5BD6', '#1FA2C9', '#F0693E', '#2FA37C', '#E5538B', '#3D6FE0'].map((primary) => ({ primary, secondary: BANANA }));
const CONFETTI = [BANANA, '#FFFFFF', '#FF8FA3', '#7FE0D0'];

const shadow = (x, y, width) => faded(0.16, ellipse(x, y, width, width / 8, '#102'));
const thingIn = (thing, { primary, secondary }) => things[thing](primary, secondary);

/** A product on a pale studio ground. */
const showcase = (thing, look) => svg(640, 480,
  ground(640, 480, lighter(look.primary, 0.86), lighter(look.primary, 0.62)), faded(0.45, circle(60, 60, 120, lighter(look.secondary, 0.3)), circle(610, 420, 130, lighter(look.primary, 0.45))),
  faded(0.5, circle(320, 232, 196, '#FFF')), shadow(320, 412, 140), at(320, 232, 1.65, thingIn(thing, look)),
  sparkle(530, 100, 24), sparkle(572, 156, 12), sparkle(96, 340, 16));

/** A prize in a burst of light, in a space's look or in the nth festive one. */
function prize(thing, lookOrIndex) {
  const look = typeof lookOrIndex === 'number' ? FESTIVE[lookOrIndex % FESTIVE.length] : lookOrIndex;
  return svg(640, 480,
    ground(640, 480, lighter(look.primary, 0.18), darker(look.primary, 0.15)), rays(320, 236, 0.11), confetti(640, 480, 44, CONFETTI),
    faded(0.25, circle(320, 236, 212, '#FFF')), circle(320, 236, 190, lighter(look.primary, 0.68)), shadow(320, 384, 100), at(320, 232, 1.45, thingIn(thing, look)),
    sparkle(486, 96, 28, BANANA), sparkle(146, 372, 20));
}

const cloud = (x, y, scale) => at(x, y, scale, [rect(-60, 0, 120, 30, '#FFF', 15), circle(-16, 0, 26, '#FFF'), circle(20, 4, 19, '#FFF')]);
const tree = (x, y, scale) => at(x, y, scale, [rect(-6, -30, 12, 44, '#8A5A3B', 4), circle(0, -60, 40, '#3FA566'), circle(-12, -70, 22, '#5CC07E')]);

const SETTINGS = {
  pitch: (look) => [
    ground(720, 400, darker(look.primary, 0.6), darker(look.primary, 0.3)), faded(0.55, crowd(look, 720, 50, 6, 26)), bunting(look, 720, 0), rect(0, 226, 720, 30, look.primary),
    rect(0, 254, 720, 146, '#4CB760'), faded(0.12, rect(0, 278, 720, 28, '#FFF'), rect(0, 342, 720, 40, '#FFF')), line('M0 268H720', '#FFF', 4),
  ],
  court: (look) => [
    ground(720, 400, darker(look.primary, 0.6), darker(look.primary, 0.3)), faded(0.5, crowd(look, 720, 50, 6, 26)), bunting(look, 720, 0), rect(0, 226, 720, 30, look.primary),
    rect(0, 254, 720, 146, '#EDB877'), times(13, (index) => line(`M${index * 60} 255L${index * 96 - 216} 400`, '#DDA25E', 2)), line('M0 268H720M60 268C60 410 660 410 660 268', '#FFF', 4),
  ],
  park: () => [
    ground(720, 400, '#8FD3F7', '#E4F6FF'), circle(640, 70, 42, '#FFE27A'), cloud(90, 70, 1), cloud(430, 46, 0.7),
    times(11, (index) => rect(index * 68 - 10, 150 + ((index * 47) % 70), 58, 160, index % 2 ? '#B5D7EE' : '#A5CBE8', 6)),
    ellipse(140, 380, 420, 120, '#7BCB7F'), ellipse(620, 400, 420, 120, '#5FB96E'), tree(52, 290, 1.1), tree(676, 300, 0.9),
  ],
  party: (look) => [
    ground(720, 400, lighter(look.primary, 0.45), lighter(look.primary, 0.15)), rays(500, 200, 0.14), confetti(720, 330, 50, CONFETTI), ellipse(360, 430, 520, 100, darker(look.primary, 0.15)),
  ],
};

/** A news picture: a cheering monkey and the thing that the news is about. */
function story({ setting, thing, hat, look }) {
  const colors = look ?? FESTIVE[(thing.length + hat.length) % FESTIVE.length];
  return svg(720, 400, SETTINGS[setting](colors),
    shadow(220, 366, 84), at(220, 146, 1, cheering({ hat, accent: colors.secondary, shirt: colors.primary })),
    faded(0.3, circle(520, 200, 138, '#FFF')), circle(520, 200, 122, lighter(colors.primary, 0.72)), at(520, 200, 0.95, thingIn(thing, colors), 6), sparkle(626, 96, 22, BANANA));
}

/** Two wishes side by side. */
function choice(left, right, index) {
  const [one, other] = [FESTIVE[index % FESTIVE.length], FESTIVE[(index + 2) % FESTIVE.length]];
  return svg(720, 400, rect(0, 0, 720, 400, lighter(one.primary, 0.55)), shape('M400 0H720V400H320Z', lighter(other.primary, 0.55)), rays(360, 190, 0.14), line('M402 -10L318 410', '#FFF', 10),
    at(170, 190, 1.15, thingIn(left, one), -5), at(550, 190, 1.15, thingIn(right, other), 5), circle(362, 190, 42, '#FFF'), text(362, 202, 36, '#3F3F3F', 'OU'));
}

/** The top of the loading screen, on a transparent ground. */
const header = () => svg(720, 480,
  at(160, 190, 0.62, things.football(), -12), at(560, 190, 0.62, things.basketball()), faded(0.35, circle(360, 170, 160, '#FFF')), at(360, 182, 1.3, head()),
  sparkle(200, 70, 20), sparkle(530, 60, 26, BANANA), text(360, 440, 116, '#24342E', 'JuboLark'));

module.exports = { showcase, prize, story, choice, header, SETTINGS, shadow };
