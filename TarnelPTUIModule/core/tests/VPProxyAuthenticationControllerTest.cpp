// The proxy credentials window: its text, the OK button that waits for both
// fields, and the answer it gives the business layer.
#include <gtest/gtest.h>

#include "business/ITNPTAppPrimaryAPI.h"
#include "core/trust/VPProxyAuthenticationController.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorString.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

class VPProxyAuthenticationControllerTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        // The window is closed and the controller dropped while the base fixture's environment
        // still stands; PreMeetingTest::TearDown comes last.
        proxy->close();
        proxy.reset();
        PreMeetingTest::TearDown();
    }
    // Keys pressed and released in a field, as the user types.
    void typeInto(const ui::TextFieldRef& field, const std::string& text)
    {
        // Key events go to the window's first responder, so the field needs the focus before
        // anything is sent.
        proxy->window()->makeFirstResponder(field);
        for (char c : text) {
            sendKey(proxy->window(), 0, std::string(1, c));
            // The key-up matters: the controller rechecks its OK button in controlKeyUp, so with
            // key-downs alone the button would keep its earlier state.
            sendKey(proxy->window(), 0, std::string(1, c), 0, ui::EventType::KeyUp);
        }
    }
    // The last recorded answer as a tuple: host, port, user name, password, and a final number
    // that is 0 for OK and 1 for Cancel.
    auto answer() { return calls().last(&ITNPTAppPrimaryAPI::UserInputUsernamePasswordForProxy).arguments; }

    std::shared_ptr<VPProxyAuthenticationController> proxy = VPProxyAuthenticationController::create();
};

TEST_F(VPProxyAuthenticationControllerTest, TheTextNamesTheProxyAndQuotesWhatTheSiteSays)
{
    const struct {
        std::optional<std::string> description;
        std::string text;
    } cases[] = {
        { "d", "The proxy h:8080 is requesting a username and password. The site says: \"d\"" },
        { "", "The proxy h:8080 is requesting a username and password" },
        { std::nullopt, "The proxy h:8080 is requesting a username and password" },
    };
    // One controller shows all three requests in turn, so the second row would also fail if the
    // quoted "d" of the first were left in the label.
    for (const auto& c : cases) {
        proxy->showAuthentication("h", 8080, c.description);
        EXPECT_EQ(proxy->infoLabel()->stringValue(), c.text);
    }
    EXPECT_TRUE(proxy->window()->isVisible());
}

TEST_F(VPProxyAuthenticationControllerTest, OKWaitsForBothFieldsAndSendsTheCredentials)
{
    proxy->showAuthentication("h", 8080, "d");
    EXPECT_FALSE(proxy->loginButton()->isEnabled());
    typeInto(proxy->userName(), "name");
    EXPECT_FALSE(proxy->loginButton()->isEnabled()) << "no password yet";
    typeInto(proxy->password(), "password");
    ASSERT_TRUE(proxy->loginButton()->isEnabled());

    clickView(proxy->loginButton());
    EXPECT_EQ(answer(), std::tuple(Qor::CStringT<char>("h"), 8080, Qor::CStringT<char>("name"),
                                   Qor::CStringT<char>("password"), 0));
    EXPECT_FALSE(proxy->window()->isVisible());
}

TEST_F(VPProxyAuthenticationControllerTest, CancelRefusesWithWhatWasTypedAndTheWindowServesTheNextRequest)
{
    proxy->showAuthentication("proxy.corp", 3128, std::nullopt);
    typeInto(proxy->userName(), "bob");
    clickView(proxy->cancelButton());
    // The password was never typed and is sent as an empty string, while the name typed so far
    // still goes along with the refusal.
    EXPECT_EQ(answer(), std::tuple(Qor::CStringT<char>("proxy.corp"), 3128, Qor::CStringT<char>("bob"), Qor::CStringT<char>(), 1));
    EXPECT_FALSE(proxy->window()->isVisible());

    // Answering closed the window without releasing it, so the same controller can show it again.
    proxy->showAuthentication("other", 80, std::nullopt);
    EXPECT_TRUE(proxy->window()->isVisible());
    // Only the stored request is cleared here. The window stays open until TearDown closes it.
    proxy->cleanup();
    EXPECT_EQ(proxy->hostAddress(), std::nullopt);
    EXPECT_EQ(proxy->hostPort(), 0u);
    EXPECT_EQ(proxy->hostDescription(), std::nullopt);
}

} // namespace
} // namespace ptui::test
