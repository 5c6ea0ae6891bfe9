/*
 * Drives the screens by key presses and checks where the focus lands and what the key did. A test
 * opens a panel, answers its request through the fake http or socket, lets the screen update, and
 * then compares the window's active focus item with an item found by name. Lookups are often
 * repeated after a step, because a reply or a key can remove the item that was found before.
 */
#include <QAccessible>

#include "partners/PartnerSamples.h"
#include "platform/map/MapView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RowItem.h"

namespace {

using namespace Samples;

// The id and the name are the same word, so one string finds the marker and also matches the title
// shown when it is opened.
Json ZoneAt(const char* name, double latitude, double longitude) {
    return {{"id", name},      {"name", name},        {"address", "1 rue Haute"}, {"city", "Paris"},
            {"country", "FR"}, {"lat", latitude},     {"long", longitude},        {"radius", 200},
            {"active", true},  {"namespace", "foot"}, {"sponsorid", "s1"}};
}

Json Request(const QString& id, const QString& name) {
    return {{"id", id}, {"type", 1}, {"name", name}, {"info", "veut être votre ami"}, {"imagedata", "a1"}};
}

/// Uses the app with the keyboard alone, as a player without a pointer does.
class KeyboardTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    QQuickItem* Focused() const { return Window()->activeFocusItem(); }

    /// Presses Tab until the focus is on `target`.
    void TabTo(QQuickItem* target) {
        // The bound turns an unreachable target into a failed assertion instead of an endless
        // loop. No key is pressed when the target already has the focus. A failed ASSERT here
        // leaves only this helper, and the calling test goes on.
        for (int presses = 0; presses < MostPresses && Focused() != target; ++presses) Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), target) << "Tab never reaches " << qPrintable(target->objectName());
    }
    static QStringList Names(const std::vector<QQuickItem*>& items) {
        QStringList names;
        for (const QQuickItem* item : items) names << item->objectName();
        return names;
    }
    // The item must have an accessible interface, since its role is read without a check.
    static QAccessible::Role RoleOf(QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item)->role();
    }

    void OpenMap(const std::vector<Json>& zones) {
        Gui().Open("MapPanel");
        http->Reply("get-located", {{"located", zones}});
        Advance(1s);
    }

    static constexpr int MostPresses = 200;
};

TEST_F(KeyboardTest, MarkersAreTabStopsFromNorthToSouthAndArrowsMoveAmongThem) {
    // The server's order is no reading order.
    OpenMap({ZoneAt("sud", 48.8540, 2.3522), ZoneAt("est", 48.8566, 2.3600), ZoneAt("nord", 48.8590, 2.3522),
             ZoneAt("ouest", 48.8566, 2.3450)});
    QStringList markers;
    // From the screen's start: a keyboard's user begins on the map's first marker.
    Find("MapPanel")->forceActiveFocus();
    // Only markers are kept from the round of Tab stops. North comes first at 48.8590; "ouest" and
    // "est" share 48.8566, so the smaller longitude, 2.3450 before 2.3600, decides; "sud" at
    // 48.8540 is last.
    for (QQuickItem* stop : TabRound())
        if (qobject_cast<MapMarker*>(stop)) markers << stop->objectName();
    EXPECT_EQ(markers, QStringList({"nord", "ouest", "est", "sud"}));

    // Reached at the edge of the map, a marker comes wholly into view, so that its focus ring shows.
    auto* map = Find<MapView>("MapView");
    QQuickItem* north = Find("nord");
    // The middle of the marker's bottom edge, the point where the drag takes hold.
    const QPointF place = north->position() + QPointF(north->width() / 2, north->height());
    map->beginGesture(place);
    // Drags upwards by the marker's distance from the top plus a third of its height. With y at 90
    // and a height of 30 that is 100, which leaves y at -10: the marker is cut by the edge but not
    // gone.
    map->moveGesture(place - QPointF(0, north->y() + north->height() / 3), 1);
    Draw();
    ASSERT_LT(north->y(), 0);
    // If the marker already had the focus, TabTo would press nothing and the map would have no
    // reason to bring it into view. Leaving it first makes the focus arrive anew.
    if (Focused() == north) Press(Qt::Key_Tab);
    TabTo(north);
    Advance(1s);
    EXPECT_TRUE(map->boundingRect().contains(north->mapRectToItem(map, north->boundingRect())));

    TabTo(Find("ouest"));
    EXPECT_EQ(RoleOf(Focused()), QAccessible::Button);
    // Each arrow goes to the nearest marker on its side, the one straight ahead before one aslant.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Up, "nord"},
                                        {Qt::Key_Down, "sud"},
                                        {Qt::Key_Left, "ouest"},
                                        {Qt::Key_Right, "est"},
                                        {Qt::Key_Right, "est"}}) {  // Nothing lies farther east.
        // Each press starts where the last one ended. Down from "nord" must pass over "ouest" and
        // "est", which are nearer in latitude but off to the side, and reach "sud" on the same
        // longitude.
        Press(key);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->objectName(), expected) << QKeySequence(key).toString().toStdString();
    }

    // Both activation keys are tried, each on a different zone, so a title left over from the
    // first cannot satisfy the second.
    for (const auto& [key, zone] : {std::pair{Qt::Key_Return, "ouest"}, {Qt::Key_Space, "sud"}}) {
        TabTo(Find(zone));
        Press(key);
        Draw();
        EXPECT_EQ(Text("titleDetails"), zone);
    }
}

