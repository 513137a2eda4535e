/*
 * Checks the Larkspan phone sign-in and the KWM sign-in against a simulated business layer. A test
 * picks the edition, prepares answers on ptApp(), then drives the controller through its methods,
 * clicks or posted notifications. Results are read from the outlets, the selected tab and the
 * calls recorded by the simulation. Work queued on the main queue only shows after advance().
 */
#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "base/Locale.h"
#include "business/ITNPTAppAccountAPI.h"
#include "core/VMLarkspanCodeHelper.h"
#include "net/test/LoopbackServer.h"
#include "signin/web/VPSignInSites.h"
#include "sim/SimPTApp.h"

namespace signin::test {
namespace {

using QorText = Qor::CStringT<char>;

class PartnerPanelsTest : public SignInTest {
protected:
    // Each row gets the same flag, so the tests depend only on the names and their order; the row
    // index is what the selector and the expectations use.
    void useCountries(std::vector<std::string> names)
    {
        std::vector<base::Dictionary> table;
        for (std::string& name : names)
            table.push_back({ { "flag", base::Value("XX") }, { "countryName", base::Value(std::move(name)) } });
        login().larkspanCodeHelper()->setCountryTable(std::move(table));
    }
};

TEST_F(PartnerPanelsTest, LarkspanFallsBackToTheUnitedStatesWithoutASavedOrLocalCountry)
{
    VMProductBuildMgr::setEdition("Larkspan");
    base::Locale::setCurrentLocale(base::Locale("en"));
    // A saved country of -1 means none was saved, and the locale "en" names no region, so the
    // lookup has to fall back to "us".
    ptApp().setSavedLSPhone(-1, QorText(), QorText());
    // The answer is used as a row index: 1 selects "United States", the second row, and is also
    // what SetCountryType receives.
    ptApp().setAnswer(&ITNPTAppAccountAPI::GetDefaultCountryTypeByName, 1);
    useCountries({ "Canada", "United States" });
    login().initLSTitleArea();
    EXPECT_EQ(calls().last(&ITNPTAppAccountAPI::GetDefaultCountryTypeByName).arguments, std::tuple(QorText("us")));
    EXPECT_EQ(calls().last(&ITNPTAppAccountAPI::SetCountryType).arguments, std::tuple(1));
    EXPECT_EQ(outlets().larkspanLoginCountrySelector->indexOfSelectedItem(), 1);
    EXPECT_FALSE(outlets().larkspanLoginCountrySelector->isHidden());
}

TEST_F(PartnerPanelsTest, ASavedCountryBeyondTheListSelectsTheFirstButIsStillSent)
{
    VMProductBuildMgr::setEdition("Larkspan");
    ptApp().setSavedLSPhone(5, QorText("555"), QorText());
    useCountries({ "Canada", "United States" });
    login().initLSTitleArea();
    // Country 5 has no row in a list of two, so the selector shows row 0 while the saved 5 still
    // goes to the business layer. Having a saved country also means no default is looked up.
    EXPECT_EQ(outlets().larkspanLoginCountrySelector->indexOfSelectedItem(), 0);
    EXPECT_EQ(calls().last(&ITNPTAppAccountAPI::SetCountryType).arguments, std::tuple(5));
    EXPECT_EQ(calls().count(&ITNPTAppAccountAPI::GetDefaultCountryTypeByName), 0u);
}

TEST_F(PartnerPanelsTest, ThePhoneSignInNeedsANumberAndAPasswordBeyondBlanks)
{
    struct Case {
        const char* phone;
        const char* password;
        bool enabled;
    };
    // One case for each field holding only blanks, then both filled. The two fields must pass
    // together for the button to be enabled.
    const Case cases[] = { { "  ", "pw", false }, { "5551234", " ", false }, { "5551234", "pw", true } };
    for (const Case& c : cases) {
        outlets().larkspanLoginPhoneNumberField->setStringValue(c.phone);
        outlets().larkspanLoginPasswordField->setStringValue(c.password);
        login().larkspanFieldTextChange();
        EXPECT_EQ(outlets().larkspanLoginVelausButton->isEnabled(), c.enabled) << c.phone << "/" << c.password;
    }
}

TEST_F(PartnerPanelsTest, APhoneSignInSendsTheSelectedCountryAndARefusalShowsTheError)
{
    VMProductBuildMgr::setEdition("Larkspan");
    useCountries({ "Canada", "United States" });
    login().initLSTitleArea();
    outlets().larkspanLoginCountrySelector->selectItemAtIndex(1);
    outlets().larkspanLoginPhoneNumberField->setStringValue(" 5551234 ");
    outlets().larkspanLoginPasswordField->setStringValue("pw");
    // The simulation answers 7, which the sign-in takes as a refusal.
    ptApp().setAnswer(&ITNPTAppAccountAPI::LoginLarkspan, 7);
    login().loginLarkspan(false);
    const LarkspanLogin_s sent = std::get<0>(calls().last(&ITNPTAppAccountAPI::LoginLarkspan).arguments);
    // The blanks typed around the number are gone, and the country travels as the text of the
    // selected row index, "1".
    EXPECT_EQ(sent.phoneNumber, QorText("5551234"));
    EXPECT_EQ(sent.country, QorText("1"));
    // Lets queued main-queue work run, so the tab is read after the sign-in has settled.
    advance(0);
    EXPECT_EQ(tab(), "error");
    // The login type survives the refusal.
    EXPECT_EQ(login().currentLoginType(), "larkspan");
}

// The meetings host is a loopback one here, so the page's load stays on this machine.
TEST_F(PartnerPanelsTest, KWMRetryAlwaysGoesToTheSSOWindowOfALoopbackMeetingsHost)
{
    VMProductBuildMgr::setEdition("KWM");
    net::test::LoopbackServer host;
    ASSERT_TRUE(host.start());
    // The sites object is shared beyond this test, so its host is kept here and put back straight
    // after the click. That comes before the ASSERT below, which would leave the test early and
    // skip a later restore.
    const std::string kept = VPSignInSites::shared()->kwmMeetingsHost();
    VPSignInSites::shared()->setKwmMeetingsHost(host.host() + ":" + std::to_string(host.port()));
    // A type other than SSO is set on purpose, to show that Retry in this edition ignores it.
    login().setCurrentLoginType("google");
    login().showErrorMessage("failed");
    clickView(outlets().errorRetryButton);
    VPSignInSites::shared()->setKwmMeetingsHost(kept);
    ASSERT_NE(login().loginSSOController(), nullptr);
    EXPECT_EQ(login().loginSSOController()->ssoSite(), "https://127.0.0.1:" + std::to_string(host.port()))
        << "its sign-in page is loading";
    EXPECT_TRUE(login().loginSSOController()->window()->isVisible());
    EXPECT_FALSE(login().window()->isVisible());
    // Ends the SSO window while the loopback server is still alive; the server goes at the end of
    // the scope.
    login().cleanupSSOLoginWindow();
}

TEST_F(PartnerPanelsTest, KWMRefusalsShowTheNotAuthorisedView)
{
    VMProductBuildMgr::setEdition("KWM");
    // What a window loaded in this edition has set up.
    login().initKWMLocalStrings();
    login().initKWMLogin();
    struct Case {
        const char* errorId;
        const char* button;
        bool imageHidden;
    };
    // The cases run one after the other in the same window, so the second also shows that the
    // button title and image state of the first are replaced: "OK" without the image, then "Not
    // Now" with it.
    for (const Case& c : { Case { "1111", "OK", true }, Case { "1112", "Not Now", false } }) {
        post("Noti_AuthSuccessful", { { "logged", base::Value(false) },
                                      { "type", base::Value("sso") },
                                      { "err_id", base::Value(c.errorId) },
                                      { "error", base::Value(std::string("refused ") + c.errorId) } });
        EXPECT_EQ(tab(), "kwm_error");
        EXPECT_EQ(outlets().kwmErrorICancelButton->title(), c.button);
        EXPECT_EQ(outlets().kwmErrorImageView->isHidden(), c.imageHidden);
        EXPECT_EQ(outlets().kwmErrorInfoContent->stringValue(), std::string("refused ") + c.errorId);
    }
    // Cancel leads back to the pre-login tab, the start page of this edition.
    clickView(outlets().kwmErrorICancelButton);
    EXPECT_EQ(tab(), "prelogin");
}

} // namespace
} // namespace signin::test
