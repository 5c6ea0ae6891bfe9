#include <QAccessible>

#include "accounts/signup/InscriptionAppleModal.h"
#include "partners/PartnerSamples.h"
#include "platform/map/MapView.h"
#include "rewards/shop/ProductModal.h"

namespace {

using namespace Samples;

/// A control as a screen reader tells it.
struct Heard {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
    QStringList actions;

    bool IsTappable() const {
        return actions.contains(QAccessibleActionInterface::pressAction()) ||
               actions.contains(QAccessibleActionInterface::toggleAction());
    }
};

class AccessibilityTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    /// What a screen reader finds on view, in the order it reads it.
    std::vector<Heard> OnView() const {
        std::vector<Heard> heard;
        Walk(QAccessible::queryAccessibleInterface(Window()), {}, heard);
        return heard;
    }
    std::vector<Heard> Hear(const QString& name) const {
        std::vector<Heard> named;
        std::ranges::copy_if(OnView(), std::back_inserter(named),
                             [&](const Heard& one) { return one.name == name; });
        return named;
    }
    std::vector<bool> Tappable(const QString& name) const {
        std::vector<bool> tappable;
        for (const Heard& one : Hear(name)) tappable.push_back(one.IsTappable());
        return tappable;
    }

    /// How many times a screen reader says that name, whatever says it.
    static int TimesSaid(QAccessibleInterface* node, const QString& name) {
        if (node->state().invisible || node->state().offscreen) return 0;
        int times = node->text(QAccessible::Name) == name ? 1 : 0;
        for (int index = 0; index < node->childCount(); ++index) times += TimesSaid(node->child(index), name);
        return times;
    }
    int TimesSaid(const QString& name) const {
        return TimesSaid(QAccessible::queryAccessibleInterface(Window()), name);
    }

private:
    /// A caption that repeats the name of its control is left out.
    static void Walk(QAccessibleInterface* node, const QString& parentName, std::vector<Heard>& heard) {
        const QAccessible::State state = node->state();
        if (state.invisible || state.offscreen) return;
        const QString name = node->text(QAccessible::Name);
        const QAccessibleActionInterface* actions = node->actionInterface();
        if (name != parentName)
            heard.push_back({node->role(), name, state, actions ? actions->actionNames() : QStringList()});
        for (int index = 0; index < node->childCount(); ++index) Walk(node->child(index), name, heard);
    }
};

TEST_F(AccessibilityTest, WhatCannotBeTappedIsNoButton) {
    const struct {
        const char* what;
        std::function<void()> open;
        QString name;
        std::vector<bool> tappable;
    } cases[] = {
        {"news liked by others, then by her",
         [&] {
             Tap("Actus");
             http->Reply("getnews", ListOf("news", {NewsOf("fresh", {{"whoLiked", {"u2"}}}),
                                                    NewsOf("liked", {{"whoLiked", {"u1"}}})}));
         },
         "J'aime",
         {true, false}},
        {"contest tiles of the hub, then of a space",
         [&] {
             Gui().Open("HomeContestPanel");
             http->Reply("getcontests", ListOf("contests", {ContestOf("lot")}));
         },
         "lot",
         {true}},
        {"",
         [&] {
             SetSpace();
             Gui().Open("PartnerContestPanel");
             http->Reply("getpartnercontests", ListOf("contests", {ContestOf("lot")}));
         },
         "lot",
         {false}},
        {"a purchase, then one while another is unanswered",
         [&] {
             SetSpace();
             Gui().ShowModal<ProductModal>(
                 FromJson<Products>({{"id", "scarf"}, {"name", "scarf"}, {"price", "15"}}));
         },
         "Acheter",
         {true}},
        {"", [&] { Tap("Acheter"); }, "Acheter", {false}},
    };
    for (const auto& [what, open, name, tappable] : cases) {
        open();
        Draw();
        EXPECT_EQ(Tappable(name), tappable) << what << " " << qPrintable(name);
        for (const Heard& one : Hear(name))
            EXPECT_EQ(one.role == QAccessible::Button, one.IsTappable()) << qPrintable(name);
    }
}

