/*
 * Opens layers over the app's screens (modals, the date picker, the side menu, a drawer, a
 * blocking notice, a wait, a dropdown's list) and checks that key focus and the accessibility tree
 * agree on which one is on top. The helpers in the unnamed namespace read that tree from the
 * window down, while the fixture moves the focus, presses keys and counts open layers. One
 * parameterised test takes a table of layers through the same life: open, cycle Tab, press keys on
 * what is covered, close, and see the focus go back to the opener. The remaining tests cover what
 * the table cannot express, such as layers that close out of order. Time and drawing are driven by
 * hand, so a check on the focus or the tree follows the Advance or Draw that lets the change
 * settle.
 */
#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include "accounts/signup/InscriptionModal.h"
#include "platform/widgets/Dropdown.h"
#include "shell/navigation/LoadingIndicator.h"
#include "support/Hearing.h"
#include "support/ScreenTest.h"

namespace {

// An item counts as inside itself, and a null on either side gives false. Checks against a
// control's path therefore hold whether the focus is on the control or on an item within it, such
// as the editor of an input field, and they fail when nothing has the focus.
bool IsInside(const QQuickItem* item, const QQuickItem* scope) {
    return item && scope && (item == scope || scope->isAncestorOf(item));
}

/// A node that a screen reader finds on view, and the item behind it.
struct Heard {
    QAccessible::Role role;
    QString name;
    // Null when the node's object is not a QQuickItem; IsInside then answers false for it.
    QQuickItem* item;
};

/// The items that a screen reader meets whose parent, as the reader finds it walking up, does not count them
/// among its children.
QStringList Disowned(const QQuickItem* item) {
    QStringList disowned;
    for (QQuickItem* child : item->childItems()) {
        // QML keeps the attached Accessible object among the item's own children, under this class
        // name. An item without one, or with one marked ignored, is not checked itself, but its
        // children still are.
        const auto attached = std::ranges::find_if(
            child->children(), [](const QObject* one) { return one->inherits("QQuickAccessibleAttached"); });
        QAccessibleInterface* node =
            attached != child->children().end() && !(*attached)->property("ignored").toBool()
                ? QAccessible::queryAccessibleInterface(child)
                : nullptr;
        // The check is a round trip: from the node to its parent, to the node's index there, and
        // back to the child at that index. It has to end at the same interface; a missing parent
        // counts as disowned too.
        QAccessibleInterface* parent = node ? node->parent() : nullptr;
        if (node && (!parent || parent->child(parent->indexOfChild(node)) != node))
            disowned << QString("%1 \"%2\"")
                            .arg(qAccessibleRoleString(node->role()), node->text(QAccessible::Name));
        disowned << Disowned(child);
    }
    return disowned;
}

// Goes depth first and records a node before its children, so the result is in tree order. An
// invisible or offscreen node is skipped with its whole subtree. The starting node itself is not
// recorded.
void Walk(QAccessibleInterface* node, std::vector<Heard>& heard) {
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (!child || child->state().invisible || child->state().offscreen) continue;
        heard.push_back(
            {child->role(), child->text(QAccessible::Name), qobject_cast<QQuickItem*>(child->object())});
        Walk(child, heard);
    }
}

/// Every node that a reader is told has the focus, on view or not.
void CollectFocused(QAccessibleInterface* node, QStringList& focused) {
    // Unlike Walk, this does not stop at hidden nodes, so a stale focused state beneath a layer
    // shows up as well. An entry reads like ListItem "Homme", the form that the dropdown test
    // compares with.
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (!child) continue;
        if (child->state().focused)
            focused << QString("%1 \"%2\"")
                           .arg(qAccessibleRoleString(child->role()), child->text(QAccessible::Name));
        CollectFocused(child, focused);
    }
}

}  // namespace

/// What lies on top holds the keys and the screen reader's attention, from its opening to its closing.
class LayersTest : public ScreenTest {
public:
    using ScreenTest::Advance;
    using ScreenTest::SignIn;

    // The item that gets the keys. It can differ from the node that a reader is told is focused:
    // an open dropdown keeps the keys on its field while the highlighted option is announced.
    QQuickItem* Focused() const { return Window()->activeFocusItem(); }

