/*
 * Pins down small helpers by example: number and date text, hashes, comparisons, JSON conversion,
 * the walk through scene objects and the fade. The first tests call plain functions, whereas those
 * on ScreenTest use its interface and its hand-driven clock. Bad JSON is expected to throw
 * Failure, a bad date to give a value in year 1.
 */
#include "shell/util/Fadeable.h"
#include "shell/util/GeneralHelpers.h"
#include "shell/util/SceneObjectExtensions.h"
#include "support/ScreenTest.h"

namespace {

using namespace Jubolark::Utility;

TEST(Utilities, AbbreviatesCounters) {
    // The unit is chosen before rounding to two decimals: 999999 is 999,999 thousands and so reads
    // 1000K, not 1M. Trailing zeros go, as in 1,5K.
    const std::pair<int, QString> cases[] = {
        {0, "0"},          {999, "999"},    {1000, "1K"},       {1500, "1,5K"},        {12345, "12,35K"},
        {999999, "1000K"}, {1000000, "1M"}, {1234567, "1,23M"}, {2147483647, "2,15B"}, {-1500, "-1,5K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(AbbreviateNumber(number), text);
}

TEST(Utilities, ReadsOnlyTheServersExactDateForm) {
    using Jubolark::Utility::Utilities::ExtendedISOtoDateTime;
    EXPECT_EQ(ExtendedISOtoDateTime("2024-03-05T10:20:30.123Z").toMSecsSinceEpoch(), 1709634030123);
    // One text for each way to be refused: empty, no milliseconds, a day that February lacks, a
    // trailing newline.
    for (const QString text :
         {"", "2024-03-05T10:20:30Z", "2024-02-31T10:20:30.123Z", "2024-03-05T10:20:30.123Z\n"})
        EXPECT_EQ(ExtendedISOtoDateTime(text).date().year(), 1) << qPrintable(text);
}

TEST(Utilities, HashesAndComparisons) {
    using namespace Jubolark::Utility::Utilities;
    EXPECT_EQ(ComputeHash("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_EQ(Hasher_SHA256::GetHashString("abc").left(16), "BA7816BF8F01CFEA");
    // A position past 31 wraps round at 32 bits: 33 means bit 1, which 2 has set.
    EXPECT_TRUE(IsBitSet(-1, 31) && IsBitSet(2, 33) && !IsBitSet(2, 0));
    // The tolerance is relative: a difference of 1 passes near 1000, though it far exceeds 0.001.
    EXPECT_TRUE(nearlyEqual(1000, 1001, 0.001f) && !nearlyEqual(0, 1000, 0.001f));
    EXPECT_FALSE(ScrambledEquals(std::vector{1, 1, 2}, {1, 2, 2}));
    EXPECT_THAT(IEnumerableExtensions::DistinctBy(std::vector{11, 12, 21, 32}, [](int n) { return n % 10; }),
                testing::ElementsAre(11, 12));
    EXPECT_EQ(
        EnumerationExtensions::Remove(EnumerationExtensions::Add(Qt::AlignTop, Qt::AlignLeft), Qt::AlignTop),
        Qt::AlignLeft);
}

TEST(JsonConversion, RepairsTheServersHabits) {
    // The JSON decodes to backslashes and letters, not to line ends; the conversion makes one
    // newline of those four characters.
    EXPECT_EQ(As<QString>(ParseJson(QByteArray(R"("a\\r\\nb")"))), "a\nb");

    const Json tips = Json::array({{{"id", "1"}, {"text", R"(dit "oui")"}}});
    // The list may come as an array or as a string that holds the array's text.
    for (const Json& value : {tips, Json(tips.dump())})
        EXPECT_EQ(AsArray<Tip>(value).at(0).text, R"(dit "oui")");
    EXPECT_EQ(JsonHelper::FromJson<Tip>(JsonHelper::ToJson(AsArray<Tip>(tips))).at(0).id, "1");
}

TEST(JsonConversion, MissingFieldsStayEmptyAndWrongTypesThrow) {
    const auto box = As<Lootbox>({{"name", nullptr}, {"day", 3}, {"unknown", true}});
    EXPECT_TRUE(box.id.isNull() && box.name.isNull());
    EXPECT_EQ(box.day, 3);

    for (const char* text : {R"({"day": "3"})", R"({"day": 1e30})", R"({"id": []})", "[]", "{", "1e999"})
        EXPECT_THROW(As<Lootbox>(ParseJson(QByteArray(text))), Failure) << text;
    // Balanced brackets, refused for their depth alone.
    EXPECT_THROW(ParseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')), Failure);
    EXPECT_THROW(Field<bool>(Json(), "success"), Failure);
}

TEST_F(ScreenTest, TheHierarchyIsWalkedByNamedObjects) {
    using namespace SceneObjectExtensions;
    SceneObject* root = Gui().Find("Root");
    SceneObject* hub = Gui().Find("Root/HomePartnerPanelST/HomePartnerPanel");
    EXPECT_EQ(GetFullPath(hub, "/", ""), "MainManager/GuiManager/Root/HomePartnerPanelST/HomePartnerPanel");
    EXPECT_EQ(GetParentRoot(hub)->Name(), "MainManager");
    EXPECT_THAT(EnumerateHierarchy(root), testing::Contains(hub->Find("Header")));
    // Leaving out the hub leaves out what is below it too.
    EXPECT_THAT(EnumerateHierarchy(root, {hub}), testing::Not(testing::Contains(hub->Find("Header"))));
    const QTimer* component = EnsureComponent<QTimer>(hub);
    EXPECT_EQ(EnsureComponent<QTimer>(hub), component);
    EXPECT_EQ(GetComponentInBrothers<QTimer>(hub), component);
    EXPECT_THROW(root->Find<Label>("HomePartnerPanelST"), Failure);
}

TEST_F(ScreenTest, AFadeTakesHalfASecond) {
    Fadeable object;
    object.Fadeout();
    Advance(250ms);
    EXPECT_NEAR(object.opacity(), 0.5, 0.01);
    object.Fadein();
    Advance(520ms);
    EXPECT_EQ(object.opacity(), 1);
}

}  // namespace
