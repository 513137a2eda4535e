// The facade's versions, addresses of the partner editions and the user's
// language.
#include "core/tests/UtilHelperTestSupport.h"
#include "ptui/test/PreMeetingTest.h"

#include "base/Locale.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "ui/SystemInfo.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

// Sets the inputs of the facade, namely user defaults, the simulated system version, stored
// configuration and the current locale, and checks the language codes, version numbers, file paths
// and web addresses it makes of them. Addresses are compared whole, by their beginning or end, or
// taken apart with queryValue(). Fetching an authorisation address also has an effect: it issues a
// state that acceptAuthorizationState() takes later, once. Tests of these states therefore depend
// on the order of their calls.
class VPPTUtilHelperAddressesTest : public PreMeetingTest {
protected:
    static std::string queryValue(const std::string& address, const std::string& name)
    {
        // The separator is part of the search, so that "state" is not found inside a longer name
        // that ends in it. A missing parameter and an empty one both give an empty text.
        const auto start = address.find("&" + name + "=") != std::string::npos ? address.find("&" + name + "=")
                                                                              : address.find("?" + name + "=");
        if (start == std::string::npos)
            return {};
        // The 2 stands for the separator and the equals sign. In "?state=abc&x=1" the match is at
        // 0, the value starts at 0 + 5 + 2 = 7, the next "&" is at 10, and 3 characters are taken.
        // The value is returned as written, without percent-decoding.
        const auto valueStart = start + name.size() + 2;
        // For the last parameter find() returns npos. The difference is then a huge count, which
        // substr() cuts off at the end of the text.
        return address.substr(valueStart, address.find('&', valueStart) - valueStart);
    }
};

TEST_F(VPPTUtilHelperAddressesTest, LanguageTextsMapToIdentifiersAndWebServiceCodes)
{
    struct Case {
        const char* language;
        int identifier;
        const char* code;
    };
    // Chinese splits by script: "zh-Hans" gives 2, while Hong Kong, "zh-Hant" and a bare "ZH" give
    // 3, so case does not matter. For the other languages the region is ignored, as in "de-AT" and
    // "es-419". Unsupported or too short texts fall back to English, 1.
    const Case cases[] = {
        { "zh-Hans-CN", 2, "zh-CN" }, { "zh-Hant", 3, "zh-TW" }, { "zh-HK", 3, "zh-TW" }, { "ZH", 3, "zh-TW" },
        { "pt-BR", 9, "pt-pt" },      { "nl", 1, "en" },         { "de-AT", 6, "de" },    { "ja", 8, "ja" },
        { "fr", 5, "fr" },            { "it", 4, "it" },         { "es-419", 7, "es" },   { "ru", 10, "ru" },
        { "e", 1, "en" },             { "", 1, "en" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        base::UserDefaults::standardUserDefaults()->setString(c.language, "User Select Language Identify");
        EXPECT_EQ(facade::helper().getCurrentLanguage(), c.language);
        EXPECT_EQ(facade::helper().getCurrentLaguageIdentifer(), c.identifier);
        EXPECT_EQ(facade::helper().getCurrentLanguageCodeForWebService(), c.code);
    }
    // No language at all gets the same fallback as an unsupported one.
    EXPECT_EQ(VPPTUtilHelper::languageIdentifierForLanguage(std::nullopt), 1);
}

TEST_F(VPPTUtilHelperAddressesTest, FollowingTheSystemReadsTheFirstPreferredLanguage)
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setObject(base::Array { "ja-JP", "en-US" }, base::kAppleLanguagesKey);
    // This marker in place of a language hands the choice to the system's list. Its first entry
    // comes back whole, "ja-JP", and is shortened to "ja" only for the web service.
    defaults->setString("follow system language", "User Select Language Identify");
    EXPECT_EQ(facade::helper().getCurrentLanguage(), "ja-JP");
    EXPECT_EQ(facade::helper().getCurrentLanguageCodeForWebService(), "ja");

    // Without a stored choice the system's list is followed as well.
    defaults->removeObjectForKey("User Select Language Identify");
    EXPECT_EQ(facade::helper().getCurrentLanguage(), "ja-JP");
}

TEST_F(VPPTUtilHelperAddressesTest, SystemVersionIsTheMinorNumberOfTheProductVersion)
{
    // From 10.9.0 the middle number 9 is taken. Mavericks is 10.9 and Lion 10.7, so 9 satisfies
    // both checks and the 6 of 10.6.8 fails the lower one.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 9, 0 });
    EXPECT_EQ(facade::helper().getSystemVersion(), 9);
    EXPECT_TRUE(facade::helper().isMacOSMavericksOrLater());
    EXPECT_TRUE(facade::helper().isMacOSLionOrLater());

    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 6, 8 });
    EXPECT_FALSE(facade::helper().isMacOSLionOrLater());

    EXPECT_EQ(VPPTUtilHelper::minorVersionOfProductVersion("10"), 0) << "no dot";
    // The whole number between the dots counts, not its first digit.
    EXPECT_EQ(VPPTUtilHelper::minorVersionOfProductVersion("10.12.6"), 12);
    // A system that cannot name its version counts as 0, so the "or later" checks built on this
    // number would fail.
    ui::SystemInfo::shared()->setProductVersionAvailable(false);
    EXPECT_EQ(facade::helper().getSystemVersion(), 0);
}