TEST_F(AccessibilityTest, SwitchesAndTickBoxesTellTheirState) {
    // The hub's two sports are one choice of two, the chosen one included.
    Gui().Open("HomePartnerPanel");
    Draw();
    for (const auto& [chosen, other] :
         {std::pair{"Football", "Basketball"}, std::pair{"Basketball", "Football"}}) {
        if (!Hear(chosen).at(0).state.checked) Tap(chosen);
        Draw();
        for (const auto& [name, isChosen] : {std::pair{chosen, true}, std::pair{other, false}}) {
            const auto heard = Hear(name);
            ASSERT_EQ(heard.size(), 1u) << name;
            EXPECT_EQ(heard.at(0).role, QAccessible::RadioButton) << name;
            EXPECT_EQ(heard.at(0).state.checked, isChosen) << name;
            // As any chosen radio button, the chosen one may be pressed again, to no effect.
            if (!isChosen) EXPECT_TRUE(heard.at(0).IsTappable()) << name;
            EXPECT_EQ(TimesSaid(name), 1) << name << ": its caption is no second control";
        }
    }

    Gui().Open("ProfilePanel");
    Draw();
    ASSERT_EQ(Hear("Homme").size(), 1u);
    EXPECT_EQ(TimesSaid("Homme"), 1);
    EXPECT_FALSE(Hear("Homme").at(0).state.checked);
    Tap("Homme");
    EXPECT_TRUE(Hear("Homme").at(0).state.checked);

    Tap("ShowMenu");
    ScrollToEnd("GlobalDTRightMenuST/Réinitialiser");
    WaitFor([&] { return !Hear("Alertes en direct").empty(); }, "the menu to slide in");
    for (const bool on : {true, false}) {
        PushUser([&](User& user) { user.notif = on; });
        Draw();
        const auto heard = Hear("Alertes en direct");
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.at(0).role, QAccessible::CheckBox);
        EXPECT_TRUE(heard.at(0).state.checkable);
        EXPECT_EQ(heard.at(0).state.checked, on);
    }
}

TEST_F(AccessibilityTest, AFieldThatCannotBeChangedIsToldSo) {
    for (const QString email : {"anne@courriel.example", ""}) {
        Gui().ShowModal<InscriptionAppleModal>("t", "id", email, "Anne", false);
        http->Reply("getavatars", {{"success", true}, {"data", {{{"id", "f1"}, {"free", true}}}}});
        Draw();
        auto heard = Hear("E-mail");
        std::erase_if(heard, [](const Heard& one) { return one.role != QAccessible::EditableText; });
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.at(0).state.readOnly, !email.isEmpty()) << qPrintable(email);
        EXPECT_EQ(heard.at(0).state.editable, email.isEmpty()) << qPrintable(email);
    }
}

TEST_F(AccessibilityTest, AMarkerUnderTheHeaderIsNotOnView) {
    Tap("Carte");
    const auto zone = [](const char* name, double latitude) {
        return Json{{"id", name},      {"name", name},        {"address", "1 rue Haute"}, {"city", "Paris"},
                    {"country", "FR"}, {"lat", latitude},     {"long", 2.3522},           {"radius", 200},
                    {"active", true},  {"namespace", "foot"}, {"sponsorid", "s1"}};
    };
    http->Reply("get-located", {{"located", {zone("nord", 48.8576), zone("sud", 48.85)}}});
    Advance(1s);
    auto* map = Find<MapView>("MapView");
    auto* north = Find("nord");
    EXPECT_EQ(Hear("nord").size(), 1u);

    // The map is dragged down until the northern marker lies wholly above it, under the header.
    const QPointF place = north->position() + QPointF(north->width() / 2, north->height());
    map->beginGesture(place);
    map->moveGesture(place - QPointF(0, place.y() + 1), 1);
    Draw();
    ASSERT_LT(north->y() + north->height(), 0);
    EXPECT_TRUE(Hear("nord").empty());
    EXPECT_EQ(Hear("sud").size(), 1u);
}

}  // namespace
