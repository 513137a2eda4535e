// The contact request window as the contacts panel opens it: day headers and
// rows from the messenger's requests, their places, the window's sizes, and
// what happens when requests go.
#include "IMContentTestSupport.h"

#include "VCommonUI/VMDateAdditions.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaSubscribeRequest.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/requests/VMPTRequestDateView.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "ui/ClipView.h"
#include "ui/Window.h"

namespace imcontent::test {
namespace {

// Days are stepped back in fixed seconds: a request of 3 days ago gets now - 259200 + 600, and one
// of 0 days ago gets now + 600.
constexpr double kRequestWindowDay = 86400;

// Requests are put into the simulated messenger first and the window is opened afterwards through
// the panel, so the window builds its headers and rows from what the messenger holds at that
// moment.
class RequestNotificationWindowTest : public IMContentTest {
protected:
    // A received request, waiting, made `daysAgo` days before now.
    void request(const char* jid, double daysAgo)
    {
        // The sender is made a contact first, with its JID as screen name.
        contact(jid, jid);
        auto& made = messenger().addContactRequest(jid);
        made.setAnswer(&IVelaSubscribeRequest::GetTime, static_cast<int64_t>(stamp(daysAgo).timeIntervalSince1970()));
    }
    // Ten minutes into the day `daysAgo` days back, on the manual clock.
    static base::Date stamp(double daysAgo) { return base::Date(base::Date::now().timeIntervalSince1970() - daysAgo * kRequestWindowDay + 600); }
    // Opens the window through the panel's own entry point. The reference is to the panel's window
    // and must not be used after the panel lets go of it.
    VMPTRequestNotificationWindowController& open()
    {
        panel().showSysNotificationWindow();
        auto* window = dynamic_cast<VMPTRequestNotificationWindowController*>(panel().requestWindow());
        EXPECT_NE(window, nullptr) << "the running client makes the window";
        return *window;
    }
    // The main view's headers and rows, top first: "Today", "row" ...
    static std::vector<std::string> lines(VMPTRequestNotificationWindowController& window)
    {
        // Reads the layout from the frames and not from the order of the subviews. The vertical
        // axis points up, so the largest y is the topmost view and the sort runs downwards.
        std::vector<std::pair<double, std::string>> placed;
        for (const auto& view : window.mainView()->subviews()) {
            auto header = std::dynamic_pointer_cast<VMPTRequestDateView>(view);
            placed.emplace_back(view->frame().origin.y, header ? header->dayText() : "row");
        }
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> texts;
        for (const auto& entry : placed)
            texts.push_back(entry.second);
        return texts;
    }
};

TEST_F(RequestNotificationWindowTest, RequestsStandUnderTheirDayInTheMessengersOrder)
{
    // The two requests of today share one header, while the one from three days ago gets a header
    // of its own with the date written out: two headers and three rows.
    request("a@x", 0);
    request("b@x", 0);
    request("c@x", 3);
    auto& window = open();
    EXPECT_TRUE(window.isWindowVisible());
    EXPECT_EQ(window.window()->title(), "System Notification");
    EXPECT_EQ(lines(window), (std::vector<std::string> { "Today", "row", "row",
                                                          VMDateAdditions::stringWithPattern(stamp(3), "MM/dd/yyyy"), "row" }));
    EXPECT_EQ(window.originalHeight(), 354.0f) << "2 x 26 + 3 x 98 + 8";
    ASSERT_EQ(window.controllerList().size(), 3u);
    // The controllers follow the messenger's order, and a request's ID is the sender's JID here.
    EXPECT_EQ(window.controllerList()[0]->requestInfo()->requestID(), "a@x");
}

TEST_F(RequestNotificationWindowTest, HeadersAndRowsArePinnedFromTheTopOfAFourHundredPointWindow)
{
    request("a@x", 0);
    request("b@x", 0);
    auto& window = open();
    // One header and two rows need 26 + 2 x 98 + 8 = 230 points, less than the 400 available, so
    // the places below show that layout starts from the top edge.
    ASSERT_EQ(window.window()->contentView()->bounds().size.height, 400);
    const auto& views = window.mainView()->subviews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->frame().origin, ui::Point(130, 366)) << "(360 - 100) / 2, 400 - 26 - 8";
    EXPECT_EQ(views[1]->frame().origin, ui::Point(10, 268)) << "400 - 98 - 26 - 8";
    // 268 - 98: the rows follow each other without a gap.
    EXPECT_EQ(views[2]->frame().origin, ui::Point(10, 170));
    for (const auto& view : views)
        EXPECT_EQ(view->autoresizingMask(), 9u);
}

TEST_F(RequestNotificationWindowTest, ASingleRequestFromYesterdayReadsYesterday)
{
    // The request lies 86400 - 600 = 85800 seconds back, on the previous day of the manual clock.
    request("a@x", 1);
    EXPECT_EQ(lines(open()), (std::vector<std::string> { "Yesterday", "row" }));
}

TEST_F(RequestNotificationWindowTest, TheWindowKeepsItsWidthAndAMinimumHeight)
{
    request("a@x", 0);
    auto& window = open();
    struct Case {
        ui::Size proposed;
        ui::Size allowed;
    };
    // The width is forced to 360 whether the proposal is wider or narrower. The height is raised
    // to 153 if it is less and otherwise left alone; the minimum itself passes unchanged.
    for (const Case& c : { Case { { 500, 100 }, { 360, 153 } }, Case { { 200, 600 }, { 360, 600 } }, Case { { 360, 153 }, { 360, 153 } } })
        EXPECT_EQ(window.windowWillResize(*window.window(), c.proposed), c.allowed);
}

TEST_F(RequestNotificationWindowTest, MoreRowsThanFitOpenScrolledToTheTop)
{
    for (const char* jid : { "a@x", "b@x", "c@x", "d@x", "e@x" })
        request(jid, 0);
    auto& window = open();
    // 524 points, more than the 400 of the window, so the rows have to scroll.
    EXPECT_EQ(window.originalHeight(), 26.0f + 5 * 98 + 8);
    EXPECT_EQ(window.mainView()->frame().size.height, 524);
    const double clipHeight = window.scrollView()->contentView()->frame().size.height;
    // With y pointing up, the top of the content is at the high end: for a clip 400 points high
    // the origin would be 124, whereas an origin of 0 would show the bottom.
    EXPECT_EQ(window.scrollView()->contentView()->bounds().origin.y, 524 - clipHeight);
}

TEST_F(RequestNotificationWindowTest, RemovingTheLastRequestClosesTheWindowAndDropsThePanelsRow)
{
    request("a@x", 0);
    auto& window = open();
    // Made after the window is open, so it records what the click causes and not what opening it
    // posted.
    base::test::NotificationRecorder unread({ "kIMUnreadMessageNumberChanged" });
    // A copy of the list's entry, since the click empties the list it came from.
    auto row = window.controllerList().front();
    row->closeButton()->performClick();
    EXPECT_FALSE(window.isWindowVisible());
    EXPECT_TRUE(window.controllerList().empty());
    // The stored flag is the visible trace of the panel dropping its request entry.
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kVMPTRemoveSystemNotification"))
        << "the panel was sent removeChatSession: ###request###";
    EXPECT_GE(unread.count(), 1u) << "the panel recounts what is unread at once";
}

TEST_F(RequestNotificationWindowTest, AHandledRequestLeavesTheOthersAndTheBadgeFollows)
{
    request("a@x", 0);
    request("b@x", 0);
    auto& window = open();
    base::test::NotificationRecorder unread({ "kIMUnreadMessageNumberChanged" });
    // Closes the first of two rows. Here exactly one recount is expected, while removing the last
    // request may post more than one.
    window.controllerList().front()->closeButton()->performClick();
    EXPECT_EQ(unread.count(), 1u);
    EXPECT_TRUE(window.isWindowVisible());
    // The header stays because a request of the same day is left under it.
    EXPECT_EQ(lines(window), (std::vector<std::string> { "Today", "row" }));
}

} // namespace
} // namespace imcontent::test
