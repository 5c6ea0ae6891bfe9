// The bank of the quiz and the duels: question, answers, index of the right one, anecdote.
const questions = [
  ['Combien de joueurs une équipe de football aligne-t-elle sur le terrain ?', ['9', '11', '10', '12'], 1, 'Le gardien compte parmi les onze.'],
  ['À quelle hauteur se trouve un panier de basket ?', ['2,75 m', '2,90 m', '3,05 m', '3,30 m'], 2, 'Cela fait tout juste dix pieds.'],
  ['À quelle distance du but tire-t-on un penalty ?', ['11 mètres', '9 mètres', '13 mètres', '16 mètres'], 0, 'Le ballon arrive au but en moins d’une demi-seconde.'],
  ['Combien de points vaut un lancer franc ?', ['Quatre', 'Trois', 'Deux', 'Un'], 3, 'La ligne est à 4,60 m du panneau.'],
  ['Comment appelle-t-on une grappe de bananes ?', ['Une botte', 'Un régime', 'Un bouquet', 'Une gerbe'], 1, 'Un régime se divise en mains, et une main en doigts.'],
  ['Combien de temps dure une mi-temps de football ?', ['45 minutes', '30 minutes', '40 minutes', '60 minutes'], 0, 'L’arbitre y ajoute le temps des arrêts de jeu.'],
  ['Combien de secondes une équipe de basket a-t-elle pour tirer ?', ['12', '18', '24', '35'], 2, 'Après un rebond offensif, l’horloge repart à 14.'],
  ['De quelle couleur est le carton qui exclut un joueur ?', ['Jaune', 'Bleu', 'Noir', 'Rouge'], 3, 'Ses couleurs s’inspirent des feux de circulation.'],
  ['Quelle est la longueur d’un marathon ?', ['40 km', '42,195 km', '45,5 km', '38,750 km'], 1, 'La distance a été courue pour la première fois en 1908.'],
  ['Combien de joueurs par équipe sont sur un parquet de basket ?', ['Cinq', 'Six', 'Sept', 'Quatre'], 0, 'Au tout premier match, ils étaient neuf par équipe.'],
  ['Comment nomme-t-on trois buts d’un même joueur dans un match ?', ['Un petit pont', 'Un grand chelem', 'Un coup du chapeau', 'Une lucarne'], 2, 'L’expression vient du cricket.'],
  ['Quel est le plus grand des singes ?', ['Le babouin', 'Le chimpanzé', 'Le gibbon', 'Le gorille'], 3, 'Un mâle adulte peut peser près de 200 kg.'],
  ['Quelle est la largeur d’un but de football ?', ['6,50 m', '7,32 m', '8,10 m', '5,48 m'], 1, 'Il mesure aussi 2,44 m de haut.'],
  ['Dans quoi marquait-on aux débuts du basket ?', ['Un panier à pêches', 'Un tonneau', 'Un filet de pêche', 'Un seau à charbon'], 0, 'Il fallait une échelle pour récupérer le ballon.'],
  ['Le bananier est en réalité…', ['Un palmier', 'Une liane', 'Une herbe géante', 'Un cactus'], 2, 'Son faux tronc est fait de feuilles enroulées.'],
  ['Quel geste consiste à passer le ballon entre les jambes d’un adversaire ?', ['La roulette', 'Le sombrero', 'La talonnade', 'Le petit pont'], 3, 'Le grand pont, lui, contourne l’adversaire.'],
  ['Combien de périodes compte un match de basket ?', ['Deux', 'Quatre', 'Trois', 'Cinq'], 1, 'On les appelle des quart-temps.'],
  ['Dans quel sport joue-t-on avec un volant ?', ['Le badminton', 'Le squash', 'Le polo', 'Le curling'], 0, 'Un volant en plumes en compte seize.'],
  ['Quelle est la longueur d’un grand bassin de natation ?', ['25 mètres', '33 mètres', '50 mètres', '100 mètres'], 2, 'Le petit bassin en mesure la moitié.'],
  ['Comment appelle-t-on le coin supérieur d’un but ?', ['Le hublot', 'La fenêtre', 'Le grenier', 'La lucarne'], 3, 'On dit qu’un beau tir en enlève les toiles d’araignée.'],
].map(([question, answers, correct, anecdote], index) => ({ id: `question-${index + 1}`, question, answers, correct, anecdote }));

module.exports = { questions };
