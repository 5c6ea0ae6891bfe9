// What the app has asked, and what was wrong with it. Tests read it at /dev/report.
const MAX_ENTRIES = 20000;
const SECRET = /password|token/i;

const problems = [];
const requests = [];

function keep(list, entry) {
  if (list.push(entry) > MAX_ENTRIES) list.shift();
}

function problem(text) {
  console.error(`problem: ${text}`);
  keep(problems, text);
}

function request(name, fields) {
  keep(requests, { name, fields: Object.fromEntries(Object.entries(fields).filter(([key]) => !SECRET.test(key))) });
}

module.exports = { problems, requests, problem, request };
