// The windows of sharing the screen to a room, as the module's direct-share
// manager makes them: the sharing-key entry with its connecting and error
// states and its help bubble, and the strip shown while sharing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "business/DirectShareRecords.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTAppSink.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPDirectShareControlPanel.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "mainwindow/directshare/VPDirectShareHelpPanel.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Color.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

// Statuses enter through the sink, and the requests the windows send back are read from the
// recorded calls; the windows come from the module's own manager.
class VPDirectShareWindowsTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // A fixed width per character makes the strip widths expected below independent of the
        // installed fonts.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ptApp().setAnswer(&ITNPTAppMeetingAPI::SendDirectShareRequest, 1);
    }
    VMDirectShareMgr& manager() { return *ptmanagers::directShareMgr(); }
    VPDirectShareLoginWindow& key() { return *manager().getShareLoginWindow(); }
    VPDirectShareControlPanel& strip() { return *manager().getShareControlPanel(); }
    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    // The entry window open for typing, as status 2 opens it.
    VMDirectShareTextField& openEntry()
    {
        // Emptied by hand, because the text can outlive a status change, as status 25 shows; table
        // rows thus start clean whatever the row before typed.
        key().clearMeetingNumber();
        sink().OnDirectShareStatus(2);
        return *key().meetingNumberFiled();
    }
    static void type(ui::TextField& field, const std::string& text)
    {
        // One insertion per character, as keys arrive, so formatting and the Share check run at
        // each step; a paste is a single insertText instead.
        for (char c : text)
            field.insertText(std::string(1, c));
    }
    bool shareEnabled() { return key().localShareProjectButton()->isEnabled(); }
    // The requests sent, as "type key number".
    std::vector<std::string> requests()
    {
        std::vector<std::string> sent;
        for (const auto& call : calls().calls(&ITNPTAppMeetingAPI::SendDirectShareRequest)) {
            const DirectShareRequest_s& request = call.arg<0>();
            // A sharing key gives "5 A1B2C3 0"; with an empty key two spaces meet, as in "6
            // 12345678901" for a meeting or "10  0" for a cancel.
            sent.push_back(std::to_string(request.type) + " " + request.key.str() + " "
                           + std::to_string(request.meetingNumber));
        }
        return sent;
    }
    static bool sameColour(const ui::ColorRef& color, double red, double green, double blue)
    {
        // A null colour counts as different instead of being dereferenced, and the tolerance
        // absorbs rounding in the components.
        return color && std::abs(color->redComponent() - red) < 1e-6 && std::abs(color->greenComponent() - green) < 1e-6
            && std::abs(color->blueComponent() - blue) < 1e-6;
    }
};

TEST_F(VPDirectShareWindowsTest, TheEntryWindowAsBuilt)
{
    EXPECT_EQ(key().title(), "Share Screen");
    EXPECT_EQ(key().contentRectForFrameRect(key().frame()).size, ui::Size(400, 190));
    EXPECT_EQ(key().level(), ui::WindowLevel::MainMenu);
    EXPECT_FALSE(key().isVisible());
    EXPECT_FALSE(key().isReleasedWhenClosed());
    EXPECT_EQ(key().meetingNumberFiled()->placeholderString(), "Sharing Key or Meeting ID");
    EXPECT_EQ(key().localShareProjectButton()->title(), "Share");
    EXPECT_EQ(key().localShareProjectButton()->keyEquivalent(), "\r");
    EXPECT_FALSE(shareEnabled());
    auto* help = key().helpPanel().get();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->frame().size.width, 260);
    EXPECT_EQ(help->level(), ui::WindowLevel::MainMenu + 1);
    // The arrow sits in the middle of the 260 points, at the bubble's edge. Attaching at (500,
    // 300) therefore puts the origin at 500 - 130 = 370 and leaves y at 300: the arrow's tip lands
    // on the attach point.
    EXPECT_EQ(help->backgroundView()->arrowPoint(), ui::Point(130, 0));
    EXPECT_EQ(help->frame().size.height, help->warningView()->frame().size.height + 6 + 12);
    help->setAttachPoint(ui::Point(500, 300));
    EXPECT_EQ(help->frame().origin, ui::Point(370, 300));
}