TEST_F(VPPTUtilHelperAddressesTest, VersionsPathsAndTheWindowLevel)
{
    EXPECT_TRUE(facade::helper().getVelaVersionNumber().has_value());
    EXPECT_TRUE(facade::helper().getVelaDisplayingVersionNumber().has_value());
    EXPECT_TRUE(facade::helper().getVelaLogDirectory().has_value());
    EXPECT_EQ(facade::helper().getPopUpWindowLevel(), ui::windowLevelForKey(8) + 3);
    EXPECT_EQ(facade::helper().getPTUserName(), std::nullopt) << "the profile adapter is not there yet";
}

TEST_F(VPPTUtilHelperAddressesTest, AvatarPathsStayInsideTheirFolder)
{
    // The name tries to climb out of the folder. The result must still lie directly in the folder
    // "102", as one file name without a slash.
    const auto path = facade::helper().getAvatarImagePath("../../etc/passwd");
    ASSERT_TRUE(path.has_value());
    const std::filesystem::path avatar(*path);
    EXPECT_EQ(avatar.parent_path().filename(), "102") << "the sign-in type while nobody signed in";
    EXPECT_EQ(avatar.filename().string().find('/'), std::string::npos);
    // Normalising would remove "." and ".." steps, so an unchanged path proves that it has none.
    EXPECT_EQ(std::filesystem::path(*path).lexically_normal(), avatar);
    EXPECT_EQ(facade::helper().getAvatarImagePath(""), std::nullopt);
}

TEST_F(VPPTUtilHelperAddressesTest, ProductAndPartnerBasesFallBackToTheBuiltInOnes)
{
    const auto builtInProduct = facade::helper().getProductDomain();
    const auto builtInPartner = facade::helper().getLarkspanAPIDomain();
    // Both are dereferenced further down, so the test has to stop here if one is missing.
    ASSERT_TRUE(builtInProduct && builtInPartner);
    EXPECT_TRUE(base::hasPrefix(*builtInProduct, "https://"));

    facade::context().WriteString("conf.server.larkspanapi", "", facade::pt());
    EXPECT_EQ(facade::helper().getLarkspanAPIDomain(), builtInPartner);
    EXPECT_TRUE(base::hasPrefix(*facade::helper().getOXSSOURL(), *builtInPartner + "/restapi/oauth/authorize?"));

    // The two bases are stored under separate keys: the first feeds the partner sign-in address,
    // the second the product pages below.
    facade::context().WriteString("conf.server.larkspanapi", "https://partner.example", facade::pt());
    facade::context().WriteString("conf.webserver", "https://web.example", facade::pt());
    // The redirect address is percent-encoded, since it is itself a value within the query.
    EXPECT_EQ(facade::helper().getOXSSOURL(), "https://partner.example/restapi/oauth/authorize?client_id=ymvo3Ter9Kb7WpXa4S-dNc"
                                      "&brand_id=7710&response_type=code&redirect_uri=velaox%3A%2F%2Fopen&prompt=sso");
    EXPECT_EQ(facade::helper().getProductDomain(), "https://web.example");
    EXPECT_EQ(facade::helper().getVMShareToJoinUrl(123456789), "https://web.example/j/123456789");
    // Zero is no meeting number, so there is no address instead of one ending in "/j/0".
    EXPECT_EQ(facade::helper().getVMShareToJoinUrl(0), std::nullopt);
    EXPECT_EQ(facade::helper().getTellYourFriendsURL(), "https://web.example/download");
}

TEST_F(VPPTUtilHelperAddressesTest, WithoutTheStoreEveryAddressIsNil)
{
    // An unavailable store differs from one without a partner address: the built-in bases are not
    // used then, and the getters give nothing.
    facade::makeStoreUnavailable(tempDir());
    EXPECT_EQ(facade::helper().getLarkspanAPIDomain(), std::nullopt);
    EXPECT_EQ(facade::helper().getLarkspanSSOURL(), std::nullopt);
    EXPECT_EQ(facade::helper().getBrisanForgotPasswordURL(true), std::nullopt);
    EXPECT_EQ(facade::helper().getOXSSOURL(), std::nullopt);
    EXPECT_EQ(facade::helper().getProductDomain(), std::nullopt);
}

