/*
 * Runs tables of input and expected output through the text parsers: markup to Qt styled text,
 * figures to spoken French, HTML colours and Socket.IO packets. The tables pair ordinary input
 * with broken or hostile-looking input, because these parsers must give a defined result for both.
 * A new rule is best added as a row beside those it could upset.
 */
#include "platform/net/SocketIoPacket.h"
#include "platform/widgets/HeardText.h"
#include "platform/widgets/HtmlColor.h"
#include "platform/widgets/RichText.h"
#include "support/Printers.h"

namespace {

TEST(RichText, KnownTagsAreStyledAndAllElseIsEscaped) {
    // Tags left open are closed at the end, and a closing tag with nothing to close is dropped. A
    // stray quote after a colour name is ignored and never reaches the output. An unknown colour
    // turns the whole tag into plain text. Colours come out with their opacity first, as Qt reads
    // them.
    const std::pair<QString, QString> cases[] = {
        {"<b>a</b>\n<i>b", "<b>a</b><br><i>b</i>"},
        {"<color=blue>a</color>b", R"(<font color="#ff0000ff">a</font>b)"},
        {"<#FFD700>12", R"(<font color="#ffffd700">12</font>)"},
        {"<sprite index=[0]><sprite=0>",
         QString(R"(<img src="s" width="9" height="9" align="middle">)").repeated(2)},
        {R"(<img src="http://x">)", R"(&lt;img src="http://x"&gt;)"},
        {R"(<a href="x">a</a>)", R"(&lt;a href="x"&gt;a&lt;/a&gt;)"},
        {R"(<color=red"><img src=x>)", R"(<font color="#ffff0000">&lt;img src=x&gt;</font>)"},
        {"<color=nope></b>&lt;", "&lt;color=nope&gt;&amp;lt;"},
        {"Bravo !", "Bravo&nbsp;!"},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(RichText::ToStyledText(markup, {"s", 9}), styled);
}

// Lengths count UTF-16 units: the banana takes units 3 and 4, so a limit of 3 falls inside it and
// drops it whole. A limit inside a tag drops the tag, but a lone "<" is plain text.
TEST(RichText, TruncationSplitsNeitherAPairNorATag) {
    EXPECT_EQ(RichText::Truncate("ab🍌c", 3), "ab");
    EXPECT_EQ(RichText::Truncate("ab🍌c", 4), "ab🍌");
    EXPECT_EQ(RichText::Truncate("ab<color=red>c", 6), "ab");
    EXPECT_EQ(RichText::Truncate("a < b", 3), "a <");
}

// French plurals start at two, so 0 and 1 stay singular. Only the first word of a unit takes the
// s, and "ananas" already has one. A unit's abbreviation is replaced by the word, and an X before
// the figure is not read.
TEST(HeardText, AFigureIsHeardWithWhatItCounts) {
    const struct {
        QString plain, unit, heard;
    } cases[] = {
        {"250", "banane", "250 bananes"},
        {" 12", "ananas", "12 ananas"},
        {"1", "banane", "1 banane"},
        {"0", "banane", "0 banane"},
        {"1,23K", "banane", "1,23K bananes"},
        {"BIEN JOUÉ ! \n + 1 ", "banane", "BIEN JOUÉ ! + 1 banane"},
        {"X245", "ananas", "245 ananas"},
        {"X 1", "ananas", "1 ananas"},
        {"question \n2/5", "", "question 2 sur 5"},
        {"3", "partie à jouer", "3 parties à jouer"},
        {"Bravo", "banane", "Bravo"},
        {"80 p", "pièce", "80 pièces"},
    };
    for (const auto& [plain, unit, heard] : cases)
        EXPECT_EQ(HeardText::Of(plain, unit), heard) << qPrintable(plain);

    // Figures that count different things, each with its own unit written short or not at all.
    const struct {
        QString plain;
        // Units go to the figures in order; a figure beyond the last unit, such as the 4 in "3
        // pour 2 et 4", is read bare.
        QStringList units;
        QString heard;
    } mixed[] = {
        {"10 b = 1 a", {"banane", "ananas"}, "10 bananes = 1 ananas"},
        {"1 b = 10 a", {"banane", "ananas"}, "1 banane = 10 ananas"},
        {"3 pour 2", {"banane", "ananas"}, "3 bananes pour 2 ananas"},
        {"3 pour 2 et 4", {"banane", "ananas"}, "3 bananes pour 2 ananas et 4"},
        {"Gratuit", {"banane", "ananas"}, "Gratuit"},
    };
    for (const auto& [plain, units, heard] : mixed)
        EXPECT_EQ(HeardText::Of(plain, units), heard) << qPrintable(plain);
}

TEST(HtmlColor, TheOpacityComesLast) {
    // QColor's own "#" names put the opacity first, so they would read these digits as another
    // colour.
    EXPECT_EQ(ParseHtmlColor("#11223380"), QColor(0x11, 0x22, 0x33, 0x80));
    EXPECT_FALSE(ParseHtmlColor("").isValid());
}

TEST(SocketIoPacket, ReadsEventsWhateverTheirArgument) {
    const std::pair<QString, Json> cases[] = {
        {R"(2/api,["a",{"x":1},2])", {{"x", 1}}},
        {R"(2/api,17["a",3])", 3},
        {R"(2/api,["a"])", ""},
        {R"(2/api,["a",{"x":)", ""},
        {R"(2/api,["a",)" + QString(5000, '[') + QString(5001, ']'), ""},
    };
    // Only the first argument is kept, and the 17 is an acknowledgement number to skip. When the
    // argument is missing, cut short or nested 5000 deep, the event keeps its name and gets an
    // empty string.
    for (const auto& [text, argument] : cases) {
        const auto packet = SocketIoPacket::Decode(text);
        ASSERT_TRUE(packet) << qPrintable(text);
        EXPECT_EQ(packet->nameSpace, "/api");
        EXPECT_EQ(packet->event.name, "a");
        EXPECT_EQ(packet->event.argument, argument);
    }
    // The 5 is the packet type and the 2 before the dash the number of binary attachments.
    EXPECT_EQ(SocketIoPacket::Decode(uR"(52-/api,["a"])")->attachmentCount, 2);
    EXPECT_EQ(SocketIoPacket::Decode(u"0")->nameSpace, "/");
}

TEST(SocketIoPacket, RefusesWhatIsMalformed) {
    // The last four are binary events whose attachment count is absent, empty, too big for 32
    // bits, or 1000, which is over what is accepted.
    for (const QString text : {"", "9", "x", "2", "2/api", "2/api,{}", "2/api,[]", "2/api,[1]",
                               R"(5/api,["a"])", R"(5-["a"])", R"(599999999999-["a"])", R"(51000-["a"])"})
        EXPECT_FALSE(SocketIoPacket::Decode(text)) << qPrintable(text);
}

}  // namespace
