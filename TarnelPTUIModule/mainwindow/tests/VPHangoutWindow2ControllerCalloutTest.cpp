// The Phone and room-system tabs: what may be typed, what is dialled or
// called, how each reported status shows, the drop-downs and the pairing code.
#include "InviteWindowTestSupport.h"
#include "VCommonUI/VMDropdownList.h"
#include "business/CallOutCountry.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/RoomDevice.h"
#include "mainwindow/VMRoomCalloutDevice.h"
#include "sim/SimMeetingHelper.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextMeasurer.h"

namespace invitewindow::test {
namespace {

// The show helpers prepare the simulated layer first and show the window afterwards, so that it
// comes up with the tab and fields a test needs; a test's own countries or gateways are therefore
// set before showPhone or showRoomSystem.
class VPHangoutWindow2ControllerCalloutTest : public InviteWindowTest {
protected:
    // Type 2 leaves the country free to choose; with type 1 the flag button is disabled.
    void showPhone(int32_t calloutType = 2)
    {
        telephony(false, calloutType);
        show();
        invite().showTab(VPHangoutWindow2Controller::kTabPhone);
    }
    void showRoomSystem(std::vector<roomdevice_s> devices = {})
    {
        meeting().setAnswer(&ITNMeetingItem::IsH323Enabled, true);
        if (!devices.empty())
            ptApp().meetingHelper().setRoomDevices(std::move(devices));
        show();
        outlets().vmTabView->selectTabViewItem(outlets().h323TabViewItem.get());
    }
    void callOutCall()
    {
        // The segment is set by code, so the handler that a click would reach is called by hand,
        // after the selection is in place.
        outlets().h323SegmentedControl->setSelectedSegment(1);
        invite().onSelectH323Tab();
    }
    static void postStatus(const char* name, int status)
    {
        // Both tabs' notices carry the status under "param" in the user info, so one helper serves
        // them; the notice name picks the tab.
        base::NotificationCenter::defaultCenter()->post(name, {}, base::Dictionary { { "param", base::Value(status) } });
    }
    void type(const std::shared_ptr<VMTextField>& field, const std::string& text)
    {
        for (char character : text)
            field->insertText(std::string(1, character));
    }
};

TEST_F(VPHangoutWindow2ControllerCalloutTest, EachPhoneStatusShowsItsTextTitleAndLock)
{
    struct Case {
        int status;
        const char* line;
        const char* button;
        bool locked;
        bool lineHidden;
    };
    // Title and lock do not go together: status 3 shows Call but stays locked. Status 11 sets its
    // text and hides the line, while 17 and -1 leave the line showing with no text.
    const Case cases[] = {
        { 1, "Calling...", "Cancel", true, false },
        { 3, "Call accepted", "Call", true, false },
        { 11, "Failed to disconnect call", "Call", false, true },
        { 14, "You cannot call any international phone numbers from this meeting until the host joins.", "Call", false, false },
        { 17, "", "Call", false, false },
        { -1, "", "Call", false, false },
    };
    showPhone();
    const auto& o = outlets();
    // The rows run in one window, so a status also has to undo the one before: 11 unlocks what 3
    // locked, and 14 brings back the line that 11 hid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        postStatus("Noti_CalloutStatusChanged", c.status);
        EXPECT_EQ(o.calloutStatusTextField->stringValue(), c.line);
        EXPECT_EQ(o.calloutButton->title(), c.button);
        EXPECT_EQ(o.phoneNumberTextField->isEnabled(), !c.locked);
        EXPECT_EQ(o.countryFlagButton->isEnabled(), !c.locked);
        EXPECT_EQ(o.calloutStatusView->isHidden(), c.lineHidden);
    }
    // Status 1 comes first to leave a text and title that a wrongly handled 0 would change.
    postStatus("Noti_CalloutStatusChanged", 1);
    postStatus("Noti_CalloutStatusChanged", 0);
    EXPECT_EQ(o.calloutStatusTextField->stringValue(), "Calling...") << "status 0 changes nothing";
    EXPECT_EQ(o.calloutButton->title(), "Cancel");
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, TheNumberKeepsOnlyWhatADialledNumberMayHoldAtItsEnds)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    showPhone();
    const auto& number = outlets().phoneNumberTextField;
    // Characters are stripped from the ends until a permitted one is met: "ab%" has none and
    // empties, "+49 " loses its space, and the x of "12x34" stays because it stands between
    // digits.
    for (const Case& c : { Case { "ab%", "" }, Case { "12x34", "12x34" }, Case { "+49 ", "+49" } }) {
        number->setStringValue({});
        number->insertText(c.typed); // typed or pasted at once
        EXPECT_EQ(number->stringValue(), c.kept) << c.typed;
    }
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, CallingDialsTheCodeThenTheNumberAndNeedsBothFields)
{
    showPhone();
    const auto& o = outlets();
    type(o.phoneNumberTextField, "12345");
    EXPECT_FALSE(o.calloutButton->isEnabled()) << "no name yet";
    type(o.inviteeTextField, "Ann");
    ASSERT_TRUE(o.calloutButton->isEnabled());
    // The layer has to accept the call, so the answer is set before the click; 86 is the country's
    // code, put in front of 12345.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::InviteCallOutUser, true);
    clickView(o.calloutButton);
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::InviteCallOutUser).arg<0>(), QorString("8612345"));
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::InviteCallOutUser).arg<1>(), QorString("Ann"));
    EXPECT_EQ(o.calloutStatusTextField->stringValue(), "Calling...");
    EXPECT_FALSE(o.calloutStatusView->isHidden());

    // With a call reported in progress the same handler cancels instead of dialling.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsCallOutInProgress, true);
    ptApp().setCallOutStatus(1);
    invite().onCalloutButtonClicked();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::CancelCallOut), 1u);

    invite().resetInviteByCalloutStatus();
    EXPECT_TRUE(o.calloutStatusView->isHidden());
    EXPECT_EQ(o.phoneNumberTextField->stringValue(), "");
    EXPECT_FALSE(o.calloutButton->isEnabled());
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, CallOutTypeOneFixesTheCountryAndTheMenuIsBuiltOnce)
{
    // Given out of order and in mixed case: a plain character comparison would put Germany before
    // austria, as capitals sort before small letters.
    meeting().setCallOutCountries({ { "DE", "Germany", "49", "", "", 0 }, { "AT", "austria", "43", "", "", 0 } });
    showPhone(1);
    EXPECT_FALSE(outlets().countryFlagButton->isEnabled());
    EXPECT_EQ(outlets().countryFlagButton->tag(), 86);
    EXPECT_EQ(outlets().countryFlagButton->title(), "China");
    // The flag button is disabled here, so its handler is called directly.
    invite().onCountryFlagButtonClicked();
    const auto menu = invite().countryMenu();
    ASSERT_NE(menu, nullptr);
    invite().onCountryFlagButtonClicked();
    EXPECT_EQ(invite().countryMenu(), menu);
    ASSERT_EQ(menu->numberOfItems(), 2);
    EXPECT_EQ(menu->items()[0]->tag(), 43) << "sorted by name ignoring case";
    menu->performActionForItemAtIndex(1);
    EXPECT_EQ(outlets().countryFlagButton->tag(), 49);
    EXPECT_EQ(outlets().countryFlagButton->countryId(), std::optional<std::string>("DE"));
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, ALongCountryNameIsCutWithAnEllipsisAndKeptAsTooltip)
{
    const std::string name = "The United Kingdom of Great Britain and Northern Ireland";
    const auto font = ui::Font::systemFontOfSize(13);
    auto* measurer = ui::TextMeasurer::shared();
    // Guards the test itself: a name that fitted would not be cut, and the checks below would
    // prove nothing.
    ASSERT_GT(measurer->sizeOfString(name, font).width, 190);
    meeting().setCallOutCountries({ { "GB", QorString(name.c_str()), "44", "", "", 0 }, { "FR", "France", "33", "", "", 0 } });
    showPhone();
    invite().onCountryFlagButtonClicked();
    const auto& items = invite().countryMenu()->items();
    ASSERT_EQ(items.size(), 2u);
    const auto& france = items[0];
    const auto& kingdom = items[1];
    EXPECT_EQ(kingdom->toolTip(), name);
    const std::string title = kingdom->title();
    const size_t dots = title.find("...");
    ASSERT_NE(dots, std::string::npos);
    // The part before the dots must fit 180 points; the dial code follows the cut and is kept
    // whole.
    EXPECT_LE(measurer->sizeOfString(title.substr(0, dots), font).width, 180);
    EXPECT_EQ(title.substr(title.size() - 3), "+44");
    EXPECT_TRUE(france->toolTip().empty());
    EXPECT_EQ(france->title().rfind("France", 0), 0u);
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, TypingABeginningCompletesADeviceAndABackwardDeleteOnlyReevaluates)
{
    showRoomSystem({ { "Room 5", "10.0.0.5", "", 1, 2 } });
    callOutCall();
    const auto& o = outlets();
    // Three typed letters are completed to "Room 5" and the added "m 5" is selected, from position
    // 3 with length 3, so that the next key would replace it.
    type(o.h323CalloutTextField, "Roo");
    EXPECT_EQ(o.h323CalloutTextField->stringValue(), "Room 5");
    EXPECT_EQ(o.h323CalloutTextField->selectedRange(), (VMTextField::Range { 3, 3 }));
    // The device's type 1 selects the cell tagged 12, as type 2 does the one tagged 13 in the next
    // test; a known device fixes the choice, so the matrix is locked.
    EXPECT_EQ(o.h323CalloutTypeMatrix->selectedTag(), 12);
    EXPECT_FALSE(o.h323CalloutTypeMatrix->isEnabled());
    EXPECT_TRUE(o.h323CalloutButton->isEnabled());

    // The delete removes the selected completion. The rest still begins a device name, so
    // completing again here would make deleting impossible.
    o.h323CalloutTextField->doCommandBySelector("deleteBackward:");
    EXPECT_EQ(o.h323CalloutTextField->stringValue(), "Roo");
    EXPECT_TRUE(o.h323CalloutTypeMatrix->isEnabled()) << "no device is named Roo";
    EXPECT_FALSE(o.h323CalloutTextField->isAutoFill());
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, ChoosingADeviceFromTheDropDownFillsTheAddressAndFixesTheType)
{
    // The nameless device in the middle is skipped, so row 1 of the list is the SIP room and not
    // the second device given.
    showRoomSystem({ { "Room 5", "10.0.0.5", "", 1, 2 }, { "", "10.0.0.6", "", 1, 2 }, { "SIP room", "sip:r@x", "", 2, 2 } });
    callOutCall();
    const auto& o = outlets();
    clickView(o.h323CalloutSelect);
    const auto menu = invite().h323CalloutMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(o.h323CalloutSelect->isSelected());
    EXPECT_EQ(menu->items().size(), 2u) << "a device without a name is not listed";
    EXPECT_GE(menu->window()->frame().size.width, o.h323CalloutTextField->frame().size.width);
    const ui::Rect row = menu->tableView()->rectOfRow(1);
    click(menu->window(), menu->tableView()->convertPointToView(ui::Point(row.midX(), row.midY()), nullptr));
    EXPECT_EQ(o.h323CalloutTextField->stringValue(), "SIP room");
    EXPECT_EQ(o.h323CalloutTypeMatrix->selectedTag(), 13);
    EXPECT_EQ(o.h323CalloutTextField->placeholderString(), "IP address or URL");
    EXPECT_FALSE(o.h323CalloutTypeMatrix->isEnabled());
    EXPECT_TRUE(o.h323CalloutButton->isEnabled());
    postStatus("Noti_H323CalloutStatusChanged", 1);
    EXPECT_EQ(invite().h323CalloutMenu(), nullptr) << "ringing closes the drop-down";
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, AnUnknownSIPAddressIsCalledAsANewDeviceAndARefusalShowsFailedToCall)
{
    showRoomSystem();
    callOutCall();
    const auto& o = outlets();
    // There is no device to match against, so the type has to be picked by hand; tag 13 becomes
    // type 2 in the device sent.
    clickView(o.h323CalloutTypeMatrix->cellWithTag(13));
    EXPECT_EQ(o.h323CalloutTextField->placeholderString(), "IP address or URL");
    type(o.h323CalloutTextField, "sip:room@x");
    clickView(o.h323CalloutButton);
    const roomdevice_s called = calls().last(&ITNPTMeetingHelper::CallRoomDevice).arg<0>();
    EXPECT_EQ(called.ip, QorString("sip:room@x"));
    EXPECT_EQ(called.type, 2);
    EXPECT_EQ(called.encrypt, 2);
    EXPECT_EQ(o.h323CalloutStatusTextField->stringValue(), "Failed to Call") << "the simulated layer refuses";
    EXPECT_EQ(o.h323CalloutButton->title(), "Call");
    EXPECT_TRUE(o.h323CalloutTextField->isEnabled());

    // The text and type are still in place, so the same call goes out again and this time is
    // taken.
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::CallRoomDevice, true);
    invite().onH323CalloutButtonClicked();
    EXPECT_EQ(o.h323CalloutButton->title(), "Cancel");
    EXPECT_FALSE(o.h323CalloutTypeMatrix->isEnabled());
    EXPECT_EQ(o.h323CalloutStatusTextField->stringValue(), "Calling...");
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, RoomSystemStatusesShowTheirTextsAndTimeOutStaysUnlocalised)
{
    showRoomSystem();
    const auto& o = outlets();
    struct Case {
        int status;
        const char* line;
        const char* button;
    };
    // Status 0 means accepted here, unlike the Phone tab, where 0 changes nothing. Of these four,
    // 1 alone locks the field and offers Cancel.
    for (const Case& c : { Case { 0, "Call accepted", "Call" }, Case { 1, "Ringing...", "Cancel" },
                           Case { 2, "Time out", "Call" }, Case { 9, "Failed to Call", "Call" } }) {
        postStatus("Noti_H323CalloutStatusChanged", c.status);
        EXPECT_EQ(o.h323CalloutStatusTextField->stringValue(), c.line);
        EXPECT_EQ(o.h323CalloutButton->title(), c.button);
        EXPECT_EQ(o.h323CalloutTextField->isEnabled(), c.status != 1);
        EXPECT_FALSE(o.h323CalloutStatusView->isHidden());
    }
    invite().resetH323CalloutStatus();
    EXPECT_TRUE(o.h323CalloutStatusView->isHidden());
    EXPECT_TRUE(o.h323CalloutTypeMatrix->isEnabled());
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, GatewaysShowTheFirstAddressAndTheMenuListsEveryEntry)
{
    // Split at the semicolons this is "a", an empty entry and "b"; the empty one keeps its place,
    // so "b" has index 2 below.
    gateways("a;;b");
    ptApp().setActiveMeeting(123456789);
    showRoomSystem();
    const auto& o = outlets();
    EXPECT_EQ(o.h323DailInIP->stringValue(), "a");
    EXPECT_EQ(o.h323DailInIP->frame().origin.x, o.h323DialInDailIn->frame().maxX() + 20);
    EXPECT_EQ(o.h323DialInMeetingID->stringValue(), "123 456 789");
    EXPECT_FALSE(o.h323MoreButton->isHidden());
    EXPECT_TRUE(o.h323DialInPassword->isHidden());
    clickView(o.h323MoreButton);
    const auto& menu = invite().h323MoreMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->items().size(), 3u);
    EXPECT_EQ(menu->window()->level(), invite().window()->level() + 1);
    EXPECT_TRUE(o.h323MoreButton->isSelected());
    invite().onMoreButtonItemClicked(2);
    EXPECT_EQ(o.h323DailInIP->stringValue(), "b");
    // The close notice clears the button's selection, but the menu object is kept while the
    // pointer is on the More button, where the earlier click left it. The mouse move to (2, 2)
    // further down takes the pointer off, and the second notice then drops the menu.
    base::NotificationCenter::defaultCenter()->post("THEMENUCLOSE");
    EXPECT_NE(invite().h323MoreMenu(), nullptr) << "the pointer is still on the More button";
    EXPECT_FALSE(o.h323MoreButton->isSelected());
    clickView(o.h323MoreButton);
    sendMouse(invite().window(), ui::EventType::MouseMoved, ui::Point(2, 2));
    base::NotificationCenter::defaultCenter()->post("THEMENUCLOSE");
    EXPECT_EQ(invite().h323MoreMenu(), nullptr);
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, MeetingNumbersAreSpacedThreeThreeThenTheRest)
{
    // The first two groups take three digits and the last the remainder, so ten digits end in a
    // group of four; 12 is too short to be split.
    EXPECT_EQ(VPHangoutWindow2Controller::formateMeeingNumberWithOriginNumber(123456789), "123 456 789");
    EXPECT_EQ(VPHangoutWindow2Controller::formateMeeingNumberWithOriginNumber(1234567890), "123 456 7890");
    EXPECT_EQ(VPHangoutWindow2Controller::formateMeeingNumberWithOriginNumber(12), "12");
    // The test is on characters, not on form: an empty part between dots passes, a letter does
    // not.
    EXPECT_TRUE(VPHangoutWindow2Controller::isIPForString("10..2"));
    EXPECT_FALSE(VPHangoutWindow2Controller::isIPForString("10.a.2"));
    EXPECT_TRUE(VPHangoutWindow2Controller::isE164ForString("*12#"));
    // The empty part between the semicolons gets no line; the two numbers are joined by one line
    // break and padding.
    EXPECT_EQ(VPHangoutWindow2Controller::parsePhoneNumberWithOriginalNumber("1;;2"),
              std::optional<std::string>("1\n                       2"));
}

