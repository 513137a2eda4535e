// The sign-out page's window: it loads its address afresh, and links that ask
// for a new window go to the browser only when they are web or mail addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/test/RunLoopWait.h"
#include "core/VMWebOperationsHelper.h"
#include "net/test/LoopbackServer.h"
#include "ui/Workspace.h"
#include "ui/test/UITest.h"
#include "web/WebFrame.h"

namespace ptui::test {
namespace {

// Runs the helper's web view against a loopback server and collects in a list what the workspace
// is asked to open. Loading the links page comes first in the link and cache tests, since clicks
// and request details need a finished page. The fixture owns the server, the helper and the list,
// and takes them down in a fixed order.
class VMWebOperationsHelperTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ASSERT_TRUE(server.start());
        helper->window();
        // The opener stands in for the real browser and captures this fixture, so TearDown has to
        // remove it before the fixture goes away.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        // The helper closes its web view while the server is still running, and only then is the
        // server stopped.
        helper->cleanup();
        helper.reset();
        server.stop();
        UITest::TearDown();
    }
    void loadLinks()
    {
        // Four links ask for a new window, one for each kind of address under test; "/next" has no
        // target and is an ordinary link.
        server.serveBody("/signout",
                         "<title>Signed out</title>"
                         "<a href=\"https://vela.example/help\" target=\"_blank\">Help</a>"
                         "<a href=\"mailto:support@vela.example\" target=\"_blank\">Mail</a>"
                         "<a href=\"file:///etc/passwd\" target=\"_blank\">File</a>"
                         "<a href=\"vela-app://join\" target=\"_blank\">App</a>"
                         "<a href=\"/next\">Next</a>");
        helper->initWebViewWithURL(server.url("/signout"));
        ASSERT_TRUE(base::test::runUntil([&] { return helper->webView()->mainFrameTitle() == "Signed out"; }));
        // The title can arrive before the load has finished, so both waits are needed before a
        // test clicks or reads the request.
        ASSERT_TRUE(base::test::runUntil([&] { return !helper->webView()->isLoading(); }));
    }

    net::test::LoopbackServer server;
    std::shared_ptr<VMWebOperationsHelper> helper = VMWebOperationsHelper::create();
    std::vector<std::string> opened;
};

TEST_F(VMWebOperationsHelperTest, ThePageLoadsIgnoringCachedData)
{
    loadLinks();
    EXPECT_EQ(helper->webView()->mainFrameTitle(), "Signed out");
    EXPECT_EQ(server.requestCount("/signout"), 1u);
    const auto request = helper->webView()->mainFrame()->request();
    EXPECT_EQ(request.cachePolicy, web::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
    EXPECT_EQ(request.timeoutInterval, 30);
}

TEST_F(VMWebOperationsHelperTest, NewWindowLinksOpenInTheBrowserOnlyForWebAndMailAddresses)
{
    loadLinks();
    for (const char* link : { "https://vela.example/help", "mailto:support@vela.example", "file:///etc/passwd", "vela-app://join" })
        ASSERT_TRUE(helper->webView()->clickLink(link)) << link;
    // Four clicks leave two entries, in click order: the file and vela-app addresses must be
    // dropped without reaching the opener.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://vela.example/help", "mailto:support@vela.example" }));
    EXPECT_EQ(helper->webView()->mainFrameURL(), server.url("/signout")) << "nothing opened in the window itself";
}

TEST_F(VMWebOperationsHelperTest, CleanupClosesTheWebViewAndTheWindow)
{
    helper->showWindow();
    // TearDown calls cleanup again after this, so a second call has to be harmless.
    helper->cleanup();
    EXPECT_TRUE(helper->webView()->isClosed());
    EXPECT_FALSE(helper->window()->isVisible());
}

} // namespace
} // namespace ptui::test
