#!/usr/bin/env node
// Makes the ball games' textures, their three animations and the cheer. Always gives the same files.
// Needs ImageMagick, and an ffmpeg that reads SVG (Debian's does).
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

process.chdir(path.join(__dirname, '../assets'));
for (const folder of ['textures', 'sounds']) fs.mkdirSync(folder, { recursive: true });
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'jubolark-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));

const BANANA = '#FFD700', MINT = '#8BCCB3', RED = '#FF5D55', NIGHT = '#16213E';
const PARTY = [BANANA, RED, MINT, '#3FA9F5', '#9B6BF2', '#FFFFFF', '#28C672'];
const SKINS = ['#FFE2BC', '#F4BF8E', '#C4855A', '#8A4F2B'];

let seed = 1;
const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
const pick = (list) => list[Math.floor(random() * list.length)];
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

const rect = (x, y, width, height, fill, more = '') => `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${fill}" ${more}/>`;
const disc = (x, y, radius, fill, more = '') => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}" ${more}/>`;
const shape = (outline, fill, more = '') => `<path d="${outline}" fill="${fill}" ${more}/>`;
const line = (outline, stroke, width, more = '') => shape(outline, 'none', `stroke="${stroke}" stroke-width="${width}" ${more}`);
const moved = (transform, ...content) => `<g transform="${transform}">${content.flat().join('')}</g>`;
/** The inside of one of the app's drawings. */
const art = (name) => fs.readFileSync(`art/${name}.svg`, 'utf8').replace(/^<svg[^>]*>|<\/svg>\s*$/g, '');
/** Jubo with his arms up, without the ground and the confetti around him. */
const cheeringJubo = art('jubo-happy').replace(/^[^]*?(?=<g transform="translate\(0 -6\)">)/, '');

const ffmpeg = (...options) => execFileSync('ffmpeg', ['-v', 'error', '-y', ...options]);

function writeSvg(name, [width, height], viewBox, ...content) {
  const file = path.join(scratch, `${name}.svg`);
  fs.writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${viewBox}"
    preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">${content.flat(Infinity).join('')}</svg>`);
  return file;
}

/** Clear pixels take the colour `edge`, which filtering would otherwise blend in as a dark fringe. */
function texture(name, size, viewBox, content, edge) {
  const raster = path.join(scratch, 'raster.png');
  ffmpeg('-i', writeSvg(name, size, viewBox, content), raster);
  const finish = edge ? ['-background', edge, '-alpha', 'background'] : ['-alpha', 'off', '+dither', '-colors', '128'];
  execFileSync('convert', [raster, ...finish, '-strip', `textures/${name}.png`]);
}

/** A ball's skin, from the colour in each direction. */
function skin(name, colourAt) {
  const [width, height] = [1024, 512];
  const pixels = Buffer.alloc(width * height * 3);
  for (let at = 0; at < width * height; at += 1) {
    const [around, down] = [(2 * Math.PI * (at % width)) / width, (Math.PI * Math.floor(at / width)) / height];
    pixels.set(colourAt([Math.sin(down) * Math.cos(around), Math.cos(down), Math.sin(down) * Math.sin(around)]), at * 3);
  }
  execFileSync('convert', ['-size', `${width}x${height}`, '-depth', '8', 'rgb:-', '-resize', '50%', '+dither', '-colors', '16',
    '-strip', `textures/${name}.png`], { input: pixels });
}

function balls() {
  skin('basketball', ([x, y]) => {
    const toSeam = Math.min(Math.abs(x), Math.abs(y), Math.abs(Math.abs(x) - 0.52 - 0.3 * y * y));
    return toSeam < 0.028 ? [84, 38, 12] : [255, 140, 36];
  });

  const golden = (1 + Math.sqrt(5)) / 2;
  const corners = (a, b) => [[a, b], [a, -b], [-a, b], [-a, -b]].flatMap(([p, q]) => [[0, p, q], [p, q, 0], [q, 0, p]]);
  const cube = times(8, (index) => [1, 2, 4].map((bit) => (index & bit ? 1 : -1)));
  const panels = [...corners(1, golden).map((axis) => ({ axis, dark: true })), ...[...cube, ...corners(golden, 1 / golden)].map((axis) => ({ axis }))];
  skin('football', (direction) => {
    const [nearest, next] = panels
      .map(({ axis, dark }) => ({ dark, nearness: axis.reduce((sum, value, i) => sum + value * direction[i], 0) / Math.hypot(...axis) / (dark ? 1.026 : 1) }))
      .sort((a, b) => b.nearness - a.nearness);
    if (nearest.dark) return [40, 46, 66];
    return nearest.nearness - next.nearness < 0.012 ? [150, 156, 170] : [255, 255, 255];
  });
}