    // Walks the tree afresh at each call, so a result is a snapshot. Call it again after anything
    // opens, closes or changes its name.
    std::vector<Heard> OnView() const {
        std::vector<Heard> heard;
        Walk(QAccessible::queryAccessibleInterface(Window()), heard);
        return heard;
    }
    /// The nodes told focused, anywhere in the window's tree.
    QStringList FocusedNodes() const {
        QStringList focused;
        CollectFocused(QAccessible::queryAccessibleInterface(Window()), focused);
        return focused;
    }
    QStringList NamesOnView() const {
        QStringList names;
        for (const Heard& one : OnView()) names << one.name;
        return names;
    }

    /// Focuses a control as the keyboard would leave it, and presses a key on it.
    void PressOn(const QString& path, Qt::Key key) {
        // The focus is forced, even onto a control that an open layer covers. The table test
        // relies on this to try keys beneath a layer.
        Find<QQuickItem>(path)->forceActiveFocus(Qt::TabFocusReason);
        Press(key);
    }
    void ShiftTab() {
        QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Delivers what the key press has queued, so that the caller can read the new focus
        // straight away.
        QCoreApplication::sendPostedEvents();
    }

    /// The sign-up wizard over the sign-in screen, opened from its button by the keyboard.
    void OpenWizardOverSignIn() {
        Gui().Open("ConnexionPanel");
        // With both fields filled, a key that got through to the covered sign-in button would show
        // up as an api:login request, which the table test counts.
        Type("ConnexionPanel/user", "jubo");
        Type("ConnexionPanel/password", "banane123");
        PressOn("ConnexionPanel/OnRegister", Qt::Key_Return);
        Json avatars = Json::array(
            {{{"id", "f1"}, {"free", true}, {"image", Samples::PngBase64()}, {"image_encoding", "B64"}}});
        // The wizard asks for its avatars on opening; the answer has to come after the key press
        // that opens it and before time moves on.
        http->Reply("getavatars", {{"success", true}, {"data", avatars}});
        Advance();
    }
    /// The modals and the side menu on view.
    int OpenLayers() const {
        const auto& views = Gui().Slots();
        // The side menu is counted apart from the slots, its bool adding 0 or 1: two modals over a
        // closed menu give 2 + 0 = 2, the menu alone 0 + 1 = 1. A slot whose built object is null
        // or not a Modal adds nothing.
        return static_cast<int>(std::ranges::count_if(views,
                                                      [](const LayoutSlot* slot) {
                                                          return slot->isVisible() &&
                                                                 qobject_cast<Modal*>(slot->Built());
                                                      })) +
               Gui().findChild<SceneObject*>("GlobalDTRightMenuST")->IsActive();
    }
    void ShowMaintenance() {
        Busy().ShowNotice("login", "L'application est en maintenance: ce soir", "Retour");
        Draw();
    }
};

