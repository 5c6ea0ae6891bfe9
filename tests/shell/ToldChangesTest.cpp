#include "platform/widgets/ChangeTeller.h"
#include "support/Hearing.h"
#include "support/ScreenTest.h"

namespace {

/// What a press changes is told to a screen reader as it comes: the count or the picture beside a button, and
/// the verdict written on an answer.
class ToldChangesTest : public ScreenTest {
public:
    using ScreenTest::Advance;
    using ScreenTest::http;
    using ScreenTest::SetSpace;
    using ScreenTest::SignIn;

    /// Presses Enter on a control, as the keyboard's user does once on it.
    void EnterOn(const QString& path) {
        Draw();
        Find<QQuickItem>(path)->forceActiveFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        Advance();
    }
    void OpenProfile() {
        SignIn();
        Gui().Open("ProfilePanel");
        Advance();
    }
    void OpenModal(const QString& modal) {
        SignIn();
        Gui().ShowModal(modal);
        Advance();
    }
    void OpenQuiz() {
        SignIn();
        StartQuiz();
        Advance();
    }
};

struct TellingCase {
    const char* what;
    std::function<void(ToldChangesTest&)> open;
    /// The presses, each with what a reader is then told.
    std::vector<std::pair<QString, QString>> presses;
    /// What the server answers after the presses, if anything.
    std::function<void(ToldChangesTest&)> answer = {};
    QString toldLast = {};
};

void PrintTo(const TellingCase& telling, std::ostream* out) {
    *out << telling.what;
}

class TellingTableTest : public ToldChangesTest, public testing::WithParamInterface<TellingCase> {};

const TellingCase TellingCases[] = {
    {"TheNextAvatar",
     [](ToldChangesTest& test) { test.OpenProfile(); },
     {{"ProfilePanel/Avatar suivant", "Avatar 1 sur 3, verrouillé"},
      {"ProfilePanel/Avatar précédent", "Avatar 3 sur 3"}}},
    {"APineappleMoreOrLess",
     [](ToldChangesTest& test) { test.OpenModal("ConvertModal"); },
     {{"ConvertModal/Un ananas de plus", "1 ananas"},
      {"ConvertModal/Un ananas de plus", "2 ananas"},
      {"ConvertModal/Un ananas de moins", "1 ananas"}}},
    {"AStakeMoreOrLess",
     [](ToldChangesTest& test) { test.OpenModal("DuelModal"); },
     {{"DuelModal/Miser moins", "1 banane"}, {"DuelModal/Miser plus", "2 bananes"}}},
    {"TheQuizsVerdictWhenItComes",
     [](ToldChangesTest& test) { test.OpenQuiz(); },
     {{"answer2", ""}},
     [](ToldChangesTest& test) {
         test.http->Reply("trivia-answer", {{"success", true}});
     },
     "Deux, BIEN JOUÉ ! + 1 banane"},
};

INSTANTIATE_TEST_SUITE_P(Telling, TellingTableTest, testing::ValuesIn(TellingCases),
                         [](const testing::TestParamInfo<TellingCase>& info) { return info.param.what; });

TEST_P(TellingTableTest, APressIsFollowedByWhatItChanged) {
    const TellingCase& telling = GetParam();
    telling.open(*this);
    const auto told = [&] { return NotificationsOnView(Window()); };
    for (const auto& [path, what] : telling.presses) {
        EnterOn(path);
        EXPECT_EQ(told(), what.isEmpty() ? QStringList() : QStringList(what)) << qPrintable(path);
    }
    if (telling.answer) {
        telling.answer(*this);
        Advance();
        EXPECT_EQ(told(), QStringList(telling.toldLast));
    }
    // Said once, it is not met again on view.
    Advance(ChangeTeller::ShownFor);
    EXPECT_EQ(told(), QStringList());
}

}  // namespace
