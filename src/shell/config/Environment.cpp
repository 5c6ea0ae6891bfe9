/*
 * Reads the JSON assets that choose the app's environment, its server addresses and its outside
 * links.
 */
#include "shell/config/Environment.h"

#include "platform/storage/Folders.h"

namespace {

template <class T>
std::optional<T> ReadRecord(const QString& name) {
    const auto text = Assets::Read(name);
    try {
        // A missing asset gives none and leaves the choice to the caller, while an unreadable one
        // throws with its name.
        return text ? std::optional(FromJson<T>(ParseJson(*text))) : std::nullopt;
    } catch (const Failure&) {
        throw Failure("The asset " + name + " is not a readable record");
    }
}

}  // namespace

ExternalLinks ExternalLinks::Get() {
    return ReadRecord<ExternalLinks>("links.json").value_or(ExternalLinks{});
}

ApiType ApiTypeMethods::Select(ApiType sceneChoice) {
    const auto build = ReadRecord<AppDataContainer>("ApplicationConfigData.json");
    if (!build || build->env == "none") return sceneChoice;
    // Any name other than "none" and "staging" selects production, even an unknown one.
    return build->env == "staging" ? ApiType::STAGING : ApiType::PRODUCTION;
}

Configuration ApiTypeMethods::GetConfiguration(ApiType type) {
    // Indexed by the enum's value, so the order must follow ApiType: STAGING is 3 and gives
    // "environments/STAGING.json".
    static constexpr const char* names[] = {"LOCAL", "LOCAL_EIO3", "DEVELOPMENT", "STAGING", "PRODUCTION"};
    const QString name = QStringLiteral("environments/%1.json").arg(names[static_cast<int>(type)]);
    const auto record = ReadRecord<Configuration>(name);
    if (!record || record->HTTP_ENDPOINT.isEmpty() || record->SOCKET_IO_ENDPOINT.isEmpty())
        throw Failure("The asset " + name + " is missing, or lacks HTTP_ENDPOINT or SOCKET_IO_ENDPOINT");
    return *record;
}
