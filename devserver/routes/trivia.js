// The quiz: five questions a day in each space, one banana for a right answer.
const { json } = require('../core/router');
const { accepted, demand, refused } = require('../core/replies');
const { drawQuestion } = require('../rules/questions');
const { demandPlayLeft, demandSpace } = require('../rules/spaces');
const { caller, countPlay, pushUser } = require('../rules/users');
const { earn } = require('../rules/wallet');

// No push here: the quiz screen shows the count from before the question and raises it itself.
json('trivia-request', ['namespace appUUID', 'appUUID namespace'], (fields) => {
  const user = caller(fields);
  const space = demandSpace(fields.namespace);
  demandPlayLeft(user, 'playedTrivia', space, 'questions');
  countPlay(user, 'playedTrivia', space.id);
  user.triviaOpen = true;
  const { id, question, correct, answers } = drawQuestion(user);
  return accepted('', { trivia: { hash: id, question, question_correct: correct, answers } });
});

json('trivia-answer', 'answer:bool appUUID', (fields) => {
  const user = caller(fields);
  demand(user.triviaOpen, "Aucune question n'attend de réponse.");
  user.triviaOpen = false;
  user[fields.answer ? 'triviaGood' : 'triviaBad'] += 1;
  if (fields.answer) earn(user, 1);
  pushUser(user);
  return fields.answer ? accepted('Bonne réponse !') : refused('Mauvaise réponse.');
});
