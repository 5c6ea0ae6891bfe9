// An invented city. Everything is a function of the position on the ground, so tiles join up.
const { project } = require('../core/geography');
const { svg, times, rect, circle, line, shape, dice } = require('./svg');

const SIZE = 256;
/** Ground units are pixels at this zoom, counted from the city's centre. */
const GROUND_ZOOM = 16;
const BLOCK = 120;
const BLOCKS_PER_DISTRICT = 6;
const TILT = 0.32;
const RIVER_WIDTH = 110;
const ZOOM = { districts: 10, streets: 13, houses: 15 };
const COLOR = { land: '#F1EDE4', house: '#E4DED2', park: '#C5E6B9', tree: '#A6D79A', water: '#A9D8F0', street: '#FFFFFF', avenue: '#FFEDB0', kerb: '#E6D49A' };

const diceAt = (column, row) => dice(Math.imul(column, 73856093) ^ Math.imul(row, 19349663));
const rotate = ([x, y], angle) => [x * Math.cos(angle) - y * Math.sin(angle), x * Math.sin(angle) + y * Math.cos(angle)];
const riverY = (x) => 520 + 260 * Math.sin(x / 700 + 0.4) + 500 * Math.sin(x / 2900);
const range = (first, last) => times(last - first + 1, (index) => first + index);

/** From the street grid, where crossings have whole coordinates, to the ground; streets bend gently. */
function onGround(column, row) {
  const bent = [column + 0.3 * Math.sin(row / 2.3) + 0.22 * Math.sin(column * 1.7), row + 0.3 * Math.sin(column / 2.9) + 0.2 * Math.sin(row * 2.1)];
  return rotate(bent.map((value) => value * BLOCK), TILT);
}

/** What one tile sees of the ground. */
class View {
  constructor(zoom, x, y, centre) {
    const [centreX, centreY] = project(centre).map((value) => value * SIZE * 2 ** GROUND_ZOOM);
    this.zoom = zoom;
    this.scale = 2 ** (zoom - GROUND_ZOOM);
    this.span = SIZE / this.scale;
    this.left = x * this.span - centreX;
    this.top = y * this.span - centreY;
    const corners = [[0, 0], [0, 1], [1, 0], [1, 1]].map(([u, v]) => rotate([this.left + u * this.span, this.top + v * this.span], -TILT));
    const reach = (axis) => corners.map((corner) => Math.floor(corner[axis] / BLOCK));
    this.bounds = [0, 1].map((axis) => [Math.min(...reach(axis)) - 2, Math.max(...reach(axis)) + 2]);
  }

  pixel = ([x, y]) => [((x - this.left) * this.scale).toFixed(1), ((y - this.top) * this.scale).toFixed(1)];
  path = (points) => `M${points.map((point) => this.pixel(point).join(' ')).join('L')}`;
  width = (units, least) => Math.max(units * this.scale, least);
  plot = (column, row, width, height) => `${this.path([[0, 0], [width, 0], [width, height], [0, height]].map(([u, v]) => between(column, row, u, v)))}Z`;
}

/** A point inside a block, whose sides are straight from crossing to crossing. */
function between(column, row, u, v) {
  const [i, j] = [Math.floor(column), Math.floor(row)];
  const [s, t] = [column - i + u, row - j + v];
  const corners = [[onGround(i, j), (1 - s) * (1 - t)], [onGround(i + 1, j), s * (1 - t)], [onGround(i, j + 1), (1 - s) * t], [onGround(i + 1, j + 1), s * t]];
  return [0, 1].map((axis) => corners.reduce((sum, [point, weight]) => sum + point[axis] * weight, 0));
}

function block(view, column, row) {
  const roll = diceAt(column, row);
  const isPark = roll() < 0.04 || diceAt(column >> 1, (row >> 1) + 999)() < 0.06;
  const detailed = view.zoom >= ZOOM.houses;
  if (isPark) {
    const tree = () => circle(...view.pixel(between(column, row, 0.18 + 0.64 * roll(), 0.18 + 0.64 * roll())), (6 + 5 * roll()) * view.scale, COLOR.tree);
    return [shape(view.plot(column, row, 1, 1), COLOR.park), detailed && times(7, tree)];
  }
  const house = (index) => shape(view.plot(column + 0.14 + 0.39 * (index % 2), row + 0.14 + 0.39 * (index >> 1), 0.24 + 0.09 * roll(), 0.24 + 0.09 * roll()), COLOR.house);
  return detailed && times(4, house);
}

/** Every `step`th street, both ways. */
function streets(view, columns, rows, step) {
  const kept = (list) => list.filter((index) => (index + 2) % step === 0);
  return [
    ...kept(columns).map((column) => view.path(rows.map((row) => onGround(column, row)))),
    ...kept(rows).map((row) => view.path(columns.map((column) => onGround(column, row)))),
  ].join('');
}

function river(view) {
  const step = Math.max(24, 2 / view.scale);
  const xs = range(Math.floor((view.left - RIVER_WIDTH) / step) - 2, Math.ceil((view.left + view.span + RIVER_WIDTH) / step) + 2).map((index) => index * step);
  const course = view.path(xs.map((x) => [x, riverY(x)]));
  return [line(course, COLOR.park, view.width(RIVER_WIDTH + 44, 0)), line(course, COLOR.water, view.width(RIVER_WIDTH, 2))];
}

function tile(zoom, x, y, centre) {
  const view = new View(zoom, x, y, centre);
  const land = rect(0, 0, SIZE, SIZE, COLOR.land);
  if (zoom < ZOOM.districts) return svg(SIZE, SIZE, land, river(view));

  const [columns, rows] = view.bounds.map(([first, last]) => range(first, last));
  const avenues = streets(view, columns, rows, BLOCKS_PER_DISTRICT * (zoom < ZOOM.streets - 1 ? 4 : 1));
  return svg(SIZE, SIZE, land,
    columns.map((column) => rows.map((row) => block(view, column, row))),
    zoom >= ZOOM.streets && line(streets(view, columns, rows, 1), COLOR.street, view.width(13, 1.6)),
    river(view), line(avenues, COLOR.kerb, view.width(20, 2.6) + 1.5), line(avenues, COLOR.avenue, view.width(20, 2.6)));
}

module.exports = { tile };
