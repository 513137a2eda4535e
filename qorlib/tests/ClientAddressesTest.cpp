/*
 * Checks how file paths and web addresses are built from a user's jid, a meeting number and stored
 * settings. A jid becomes one percent-escaped file name below the user data folder, and the share
 * links start with the stored web server or, without one, a built-in default.
 */
#include "qorlib/ClientAddresses.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "qorlib/QorSettings.h"
#include "qorlib/UserDataFolder.h"

namespace Qor {
namespace {

using QorString = CStringT<char>;

class ClientAddressesTest : public base::test::PlatformTest { };

TEST_F(ClientAddressesTest, VCardFilesAreOneEscapedNameInTheirSignInTypesFolder)
{
    struct Case {
        const char* jid;
        const char* fileName;
    };
    // Dots are escaped as well as slashes: ".." becomes "%2E%2E", which names a plain file and
    // cannot climb out of the folder.
    const Case cases[] = {
        { "alice@xmpp.vela.us", "alice@xmpp%2Evela%2Eus.jpg" },
        { "../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.jpg" },
        { "..", "%2E%2E.jpg" },
        { "a/b\\c d", "a%2Fb%5Cc%20d.jpg" },
    };
    for (const auto& c : cases) {
        QorString path;
        ASSERT_TRUE(VMGetVCardFileName(100, c.jid, 0, path)) << c.jid;
        EXPECT_EQ(std::filesystem::path(path.str()), UserDataFolder() / "vcards" / "100" / c.fileName);
    }
    // A refused call also clears the output, so an old path cannot be taken for a result.
    QorString path("stale");
    EXPECT_FALSE(VMGetVCardFileName(100, "", 0, path));
    EXPECT_TRUE(path.IsEmpty());
}

TEST_F(ClientAddressesTest, ShareAddressesFollowTheStoredWebServer)
{
    EXPECT_EQ(VMGetShareAppUrl().str(), std::string(kDefaultWebServer) + "/download");
    // The setting is read again on each call, so the change shows at once.
    GetAppContext()->WriteString("conf.webserver", "https://web.example", "PT");
    EXPECT_EQ(VMGetShareAppUrl().str(), "https://web.example/download");

    QorString url;
    EXPECT_TRUE(VMGetShareToJoinUrl(9876543210, url));
    EXPECT_EQ(url.str(), "https://web.example/j/9876543210");
    EXPECT_FALSE(VMGetShareToJoinUrl(0, url));
}

} // namespace
} // namespace Qor
