// Draws the two sample clips again: `npm run clips`. Needs ffmpeg.
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { rasterise } = require('../core/pictures');
const { svg, times, rect, text, at, faded, ground, rays, sparkle } = require('../art/svg');
const { cheering } = require('../art/monkeys');
const { SETTINGS, shadow } = require('../art/scenes');
const { sponsorMark } = require('../art/sponsors');
const things = require('../art/things');
const { sponsorById } = require('../content/sponsors');

const SECONDS = 6;
const RATE = 25;

/** A rising arpeggio of plucked notes, four a second. */
const JINGLE = "0.25*exp(-9*mod(t,0.25))*sin(2*PI*t*392*(1+mod(floor(4*t),4)/4)*if(lt(mod(t,4),2),1,4/3))";

const hop = (time, perSecond) => Math.abs(Math.sin(Math.PI * time * perSecond));
const arrival = (time, start) => 1 - (1 - Math.min(Math.max((time - start) / 0.6, 0), 1)) ** 3;

function sponsorFrame(time) {
  const sponsor = sponsorById('croqsoleil');
  return svg(720, 400, ground(720, 400, '#FFD45E', '#FF9F45'), at(500, 130, 1, rays(0, 0, 0.18), time * 10),
    shadow(170, 366, 80), at(170, 146 - 22 * hop(time, 2), 1, cheering({ hat: 'cap', accent: sponsor.color }), 4 * Math.sin(time * 6)),
    at(500, 130, 0.9 + 0.6 * arrival(time, 0), sponsorMark(sponsor), 8 * Math.sin(time * 3)), sparkle(630, 70, 12 + 12 * hop(time, 1)), sparkle(380, 60, 20 - 10 * hop(time, 1)),
    at(500, 290 + 200 * (1 - arrival(time, 0.4)), 1, [rect(-180, -52, 360, 124, '#FFF', 26), text(0, 10, 60, sponsor.color, sponsor.name),
      faded(arrival(time, 1.4), text(0, 50, 26, '#3F3F3F', sponsor.motto))]));
}

function trainingFrame(time) {
  const x = 360 + 150 * Math.sin((time * 2 * Math.PI) / SECONDS);
  return svg(720, 400, SETTINGS.pitch({ primary: '#1F4FA8', secondary: '#FFC83D' }),
    shadow(x, 376, 64), at(x, 214 - 10 * hop(time + 0.33, 1.5), 0.74, cheering({ hat: 'headband' })),
    at(x, 124 - 90 * hop(time, 1.5), 0.34, things.football(), time * 240));
}

for (const [name, draw] of [['croqsoleil', sponsorFrame], ['entrainement', trainingFrame]]) {
  const frames = Buffer.concat(times(SECONDS * RATE, (index) => rasterise(draw(index / RATE))));
  execFileSync('ffmpeg', [
    '-y', '-loglevel', 'error', '-f', 'image2pipe', '-framerate', RATE, '-i', '-', '-f', 'lavfi', '-i', `aevalsrc='${JINGLE}':d=${SECONDS}`,
    '-c:v', 'libx264', '-pix_fmt', 'yuv420p', '-crf', 29, '-c:a', 'aac', '-b:a', '48k', '-movflags', '+faststart', path.join(__dirname, `${name}.mp4`),
  ].map(String), { input: frames });
}
