/*
 * Checks which addresses coming from outside may be handed to the desktop, first as a plain yes or
 * no and then through the call that opens them. The fixture replaces the shared workspace's opener
 * with one that records each target and reports success, so a test can compare what was opened
 * with what was asked. Refusals are read back from the log.
 */
#include "ui/OutsideAddress.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/Workspace.h"

namespace ui {
namespace {

class OutsideAddressTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The lambda holds a pointer to this fixture, so it may not stay in the shared workspace
        // longer than the fixture lives.
        Workspace::sharedWorkspace()->setOpener([this](const OpenRequest& request) {
            m_opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        Workspace::sharedWorkspace()->setOpener(nullptr);
        PlatformTest::TearDown();
    }

    std::vector<std::string> m_opened;
};

// What a server, a message or a page may hand over, and what opens.
TEST_F(OutsideAddressTest, OnlyWebPagesAndWhereTakenMailOpen)
{
    struct Case {
        const char* url;
        bool asWebPage;
        bool asWebPageOrMail;
    };
    const Case cases[] = {
        { "https://example.com/rec/play/1?key=a", true, true },
        { "HTTP://Example.com", true, true },
        { "https://user@example.com:8443/", true, true },
        { "mailto:someone@example.com", false, true },
        { "https:///no-host", false, false },
        { "https://user@:443/", false, false },
        { "http:example.com", false, false },
        { "file:///etc/passwd", false, false },
        { "javascript:alert(1)", false, false },
        { "data:text/html,<script>1</script>", false, false },
        { "smb://server/share", false, false },
        { "ssh://host", false, false },
        { "vela-app://join?id=1", false, false },
        { "/teleconference", false, false },
        { "", false, false },
        { " https://example.com", false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableOutsideAddress(c.url, OutsideAddressKinds::WebPages), c.asWebPage) << c.url;
        EXPECT_EQ(isOpenableOutsideAddress(c.url, OutsideAddressKinds::WebPagesAndMail), c.asWebPageOrMail) << c.url;
    }
}

TEST_F(OutsideAddressTest, ARefusedAddressIsLoggedOnceByItsSchemeAndNeverReachesTheDesktop)
{
    EXPECT_FALSE(openOutsideAddress("file:///home/user/.ssh/id_rsa?token=secret", OutsideAddressKinds::WebPages, "test"));
    EXPECT_FALSE(openOutsideAddress("smb://server/share", OutsideAddressKinds::WebPagesAndMail, "test"));
    EXPECT_TRUE(m_opened.empty());
    // Stops the test here on a wrong count, because the next lines index both entries.
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[0].category, "test");
    EXPECT_EQ(log().lines()[0].message, "Link not opened: scheme \"file\" is not a web address");
    EXPECT_EQ(log().lines()[1].message, "Link not opened: scheme \"smb\" is not a web or mail address");
    // The path and query may carry private data, so the message names the scheme and nothing after
    // it.
    EXPECT_FALSE(log().contains("secret"));
}

TEST_F(OutsideAddressTest, AWebPageOpensAsGiven)
{
    EXPECT_TRUE(openOutsideAddress("https://example.com/a?b=c", OutsideAddressKinds::WebPages));
    EXPECT_TRUE(openOutsideAddress("mailto:a@example.com", OutsideAddressKinds::WebPagesAndMail));
    EXPECT_EQ(m_opened, (std::vector<std::string> { "https://example.com/a?b=c", "mailto:a@example.com" }));
    EXPECT_TRUE(log().lines().empty());
}

} // namespace
} // namespace ui