TEST_F(VPHangoutWindow2ControllerCalloutTest, FivePairingCharactersEnableConnectAndDeleteInAnEmptyFieldGoesBack)
{
    gateways("10.0.0.1");
    showRoomSystem();
    const auto& o = outlets();
    const auto& fields = o.h323PairingCodeTextFields;
    // Four fields get A to D, one short of a full code, so Connect stays off.
    for (size_t index = 0; index < 4; ++index)
        type(fields[index], std::string(1, static_cast<char>('A' + index)));
    EXPECT_FALSE(o.h323ConnectButton->isEnabled());
    EXPECT_EQ(invite().window()->firstResponder(), fields[4]) << "each character moved the focus on";
    // The field takes E and drops F, and having no field after it keeps the focus.
    type(fields[4], "EF");
    EXPECT_EQ(fields[4]->stringValue(), "E") << "one character per field";
    EXPECT_EQ(invite().getPairingCode(), "ABCDE");
    ASSERT_TRUE(o.h323ConnectButton->isEnabled());
    EXPECT_EQ(invite().window()->firstResponder(), fields[4]) << "the fifth field keeps the focus";

    // Emptied first, because Delete steps back from a field with nothing in it.
    fields[4]->setStringValue({});
    fields[4]->keyUp(*ui::Event::keyEvent(ui::EventType::KeyUp, VMPairingCodeTextField::kKeyDelete, ""));
    EXPECT_EQ(invite().window()->firstResponder(), fields[3]);
    // The event is handed straight to the first field while the fourth has the focus, so an
    // unchanged responder shows that nothing moved.
    fields[0]->keyUp(*ui::Event::keyEvent(ui::EventType::KeyUp, VMPairingCodeTextField::kKeyLeftArrow, ""));
    EXPECT_EQ(invite().window()->firstResponder(), fields[3]) << "no pairing field before the first";

    // The fifth field alone was emptied, so one character completes ABCDE again; Connect goes off
    // once the code is sent.
    type(fields[4], "E");
    clickView(o.h323ConnectButton);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendPairingCode).arg<0>(), QorString("ABCDE"));
    EXPECT_FALSE(o.h323ConnectButton->isEnabled());
}

} // namespace
} // namespace invitewindow::test
