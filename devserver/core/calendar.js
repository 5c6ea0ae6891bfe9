// The app compares time stamps with its local clock on their written value, so they are written
// in local time although they end in "Z".
const HOUR_MS = 3600 * 1000;
const DAY_MS = 24 * HOUR_MS;

function stamp(offsetMs = 0) {
  const date = new Date(Date.now() + offsetMs);
  return new Date(date - date.getTimezoneOffset() * 60 * 1000).toISOString();
}

const inDays = (days) => stamp(days * DAY_MS);
const day = (offset = 0) => inDays(offset).slice(0, 10);
const monthStart = () => `${stamp().slice(0, 7)}-01T00:00:00.000Z`;

const MONTHS = 'janvier février mars avril mai juin juillet août septembre octobre novembre décembre'.split(' ');

function frenchDate(offset) {
  const [year, month, date] = day(offset).split('-').map(Number);
  return `${date === 1 ? '1er' : date} ${MONTHS[month - 1]} ${year}`;
}

module.exports = { HOUR_MS, stamp, inDays, day, monthStart, frenchDate };
