/*
 * Checks the home screen of a partner space: the switch between contests and products, the paging
 * of its news, and replies that cannot be read. Entering a space sends requests for its lists,
 * which the tests answer in the order they choose. An answer counts only while the list it was
 * asked for is still the one shown. The news pages rely on ids, since a row that comes twice makes
 * the screen read again what it had shown.
 */
#include "PartnerSamples.h"

namespace {

using namespace Samples;

class PartnerHomeTest : public ScreenTest {
protected:
    // The space has to be set first, because it decides which home is shown.
    void Enter(const QString& space) {
        SetSpace(space);
        Gui().ShowHome();
    }
    // The limit is the end of the range: the pages run 0 to 2, 2 to 12, then 12 to 22.
    static Json NewsPage(const char* space, int skip, int limit) {
        return {{"skip", skip}, {"limit", limit}, {"namespace", space}, {"gift", false}};
    }
    // Four records with the same id, marked as having more to follow. A repeated id within one
    // page is accepted; only a later page that repeats it causes a new reading.
    const Json longNews = ListOf("news", std::vector(4, NewsOf("n")), true);
};

TEST_F(PartnerHomeTest, TheOwnSpaceOpensOnItsContestsAndALateListIsDropped) {
    Enter("own");
    EXPECT_EQ(Text("ChangeProductAndContests"), "<sprite index=0> Produits");
    const auto late = http->Take("getpartnercontests");
    EXPECT_EQ(late.body,
              Json({{"namespace", "own"}, {"skip", 0}, {"limit", 10}, {"appUUID", Config().appUUID}}));

    // The switch to products comes before the contests are answered, so their reply is late and
    // must not put a tile among the products.
    Tap("ChangeProductAndContests");
    late.Reply(ListOf("contests", {ContestOf("lot")}));
    EXPECT_EQ(http->Reply("getpartnerproducts", ListOf("products", {})), Json({{"namespace", "own"}}));
    EXPECT_FALSE(IsVisible("ContestTile"));
    EXPECT_TRUE(Shows("Aucun produit"));

    Tap("ChangeProductAndContests");
    http->Reply("getpartnercontests", ListOf("contests", {ContestOf("lot")}));
    EXPECT_TRUE(IsVisible("lot/Sponsor"));
    EXPECT_FALSE(Shows("Aucun produit") || Shows("Aucun concours"));

    Tap("ChangeProductAndContests");
    // A null list, and further down a reply without the field, both read as an empty list. That
    // differs from a field of the wrong type, which is reported as an error.
    http->Reply("getpartnerproducts", {{"products", nullptr}});
    EXPECT_TRUE(Shows("Aucun produit"));
    Tap("ChangeProductAndContests");
    http->Reply("getpartnercontests", ListOf("contests", {}));
    Tap("ChangeProductAndContests");
    http->Reply("getpartnerproducts", Json::object());
    EXPECT_TRUE(Shows("Aucun produit"));
}

TEST_F(PartnerHomeTest, PagesItsNewsFromTheStartInEachSpace) {
    for (const char* space : {"foot", "basket"}) {
        Enter(space);
        EXPECT_EQ(http->Reply("getpartnernews", longNews), NewsPage(space, 0, 2));
        ScrollToEnd("actuContainer");
        std::vector<Json> next;
        // These ids differ from the "n" of the first page, so the page is simply added: 4 + 4
        // rows, and none from the last page.
        for (const char* id : {"m1", "m2", "m3", "m4"}) next.push_back(NewsOf(id));
        EXPECT_EQ(http->Reply("getpartnernews", ListOf("news", next, true)), NewsPage(space, 2, 12));
        ScrollToEnd("actuContainer");
        EXPECT_EQ(http->Reply("getpartnernews", ListOf("news", {})), NewsPage(space, 12, 22));
        EXPECT_EQ(FindAll("NewsRow").size(), 8u);
    }
    // A page that repeats a row shown: the space's news have moved, and what was shown is read again.
    ScrollToEnd("actuContainer");
    Pull("actuContainer");
    http->Reply("getpartnernews", longNews);
    ScrollToEnd("actuContainer");
    // "n" is already shown, so this page is not added. The screen asks again for everything from 0
    // to 12, and the three rows of that answer replace the four shown.
    EXPECT_EQ(http->Reply("getpartnernews", ListOf("news", {NewsOf("n"), NewsOf("m")}, true)),
              NewsPage("basket", 2, 12));
    EXPECT_EQ(http->Reply("getpartnernews", ListOf("news", {NewsOf("o"), NewsOf("n"), NewsOf("m")}, false)),
              NewsPage("basket", 0, 12));
    EXPECT_EQ(FindAll("NewsRow").size(), 3u);
    // The first bar belongs to "o", the first row of the new reading, which the request's body
    // confirms.
    Tap("LikeBar");
    EXPECT_EQ(http->Take("like-partner-actu").body,
              Json({{"actu", "o"}, {"appUUID", Config().appUUID}, {"namespace", "basket"}}));
}

TEST_F(PartnerHomeTest, AnUnreadableReplyIsToldAndFreesThePull) {
    Enter("own");
    // A number where a list is expected cannot be read, and the user is told so.
    http->Reply("getpartnercontests", {{"contests", 3}});
    EXPECT_THAT(LastToast(), HasText("Erreur lors du chargement des concours."));
    http->Reply("getpartnernews", ListOf("news", {}));
    EXPECT_TRUE(Shows("Aucune actualité"));

    Pull("actuContainer");
    EXPECT_TRUE(Busy().IsShown());
    // Neither the text nor the status is usable. The busy sign must still go, just as after a good
    // reply.
    http->Take("getpartnernews").ReplyRaw("<html>", 500);
    EXPECT_THAT(LastToast(), HasText("Erreur lors du chargement des actualitées."));
    EXPECT_FALSE(Busy().IsShown());
}

}  // namespace