TEST_F(KeyboardTest, AShortenedTextIsALinkThatOpensOnEnter) {
    const QString longText(300, 'a');
    // Each case pairs the way to its screen with the sign that the link worked: the message opens
    // a modal, while the news text unfolds in place and loses its "Voir plus".
    const struct {
        const char* where;
        std::function<void()> open;
        QString label;
        std::function<bool()> opened;
    } cases[] = {
        {"a long message in the requests",
         [&] {
             Gui().Open("NotificationPanel");
             socket->Reply(
                 "api:notif-get",
                 {{"notifs",
                   {{{"id", "m"}, {"type", 5}, {"name", "Léo"}, {"info", longText}, {"imagedata", "a1"}}}}});
         },
         "InfoText", [&] { return IsVisible("MessageModal"); }},
        {"a long news text",
         [&] {
             Gui().Open("HomeActuPanel");
             http->Reply("getnews", ListOf("news", {NewsOf("long", {{"text", longText}})}));
         },
         "Text", [&] { return !Text("Text").contains("Voir plus"); }},
    };
    for (const auto& [where, open, label, opened] : cases) {
        SCOPED_TRACE(where);
        // The screens are opened here, one per round, not when the table is built.
        open();
        Advance();
        auto* link = Find<Label>(label);
        ASSERT_TRUE(link->Text().contains("Voir plus"));
        EXPECT_EQ(RoleOf(link), QAccessible::Link);
        TabTo(link);
        Press(Qt::Key_Return);
        Draw();
        EXPECT_TRUE(opened());
    }
}

TEST_F(KeyboardTest, AGroupOfChoicesIsOneTabStopAtItsChoiceAndArrowsChoose) {
    // Walks the whole Tab round but keeps only the two choices, so a single name in the result
    // proves that the group is one stop and tells which choice holds it.
    const auto chosenStops = [&] {
        QStringList names;
        for (QQuickItem* stop : TabRound())
            if (auto* button = qobject_cast<Button*>(stop);
                button && (button->Text() == "Football" || button->Text() == "Basketball"))
                names << button->Text();
        return names;
    };
    // Other items may match the same text, so the first Button among them is taken. Throwing when
    // there is none lets callers use the result without a null check.
    const auto segment = [&](const QString& text) {
        for (QQuickItem* item : FindAll(text))
            if (auto* button = qobject_cast<Button*>(item)) return button;
        throw Failure("No segment " + text);
    };
    // Set before the panel opens, so that the group starts on Football.
    Config().isBasketToggleTrue = false;
    Gui().Open("HomePartnerPanel");
    Draw();
    EXPECT_EQ(chosenStops(), QStringList{"Football"});

    TabTo(segment("Football"));
    for (const auto& [key, chosen] : {std::pair{Qt::Key_Right, "Basketball"},
                                      {Qt::Key_Right, "Football"},  // Round again, as radio buttons go.
                                      {Qt::Key_Left, "Basketball"},
                                      {Qt::Key_Return, "Basketball"},  // The choice stays.
                                      {Qt::Key_Space, "Basketball"}}) {
        Press(key);
        Draw();
        // The focus, the selected state and the stored setting must agree after every key. From
        // Football, Right gives Basketball, Right again wraps to Football, and Left wraps
        // backwards to Basketball, where Return and Space change nothing.
        EXPECT_EQ(Focused(), segment(chosen)) << chosen;
        EXPECT_TRUE(segment(chosen)->IsSelected()) << chosen;
        EXPECT_EQ(Config().isBasketToggleTrue, QString(chosen) == "Basketball");
    }
    EXPECT_EQ(chosenStops(), QStringList{"Basketball"});
}

