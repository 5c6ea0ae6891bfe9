/*
 * Keeps the one configuration record between runs, and gives the rest of the app access to it
 * through Config().
 */
#include "shell/config/DataManager.h"

#include "platform/storage/Preferences.h"

namespace {
const QString Key = QStringLiteral("configuration");
}

Jubolark::Common::Configuration& Config() {
    if (!DataManager::Instance()) throw Failure("The configuration is not loaded");
    return DataManager::Instance()->config;
}

DataManager::~DataManager() {
    // An instance that isn't registered must not write, or its own record would replace the stored
    // one.
    if (IsRegistered()) Guard([this] { Save(); });
}

void DataManager::Awake() {
    if (Register()) Load();
}

void DataManager::Load() {
    Preferences& store = Preferences::Get();
    if (!store.HasKey(Key)) return;
    try {
        // Assigned only once the whole text has been read, so a Failure leaves the record
        // untouched.
        config = Jubolark::Common::Configuration::FromStoredText(store.GetString(Key));
    } catch (const Failure&) {
        store.SetAside();
    }
}

void DataManager::Save() const {
    Preferences::Get().SetString(Key, config.ToStoredText());
    Preferences::Get().Save();
}
