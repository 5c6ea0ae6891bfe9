#pragma once

#include <QSet>

#include "shell/config/Configuration.h"

/// The reply to "loading".
struct LoadingResponse {
    int numberToLoad = -1;
    QString hash;
};
BOOST_DESCRIBE_STRUCT(LoadingResponse, (), (numberToLoad, hash))

/// One package: the JSON text of a configuration field, or of one element of a catalogue.
struct LoadingItem {
    QString key, value;
};
BOOST_DESCRIBE_STRUCT(LoadingItem, (), (key, value))

/// A record that prefetches its pictures once the loading has built it.
template <class T>
concept IAPIObjectLoaderCallback = requires(const T& record) {
    record.OnObjectLoadedCallback();
};

/// Marks a configuration field as filled by the loading. Whether it is a text, a record or a catalogue
/// follows from its type.
struct RequestLoadingInfo {
    /// Each record built gets its `OnObjectLoadedCallback`.
    bool requiresAction = false;

    /// None for a field that the server may not write, such as a credential.
    static std::optional<RequestLoadingInfo> Of(const QString& field);
};

/// Merges the packages of one loading run into the configuration. Catalogues are built aside and take
/// effect, each with its hash, at `Commit`: a run cut short must not leave a new hash over an old catalogue.
class PackageMerger {
public:
    explicit PackageMerger(Jubolark::Common::Configuration& target) : config(target) {}

    /// The body of "loading": every field by name, texts with their value and all others empty.
    static Json RequestBody(const Jubolark::Common::Configuration& config);

    /// Never throws: a package that cannot be used is logged.
    void Merge(const QByteArray& reply);
    void Commit();

private:
    Jubolark::Common::Configuration& config;
    Jubolark::Common::Configuration buildList;
    QSet<QString> builtFields;
    /// A reply held no package, so some catalogue may lack a record: the old hashes stay, and the next
    /// loading brings it again.
    bool hasGap = false;
};
