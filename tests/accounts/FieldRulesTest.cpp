/*
 * Checks the sign-up rules for names, passwords, emails and birthdays against accepted and refused
 * texts, and the size and order of the two country lists. The rules are plain functions, so no
 * screen is needed.
 */
#include "accounts/signup/CountryListFactory.h"
#include "accounts/signup/FieldRules.h"
#include "support/Printers.h"

namespace {

void ExpectRule(bool (*rule)(const QString&), const QStringList& accepted, const QStringList& refused) {
    for (const QString& text : accepted) EXPECT_TRUE(rule(text)) << qPrintable(text);
    for (const QString& text : refused) EXPECT_FALSE(rule(text)) << qPrintable(text);
}

}  // namespace

TEST(FieldRules, NamesAndPasswordsNeedOneGoodRunOfCharacters) {
    // The run may stand anywhere, as "!! ana !!" shows, but places within it matter: an underscore
    // or an é passes after two plain letters, while "a_b" and "éza" are refused.
    ExpectRule(FieldRules::IsUsername, {"ana", "ab_", "zoé", "!! ana !!", QString(20, 'a')},
               {"ab", "a_b", "éza"});
    // Two runs of four do not add up to the five needed, so "abcd efgh" is refused.
    ExpectRule(FieldRules::IsPassword, {"abcde", "!@#$a", QString(40, 'a')}, {"abcd", "abcd efgh", "abcd!"});
}

TEST(FieldRules, Emails) {
    // The whole text must match, so one trailing space is enough to refuse an address.
    ExpectRule(FieldRules::IsEmail,
               {"ana@courriel.example", "a.b+c@sous.domaine-long.example", R"("a b"@courriel.example)",
                "1Ba@courriel.example", "a@" + QString(60, 'b') + ".international"},
               {"", "ana", "Ana@courriel.example", "ana@1courriel.example", "a..b@courriel.example",
                "ana.@courriel.example", "ana@courriel.EXAMPLE", "ana@courriel.example ",
                "a@" + QString(40, 'a') + '!'});
}

TEST(FieldRules, ABirthdayIsARealDate) {
    EXPECT_EQ(FieldRules::ReadBirthday("2000-02-29"), QDate(2000, 2, 29));
    // A refused text gives an invalid date. 2001 is no leap year, so its 29 February fails, and so
    // does a real date with anything before or after it.
    for (const char* text :
         {"2001-02-29", "2000-13-01", "0999-01-01", "le 2000-01-01", "2000-01-011", "01/02/2000"})
        EXPECT_FALSE(FieldRules::ReadBirthday(text).isValid()) << text;
}

TEST(CountryLists, KeepTheirLengthAndOrder) {
    const QStringList french = CountryListFactory::GetCountryList_FR();
    EXPECT_EQ(french.size(), 246);
    // Belgium and France stand ahead of the alphabetical order that Afghanistan begins.
    EXPECT_EQ(french.first(3), QStringList({"Belgique", "France", "Afghanistan"}));
    const QStringList english = CountryListFactory::GetCountryList_EN();
    EXPECT_EQ(english.size(), 197);
    // `QString` compares by code unit, so a name that begins with an accented capital would have
    // to come after Z.
    EXPECT_TRUE(std::ranges::is_sorted(english));
}
