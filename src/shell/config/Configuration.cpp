/*
 * Guards access to the record's optional user and space, and turns the record into its stored text
 * and back, dropping the same in-memory fields both ways.
 */
#include "shell/config/Configuration.h"

#include <QUuid>

namespace Jubolark::Common {

namespace {
// These are JSON keys and must match the member names: a renamed member that isn't renamed here
// would be stored.
constexpr const char* InMemoryFields[] = {"user",           "convertInfo",   "currentNamespace",
                                          "currentContest", "announcements", "boost"};
}

const User& Configuration::RequireUser() const {
    // Looks at the record and not at the token, so a user left in place after a logout is still
    // returned, unlike with SignedInUser().
    if (!user) throw Failure("aucun joueur n'est connecté");
    return *user;
}

const Namespace& Configuration::RequireSpace() const {
    if (!currentNamespace) throw Failure("aucun espace n'est ouvert");
    return *currentNamespace;
}

void Configuration::EnsureAppUUID() {
    // Id128 gives 32 hex digits without braces or dashes. ClearCredentials() empties the id, so
    // the next call makes a new one.
    if (appUUID.isEmpty()) appUUID = QUuid::createUuid().toString(QUuid::Id128);
}

void Configuration::ClearCredentials() {
    appToken = appUUID = fbToken = fbUUID = appleToken = appleUUID = "";
    appConnected = false;
}

QString Configuration::ToStoredText() const {
    Json json = ToJson(*this);
    for (const char* field : InMemoryFields) json.erase(field);
    return PrintJson(json);
}

Configuration Configuration::FromStoredText(const QString& text) {
    Json json = ParseJson(text);
    if (!json.is_object()) throw Failure("not a configuration record");
    for (const char* field : InMemoryFields) json.erase(field);
    return FromJson<Configuration>(json);
}

}  // namespace Jubolark::Common