function fan(x, y) {
  const [shirt, face] = [pick(PARTY), pick(SKINS)];
  const arms = random() < 0.4 ? line('M-9 2L-16-22M9 2L16-22', face, 5) : '';
  return moved(`translate(${x + random() * 8} ${y + random() * 5})`, arms, rect(-12, -2, 24, 34, shirt, 'rx="9"'), disc(0, -11, 9, face),
    disc(-3, -12, 1.2, NIGHT), disc(3, -12, 1.2, NIGHT), line('M-3-8Q0-5 3-8', NIGHT, 1.3));
}

// The floors and the wall are drawn in centimetres, at the sizes of Court.cpp and Pitch.cpp.
function hall() {
  const woods = ['#EDB56E', '#E6A95E', '#F2BF7C', '#E9B067'];
  texture('court', [1024, 1024], '-500 -600 1000 800', [
    times(56, (column) => times(8, (row) => rect(-504 + column * 18, -730 + row * 130 + ((column * 47) % 130), 18, 130, pick(woods), 'stroke="#D3934A" stroke-width=".7"'))),
    rect(-500, -600, 1000, 170, '#2B7A5E'), rect(-85, -430, 170, 300, '#3FAE88', 'fill-opacity=".9"'),
    line('M-500-430H500M-85-430V-130H85V-430M-85-130A85 85 0 0 0 85-130M-290-430V-240A290 290 0 0 0 290-240V-430', '#FFF', 6),
    '<linearGradient id="shade" x2="0" y2="1"><stop stop-opacity=".45"/><stop offset=".4" stop-opacity="0"/></linearGradient>',
    rect(-500, -600, 1000, 800, 'url(#shade)'),
  ]);
  texture('stands', [1000, 800], '-500 -800 1000 800', [
    rect(-500, -800, 1000, 800, '#22346B'),
    times(8, (row) => [rect(-500, -372 + row * 36, 1000, 60, row % 2 ? '#2C4387' : '#273B78'),
      times(31, (seat) => fan(-510 + seat * 33 + (row % 2) * 16, -378 + row * 36)), rect(-500, -410, 1000, 90 + row * 36, '#22346B', 'fill-opacity=".13"')]),
    [-380, -170, 170, 380].map((x) => [shape(`M${x - 22}-530H${x + 22}L${x * 0.5 + 130}-100H${x * 0.5 - 130}Z`, '#FFF5C2', 'fill-opacity=".07"'),
      line(`M${x}-800V-540`, NIGHT, 4), rect(x - 30, -548, 60, 24, NIGHT, 'rx="10"'), [-17, 0, 17].map((lamp) => disc(x + lamp, -535, 7, '#FFF5C2'))]),
    times(32, (flag) => moved(`translate(${-496 + flag * 32} ${-478 + 26 * Math.abs(Math.sin(((flag + 0.5) * Math.PI) / 8))})`, shape('M-14 0H14L0 28Z', PARTY[flag % PARTY.length]))),
    line('M-40-800V-500M40-800V-500', NIGHT, 3), disc(0, -460, 80, BANANA), disc(0, -460, 74, '#FFF'),
    rect(-500, -106, 1000, 106, MINT), rect(-500, -112, 1000, 9, BANANA),
  ]);
  texture('backboard', [360, 240], '0 0 180 120', [
    rect(0, 0, 180, 120, RED, 'rx="10"'), rect(5, 5, 170, 110, '#FFF', 'rx="6"'), shape('M30 115L95 5H125L60 115ZM72 115L137 5H147L82 115Z', '#EAF4FF'),
    line('M56 102V52H124V102Z', RED, 5), rect(78, 98, 24, 14, '#C9401A', 'rx="3"'),
  ], RED);
  texture('hoop-net', [64, 64], '0 0 64 64', [line('M0 0L64 64M64 0L0 64', '#FFF', 7)], '#FFF');
}

