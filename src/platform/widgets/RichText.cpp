/*
 * Turns the app's markup into styled text or plain text, looks for sprites in it and cuts it to a
 * length. `ReadTag` alone decides what counts as a tag, and every function here goes through it,
 * directly or by `Scan`, so they agree on where tags begin and end. A `<` that starts no known tag
 * is an ordinary character.
 */
#include "platform/widgets/RichText.h"

#include <QColor>
#include <QRegularExpression>
#include <optional>

#include "platform/widgets/HtmlColor.h"

namespace {

struct Tag {
    enum Kind { Open, Close, Break, Picture } kind;
    qsizetype length;
    QString element{};
    QString attributes{};
};

// Counts both angle brackets, and bounds how far each `<` is searched for its `>`.
constexpr qsizetype LongestTag = 48;

// Gives the tag that starts exactly at `at`, which must be a valid index. For `<b>`, `end` is 2,
// the body is `b` and the length is 3. The body is lowered first, so `<B>` is read the same way.
std::optional<Tag> ReadTag(const QString& markup, qsizetype at) {
    if (markup[at] != '<') return std::nullopt;
    const qsizetype end = QStringView(markup).mid(at, LongestTag).indexOf('>');
    if (end < 0) return std::nullopt;
    const QString body = markup.mid(at + 1, end - 1).toLower();
    const qsizetype length = end + 1;

    static const QRegularExpression sprite(R"(^sprite[ =][\w =\[\]"]*$)");
    if (body == "b" || body == "i") return Tag{Tag::Open, length, body};
    if (body == "/b" || body == "/i") return Tag{Tag::Close, length, body.mid(1)};
    // Colours open as `font`, so their closing tag must carry that name to be matched with them.
    if (body == "/color") return Tag{Tag::Close, length, "font"};
    if (body == "br" || body == "br/" || body == "br /") return Tag{Tag::Break, length};
    if (sprite.match(body).hasMatch()) return Tag{Tag::Picture, length};

    if (!body.startsWith("color=") && !body.startsWith('#')) return std::nullopt;
    // Without a `=`, `section` gives the whole body, so `<#ff0000>` and `<color="#ff0000">` both
    // leave `#ff0000`.
    const QColor color = ParseHtmlColor(body.section('=', -1).remove('"'));
    // An unreadable colour makes the tag ordinary text, which is shown as written.
    if (!color.isValid()) return std::nullopt;
    return Tag{Tag::Open, length, "font", " color=\"" + color.name(QColor::HexArgb) + '"'};
}

// Walks the markup once, handing over each tag whole and every other UTF-16 unit by itself.
template <class OnTag, class OnCharacter>
void Scan(const QString& markup, OnTag onTag, OnCharacter onCharacter) {
    for (qsizetype at = 0; at < markup.size();) {
        if (const auto tag = ReadTag(markup, at)) {
            onTag(*tag);
            at += tag->length;
        } else {
            onCharacter(markup[at++]);
        }
    }
}

}  // namespace

QString RichText::ToStyledText(const QString& markup, const InlineSprite& sprite) {
    QString styled;
    // The elements now open, outermost first; closing takes them from the end, which keeps the
    // output well nested.
    QStringList open;
    const auto closeDownTo = [&](qsizetype depth) {
        while (open.size() > depth) styled += "</" + open.takeLast() + '>';
    };
    const auto onTag = [&](const Tag& tag) {
        switch (tag.kind) {
            case Tag::Open:
                styled += '<' + tag.element + tag.attributes + '>';
                open.append(tag.element);
                break;
            case Tag::Close:
                // Closing an outer element also closes those opened within it: `<b><i>x</b>y</i>`
                // becomes `<b><i>x</i></b>y`, where the last tag matches nothing and is dropped.
                if (const qsizetype depth = open.lastIndexOf(tag.element); depth >= 0) closeDownTo(depth);
                break;
            case Tag::Break: styled += "<br>"; break;
            case Tag::Picture:
                // What the sprite tag itself says is not used; each one draws the same picture.
                styled += QStringLiteral(R"(<img src="%1" width="%2" height="%2" align="middle">)")
                              .arg(sprite.url, QString::number(sprite.size));
                break;
        }
    };
    Scan(markup, onTag, [&](QChar character) {
        switch (character.unicode()) {
            // Escaped, so that `Text.StyledText` shows these characters instead of reading them as
            // markup of its own.
            case '<': styled += "&lt;"; break;
            case '>': styled += "&gt;"; break;
            case '&': styled += "&amp;"; break;
            case '\n': styled += "<br>"; break;
            case QChar::Nbsp: styled += "&nbsp;"; break;
            case '\0': break;
            case '?':
            case '!':
            case ':':
            case ';':
            case u'»':
                // French sets a space before these, and a line must not break there.
                if (styled.endsWith(' ')) styled.replace(styled.size() - 1, 1, "&nbsp;");
                styled += character;
                break;
            default: styled += character;
        }
    });
    // Elements that the markup never closed end with the text.
    closeDownTo(0);
    return styled;
}

QString RichText::ToPlainText(const QString& markup) {
    QString plain;
    Scan(
        markup,
        [&](const Tag& tag) {
            if (tag.kind == Tag::Break) plain += '\n';
        },
        [&](QChar character) { plain += character; });
    return plain;
}

bool RichText::HasSprite(const QString& markup) {
    bool found = false;
    Scan(
        markup, [&](const Tag& tag) { found = found || tag.kind == Tag::Picture; }, [](QChar) {});
    return found;
}

// Tags count towards `length` with all their characters: `<b>ab</b>` cut to 4 gives `<b>a`, and
// cut to 2 gives nothing. An element left open by the cut is closed later by `ToStyledText`.
QString RichText::Truncate(const QString& markup, qsizetype length) {
    qsizetype end = 0;
    while (end < markup.size()) {
        const auto tag = ReadTag(markup, end);
        const bool isPair =
            markup[end].isHighSurrogate() && end + 1 < markup.size() && markup[end + 1].isLowSurrogate();
        const qsizetype next = end + (tag ? tag->length : isPair ? 2 : 1);
        // Stops before a step that would pass the limit, so a tag or surrogate pair is kept whole
        // or left out.
        if (next > length) break;
        end = next;
    }
    return markup.left(end);
}
