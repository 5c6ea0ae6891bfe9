// Entering and joining partner spaces, and the announcements of the hub.
const { event, json } = require('../core/router');
const { accepted } = require('../core/replies');
const { signedIn } = require('../rules/sessions');
const { demandSpace } = require('../rules/spaces');
const { caller, pushUser } = require('../rules/users');

json('enter-namespace', 'type namespace appUUID', ({ namespace }) => accepted(demandSpace(namespace).label));

event('api:join-namespace', 'namespace_id', signedIn((user, fields) => {
  const space = demandSpace(fields.namespace_id);
  if (!user.namespaces.includes(space.id)) user.namespaces.push(space.id);
  // The app checks the joined spaces as soon as the reply comes, so the user goes out first.
  pushUser(user);
  return accepted(`Bienvenue chez ${space.label} !`);
}));

json('announcements-viewed', 'announcementsUsed appUUID', (fields) => {
  const { seenAnnouncements } = caller(fields);
  if (!seenAnnouncements.includes(fields.announcementsUsed)) seenAnnouncements.push(fields.announcementsUsed);
  return accepted('');
});