/// One layer: how the keyboard opens it over a screen, and closes it with one of its own controls.
struct LayerCase {
    // Also the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits, without spaces.
    const char* what;
    /// Leaves the layer open, and the control that opened it known by its path.
    std::function<void(LayersTest&)> open;
    // Paths for Find, looked up once the layer is open. The opener is the control that had the
    // focus at that moment, which need not be a button: for the stacked modals it is the wizard's
    // user field, where Escape was pressed.
    QString layer, opener;
    /// Where the focus goes when it opens.
    QString first;
    /// A control of what the layer covers.
    QString covered;
    // The role expected of the first node on view that bears the name below.
    QAccessible::Role role;
    QString name;
    // Has to close this layer alone. Most rows press Enter on a control of the layer; the side
    // menu is closed by Escape from wherever the focus is.
    std::function<void(LayersTest&)> close;
    /// What lies beside the layer rather than under it, and may be read.
    QStringList beside = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages,
// instead of the bytes of the struct.
void PrintTo(const LayerCase& layerCase, std::ostream* out) {
    *out << layerCase.what;
}

class LayerTableTest : public LayersTest, public testing::WithParamInterface<LayerCase> {};

// The table is built before any fixture exists, so a row holds only strings and functions. The
// functions run, and the paths are looked up, inside the test's body.
const LayerCase LayerCases[] = {
    {"Modal", [](LayersTest& test) { test.OpenWizardOverSignIn(); }, "InscriptionModal",
     "ConnexionPanel/OnRegister", "InscriptionModal/user", "ConnexionPanel/Se connecter", QAccessible::Dialog,
     "Créer un compte", [](LayersTest& test) { test.PressOn("InscriptionModal/OnBack", Qt::Key_Return); }},
    {"StackedModals",
     [](LayersTest& test) {
         test.OpenWizardOverSignIn();
         // Pressed while the focus is in the wizard's user field, so that field becomes the opener
         // of the question about leaving. The wizard stays open beneath, as the layer that is
         // covered.
         test.Press(Qt::Key_Escape);
     },
     "AppQuitModal", "InscriptionModal/user", "AppQuitModal/OnStay", "InscriptionModal/OnBack",
     QAccessible::Dialog, "Vous partez déjà ?",
     [](LayersTest& test) { test.PressOn("AppQuitModal/OnStay", Qt::Key_Return); }},
    {"DatePicker",
     [](LayersTest& test) {
         test.OpenWizardOverSignIn();
         test.PressOn("InscriptionModal/ShowCalendar", Qt::Key_Return);
     },
     "Calendar", "InscriptionModal/ShowCalendar", "Calendar/2010", "InscriptionModal/user",
     QAccessible::Dialog, "Date de naissance",
     [](LayersTest& test) { test.PressOn("Calendar/HidePanel", Qt::Key_Return); }},
    {"SideMenu", [](LayersTest& test) { test.PressOn("GlobalTopMenuST/ShowMenu", Qt::Key_Return); },
     "GlobalDTRightMenuST", "GlobalTopMenuST/ShowMenu", "GlobalDTRightMenuST/Se connecter",
     "GlobalTopMenuST/ShowMenu", QAccessible::Pane, "Menu",
     [](LayersTest& test) { test.Press(Qt::Key_Escape); }},
    {"StatisticsDrawer",
     [](LayersTest& test) {
         test.SignIn();
         Gui().Open("ProfilePanel");
         test.Draw();
         // The drawer is its own handle: Enter on it opens it and Enter closes it again. That is
         // why the same path serves as layer, opener and first control in this row.
         test.PressOn("Draggable", Qt::Key_Return);
     },
     "Draggable",
     "Draggable",
     "Draggable",
     "ProfilePanel/user",
     QAccessible::Pane,
     "Mes statistiques",
     [](LayersTest& test) { test.PressOn("Draggable", Qt::Key_Return); },
     {"GlobalTopMenuST"}},
    {"BlockingNotice",
     [](LayersTest& test) {
         // No control opens the notice, so the focus is first put on the menu button. This gives
         // the notice something to hand the focus back to.
         test.Find<QQuickItem>("GlobalTopMenuST/ShowMenu")->forceActiveFocus(Qt::TabFocusReason);
         test.ShowMaintenance();
     },
     "BlockingNotice", "GlobalTopMenuST/ShowMenu", "BlockingNotice/noticeButton", "GlobalTopMenuST/ShowMenu",
     QAccessible::AlertMessage, "L'application est en maintenance: ce soir",
     [](LayersTest& test) { test.PressOn("BlockingNotice/noticeButton", Qt::Key_Return); }},
    {"CancellableWait",
     [](LayersTest& test) {
         // As with the notice, the wait is started by code, and the focused menu button stands as
         // its opener.
         test.Find<QQuickItem>("GlobalTopMenuST/ShowMenu")->forceActiveFocus(Qt::TabFocusReason);
         Busy().ShowCancellable("duel", "Recherche d'un adversaire...", {}, "Annuler");
         // It fades in after a moment, as most waits are over sooner.
         test.WaitFor([&] { return test.Find<QQuickItem>("BusyOverlay")->opacity() == 1; }, "the overlay");
     },
     "BusyOverlay", "GlobalTopMenuST/ShowMenu", "BusyOverlay/cancelButtonWhenDescription",
     "GlobalTopMenuST/ShowMenu", QAccessible::AlertMessage, "Recherche d'un adversaire...",
     [](LayersTest& test) { test.PressOn("BusyOverlay/cancelButtonWhenDescription", Qt::Key_Return); }},
};

// Names the tests after their rows, as in Layers/LayerTableTest.<test>/SideMenu, so that a single
// layer can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Layers, LayerTableTest, testing::ValuesIn(LayerCases),
                         [](const testing::TestParamInfo<LayerCase>& info) { return info.param.what; });

