// The phone tab's call history, in the real call view, over the simulated
// business layer's call history and messenger; New York time.
#include "phone/tests/PhoneTabTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/IVelaMessenger.h"
#include "core/VPPTUtilHelper.h"
#include "messaging/VPFriend.h"
#include "phone/VMCallHistoryItem.h"
#include "phone/history/VMHistoryCellView.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/widgets/VMSegmentedView.h"
#include "ui/Menu.h"

namespace ptui::test {
namespace {

// These constants fill the type and direction arguments of addHistoryCall, whose order is type,
// call id, number, state, direction, minutes ago and, for meeting calls, the contact's address.
// The type picks the second line of a row ("Vela Video", "Vela Audio" or the number) and what
// calling back does.
constexpr int kHistoryVideoMeeting = 1;
constexpr int kHistoryAudioMeeting = 2;
constexpr int kHistoryPhone = 3;
constexpr int kHistoryIncoming = 1;
constexpr int kHistoryOutgoing = 2;

// Drives the call history inside the real call view. Tests put calls into the simulated history,
// open the history segment and then read rows, menus or notifications. Calls added before
// showHistory() appear by themselves; calls added afterwards need updteUI() before the rows are
// read.
class VMSIPCallHistoryViewTest : public PhoneTabTest {
protected:
    void SetUp() override
    {
        PhoneTabTest::SetUp();
        // Added after the base SetUp, which the contact needs to be in place. The number lets a
        // phone call that carries no contact address still be shown as Bo Park, and it is what
        // Dial uses for a meeting call with Bo.
        addContact("bo@example.com", "Bo Park", "4155550188");
    }
    VMSIPCallHistoryView& history() { return *callView().callHistoryView(); }
    void showHistory() { callView().segmentedView()->navigate2SegmentedByIndex(1); }
    // Passes true so that the table makes the cell if it does not exist yet. The result is null
    // when the view in that row is not a history cell, so check it before use where the row is in
    // doubt.
    std::shared_ptr<VMHistoryCellView> row(long index)
    {
        return std::dynamic_pointer_cast<VMHistoryCellView>(history().tableView()->viewAtColumn(0, index, true));
    }
    // Asks the history view itself for each height, so the result covers the footer row as well as
    // the calls.
    std::vector<double> rowHeights()
    {
        std::vector<double> heights;
        for (long r = 0; r < history().tableView()->numberOfRows(); ++r)
            heights.push_back(history().heightOfRow(*history().tableView(), r));
        return heights;
    }
    // The context menu's visible items as the user sees them.
    std::vector<std::string> menuFor(long index)
    {
        // The right click is what fills the menu and ties it to the row. Tests that choose an item
        // with selectUserMenu must therefore call menuFor for that row first, even if they ignore
        // the titles.
        history().rightMouseDown(*rightClickOnRow(index));
        std::vector<std::string> titles;
        const auto& menu = history().userSIPMenu();
        // Items that do not apply are looked for as hidden entries, so hidden items and separators
        // are left out to get what is on screen.
        for (long i = 0; i < menu->numberOfItems(); ++i)
            if (auto item = menu->itemAtIndex(i); !item->isHidden() && !item->isSeparatorItem())
                titles.push_back(item->title());
        return titles;
    }
    ui::EventRef rightClickOnRow(long index)
    {
        const ui::Rect box = history().tableView()->rectOfRow(index);
        // Mouse events carry window coordinates, while rectOfRow answers in the table's own.
        // Converting to a null view means converting to the window; without it the click could
        // land on another row.
        const ui::Point inWindow = history().tableView()->convertPointToView(ui::Point(box.midX(), box.midY()), nullptr);
        return ui::Event::mouseEvent(ui::EventType::RightMouseDown, inWindow, main().window()->windowNumber());
    }
};

TEST_F(VMSIPCallHistoryViewTest, ThreeCallsGiveThreeRowsAndTheFooterNoneGivesNoRecents)
{
    showHistory();
    EXPECT_FALSE(history().noHistoryPromptField()->isHidden());
    EXPECT_EQ(history().noHistoryPromptField()->stringValue(), "No Recents");
    EXPECT_EQ(history().tableView()->numberOfRows(), 0);
    // With no calls there is no footer either, so even row 0 has no height.
    EXPECT_EQ(history().heightOfRow(*history().tableView(), 0), 0);

    addHistoryCall(kHistoryPhone, "c1", "4155550177", 2, kHistoryOutgoing, 30);
    addHistoryCall(kHistoryPhone, "c2", "4155550188", 2, kHistoryIncoming, 20);
    addHistoryCall(kHistoryPhone, "c3", "4155550199", 1, kHistoryIncoming, 10);
    // The history is already on screen, so it has to be told to read the new calls.
    history().updteUI();
    EXPECT_TRUE(history().noHistoryPromptField()->isHidden());
    // Three call rows of 58 and the footer of 45, which makes four rows for three calls.
    EXPECT_EQ(rowHeights(), (std::vector<double> { 58, 58, 58, 45 }));
    EXPECT_EQ(history().historyCalls().front()->callId, "c3") << "newest first";
    // The rows run from 0 to 3 with the footer last, so index 4 is the first one past the end and
    // must give no view.
    EXPECT_EQ(history().viewForTableColumn(*history().tableView(), nullptr, 4), nullptr);
}

TEST_F(VMSIPCallHistoryViewTest, ARowShowsNameNumberMarkColourAndTime)
{
    struct Case {
        const char* name;
        int type;
        int state;
        int direction;
        const char* number;
        const char* contact;
        double minutesAgo;
        std::string shownName;
        std::string shownNumber;
        bool mark;
        bool red;
        std::string time;
    };
    // The expected times fix the simulated clock at 7:00PM on 12/12: 235 minutes back is 3:05PM, 5
    // minutes back is 6:55PM, and a full day back shows the date 12/11 instead of a time. The mark
    // goes with the outgoing direction. Red goes with the state: 2 is drawn dark, while 1, 3 and 4
    // are red.
    const Case cases[] = {
        { "outgoing to a number of nobody, today", kHistoryPhone, 2, kHistoryOutgoing, "4155550177", "", 235, "4155550177", "", true, false, "3:05PM EST" },
        { "missed from a contact, yesterday", kHistoryPhone, 1, kHistoryIncoming, "4155550188", "", 24 * 60, "Bo Park", "4155550188", false, true, "12/11" },
        { "declined by the callee", kHistoryPhone, 3, kHistoryOutgoing, "4155550188", "", 5, "Bo Park", "4155550188", true, true, "6:55PM EST" },
        { "audio-only meeting call", kHistoryAudioMeeting, 2, kHistoryOutgoing, "", "bo@example.com", 5, "Bo Park", "Vela Audio", true, false, "6:55PM EST" },
        { "video meeting call", kHistoryVideoMeeting, 4, kHistoryIncoming, "", "bo@example.com", 5, "Bo Park", "Vela Video", false, true, "6:55PM EST" },
    };
    showHistory();
    for (const Case& c : cases) {
        // Each case reuses the id "c1" and reads row 0, so the call of the case before has to go
        // first.
        ptApp().callHistoryMgr().ClearAllCallHistory();
        addHistoryCall(c.type, "c1", c.number, c.state, c.direction, c.minutesAgo, c.contact);
        history().updteUI();
        auto cell = row(0);
        // Stops here if the row has no history cell, since the checks below dereference it.
        ASSERT_TRUE(cell) << c.name;
        EXPECT_EQ(cell->userNameField()->stringValue(), c.shownName) << c.name;
        EXPECT_EQ(cell->userSIPNumField()->stringValue(), c.shownNumber) << c.name;
        EXPECT_EQ(cell->callStatusView()->image() != nullptr, c.mark) << c.name;
        const ui::ColorRef expected = c.red ? ui::Color::colorWithSRGBRed(235 / 255.0, 90 / 255.0, 90 / 255.0, 1)
                                            : ui::Color::colorWithSRGBRed(57 / 255.0, 57 / 255.0, 77 / 255.0, 1);
        EXPECT_TRUE(cell->userNameField()->textColor()->isEqualToColor(*expected)) << c.name;
        EXPECT_EQ(cell->timeField()->stringValue(), c.time) << c.name;
        // The name sits at 19 when it is the row's one line and moves to 11 when a number or
        // meeting kind shares the row. The mark shifts by one point, from 24 to 23.
        const double nameY = cell->userNameField()->frame().origin.y;
        EXPECT_EQ(nameY, c.shownNumber.empty() ? 19 : 11) << c.name << ": a name alone is centred";
        EXPECT_EQ(cell->callStatusView()->frame().origin.y, c.shownNumber.empty() ? 24 : 23) << c.name;
    }
}

TEST_F(VMSIPCallHistoryViewTest, CallingBackDialsAPhoneCallAndHandsAMeetingLinkOrStartsAMeeting)
{
    // Added oldest first, and the list shows the newest first, so row 0 is p1, row 1 is a1 and row
    // 2 is a2. The indexes clicked below depend on the minutes given here.
    addHistoryCall(kHistoryAudioMeeting, "a2", "", 2, kHistoryOutgoing, 30, "bo@example.com");
    addHistoryCall(kHistoryAudioMeeting, "a1", "5551234567", 2, kHistoryOutgoing, 20, "bo@example.com");
    addHistoryCall(kHistoryPhone, "p1", "4155550177", 2, kHistoryOutgoing, 10);
    showHistory();
    // The recorder must exist before the first click, or the notifications it is asked about would
    // be missed.
    base::test::NotificationRecorder notices({ VMCallView::kDialInMeetingNotification, VPMainWindowController::kUserStartedMeetingNotification });

    history().onRowClickedCallOut(0);
    const auto dial = notices.last(VMCallView::kDialInMeetingNotification);
    ASSERT_TRUE(dial);
    EXPECT_EQ((*dial->userInfo())["wparam"].stringValue(), "4155550177");
    EXPECT_EQ((*dial->userInfo())["lparam"].stringValue(), "") << "a dial from the history leaves the number field alone";

    history().onRowClickedCallOut(1);
    const std::string domain = VPPTUtilHelper::sharedHelper()->getProductDomain().value_or("");
    // An empty domain would leave the comparison below checking little more than the path, so the
    // test stops instead.
    ASSERT_FALSE(domain.empty());
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::OpenMeetingLink), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppMeetingAPI::OpenMeetingLink).arguments), ITNPTAppAPI::QorString(domain + "/j/5551234567"));

    history().onRowClickedCallOut(2);
    const auto started = notices.last(VPMainWindowController::kUserStartedMeetingNotification);
    ASSERT_TRUE(started) << "no meeting number: a non-video meeting with the contact";
    EXPECT_TRUE((*started->userInfo())["OnlyAudio"].boolValue());
    EXPECT_EQ((*started->userInfo())["VpFriend"].objectAs<VPFriend>()->JID(), "bo@example.com");
    // Still the one link from row 1: starting a meeting with the contact must not open a link too.
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::OpenMeetingLink), 1u);
}

