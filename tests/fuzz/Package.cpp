#include <QCoreApplication>

#include "Fuzz.h"
#include "platform/services/Services.h"
#include "shell/loading/PackageMerger.h"

/// Each line is a package: raw, or as its key, a tab and its value.
void Fuzz(const QByteArray& input) {
    static int argumentCount = 0;
    static const auto* application = new QCoreApplication(argumentCount, nullptr);

    Jubolark::Common::Configuration config;
    config.appToken = "token";
    PackageMerger merger(config);
    for (const QByteArray& line : input.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const LoadingItem item{text.section('\t', 0, 0), text.section('\t', 1)};
        merger.Merge(line.contains('\t') ? PrintJson(ToJson(item)).toUtf8() : line);
    }
    merger.Commit();

    // The credentials are out of a package's reach, and what was merged can be stored and read again.
    Require(Jubolark::Common::Configuration::FromStoredText(config.ToStoredText()).appToken == "token");
    Services::Clear();
    application->processEvents();
}