TEST_F(VPPTUtilHelperAddressesTest, ForgotPasswordAddressesEndInTheEntranceAsked)
{
    using Getter = std::optional<std::string> (VPPTUtilHelper::*)(bool);
    // The four getters share one signature, so they run through one loop as member pointers. True
    // asks for the entrance by number, false for the one by e-mail.
    for (const Getter getter : { &VPPTUtilHelper::getLarkspanForgotPasswordURL,
                                 &VPPTUtilHelper::getMerrinForgotPasswordURL,
                                 &VPPTUtilHelper::getBrisanForgotPasswordURL,
                                 &VPPTUtilHelper::getOXForgotPasswordURL }) {
        EXPECT_TRUE(base::hasSuffix(*(facade::helper().*getter)(true), "&selected_entrance=forgot_password_by_number"));
        EXPECT_TRUE(base::hasSuffix(*(facade::helper().*getter)(false), "&selected_entrance=forgot_password_by_email"));
    }
}

TEST_F(VPPTUtilHelperAddressesTest, LocaleSuffixesFollowTheCurrentLocale)
{
    // The identifier goes in with its underscore. The two addresses carry it under different
    // names, "localeId" at the very end and "ui_locales" ahead of fixed parameters.
    base::Locale::setCurrentLocale(base::Locale("de_DE"));
    EXPECT_TRUE(base::hasSuffix(*facade::helper().getLarkspanSSOURL(), "&prompt=sso&rememberMe=true&localeId=de_DE"));
    EXPECT_TRUE(base::hasSuffix(*facade::helper().getLarkspanLoginURL(), "&ui_locales=de_DE&ui_options=external_popup&force=true"));
}

TEST_F(VPPTUtilHelperAddressesTest, EveryAuthorisationStateIsFreshAndAcceptedOnce)
{
    // Each fetch issues its own state, even for the same address.
    const std::string first = queryValue(*facade::helper().getLarkspanSSOURL(), "state");
    const std::string second = queryValue(*facade::helper().getLarkspanSSOURL(), "state");
    // A character of the 64-letter alphabet checked below carries 6 bits, so 22 give 132 and 21
    // would give just 126.
    ASSERT_GE(first.size(), 22u) << "at least 128 random bits";
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << "URL-safe: " << first;

    // The later state is accepted first: several may be outstanding together, and issuing a new
    // one does not cancel the one before.
    EXPECT_TRUE(facade::helper().acceptAuthorizationState(second));
    EXPECT_TRUE(facade::helper().acceptAuthorizationState(first));
    // Acceptance uses a state up, so the same text fails the second time.
    EXPECT_FALSE(facade::helper().acceptAuthorizationState(first)) << "a replayed state";
    EXPECT_FALSE(facade::helper().acceptAuthorizationState("1583920466.204817")) << "the old fixed value";
    EXPECT_FALSE(facade::helper().acceptAuthorizationState(""));
}

TEST_F(VPPTUtilHelperAddressesTest, RowsWithAStateCarryAFreshOneAndTheOthersNone)
{
    using Getter = std::optional<std::string> (VPPTUtilHelper::*)();
    // The flag says whether the address has a "state" parameter. Of these rows the OX single
    // sign-on address alone has none.
    const std::pair<Getter, bool> rows[] = {
        { &VPPTUtilHelper::getLarkspanSSOURL, true },  { &VPPTUtilHelper::getLarkspanGoogleURL, true },
        { &VPPTUtilHelper::getLarkspanLoginURL, true }, { &VPPTUtilHelper::getMerrinSSOURL, true },
        { &VPPTUtilHelper::getMerrinGoogleURL, true },  { &VPPTUtilHelper::getBrisanSSOURL, true },
        { &VPPTUtilHelper::getBrisanGoogleURL, true },  { &VPPTUtilHelper::getOXGoogleURL, true },
        { &VPPTUtilHelper::getOXSSOURL, false },
    };
    for (const auto& [getter, carriesState] : rows) {
        const std::string address = *(facade::helper().*getter)();
        SCOPED_TRACE(address);
        const std::string state = queryValue(address, "state");
        EXPECT_EQ(!state.empty(), carriesState);
        if (carriesState) {
            // Being accepted proves that the text in the address is the one the facade remembered,
            // not just some text of the right form.
            EXPECT_TRUE(facade::helper().acceptAuthorizationState(state));
        }
        // The placeholder must be gone from each address, with or without a state.
        EXPECT_EQ(address.find("{state}"), std::string::npos);
    }
    // Forgot-password addresses differ by partner too: Brisan's has no state and Merrin's has one.
    EXPECT_TRUE(queryValue(*facade::helper().getBrisanForgotPasswordURL(true), "state").empty());
    EXPECT_FALSE(queryValue(*facade::helper().getMerrinForgotPasswordURL(true), "state").empty());
}

} // namespace
} // namespace ptui::test
