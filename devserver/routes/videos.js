// Sponsor videos: five a day in each space. Each of a video's three reports pays once.
const { json } = require('../core/router');
const { accepted, demand } = require('../core/replies');
const { digest, randomId } = require('../core/secrets');
const { videoCampaign } = require('../content/sponsors');
const { demandPlayLeft, demandSpace } = require('../rules/spaces');
const { caller, countPlay, pushUser } = require('../rules/users');
const { earn } = require('../rules/wallet');

json('request-regie', 'namespace appUUID', (fields, { origin }) => {
  const user = caller(fields);
  const space = demandSpace(fields.namespace);
  demandPlayLeft(user, 'watched', space, 'vidéos');
  const [tokennormal, tokenfull, tokeninteractive] = [randomId(), randomId(), randomId()];
  const unspent = { normal: digest(tokennormal), normale: digest(tokenfull), interactive: digest(tokeninteractive) };
  user.video = { space: space.id, counted: false, unspent };
  const { path, ...campaign } = videoCampaign;
  return accepted('', { tokennormal, tokenfull, tokeninteractive, campaign: { ...campaign, url: origin + path } });
});

json('view-regie', 'campaign_id display token appUUID', (fields) => {
  const user = caller(fields);
  const { video } = user;
  demand(fields.campaign_id === videoCampaign.id && video?.unspent[fields.display] === digest(fields.token), 'Cette vue ne compte pas.');
  delete video.unspent[fields.display];
  if (!video.counted) {
    video.counted = true;
    user.watchedPub += 1;
    countPlay(user, 'watched', video.space);
  }
  earn(user, 1);
  pushUser(user);
  return accepted('Vue enregistrée.');
});