TEST_F(VMSIPCallHistoryViewTest, DeletingTheLastCallShowsNoRecentsAgain)
{
    addHistoryCall(kHistoryPhone, "only", "4155550177", 2, kHistoryOutgoing, 10);
    showHistory();
    // One call and the footer.
    ASSERT_EQ(history().tableView()->numberOfRows(), 2);
    // Called for its effect of opening the menu on row 0; the titles are not needed.
    menuFor(0);
    history().selectUserMenu(*history().userSIPMenu()->itemWithTag(VMSIPCallHistoryView::kMenuDelete));
    EXPECT_TRUE(ptApp().callHistoryMgr().calls().empty());
    // The footer leaves together with the last call, so the count drops from 2 to 0 and not to 1.
    EXPECT_EQ(history().tableView()->numberOfRows(), 0);
    EXPECT_FALSE(history().noHistoryPromptField()->isHidden());
}

TEST_F(VMSIPCallHistoryViewTest, TheMenuOffersWhatTheRowsContactAllows)
{
    // The messenger's answers and the room buddy are set up before any menu is opened, because the
    // menu's items are chosen from them at the right click.
    ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    auto& room = ptApp().messenger().addBuddy(Qor::CStringT<char>("room@example.com"));
    room.setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Board Room"));
    room.setAnswer(&IVelaBuddy::IsVelaRoom, true);
    // The minutes order the rows again: p1 is row 0, Bo's meeting row 1 and the room's meeting row
    // 2.
    addHistoryCall(kHistoryVideoMeeting, "r1", "", 2, kHistoryOutgoing, 40, "room@example.com");
    addHistoryCall(kHistoryVideoMeeting, "b1", "", 2, kHistoryOutgoing, 30, "bo@example.com");
    addHistoryCall(kHistoryPhone, "p1", "4155550177", 2, kHistoryOutgoing, 20);
    showHistory();
    EXPECT_EQ(menuFor(0), (std::vector<std::string> { "Dial 4155550177", "Delete" })) << "a number of nobody";
    // Bo's call was a meeting without a number, so the number offered here comes from the contact
    // and not from the call.
    EXPECT_EQ(menuFor(1), (std::vector<std::string> { "Dial 4155550188", "Chat", "Start a video call", "Start a non-video call", "Delete" }));
    EXPECT_EQ(menuFor(2), (std::vector<std::string> { "Start a video call", "Start a non-video call", "Delete" }))
        << "a room without SIP number: neither Dial nor Chat";

    base::test::NotificationRecorder notices({ VMSIPCallHistoryView::kFriendDoubleClickNotification, VMCallView::kDialInMeetingNotification });
    // The menu was last opened on the room's row, so it is opened again on Bo's before items are
    // chosen.
    menuFor(1);
    history().selectUserMenu(*history().userSIPMenu()->itemWithTag(VMSIPCallHistoryView::kMenuChat));
    history().selectUserMenu(*history().userSIPMenu()->itemWithTag(VMSIPCallHistoryView::kMenuDial));
    // Exactly two, in the order chosen: Chat names the contact by JID, and Dial then sends the
    // contact's number.
    ASSERT_EQ(notices.count(), 2u);
    EXPECT_EQ((*notices.notifications()[0].userInfo())["JID"].stringValue(), "bo@example.com");
    EXPECT_EQ((*notices.notifications()[1].userInfo())["wparam"].stringValue(), "4155550188");
}

TEST_F(VMSIPCallHistoryViewTest, OneRowOfTheProcessIsHighlightedAtATime)
{
    addHistoryCall(kHistoryPhone, "p1", "4155550177", 2, kHistoryOutgoing, 20);
    addHistoryCall(kHistoryPhone, "p2", "4155550178", 2, kHistoryOutgoing, 10);
    showHistory();
    auto first = row(0);
    auto second = row(1);
    // Entering the second row has to take the highlight from the first without an exit from the
    // first being reported, as when the pointer leaves a row unnoticed.
    first->enterView();
    second->enterView();
    EXPECT_FALSE(first->isEntered());
    EXPECT_TRUE(second->isEntered());
    EXPECT_EQ(VMHistoryBaseView::lastEnteredView(), second.get());
    // The last entered row is kept outside the rows themselves, so leaving it must clear both that
    // row's highlight and the shared pointer.
    VMHistoryBaseView::exitLastEnterdView();
    EXPECT_FALSE(second->isEntered());
    EXPECT_EQ(VMHistoryBaseView::lastEnteredView(), nullptr);
}

} // namespace
} // namespace ptui::test
