/*
 * Feeds any markup to the rich text functions and checks the tags and the cut that come out.
 */
#include "platform/widgets/RichText.h"

#include <QRegularExpression>

#include "Fuzz.h"

void Fuzz(const QByteArray& input) {
    const QString markup = QString::fromUtf8(input);

    // No tag comes out but our own.
    static const QRegularExpression ours(
        R"(</?[bi]>|<br>|</font>|<font color="#[0-9a-f]{8}">|<img src="s" width="9" height="9" align="middle">)");
    const QString rest = RichText::ToStyledText(markup, {"s", 9}).remove(ours);
    Require(!rest.contains('<') && !rest.contains('>'));

    // Half the length may fall inside a surrogate pair, where a cut would leave invalid UTF-16.
    const QString start = RichText::Truncate(markup, markup.size() / 2);
    Require(start.size() <= markup.size() / 2 && markup.startsWith(start) && start.isValidUtf16());
}
