/*
 * Checks the key of each loading reply against a fixed list of names and writes the value to the
 * configuration member of that name. The member's type picks the `MergeField` overload: a text or
 * a list is built in `buildList` and noted in `builtFields`, while a single record goes live at
 * once. `Commit` moves the noted fields over, so it belongs after the last `Merge`. A reply whose
 * key could not be read sets `hasGap`, and `Commit` then leaves the live texts as they were.
 */
#include "shell/loading/PackageMerger.h"

#include "platform/loop/Log.h"
#include "shell/util/JSONObjectExtensions.h"

namespace {

template <class T>
constexpr bool IsText = std::is_same_v<std::remove_cvref_t<T>, QString>;

// The value is JSON text inside the package, so it is parsed a second time here. Anything but an
// object throws a `Failure`, which both callers catch.
template <class T>
T ReadRecord(const LoadingItem& item, const RequestLoadingInfo& info) {
    const Json value = JSONObjectExtensions::Unwrapped(ParseJson(item.value));
    if (!value.is_object()) throw Failure("not a record");
    T record = FromJson<T>(value);
    if constexpr (IAPIObjectLoaderCallback<T>) {
        try {
            if (info.requiresAction && !value.empty()) record.OnObjectLoadedCallback();
        } catch (const std::exception& failure) {
            // A failing callback does not cost the record, which is still returned and merged.
            Log::Error(QStringLiteral("Error when object loaded callback :") + failure.what());
        }
    }
    return record;
}

template <class T>
void Append(std::vector<T>& list, T record) {
    list.push_back(std::move(record));
}

/// A space may come in several packages: the later one takes the texts it lacks from the earlier.
void Append(std::vector<Namespace>& list, Namespace space) {
    if (const auto earlier = std::ranges::find(list, space); earlier != list.end()) {
        const Json before = ToJson(*earlier);
        ForEachField(space, [&](const char* name, auto& field) {
            if constexpr (IsText<decltype(field)>) {
                const auto old = FromJson<QString>(FieldOf(before, name));
                // With an earlier "A", a later empty text becomes "A", while a later "B" stays "B"
                // and the clash is logged.
                if (field.isEmpty())
                    field = old;
                else if (!old.isEmpty() && old != field)
                    Log::Info(QStringLiteral("Unhandled branch: Both packages have values in the field ") +
                              name);
            }
        });
        list.erase(earlier);
    }
    list.push_back(std::move(space));
}

/// Each gives whether the package went to the field kept aside, rather than the live one.
bool MergeField(bool&, bool&, const LoadingItem&, const RequestLoadingInfo&) {
    // Flags are left alone, but the overload must exist because `Merge` compiles its call for each
    // member.
    return false;
}

bool MergeField(QString&, QString& aside, const LoadingItem& item, const RequestLoadingInfo&) {
    aside = item.value == R"("")" ? QString() : item.value;
    return true;
}

// Fills the live field directly and returns false, so that `Commit` does not overwrite it with the
// unused one kept aside. A value that cannot be read also drops the earlier record.
template <class T>
bool MergeField(std::optional<T>& live, std::optional<T>&, const LoadingItem& item,
                const RequestLoadingInfo& info) {
    try {
        live = ReadRecord<T>(item, info);
    } catch (const Failure& failure) {
        live.reset();
        if (item.value == "empty") return false;  // A guest's user, for one.
        const QString value = item.key == "user" ? QString() : ' ' + item.value.left(200);
        Log::Info("Error when parsing json (Empty json): " + item.key + value + ' ' + failure.what());
    }
    return false;
}

template <class T>
bool MergeField(std::vector<T>&, std::vector<T>& aside, const LoadingItem& item,
                const RequestLoadingInfo& info) {
    try {
        Append(aside, ReadRecord<T>(item, info));
    } catch (const Failure& failure) {
        // This is also how the server empties a catalogue.
        if (item.value != "empty") Log::Error("Dropped a package of " + item.key + ": " + failure.what());
    }
    // True even when nothing was added: after a lone "empty" package the list aside has no
    // entries, and `Commit` must still put it over the live one.
    return true;
}

/// Calls `visit(name, member)` with a pointer to each member of the configuration.
template <class Visitor>
void ForEachMember(Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Jubolark::Common::Configuration, mod_public>>(
        [&](auto member) { visit(QLatin1String(member.name), member.pointer); });
}

}  // namespace

// Names are compared exactly, case included. For example, "leagues" gives `requiresAction` true,
// "user" gives false, and a name in neither set gives none, which makes `Merge` refuse the
// package.
std::optional<RequestLoadingInfo> RequestLoadingInfo::Of(const QString& field) {
    static const QSet<QString> withAction{"avatars", "leagues", "achievements", "sponsorscampaigns",
                                          "applicationHeaders"};
    static const QSet<QString> plain{"togglePosition",
                                     "togglePositionHash",
                                     "user",
                                     "convertInfo",
                                     "announcements",
                                     "namespaces",
                                     "namespaceHash",
                                     "avatarHash",
                                     "lootboxes",
                                     "lootboxHash",
                                     "leagueHash",
                                     "achievementHash",
                                     "sponsors",
                                     "sponsorHash",
                                     "sponsorCampaignHash",
                                     "tips",
                                     "tipHash",
                                     "boost",
                                     "loadingBackgrounds",
                                     "loadingBackgroundHash",
                                     "applicationHeaderHash"};
    if (!withAction.contains(field) && !plain.contains(field)) return std::nullopt;
    return RequestLoadingInfo{withAction.contains(field)};
}

Json PackageMerger::RequestBody(const Jubolark::Common::Configuration& config) {
    Json body = Json::object();
    ForEachField(config, [&](const char* name, const auto& field) {
        if constexpr (IsText<decltype(field)>)
            body[name] = field;
        else
            body[name] = "";
    });
    return body;
}

void PackageMerger::Merge(const QByteArray& reply) {
    LoadingItem item;
    try {
        item = FromJson<LoadingItem>(ParseJson(reply));
        const auto info = RequestLoadingInfo::Of(item.key);
        if (!info) throw Failure("no loadable field is named " + item.key.left(80));
        ForEachMember([&](QLatin1String name, auto member) {
            if (name == item.key && MergeField(config.*member, buildList.*member, item, *info))
                builtFields << item.key;
        });
    } catch (const Failure& failure) {
        // A key that was read but is unknown makes no gap. Once set, the mark stays for the life
        // of this merger.
        hasGap |= item.key.isEmpty();
        Log::Error(QStringLiteral("Ignored a loading package: ") + failure.what());
    }
}

void PackageMerger::Commit() {
    ForEachMember([&](QLatin1String name, auto member) {
        // Suppose a list and its hash were both built and another reply was unreadable: the list
        // goes live, but the old hash stays.
        if (hasGap && IsText<decltype(config.*member)>) return;
        // `remove` is true only for a field that was noted, so the others are not overwritten with
        // empty values from `buildList`.
        if (builtFields.remove(name)) config.*member = std::exchange(buildList.*member, {});
    });
}
