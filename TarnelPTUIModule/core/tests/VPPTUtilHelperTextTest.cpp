// The facade's text and validation helpers.
#include <gtest/gtest.h>

#include "base/Locale.h"
#include "base/test/PlatformTest.h"
#include "core/VPPTUtilHelper.h"

namespace {

class VPPTUtilHelperTextTest : public base::test::PlatformTest { };

TEST_F(VPPTUtilHelperTextTest, DomainListsReportAnErrorOnlyForABadItem)
{
    struct Case {
        const char* domains;
        bool error;
    };
    // One bad item marks the whole list, so "a.com;not a domain" fails although its first item is
    // fine. Empty items, and an empty list, are no error. The last two rows bound what may follow
    // the first label: four short labels fail, a single one of seven letters passes.
    const Case cases[] = {
        { "a.com;;b.org", false }, { "", false },          { "example.com", false }, { "my-corp.co.uk", false },
        { "a.com;not a domain", true }, { ";", false },    { "-bad.com", true },     { "nodot", true },
        { "x.abc.de.fg.hi", true }, { "x.abcdefg", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VPPTUtilHelper::checkDomainsError(c.domains), c.error) << c.domains;
}

TEST_F(VPPTUtilHelperTextTest, AlternateHostsMustBeAddressesWhenGiven)
{
    EXPECT_FALSE(VPPTUtilHelper::checkAlternateHostError({}));
    // An empty entry beside a good address counts as not given, so it raises no error.
    EXPECT_FALSE(VPPTUtilHelper::checkAlternateHostError({ "a@b.co", "" }));
    EXPECT_TRUE(VPPTUtilHelper::checkAlternateHostError({ "a@b.co", "bob" }));
}

TEST_F(VPPTUtilHelperTextTest, HyperlinksCoverTheWholeText)
{
    EXPECT_EQ(VPPTUtilHelper::hyperlinkFromString(std::nullopt, "https://x"), std::nullopt);
    const auto link = VPPTUtilHelper::hyperlinkFromString(std::string("Help"), "https://help.example");
    ASSERT_TRUE(link.has_value());
    // With a single run, the attributes read from runs()[0] hold for the whole text.
    ASSERT_EQ(link->runs().size(), 1u);
    const auto& attributes = link->runs()[0].attributes;
    EXPECT_EQ(attributes.link, "https://help.example");
    EXPECT_EQ(attributes.underlineStyle, ui::kUnderlineStyleSingle);
    EXPECT_DOUBLE_EQ(attributes.font->pointSize(), 13);
    EXPECT_NEAR(attributes.foregroundColor->greenComponent(), 0.6, 1e-9);
}

TEST_F(VPPTUtilHelperTextTest, SuperscriptRaisesTheTwoCharactersAfterTheMark)
{
    const auto label = ui::Font::systemFontOfSize(13);
    const auto script = ui::Font::systemFontOfSize(8);
    // Text without the "#" mark gives nullopt, not an unstyled string, so a caller has to supply
    // the plain text itself.
    EXPECT_EQ(VPPTUtilHelper::getSupscriptString("plain", ui::TextAlignment::Center, label, script,
                                                 ui::Color::blackColor()),
              std::nullopt);

    const auto text = VPPTUtilHelper::getSupscriptString("Dial 10#TMnow", ui::TextAlignment::Center, label, script,
                                                         ui::Color::blackColor());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), "Dial 10TMnow");
    // Positions count after the mark is removed: "Dial 10" fills 0 to 6, so the raised "TM" sits
    // at 7 and 8 and plain text resumes at 9.
    const auto raised = text->attributesAtIndex(7);
    EXPECT_EQ(raised.superscript, 1);
    EXPECT_EQ(raised.font, script);
    const auto after = text->attributesAtIndex(9);
    EXPECT_EQ(after.superscript, std::nullopt);
    // Alignment belongs to the whole label, so it is checked on a character outside the raised
    // pair.
    EXPECT_EQ(after.paragraphStyle->alignment(), ui::TextAlignment::Center);
}

TEST_F(VPPTUtilHelperTextTest, CountryNamesAndListMembership)
{
    // Country names come in the current locale's language, so it is fixed before "Germany" is
    // expected.
    base::Locale::setCurrentLocale(base::Locale("en_US"));
    EXPECT_EQ(VPPTUtilHelper::getCountryNameByCode(std::string("DE")), "Germany");
    // A code with no known country comes back unchanged; only a missing code gives nullopt.
    EXPECT_EQ(VPPTUtilHelper::getCountryNameByCode(std::string("QQ")), "QQ");
    EXPECT_EQ(VPPTUtilHelper::getCountryNameByCode(std::nullopt), std::nullopt);
    EXPECT_TRUE(VPPTUtilHelper::isExistedInAnotherList("b", { "a", "b" }));
    // Membership is case-sensitive.
    EXPECT_FALSE(VPPTUtilHelper::isExistedInAnotherList("B", { "a", "b" }));
}

} // namespace