TEST_P(LayerTableTest, HoldsTheKeysAndTheReaderUntilItClosesAndThenGivesTheFocusBack) {
    const LayerCase& layerCase = GetParam();
    layerCase.open(*this);
    Advance(1s);  // Past its entrance, as a reader meets it.
    Draw();
    auto* layer = Find<QQuickItem>(layerCase.layer);
    auto* opener = Find<QQuickItem>(layerCase.opener);
    // The focus may be on an item within the expected control, hence IsInside rather than
    // equality.
    EXPECT_TRUE(IsInside(Focused(), Find<QQuickItem>(layerCase.first)))
        << "the focus went to " << Focused() << " in " << (Focused() ? Focused()->parentItem() : nullptr);

    // Round and round its own controls only.
    QSet<QQuickItem*> reached;
    // Steps 0 to 19 press Tab and steps 20 to 39 press Shift+Tab. A layer with fewer than twenty
    // stops is thus gone round in both directions, past its last control and its first.
    for (int step = 0; step < 40; ++step) {
        step < 20 ? Press(Qt::Key_Tab) : ShiftTab();
        ASSERT_TRUE(IsInside(Focused(), layer)) << "Tab went to " << Focused();
        reached << Focused();
    }

    // What it covers is not read, and the layer is told as what it is.
    const std::vector<Heard> heard = OnView();
    // Rows without a beside list get false here for whatever item is asked about. For the
    // statistics drawer, the top menu bar may be read next to it.
    const auto isBeside = [&](const QQuickItem* item) {
        return std::ranges::any_of(
            layerCase.beside, [&](const QString& path) { return IsInside(item, Find<QQuickItem>(path)); });
    };
    // A node with no item behind it fails here as well, since it cannot be placed in the layer.
    for (const Heard& one : heard)
        EXPECT_TRUE(IsInside(one.item, layer) || isBeside(one.item))
            << qPrintable(one.name) << " is read from under the layer";
    // Takes the first node with that name. The ASSERT has to come before the role is read, as the
    // iterator may be the end of the list.
    const auto told = std::ranges::find(heard, layerCase.name, &Heard::name);
    ASSERT_NE(told, heard.end()) << "nothing is named " << qPrintable(layerCase.name);
    EXPECT_EQ(told->role, layerCase.role);
    // A reader that walks up from an event on a covered control finds it among its parent's children.
    EXPECT_EQ(Disowned(Window()->contentItem()), QStringList());

    // A key on a covered control does not reach it.
    const int logins = socket->Count("api:login");
    // Both counts are taken just before the keys, so the later comparison shows what the keys did
    // and not what opening the layer did.
    const int layersOpen = OpenLayers();
    // Enter and Space both activate a control, so both are tried. PressOn forces the focus out of
    // the layer each time; the layer has to take it back, which the last check of this group
    // confirms.
    PressOn(layerCase.covered, Qt::Key_Return);
    PressOn(layerCase.covered, Qt::Key_Space);
    EXPECT_EQ(socket->Count("api:login"), logins);
    EXPECT_EQ(OpenLayers(), layersOpen);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(IsInside(Focused(), layer)) << "the focus is on " << Focused();

    layerCase.close(*this);
    Advance(1s);
    Draw();
    // The closed drawer stays on the screen as its own handle, so its visibility says nothing; the
    // other layers have to be gone.
    EXPECT_TRUE(layerCase.layer == "Draggable" || !layer->isVisible());
    EXPECT_TRUE(IsInside(Focused(), opener)) << "the focus is on " << Focused();
    // One readable node in the covered control is enough. For stacked modals that control belongs
    // to the wizard, which is still open once the question above it has closed.
    EXPECT_TRUE(std::ranges::any_of(OnView(), [&](const Heard& one) {
        return IsInside(one.item, Find<QQuickItem>(layerCase.covered));
    })) << "what was covered is not read again";
    // Closing changes the tree again, so the links between parents and children are checked a
    // second time.
    EXPECT_EQ(Disowned(Window()->contentItem()), QStringList());
}