function stadium() {
  texture('pitch', [1024, 1024], '-1100 -1900 2200 2300', [
    times(16, (band) => rect(-1100, -1900 + band * 150, 2200, 151, band % 2 ? '#4DBB55' : '#3FAA4B')),
    times(5000, () => rect(random() * 2200 - 1100, random() * 900 - 600, 2.5, 7, pick(['#66CC66', '#359A42']), 'fill-opacity=".6"')),
    rect(-410, -1620, 820, 220, '#000', 'fill-opacity=".16"'),
    line('M-1100-1400H1100', '#FFF', 30), line('M-520-1400V-1050H520V-1400', '#FFF', 20),
    line('M-900-1400V-480H900V-1400M-260-480A330 330 0 0 0 260-480', '#FFF', 11), disc(0, 0, 24, '#FFF'),
  ]);
  texture('goal-net', [64, 64], '0 0 64 64', [rect(0, 0, 64, 64, NIGHT, 'fill-opacity=".7"'), line('M32 0V64M0 32H64', '#FFF', 5)], '#FFF');
  texture('target', [128, 128], '-64 -64 128 128', [[62, '#FFF'], [55, RED], [42, '#FFF'], [30, RED], [17, BANANA]].map(([radius, fill]) => disc(0, 0, radius, fill)), '#FFF');
  texture('arrow', [128, 512], '0 0 70 320', [shape('M35 8L64 130H47L43 312H27L23 130H6Z', BANANA, 'stroke="#FFF" stroke-width="5"')], '#FFF');
  texture('banana', [128, 128], '-2 -2 68 68', [art('banana')], BANANA);
  texture('keeper', [256, 256], '0 0 256 256', [cheeringJubo, [31, 225].map((x) => [disc(x, 112, 23, '#FFF'), disc(x, 112, 18, '#3FA9F5')])], '#8A4F2B');
}

function animations() {
  const frames = 20;
  const confetti = (phase) => times(14, (index) => moved(`rotate(${index * 26}) translate(${70 + 48 * ((phase + index * 0.37) % 1)}) rotate(${phase * 360})`,
    rect(-7, -4, 14, 8, PARTY[index % PARTY.length], 'rx="3"')));
  const orbit = (name, phase) => times(6, (index) => moved(`rotate(${(index + phase) * 60}) translate(0 -102) scale(.62) translate(-32 -32)`, art(name)));
  const scenes = [
    (phase, wave) => [confetti(phase), moved(`translate(0 ${12 - 24 * Math.abs(wave)}) scale(.72) translate(-128 -128)`, cheeringJubo)],
    (phase, wave) => [orbit('banana', phase), moved(`rotate(${14 * wave}) scale(.8) translate(-88 -92)`, art('jubo-head'))],
    (phase, wave) => [orbit('star', -phase), moved(`rotate(${-8 * wave}) scale(${0.6 + 0.04 * wave}) translate(-128 -128)`, cheeringJubo)],
  ];
  scenes.forEach((scene, index) => {
    times(frames, (frame) => writeSvg(`frame${frame}`, [224, 224], '-128 -128 256 256', disc(0, 0, 84, '#FFF'), disc(0, 0, 78, [MINT, '#FFF5C2', '#9BD4FF'][index]),
      scene(frame / frames, Math.sin((2 * Math.PI * frame) / frames))));
    ffmpeg('-framerate', '25', '-i', path.join(scratch, 'frame%d.svg'), '-vf', 'split[a][b];[a]palettegen=32[p];[b][p]paletteuse=dither=none', `${index + 1}.gif`);
  });
}

/** Sixty voices that rise on an open vowel, over the hiss of a hall and its clapping. */
function cheer() {
  const [rate, seconds] = [16000, 2.6];
  const voices = times(60, () => ({ pitch: 170 + random() * 330, start: random() * 0.35, wobble: 3 + random() * 4, phase: random() }));
  let clap = 0;
  const samples = Float32Array.from({ length: rate * seconds }, (_, at) => {
    const time = at / rate;
    let shout = 0;
    for (const voice of voices.filter(({ start }) => time > start)) {
      const age = time - voice.start;
      voice.phase += (voice.pitch * (1.25 - 0.3 * Math.exp(-5 * age) - 0.06 * age + 0.02 * Math.sin(age * voice.wobble * 6))) / rate;
      shout += ((voice.phase % 1) - 0.5) * Math.min(age * 8, 1);
    }
    clap = random() < 70 / rate ? random() : clap * 0.985;
    return shout * 0.035 + (random() - 0.5) * (0.12 + clap * 0.7);
  });
  const raw = path.join(scratch, 'cheer.raw');
  fs.writeFileSync(raw, samples);
  ffmpeg('-f', 'f32le', '-ar', String(rate), '-i', raw, '-af',
    'highpass=220,lowpass=4500,equalizer=750:q:2:9,equalizer=1250:q:2:6,aecho=0.8:0.7:45|110:0.4|0.25,afade=in:d=0.15,afade=out:st=2.2:d=0.4,alimiter',
    '-t', String(seconds), '-bitexact', 'sounds/cheer.wav');
}

texture('plain', [4, 4], '0 0 1 1', [rect(0, 0, 1, 1, '#FFF')]);
texture('shadow', [64, 64], '-1 -1 2 2',
  ['<radialGradient id="soft"><stop offset=".35" stop-opacity=".55"/><stop offset="1" stop-opacity="0"/></radialGradient>', disc(0, 0, 1, 'url(#soft)')], '#000');
balls();
hall();
stadium();
animations();
cheer();
