const { questions } = require('../content/questions');

/** Each user walks through the bank in order, so nothing comes twice before the end. */
const drawQuestion = (user) => questions[user.nextQuestion++ % questions.length];

module.exports = { drawQuestion };