// Each row types into an empty entry.
TEST_F(VPDirectShareWindowsTest, TheEntryDecidesWhetherShareIsEnabledAndWhatItIs)
{
    // Digits are grouped by how many there are: nine as 3-3-3, ten as 3-3-4, eleven as 3-4-4, and
    // a twelfth is refused. Six characters led by a letter enable Share as a sharing key, while
    // digits alone need at least nine.
    const struct {
        const char* typed;
        const char* shown;
        bool enabled;
        bool meetingID;
    } cases[] = {
        { "", "", false, false },
        { "A1B2C3", "A1B2C3", true, false },
        { "A1B2C", "A1B2C", false, false },
        { "123456", "123-456", false, false },
        { "12345678", "123-456-78", false, false },
        { "123456789", "123-456-789", true, true },
        { "1234567890", "123-456-7890", true, true },
        { "12345678901", "123-4567-8901", true, true },
        { "123456789012", "123-4567-8901", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& field = openEntry();
        type(field, c.typed);
        EXPECT_EQ(field.stringValue(), c.shown);
        EXPECT_EQ(shareEnabled(), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(key().meetingType(), c.meetingID);
        }
    }
}

TEST_F(VPDirectShareWindowsTest, SixCharactersLedByADigitLeaveShareAsItWas)
{
    auto& field = openEntry();
    type(field, "A1B2C3");
    ASSERT_TRUE(shareEnabled());
    // With the whole text selected the paste replaces it in one step, so the entry does not pass
    // through a shorter text that would disable Share. Pasted so, the digits stay undashed,
    // whereas typed one by one they show as 123-456.
    field.selectText();
    field.insertText("123456");
    EXPECT_EQ(field.stringValue(), "123456");
    EXPECT_TRUE(shareEnabled()) << "left as it was";

    // Still a sharing key to the window, but not one: Share sends nothing
    // and says so.
    key().localShareProjectButton()->performClick();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(key().errorInfo()->isHidden());
    EXPECT_EQ(key().errorInfo()->stringValue(), "Please enter a valid sharing key or meeting ID.");
    EXPECT_TRUE(key().connectingBox()->isHidden());

    // Five characters remain, which is neither a key nor a meeting ID, so this edit does disable
    // Share.
    field.deleteBackward();
    EXPECT_FALSE(shareEnabled());
    EXPECT_TRUE(key().errorInfo()->isHidden()) << "an edit clears the error";
}

TEST_F(VPDirectShareWindowsTest, ShareSendsTheEntryAndShowsTheConnectingBox)
{
    // Lower-case letters are raised before sending, and a meeting ID travels as a number without
    // its dashes while the key stays empty.
    const struct {
        const char* typed;
        const char* request;
    } cases[] = {
        { "A1B2C3", "5 A1B2C3 0" },
        { "a1b2c3", "5 A1B2C3 0" },
        { "12345678901", "6  12345678901" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        layer().calls().clear();
        type(openEntry(), c.typed);
        key().localShareProjectButton()->performClick();
        EXPECT_EQ(requests(), std::vector<std::string> { c.request });
        EXPECT_FALSE(key().connectingBox()->isHidden());
        EXPECT_TRUE(key().loginBox()->isHidden());
        EXPECT_TRUE(key().animation()->isAnimating());
    }
}

TEST_F(VPDirectShareWindowsTest, PastedLettersPastTheFormatNeverReachTheRequest)
{
    auto& field = openEntry();
    // Nine letters take the 3-3-3 grouping of nine digits, and the count alone enables Share. That
    // they are not digits is found when Share is clicked, so the error appears and nothing is
    // sent.
    field.insertText("ABCDEFGHI");
    ASSERT_EQ(field.stringValue(), "ABC-DEF-GHI") << "it fits the first format";
    EXPECT_TRUE(shareEnabled()) << "nine characters count as a meeting ID";
    key().localShareProjectButton()->performClick();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(key().errorInfo()->isHidden());

    field.selectText();
    // Whatever was selected survives too: a refused paste does not delete the selection.
    field.insertText("12 345");
    EXPECT_EQ(field.stringValue(), "ABC-DEF-GHI") << "a paste that does not fit is refused whole";
}

TEST_F(VPDirectShareWindowsTest, AnInvalidEntryStatusShowsTheErrorUntilTheNextEdit)
{
    auto& field = openEntry();
    type(field, "A1B2C3");
    key().localShareProjectButton()->performClick();
    // Status 25 swaps the connecting box for the entry again, with the text in place so that it
    // can be corrected.
    sink().OnDirectShareStatus(25);
    EXPECT_TRUE(key().isVisible());
    EXPECT_TRUE(key().loginBox()->isHidden() == false);
    EXPECT_FALSE(key().errorInfo()->isHidden());
    EXPECT_EQ(key().errorInfo()->stringValue(), "Please enter a valid sharing key or meeting ID.");
    EXPECT_TRUE(sameColour(field.textColor(), 0.99, 0.35, 0.17));
    EXPECT_TRUE(sameColour(field.focusBorderColor(), 0.99, 0.35, 0.17));
    EXPECT_EQ(field.stringValue(), "A1B2C3") << "the typed text is kept";

    field.deleteBackward();
    EXPECT_TRUE(key().errorInfo()->isHidden());
    EXPECT_TRUE(sameColour(field.textColor(), 0.22, 0.22, 0.31));
    EXPECT_TRUE(sameColour(field.focusBorderColor(), 0.17, 0.55, 1.0));
}

TEST_F(VPDirectShareWindowsTest, ClosingWhileConnectingCancelsTheShare)
{
    type(openEntry(), "A1B2C3");
    sink().OnDirectShareStatus(1);
    ASSERT_FALSE(key().connectingBox()->isHidden());
    layer().calls().clear();
    key().performClose();
    EXPECT_FALSE(key().isVisible());
    // Type 10 without key or number is the cancel request, the same one Stop Share sends.
    EXPECT_EQ(requests(), std::vector<std::string> { "10  0" });
    EXPECT_EQ(key().meetingNumberFiled()->stringValue(), "");
    EXPECT_FALSE(shareEnabled());
}

TEST_F(VPDirectShareWindowsTest, TheStripNamesTheRoomAndSitsBelowTheMenuBar)
{
    // The info view is held between 210 and 600 points: the last title has 140 characters, 840
    // points at 6 each, and is limited to 600.
    const struct {
        std::string room;
        bool menuBar;
        std::string title;
        double infoWidth;
    } cases[] = {
        // 25 characters of 6 points and the offsets: 174, widened to 210.
        { "Room", true, "Sharing screen to \"Room\"", 210 },
        { "", true, "You are sharing your screen...", 210 },
        { std::string(120, 'R'), false, "Sharing screen to \"" + std::string(120, 'R') + "\"", 600 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The room name and the menu bar are set before status 16, which shows the strip and lays
        // it out from both.
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetDirectShareRoomName, Qor::CStringT<char>(c.room));
        ui::Screen::setMenuBarVisible(c.menuBar);
        sink().OnDirectShareStatus(16);
        ASSERT_TRUE(strip().isVisible());
        EXPECT_EQ(strip().infoView()->title(), c.title);
        EXPECT_EQ(strip().infoView()->frame().size.width, c.infoWidth);
        EXPECT_EQ(strip().backView()->frame().size.width, c.infoWidth);
        EXPECT_EQ(strip().stopButton()->frame().origin.x, c.infoWidth);
        const ui::Rect screen = ui::Screen::mainScreen()->frame();
        // The strip ends 10 points past the button, rounded up to whole points, is centred on the
        // screen and hangs 28 points high from the top edge, or from the menu bar's lower edge
        // when that is showing.
        const double width = std::ceil(strip().stopButton()->frame().maxX() + 10);
        EXPECT_EQ(strip().frame(), ui::Rect(std::ceil((screen.size.width - width) / 2),
                                            screen.maxY() - 28 - (c.menuBar ? ui::Screen::kDefaultMenuBarHeight : 0),
                                            width, 28));
        sink().OnDirectShareStatus(0);
        EXPECT_FALSE(strip().isVisible());
    }
}

TEST_F(VPDirectShareWindowsTest, StopShareCancelsTheShareAndHidesTheStrip)
{
    sink().OnDirectShareStatus(16);
    EXPECT_EQ(strip().stopButton()->title(), "Stop Share");
    EXPECT_EQ(strip().stopButton()->iconType(), VMBOIconType::Stop);
    // Three levels up keeps the strip above the entry window at MainMenu and its help bubble at
    // MainMenu + 1.
    EXPECT_EQ(strip().level(), ui::WindowLevel::MainMenu + 3);
    layer().calls().clear();
    strip().stopButton()->performClick();
    EXPECT_EQ(requests(), std::vector<std::string> { "10  0" });
    // No status is reported after the click, so the button itself must hide the strip.
    EXPECT_FALSE(strip().isVisible());
}

} // namespace
} // namespace ptui::test
