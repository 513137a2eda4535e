/*
 * Checks the window that offers the ways to provide captions: its size and place, what its three
 * buttons do and how it closes. Each test opens it through the captions manager with the rectangle
 * of the button it belongs to, then clicks the controls of its view controller. The content is
 * fixed when the window is built, so a test that needs a captioning service sets it before
 * opening. Timed texts are checked by moving the test's clock forward with advance().
 */
#include "CaptionMeetingTestSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VPCCOptionButton.h"
#include "audio/captions/VPCCOptionViewController.h"
#include "audio/captions/VPCCOptionWindow.h"
#include "core/MeetingManagers.h"
#include "participants/VPHCWindowController.h"
#include "ui/SearchField.h"
#include "ui/Pasteboard.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

class CaptionOptionsTest : public CaptionMeetingTest {
protected:
    void SetUp() override
    {
        CaptionMeetingTest::SetUp();
        setHost(kMyId, true);
    }
    // After a close this gives a newly built window, so a test that wants to look at the closed
    // one has to keep its pointer from before.
    std::shared_ptr<VPCCOptionWindow> options() { return captions()->ccOptionWindow(); }
    VPCCOptionViewController& content() { return *options()->ccOptionViewController(); }
};

TEST_F(CaptionOptionsTest, ItsSizeFollowsWhetherAServiceExistsWhenItIsBuilt)
{
    struct Case {
        const char* url;
        ui::Size size;
    };
    for (const auto& c : { Case { "", { 350, 130 } }, Case { "https://captions.example/post", { 322, 170 } } }) {
        SCOPED_TRACE(c.url);
        setService(c.url);
        const ui::Rect button(300, 10, 40, 40);
        captions()->showCCOptionWindow(button);
        auto window = options();
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->frame().size, c.size);
        // The window is centred on the button along x and starts 5 points past its edge along y.
        // At a width of 350 that gives x = 300 - 310 / 2 = 145, at 322 it gives 300 - 282 / 2 =
        // 159, and y is 55 in both cases.
        EXPECT_EQ(window->frame().origin, (ui::Point { button.origin.x - (c.size.width - button.size.width) / 2, 10 + 40 + 5 }));
        EXPECT_EQ(window->parentWindow(), main->confWindow());
        // The service is switched to the opposite while the window is open, so showing it again
        // would change the size if the content were rebuilt.
        setService(c.url[0] ? "" : "https://captions.example/post");
        captions()->showCCOptionWindow(button);
        EXPECT_EQ(options()->frame().size, c.size) << "the content stays as built";
        captions()->closeCCOptionWindow();
        EXPECT_FALSE(window->isVisible());
        // The test still holds the old window, so its address cannot be reused and different
        // pointers do mean different windows.
        EXPECT_NE(options(), window) << "the next use builds it afresh";
    }
}

TEST_F(CaptionOptionsTest, CopyingPutsTheAddressOnThePasteboardAndSaysSoUntilFiveSecondsAfterTheLastCopy)
{
    setService("https://captions.example/post");
    captions()->showCCOptionWindow(ui::Rect(300, 10, 40, 40));
    content().ccCopyUrl()->performClick();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "https://captions.example/post");
    const std::string copied = VPBundleHelper::localizedString("The URL has been copied to your clipboard");
    EXPECT_EQ(content().ccCopyUrlDescription()->stringValue(), copied);
    advance(3);
    content().ccCopyUrl()->performClick();
    // This is 7.9 seconds after the first copy but 4.9 after the second, so the text stays only if
    // the second copy started the time again. The next 0.2 seconds bring it to 5.1, past the
    // limit.
    advance(4.9);
    EXPECT_EQ(content().ccCopyUrlDescription()->stringValue(), copied);
    advance(0.2);
    EXPECT_EQ(content().ccCopyUrlDescription()->stringValue(), VPBundleHelper::localizedString("LN_CC_Copy_To_3rd_Party_16893"));
    EXPECT_TRUE(captions()->getCCOptionWindowVisible()) << "the window stays open";
}

TEST_F(CaptionOptionsTest, IWillTypeClosesItAssignsTheHostAndOpensTheTypingWindow)
{
    captions()->showCCOptionWindow(ui::Rect(300, 10, 40, 40));
    content().ccTypeByHost()->performClick();
    EXPECT_FALSE(captions()->getCCOptionWindowVisible());
    // The command carries this user's own id, so the user who clicked becomes the one who types.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(33, kMyId));
    EXPECT_TRUE(captions()->getCCWindowVisible());
}

// The participants panel opens in its default place, docked beside the
// video (which shows nothing until the docked panel is built): it starts
// with an empty search.
TEST_F(CaptionOptionsTest, OpenManageParticipantsClosesItAndOpensThePanel)
{
    auto plist = managers::plistMgr();
    ASSERT_TRUE(plist && plist->searchField());
    // The field is filled beforehand because an empty one would pass the last check even if the
    // panel never opened.
    plist->searchField()->setStringValue("Ann");
    captions()->showCCOptionWindow(ui::Rect(300, 10, 40, 40));
    content().ccOpenParticipants()->performClick();
    EXPECT_FALSE(captions()->getCCOptionWindowVisible());
    EXPECT_EQ(plist->searchField()->stringValue(), "") << "the panel opened afresh";
}

TEST_F(CaptionOptionsTest, EscapeClosesIt)
{
    captions()->showCCOptionWindow(ui::Rect(300, 10, 40, 40));
    options()->cancelOperation();
    EXPECT_FALSE(captions()->getCCOptionWindowVisible());
}

TEST_F(CaptionOptionsTest, WhileSharingWithoutTheMeetingsWindowsItSitsBesideTheSharingToolbar)
{
    confApp().share().setShareStatus(2);
    const ui::Rect button(300, 100, 40, 40);
    captions()->showCCOptionWindow(button);
    const ui::Size size = options()->frame().size;
    // Beside the toolbar the window starts 5 points past the button's right edge, x = 345, and its
    // top is 5 short of the button's far edge. With a height of 130, y would be 140 - 130 - 5 = 5.
    EXPECT_EQ(options()->frame().origin, (ui::Point { 300 + 40 + 5, 100 + 40 - size.height - 5 }));
}

} // namespace
} // namespace confui::test