TEST_F(KeyboardTest, AControlThatGoesHandsTheFocusToItsNeighbour) {
    Gui().Open("NotificationPanel");
    const Json success{
        {"id", "s"}, {"type", 2}, {"name", "Succès"}, {"info", "Nouveau succès"}, {"imagedata", ""}};
    socket->Reply(
        "api:notif-get",
        {{"notifs", {Request("1", "Capucine"), Request("2", "Marius"), success, Request("3", "Zoé")}}});
    Advance();
    const auto rowOf = [&](const QString& name) {
        for (QQuickItem* item : FindAll("NotificationRow"))
            if (auto* row = qobject_cast<SceneObject*>(item); row->Find<Label>("NameText")->Text() == name)
                return row;
        throw Failure("No row for " + name);
    };
    // A list is one Tab stop: the arrows reach a row, and Tab its controls.
    const auto refuse = [&](const QString& name) {
        SceneObject* row = rowOf(name);
        // Outside the rows Tab is pressed to reach the list; once the focus is in a row, Down
        // moves from row to row. The loop ends when the focus is on the wanted row or inside it,
        // and TabTo then goes on to the button.
        for (int presses = 0; presses < MostPresses && !(Focused() == row || row->isAncestorOf(Focused()));
             ++presses)
            Press(RowItem::Around(Focused()) ? Qt::Key_Down : Qt::Key_Tab);
        TabTo(row->Find("Answers/DenyButton"));
        Press(Qt::Key_Return);
        Draw();
    };
    // The next row takes the focus; when the last goes, the row before.
    SceneObject* marius = rowOf("Marius");
    refuse("Capucine");
    EXPECT_EQ(Focused(), RowItem::Around(marius));
    const QQuickItem* zoe = RowItem::Around(rowOf("Zoé"));
    const QQuickItem* above = nullptr;
    // Finds the row just above Zoé's by position, because the order of child items need not be the
    // order on screen. Of the visible rows with a smaller y, the one with the greatest y wins:
    // with rows at 0, 80 and 160 and hers at 240, it is the one at 160. This has to be done before
    // the refusal takes her row away.
    for (const QQuickItem* row : zoe->parentItem()->childItems())
        if (qobject_cast<const RowItem*>(row) && row->isVisible() && row->y() < zoe->y() &&
            (!above || row->y() > above->y()))
            above = row;
    refuse("Zoé");
    EXPECT_EQ(Focused(), above);

    // A claimed zone's button goes, and the other button of its panel takes the focus.
    OpenMap({ZoneAt("près", 48.8570, 2.3522)});
    TabTo(Find("près"));
    Press(Qt::Key_Return);
    Draw();
    TabTo(Find("ClaimReward"));
    Press(Qt::Key_Return);
    Draw();
    // The focus has moved on before the server answers, and it must still be there after the
    // answer has hidden the claim button.
    EXPECT_EQ(Focused(), Find("OnOpenDirectionsToMarker"));
    http->Reply("get-located-content", {{"success", true}});
    Draw();
    EXPECT_FALSE(IsVisible("ClaimReward"));
    EXPECT_EQ(Focused(), Find("OnOpenDirectionsToMarker"));
}

}  // namespace