TEST_F(LayersTest, AnOpenListKeepsTheKeysOnItsFieldAndEscapeClosesItAlone) {
    SignIn();
    Gui().Open("EditProfilePanel");
    Draw();
    // Kept in a variable because combo below is an iterator into this list. The combo box is found
    // by class name, as its C++ type is private to Qt Quick Controls.
    const QList<QQuickItem*> inside = Find<QQuickItem>("sexeInput")->findChildren<QQuickItem*>();
    const auto combo =
        std::ranges::find_if(inside, [](const QQuickItem* item) { return item->inherits("QQuickComboBox"); });
    ASSERT_NE(combo, inside.end());
    // The full list of names, in order, is the baseline: after Escape the screen has to read
    // exactly like this again.
    const QStringList before = NamesOnView();
    ASSERT_TRUE(before.contains("Mes coordonnées")) << qPrintable(before.join(", "));

    (*combo)->forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    Draw();
    const QStringList heard = NamesOnView();
    EXPECT_FALSE(heard.contains("Mes coordonnées")) << "the screen is read under the open list";
    EXPECT_TRUE(heard.contains("Homme")) << qPrintable(heard.join(", "));
    // With the list open, Tab must not carry the focus to the next field of the form.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), *combo);

    // One Escape closes one thing: the list goes, while the question about leaving the app does
    // not appear.
    Press(Qt::Key_Escape);
    Draw();
    EXPECT_FALSE(IsVisible("Homme"));
    EXPECT_FALSE(IsVisible("AppQuitModal")) << "Escape went on to the app";
    EXPECT_EQ(Focused(), *combo);
    EXPECT_EQ(NamesOnView(), before);
}

TEST_F(LayersTest, TheBlockingNoticeIsAnAlertHeardAlone) {
    ShowMaintenance();
    const std::vector<Heard> heard = OnView();
    ASSERT_FALSE(heard.empty());
    // A node comes before its children in the list, so the front one is the notice itself and its
    // button follows.
    EXPECT_EQ(heard.front().role, QAccessible::AlertMessage);
    EXPECT_EQ(heard.front().name, "L'application est en maintenance: ce soir");
    QStringList names;
    for (const Heard& one : heard) names << one.name;
    // An exact comparison: a single extra name, such as one from the screen beneath, fails it.
    EXPECT_EQ(names, QStringList({"L'application est en maintenance: ce soir", "Retour"}));
}

TEST_F(LayersTest, AScreenOpenedByTheKeyboardHasItsFirstControlFocused) {
    const struct {
        QString opener, screen;
    } cases[] = {
        {"own", "PartnerHomePanel"},
        {"GlobalDTRightMenuST/Mon profil", "ProfilePanel"},
    };
    // Signing in once serves both cases; showing the partner home at the start of each pass puts
    // them on the same screen.
    SignIn();
    for (const auto& [opener, screen] : cases) {
        SCOPED_TRACE(screen.toStdString());
        Gui().ShowHomePartner();
        Advance();
        // The profile entry lies in the side menu, which has to be open before the entry can be
        // pressed.
        if (opener.startsWith("GlobalDTRightMenuST")) PressOn("GlobalTopMenuST/ShowMenu", Qt::Key_Return);
        Draw();
        PressOn(opener, Qt::Key_Return);
        Advance(1s);
        ASSERT_EQ(Screen(), screen);
        EXPECT_TRUE(IsInside(Focused(), Find<QQuickItem>(screen))) << "the focus is on " << Focused();
    }
}

