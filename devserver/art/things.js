// Products, prizes and emblems of achievements. Each is about 200 wide, centred on the origin,
// and takes a main colour and a trim.
const { INK, BANANA, times, rect, ellipse, circle, ring, line, shape, text, at, faded, mirrored, clipped, darker, lighter, star } = require('./svg');

const GOLD = '#FFC72C';
const DEEP_GOLD = '#E8A013';
const PENTAGON = 'M0 -28L27 -9L17 23H-17L-27 -9Z';
const BALL = circle(0, 0, 84, '#000');
const ballShade = faded(0.13, shape('M-90 20A92 92 0 0 0 70 -66L120 120H-90Z', '#102'));

module.exports = {
  football: () => clipped('football', BALL, circle(0, 0, 84, '#FFF'), shape(PENTAGON, INK, 4),
    times(5, (index) => at(0, 0, 1, [line('M0 -28V-58M26 -74L62 -52', INK, 3.5), at(0, -84, 0.95, shape(PENTAGON, INK, 4), 180)], index * 72)), ballShade),
  basketball: () => clipped('basketball', BALL, circle(0, 0, 84, '#F58634'),
    at(0, 0, 1, line('M0 -90V90M-90 0H90M-62 -62C-22 -26 -22 26 -62 62M62 -62C22 -26 22 26 62 62', '#5A2A14', 5), 18), ballShade),
  jersey: (main, trim) => [
    shape('M-26 -82Q0 -70 26 -82L62 -70L98 -26L70 -4L54 -22V84H-54V-22L-70 -4L-98 -26L-62 -70Z', main, 8),
    mirrored(line('M97 -25L71 -4', trim, 10)), line('M-26 -82Q0 -44 26 -82', trim, 9), rect(-58, 68, 116, 9, trim), text(0, 42, 70, '#FFF', '10'), star(32, -40, 9, trim),
  ],
  vest: (main, trim) => [
    shape('M-26 -88C-24 -44 24 -44 26 -88H46C46 -50 50 -34 62 -26V86H-62V-26C-50 -34 -46 -50 -46 -88Z', main, 6),
    mirrored(line('M47 -88C47 -50 51 -34 63 -26', trim, 8), line('M54 0V80', trim, 5)), line('M-26 -88C-24 -44 24 -44 26 -88', trim, 8), text(0, 50, 76, '#FFF', '7'), star(0, -28, 10, trim),
  ],
  scarf: (main, trim) => {
    const tail = (color) => [times(5, (index) => line(`M${index * 10 - 20} 120v18`, trim, 5)), rect(-25, 0, 50, 124, color, 6), times(3, (index) => rect(-25, 34 + index * 30, 50, 13, trim))];
    return [line('M-54 -62Q0 -96 54 -62', darker(main, 0.35), 34), at(-18, -46, 1, tail(darker(main, 0.15)), 16), at(24, -46, 1, tail(main), -12), line('M-58 -58Q0 -14 58 -58', main, 42), star(0, -36, 13, trim)];
  },
  cap: (main, trim) => at(-14, 4, 1, [
    circle(-4, -66, 9, trim), shape('M-82 34C-92 -96 78 -96 76 30Z', main, 4), line('M-4 -62C-36 -44 -44 0 -42 30', darker(main, 0.25), 3),
    shape('M-40 36C10 8 84 10 122 50C70 76 20 40 -40 36Z', trim, 8), star(24, -16, 21, '#FFF'),
  ], -6),
  bottle: (main, trim) => at(0, 0, 1, [
    rect(-10, -102, 20, 24, '#FFF', 6), rect(-38, -62, 76, 158, main, 22), rect(-30, -84, 60, 28, trim, 9), rect(-38, -8, 76, 60, trim), star(0, 23, 20, main), faded(0.35, line('M-24 -40V76', '#FFF', 7)),
  ], 12),
  mug: (main, trim) => [
    faded(0.8, line('M-36 -62q-12 -12 0 -22t0 -20M4 -62q-12 -12 0 -22t0 -20', '#FFF', 7)), line('M44 -16C104 -26 104 60 44 50', darker(main, 0.15), 18),
    shape('M-72 -38H48V56Q48 84 20 84H-44Q-72 84 -72 56Z', main), ellipse(-12, -38, 60, 14, lighter(main, 0.5)), ellipse(-12, -37, 50, 9, '#6B4026'), star(-12, 30, 30, trim),
  ],
  bag: (main, trim) => [
    line('M-22 -70C-22 -104 22 -104 22 -70', darker(main, 0.3), 10), mirrored(rect(52, 10, 28, 66, darker(main, 0.25), 12)),
    shape('M-64 -10C-64 -100 64 -100 64 -10V70Q64 90 44 90H-44Q-64 90 -64 70Z', main), rect(-44, 14, 88, 60, trim, 14), line('M-32 32H32M20 32V46', darker(trim, 0.35), 5), star(0, -30, 19, '#FFF'),
  ],
  ticket: (main, trim) => {
    const stub = (color) => shape('M-92 -46H92V-14A14 14 0 0 0 92 14V46H-92V14A14 14 0 0 0 -92 -14Z', color, 6);
    return [at(0, -22, 1, stub(trim), -18), at(4, 22, 1, [stub('#FFF'), rect(-68, -32, 100, 64, main, 9), star(-18, 1, 22, trim), times(5, (index) => circle(52, index * 17 - 34, 3.5, main))], 6)];
  },
  headphones: (main, trim) => [
    line('M-72 20C-90 -112 90 -112 72 20', INK, 13), line('M-50 -56Q0 -98 50 -56', main, 23),
    mirrored(at(64, 40, 1, [rect(-8, -38, 42, 76, main, 20), rect(-24, -45, 28, 90, INK, 14), rect(16, -16, 7, 32, trim, 3)], 8)),
  ],
  gamepad: (main, trim) => [
    mirrored(rect(32, -62, 42, 24, main, 10)), shape('M-56 -50H56C96 -50 116 62 82 66C60 68 54 32 34 32H-34C-54 32 -60 68 -82 66C-116 62 -96 -50 -56 -50Z', '#FFF'),
    line('M-72 -12H-38M-55 -29V5', INK, 13), [[55, -28, trim], [71, -12, '#F0483E'], [55, 4, '#28C672'], [39, -12, '#3D8BFD']].map(([x, y, color]) => circle(x, y, 8.5, color)),
    mirrored(circle(20, 12, 11, INK)), rect(-14, -34, 28, 9, main, 4),
  ],
  bike: (main, trim) => at(0, 6, 0.95, [
    mirrored(ring(68, 34, 43, INK, 9), ring(68, 34, 35, '#FFF', 3), at(68, 34, 1, times(4, (index) => at(0, 0, 1, line('M-34 0H34', '#FFF', 1.5), index * 45)))),
    line('M-68 34L-30 -28H46L-8 34ZM-8 34L-36 -46M68 34L40 -54', main, 9), line('M-52 -50H-22M40 -54L24 -62H10', INK, 10), circle(-8, 34, 11, trim), shape('M54 -52H92L86 -26H60Z', trim, 6),
  ]),
  sneaker: (main, trim) => at(0, 0, 1, [
    shape('M-94 36C-100 0 -94 -30 -86 -50C-66 -26 -44 -30 -30 -58C0 -30 30 -8 70 0C96 6 102 20 102 36Z', main, 6), shape('M64 0C96 6 104 18 104 36H52Q50 12 64 0Z', trim),
    line('M-16 -40L-28 -26M2 -27L-10 -13M21 -15L10 -2', '#FFF', 7), star(-54, 6, 16, trim), rect(-102, 32, 210, 28, '#FFF', 14), line('M-88 50H94', trim, 4),
  ], -10),
  trophy: (main) => [
    mirrored(line('M50 -62H84C86 -18 62 -6 38 -2', DEEP_GOLD, 12)), rect(-11, 10, 22, 48, DEEP_GOLD), shape('M-56 -82H56C60 50 -60 50 -56 -82Z', GOLD), rect(-62, -90, 124, 16, '#FFDD6B', 8),
    star(0, -36, 22, '#FFF'), rect(-32, 46, 64, 16, GOLD, 6), rect(-50, 60, 100, 32, darker(main, 0.45), 8), rect(-24, 70, 48, 11, GOLD, 4),
  ],
  medal: (main, trim) => [
    shape('M62 -92H24L-18 -10H20Z', trim, 4), shape('M-62 -92H-24L18 -10H-20Z', main, 4), circle(0, 34, 60, DEEP_GOLD), circle(0, 34, 48, GOLD), star(0, 36, 29, '#FFF'),
  ],
  gift: (main, trim) => [
    mirrored(line('M0 -50C20 -106 78 -84 46 -56Q30 -48 0 -50', trim, 13)), rect(-70, -20, 140, 108, main, 12), rect(-70, -20, 140, 20, darker(main, 0.22)),
    rect(-82, -48, 164, 38, lighter(main, 0.15), 10), rect(-15, -48, 30, 136, trim), circle(0, -52, 13, darker(trim, 0.12)),
  ],
  banana: () => [
    line('M50 -62L54 -86', '#7A5A22', 15), shape('M42 -66C44 6 -10 36 -86 26C-76 96 128 96 62 -66Z', BANANA, 6), line('M-76 38C-10 70 74 30 56 -48', '#EDB200', 6), circle(-86, 28, 7, '#7A5A22'),
  ],
  bulb: () => [
    times(5, (index) => at(0, -16, 1, line('M0 -72V-88', '#FFF', 8), index * 42 - 84)), shape('M-24 52C-24 26 -54 18 -54 -18C-54 -88 54 -88 54 -18C54 18 24 26 24 52Z', BANANA),
    line('M-8 48L-16 -4L0 6L16 -4L8 48', DEEP_GOLD, 5), rect(-26, 50, 52, 28, '#E6EBF2', 9), rect(-14, 78, 28, 12, INK, 6),
  ],
};