TEST_F(LayersTest, TheFocusRingIsDrawnForTheKeyboardsUserAlone) {
    const auto ringOf = [](const QQuickItem* control) -> const QQuickItem* {
        // Types defined in QML get a generated suffix on their class name, so the start of the
        // name is compared. Direct children alone are searched, and null means that the control
        // has no ring.
        for (const QQuickItem* child : control->childItems())
            if (QString(child->metaObject()->className()).startsWith("FocusRing")) return child;
        return nullptr;
    };
    Gui().ShowHomePartner();
    Advance();
    Tap("GlobalTopMenuST/ShowMenu");
    Advance(1s);
    Draw();
    ASSERT_TRUE(IsInside(Focused(), Find<QQuickItem>("GlobalDTRightMenuST")))
        << "the focus is on " << Focused();
    const QQuickItem* ring = ringOf(Focused());
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible());
    // The ring is present and visible as an item even after a tap; its opacity alone tells the two
    // kinds of user apart. A check of isVisible would not notice a ring drawn by mistake.
    EXPECT_EQ(ring->opacity(), 0) << "a tap opened the menu";

    Press(Qt::Key_Tab);
    // Looked up again because Tab has moved the focus to another control, which has a ring of its
    // own.
    ring = ringOf(Focused());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->opacity(), 1) << "the keyboard moved the focus";
}

TEST_F(LayersTest, EnterInAFieldGoesOnToTheNextControlOfItsLayer) {
    OpenWizardOverSignIn();
    Draw();
    auto* wizard = Find<QQuickItem>("InscriptionModal");
    ASSERT_TRUE(IsInside(Focused(), Find<QQuickItem>("InscriptionModal/user")));
    QQuickItem* before = Focused();
    // Stops at the first press that moves the focus and allows six in all. If the second press
    // moves it, the loop ends with presses at 1. Each press has to leave the focus within the
    // wizard, whether it moved or not.
    for (int presses = 0; presses < 6; ++presses) {
        Press(Qt::Key_Return);
        ASSERT_TRUE(IsInside(Focused(), wizard)) << "Enter went to " << Focused();
        if (Focused() != before) break;
    }
    EXPECT_NE(Focused(), before) << "Enter did not go on";
}

TEST_F(LayersTest, AnOpenListIsTheListOfItsFieldAndItsHighlightedChoiceHasTheFocus) {
    const struct {
        QString field, label, first, second;
    } cases[] = {{"sexeInput", "Genre", "Femme", "Homme"}, {"country", "Pays", "Belgique", "France"}};
    SignIn();
    Gui().Open("EditProfilePanel");
    Draw();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    for (const auto& [field, label, first, second] : cases) {
        SCOPED_TRACE(label.toStdString());
        auto* dropdown = Find<Dropdown>(field);
        // Clears the choice, so that the list opens with nothing highlighted and the first Down
        // lands on the first option, whatever the profile held.
        dropdown->SetValue(-1);
        const QList<QQuickItem*> inside = dropdown->findChildren<QQuickItem*>();
        QQuickItem* combo = *std::ranges::find_if(
            inside, [](const QQuickItem* item) { return item->inherits("QQuickComboBox"); });
        combo->forceActiveFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        Draw();
        EXPECT_EQ(UnnamedControls(Window()), QStringList());
        // Nothing is highlighted yet: the list itself has the focus.
        QAccessibleInterface* focused = window->focusChild();
        // Asks the accessibility tree, not Qt Quick, for the focus. The two differ while the list
        // is open.
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->role(), QAccessible::List);
        EXPECT_EQ(focused->text(QAccessible::Name), label);

        // The init-capture gives the lambda its own copy of label, a structured binding that not
        // every compiler captures through [&]. A failed ASSERT in here leaves the lambda only; the
        // test itself goes on.
        const auto expectFocusOn = [&, label = label](const QString& option) {
            QAccessibleInterface* focused = window->focusChild();
            ASSERT_TRUE(focused) << "nothing has the focus";
            EXPECT_EQ(focused->text(QAccessible::Name), option);
            EXPECT_EQ(focused->role(), QAccessible::ListItem);
            EXPECT_TRUE(focused->state().focused);
            EXPECT_TRUE(focused->state().selected);
            ASSERT_TRUE(focused->parent());
            EXPECT_EQ(focused->parent()->role(), QAccessible::List);
            EXPECT_EQ(focused->parent()->text(QAccessible::Name), label);
            // Adds up the state flags of the list's children. With the second option highlighted
            // it counts 0 for the first and 1 for the second, so a highlight left behind on the
            // first would give 2.
            int selected = 0, focusedOnes = 0;
            for (int index = 0; index < focused->parent()->childCount(); ++index) {
                selected += focused->parent()->child(index)->state().selected;
                focusedOnes += focused->parent()->child(index)->state().focused;
            }
            EXPECT_EQ(selected, 1);
            EXPECT_EQ(focusedOnes, 1);
            // The field beneath, which keeps the keys, is not told focused beside it.
            EXPECT_EQ(FocusedNodes(), QStringList("ListItem \"" + option + '"'));
        };
        Press(Qt::Key_Down);
        expectFocusOn(first);
        Press(Qt::Key_Down);
        expectFocusOn(second);
        // Tab neither closes the list nor moves its highlight.
        Press(Qt::Key_Tab);
        expectFocusOn(second);

        Press(Qt::Key_Return);
        Draw();
        EXPECT_EQ(dropdown->SelectedText(), second);
        EXPECT_FALSE(IsVisible(first));
        EXPECT_EQ(Focused(), combo);
        ASSERT_TRUE(window->focusChild());
        // With the list closed, the reader's focus and the key focus are on the same item again.
        EXPECT_EQ(window->focusChild()->object(), combo);
    }
}

TEST_F(LayersTest, ALayerThatClosesFirstHandsItsOpenerToTheLayerOpenedFromIt) {
    // A opened from the menu's button, B from A; A closes first, then B.
    PressOn("GlobalTopMenuST/ShowMenu", Qt::Key_Shift);
    // The Shift pressed above focuses the menu button without activating it, which makes it the
    // opener of this first modal.
    Gui().ShowModal("AppQuitModal");
    Advance(1s);
    Draw();
    ASSERT_TRUE(IsInside(Focused(), Find<QQuickItem>("AppQuitModal"))) << "the focus is on " << Focused();
    Gui().ShowModal("PlaybookModal");
    Advance(1s);
    Draw();
    ASSERT_TRUE(IsInside(Focused(), Find<QQuickItem>("PlaybookModal"))) << "the focus is on " << Focused();
    // Closes the lower of the two layers. The focus has to stay in the upper one and not jump to
    // the menu button, although that is the opener of the layer that closes.
    Gui().HideModal("AppQuitModal");
    Draw();
    EXPECT_TRUE(IsInside(Focused(), Find<QQuickItem>("PlaybookModal"))) << "the focus is on " << Focused();

    PressOn("PlaybookModal/Fermer", Qt::Key_Return);
    Advance(1s);
    Draw();
    EXPECT_FALSE(IsVisible("PlaybookModal"));
    // The second modal was opened from within the first, whose controls are gone by now. It has
    // therefore taken over the first one's opener, and the focus goes back to the menu button.
    EXPECT_EQ(Focused(), Find<QQuickItem>("GlobalTopMenuST/ShowMenu")) << "the focus is on " << Focused();
}

TEST_F(LayersTest, TheWindowsChildrenFollowItsItems) {
    SignIn();
    Gui().ShowHomePartner();
    Advance();
    // Besides checking the starting point, this reads the window's children before the feedback
    // screen is opened, so the later check would notice a list of children that was not refreshed.
    ASSERT_FALSE(NamesOnView().contains("Votre avis compte"));

    // A screen built at its first opening, once the window's children were read.
    Gui().Open("FeedbackPanel");
    Advance();
    Draw();
    ASSERT_TRUE(NamesOnView().contains("Votre avis compte")) << qPrintable(NamesOnView().join(", "));

    // A caption that stops being read, and is read again.
    const std::vector<Heard> heard = OnView();
    const auto title = std::ranges::find(heard, QString("Votre avis compte"), &Heard::name);
    // The name of an attached property can be resolved only with the imports of a QML context, so
    // the title's own is passed; without it the property would not be valid.
    QQmlProperty ignored(title->item, "Accessible.ignored", qmlContext(title->item));
    ASSERT_TRUE(ignored.isValid());
    ignored.write(true);
    EXPECT_FALSE(NamesOnView().contains("Votre avis compte"));
    ignored.write(false);
    EXPECT_TRUE(NamesOnView().contains("Votre avis compte"));
}
