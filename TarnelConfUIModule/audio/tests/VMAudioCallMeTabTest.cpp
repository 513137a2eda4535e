// The Call Me tab: typing the number, dialling, hanging up, the call's
// progress, remembering numbers, the initial country, the country menu's
// titles and the history menu.
#include "PhoneAudioTestSupport.h"

#include "VCommonUI/VMAudioCountryInfo.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/VMCallMeHistoryMenuItemView.h"
#include "business/IQorConfStatus.h"
#include "core/VPConfHelper.h"
#include "sim/SimConfStatus.h"
#include "ui/MenuItem.h"
#include "ui/TextMeasurer.h"

namespace confui::test {
namespace {

// Runs the Call Me tab of a real window controller against simulated services, acting through its
// text field, buttons and menus or by handing it call-out statuses. A dialled number travels from
// the field, joined with the chosen country's code, into StartCallOut; the service's answer or a
// later status then decides the status strip and which of the Call Me and Hang Up views shows.
// Accepted calls feed the remembered history, which in turn fills the history menu and the number
// of the starting country. The tests share the controller, the settings and the simulated meeting
// set up by the base fixture, so the tab is opened after that setup has succeeded.
class CallMeTabTest : public PhoneMeetingTest {
protected:
    void SetUp() override
    {
        PhoneMeetingTest::SetUp();
        // A fatal failure in the base setup returns from that function alone, so without this
        // check the tab would be opened on a meeting that never came up.
        if (HasFatalFailure())
            return;
        audio()->showAudioInfoWithTag(VMAudioInfoWindowController::kTabCallMe);
    }
    // Stands in for the user's typing: the text is set first, then the delegate is told by hand,
    // because the cleaning of the number and the state of the button are worked out in that
    // callback from the field's current text.
    void type(const std::string& text)
    {
        controller().phoneNumberTextField()->setStringValue(text);
        controller().phoneNumberTextField()->delegate()->controlTextDidChange(*controller().phoneNumberTextField());
    }
    // The menu items carry the dial code as their tag, so 44 finds the United Kingdom whatever its
    // position. A missing menu ends this helper with a failure but does not stop the calling test.
    void chooseCountry(long code)
    {
        const auto& menu = controller().callOutMenu();
        ASSERT_TRUE(menu);
        menu->performActionForItemAtIndex(menu->indexOfItemWithTag(code));
    }
    // Both views are checked, so with both visible or both hidden this and hangUpShown are false
    // together; neither is simply the opposite of the other.
    bool callMeShown() const { return !controller().callMeView()->isHidden() && controller().hangUpView()->isHidden(); }
    bool hangUpShown() const { return controller().callMeView()->isHidden() && !controller().hangUpView()->isHidden(); }
    std::string status() const { return controller().statusTextField()->stringValue(); }
    bool statusShown() const { return !controller().statusView()->isHidden(); }
    // The optional starts out empty, so a read that leaves it alone yields nullopt, which compares
    // unequal to any country id.
    std::optional<std::string> storedCallMeCountry() const
    {
        std::optional<std::string> id;
        VPConfHelper::sharedConfHelper()->getStringSettingValueForKey(VMAudioInfoWindowController::kCallMeCountryIdKey, &id);
        return id;
    }
};

TEST_F(CallMeTabTest, TypingKeepsWhatIsBetweenAllowedCharactersAndEnablesCallMe)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool enabled;
    };
    // "12a3" keeps its letter: only the ends are cleaned.
    const Case cases[] = { { "ab123", "123", true }, { "12a3", "12a3", true }, { "+1 (555) 0100#", "+1 (555) 0100#", true },
                           { "abc", "", false }, { "", "", false }, { "x9y", "9", true } };
    // The cases share one field, so the button must also change state on the way: on after "+1
    // (555) 0100#", off for "abc", on again for "x9y".
    for (const Case& c : cases) {
        type(c.typed);
        // Cleaning writes back into the field. "x9y" loses a letter at each end and leaves "9",
        // while "abc" is trimmed down to nothing and so cannot be dialled.
        EXPECT_EQ(controller().phoneNumberTextField()->stringValue(), c.kept) << c.typed;
        EXPECT_EQ(controller().callMeButton()->isEnabled(), c.enabled) << c.typed;
    }
}

TEST_F(CallMeTabTest, CallMeDialsTheCodeAndNumberAndShowsHangUp)
{
    chooseCountry(44);
    type("20123");
    controller().callMeButton()->performClick();
    // The first argument is a plus sign, the tag of the chosen country, a space and the typed
    // digits: 44 and "20123" make "+44 20123".
    EXPECT_EQ(calls().last(&IQorConfStatus::StartCallOut).arguments,
              std::tuple(IQorConfStatus::QorString("+44 20123"), IQorConfStatus::QorString(""), 0, 0));
    EXPECT_TRUE(hangUpShown());
    // The Hang Up view shows the same text that was sent to the service, code included.
    EXPECT_EQ(controller().callMeTeleTextField()->stringValue(), "+44 20123");
}

TEST_F(CallMeTabTest, ARefusedCallSaysSoAndKeepsCallMe)
{
    confApp().confStatus().setCallOutRefused(true);
    type("5550100");
    controller().callMeButton()->performClick();
    // The request did reach the service, so the failure text below comes from its refusal and not
    // from a click that was ignored.
    EXPECT_EQ(calls().count(&IQorConfStatus::StartCallOut), 1u);
    EXPECT_EQ(status(), "Fail to start call");
    EXPECT_TRUE(statusShown());
    EXPECT_TRUE(callMeShown());
}

TEST_F(CallMeTabTest, ClicksWhileCallingOrRingingOrOnAnotherTabAreIgnored)
{
    // A valid number is entered first; otherwise the clicks would come to nothing for lack of a
    // number, and the zero count at the end would prove nothing.
    type("5550100");
    for (int32_t progress : { 1, 2 }) {
        confApp().confStatus().setCallOutStatus(progress);
        controller().callMeButton()->performClick();
    }
    // Back to no call in progress, which leaves the wrong tab as the one reason to ignore the next
    // request.
    confApp().confStatus().setCallOutStatus(0);
    controller().selecteAudioTabWithTag(VMAudioInfoWindowController::kTabComputerAudio);
    // The handler is called directly so that its own check of the selected tab is exercised,
    // whatever state the button is in.
    controller().onCallMeButtonClicked();
    EXPECT_EQ(calls().count(&IQorConfStatus::StartCallOut), 0u);
}

TEST_F(CallMeTabTest, HangingUpShowsCallMeAgainUnlessTheServiceRefuses)
{
    type("5550100");
    controller().callMeButton()->performClick();
    // Hanging up makes sense only from a started call, so the test stops here if dialling did not
    // switch the view.
    ASSERT_TRUE(hangUpShown());
    confApp().confStatus().setHangUpRefused(true);
    controller().hangupButton()->performClick();
    EXPECT_EQ(status(), "Failed to disconnect call");
    EXPECT_TRUE(hangUpShown()) << "a refused hang-up keeps the Hang Up view";
    confApp().confStatus().setHangUpRefused(false);
    controller().hangupButton()->performClick();
    // The refused attempt counts too: one request before the refusal is lifted and one after it.
    EXPECT_EQ(calls().count(&IQorConfStatus::HangUpCallOut), 2u);
    // A successful hang-up also wipes the failure text left by the refused one, and the strip
    // closes with it.
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(statusShown());
    EXPECT_TRUE(callMeShown());
}

TEST_F(CallMeTabTest, CallOutStatusesShowTheirTextColourStripAndView)
{
    enum View { CallMe, HangUp };
    // Text and strip are separate columns because they can differ: status 8 sets "Success" but
    // keeps the strip hidden. Likewise the view does not follow from the colour, as black goes
    // with either view.
    struct Case {
        int32_t status;
        const char* text;
        ui::ColorRef colour;
        bool strip;
        View view;
        bool saved;
    };
    const ui::ColorRef black = ui::Color::blackColor(), red = ui::Color::redColor(), green = callStatusGreen();
    const Case cases[] = {
        { 1, "Calling...", black, true, CallMe, false },
        { 2, "Ringing...", black, true, HangUp, false },
        { 3, "Call accepted", green, true, HangUp, true },
        { 4, "Busy", red, true, CallMe, false },
        { 13, "Busy", red, true, CallMe, false },
        { 9, "Failed to Call", red, true, CallMe, false },
        { 8, "Success", black, false, HangUp, true },
        { 10, "Disconnection Call", black, true, HangUp, false },
        { 11, "", black, false, CallMe, false },
        { 12, "Failed to disconnect call", black, true, HangUp, false },
        { 14, "You cannot call any international phone numbers from this meeting until the host joins.", red, true, CallMe,
          false },
        { 16, "The number you dialed to join the meeting is not responding", red, true, CallMe, false },
        { 99, "", black, false, HangUp, false },
    };
    // The country and number entered here are what statuses 3 and 8 are expected to save, so they
    // must be in place before the first status arrives.
    chooseCountry(49);
    type("3012");
    // Saving depends on this box, so the expected history sizes hold only while it is ticked.
    ASSERT_EQ(controller().rememberNumberCheckBox()->state(), ui::ControlState::On);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Emptied in every round so that the size tells what this one status saved; otherwise the
        // entry from status 3 would still be there at status 4.
        confApp().setCallMeHistory({});
        controller().updateCalloutWithStatus(c.status);
        EXPECT_EQ(status(), c.text);
        EXPECT_TRUE(controller().statusTextField()->textColor()->isEqualToColor(*c.colour));
        EXPECT_EQ(statusShown(), c.strip);
        // Each row starts from the view the previous row left, so the table also covers switching
        // back, as from Hang Up at status 3 to Call Me at status 4.
        EXPECT_EQ(c.view == HangUp ? hangUpShown() : callMeShown(), true);
        // Fatal on a mismatch, because the lines below read the first entry.
        ASSERT_EQ(confApp().callMeHistory().size(), c.saved ? 1u : 0u);
        if (c.saved) {
            EXPECT_EQ(confApp().callMeHistory()[0].countryId.str(), "DE");
            EXPECT_EQ(confApp().callMeHistory()[0].number.str(), "3012");
            // The dial code is stored without the plus sign that is put in front of it when
            // dialling.
            EXPECT_EQ(confApp().callMeHistory()[0].dialCode.str(), "49");
        }
    }
}

TEST_F(CallMeTabTest, TheServicesCallOutEventReachesTheTab)
{
    constexpr uint32_t kConfStatusCalloutStatus = 95;
    ASSERT_TRUE(layer().raiseConfStatus(kConfStatusCalloutStatus, 2));
    // No time passes here, so the status must reach the tab without waiting for a delay.
    advance(0.0);
    EXPECT_EQ(status(), "Ringing...");
    EXPECT_TRUE(statusShown());
    EXPECT_TRUE(hangUpShown());
}

TEST_F(CallMeTabTest, WithRememberOffNothingIsSavedButTheCountryIsStillStored)
{
    // The box starts ticked, so one click turns it off; the next two lines check both its state
    // and the stored setting.
    controller().rememberNumberCheckBox()->performClick();
    ASSERT_EQ(controller().rememberNumberCheckBox()->state(), ui::ControlState::Off);
    EXPECT_FALSE(VPConfHelper::sharedConfHelper()->getBoolSettingValueForKey(VMAudioInfoWindowController::kRememberPhoneKey));
    // The fixture begins with remembered numbers, which would hide whether the statuses below
    // added one.
    confApp().setCallMeHistory({});
    chooseCountry(49);
    type("3012");
    // These are the two statuses that save a number while the box is ticked, so an empty history
    // afterwards is down to the box.
    for (int32_t status : { 3, 8 })
        controller().updateCalloutWithStatus(status);
    EXPECT_TRUE(confApp().callMeHistory().empty());
    EXPECT_EQ(storedCallMeCountry(), "DE");
}

TEST_F(CallMeTabTest, TheCallOutKindDecidesTheStartingCountryAndTheCountryButton)
{
    struct Case {
        int32_t kind;
        const char* country;
        bool buttonEnabled;
        const char* number;
    };
    // Germany is stored and has no remembered number; the United States has one.
    const Case cases[] = { { 1, "US", false, "5550100" }, { 2, "DE", true, "" } };
    // Kind 1 passes over the stored Germany, starts with the United States and locks the button.
    // Kind 2 takes the stored country and leaves the button usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Written again in each round so that both kinds start from the same stored country,
        // whatever the previous round did to the setting.
        VPConfHelper::sharedConfHelper()->setSettingStringValueForKey(VMAudioInfoWindowController::kCallMeCountryIdKey, "DE");
        confApp().confContext().meetingItem()->setAnswer(&ITNMeetingItem::GetCallOutType, c.kind);
        // The country has to be settled first, since the number filled in afterwards is looked up
        // for that country: "5550100" for US, nothing for DE.
        controller().initCountryButton();
        controller().updateCallMe();
        EXPECT_EQ(controller().countryFlagButton()->countryId(), c.country);
        EXPECT_EQ(controller().countryFlagButton()->isEnabled(), c.buttonEnabled);
        EXPECT_EQ(controller().phoneNumberTextField()->stringValue(), c.number) << "the remembered number of the country";
    }
    confApp().confContext().meetingItem()->setCallOutCountries({});
    // With no call-out countries offered, the stored DE cannot be matched, and the button falls
    // back to US with its dial code 1 as the tag.
    controller().initCountryButton();
    EXPECT_EQ(controller().countryFlagButton()->countryId(), "US") << "the fallback country";
    EXPECT_EQ(controller().countryFlagButton()->tag(), 1);
    EXPECT_EQ(controller().countryFlagButton()->title(), "United States");
}

TEST_F(CallMeTabTest, TheHistoryButtonHidesWithAnEmptyHistoryAndClearHistoryEmptiesIt)
{
    controller().updateCallMeHistoryButton();
    EXPECT_FALSE(controller().callMeHistoryCountryButton()->isHidden());
    controller().updateCallMeHistoryMenu();
    const auto& menu = controller().callMeHistoryMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->numberOfItems(), 3) << "the reachable entry, a separator and the clear item";
    // The entry is drawn by a view of its own rather than by the item's title, so the name and
    // number are read from that view's fields.
    auto row = std::dynamic_pointer_cast<VMCallMeHistoryMenuItemView>(menu->itemAtIndex(0)->view());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameField()->stringValue(), "United States (+1)");
    EXPECT_EQ(row->numberField()->stringValue(), "5550100");
    // The clear item is found by its tag because its position shifts with the number of entries
    // above it.
    menu->performActionForItemAtIndex(menu->indexOfItemWithTag(VMAudioInfoWindowController::kClearHistoryTag));
    EXPECT_TRUE(confApp().callMeHistory().empty());
    EXPECT_TRUE(controller().callMeHistoryCountryButton()->isHidden());
    controller().updateCallMeHistoryMenu();
    EXPECT_EQ(menu->numberOfItems(), 3) << "an empty history leaves the menu as it was";
}

TEST_F(CallMeTabTest, ChoosingAHistoryEntrySetsItsCountryAndNumber)
{
    // The menu is filled here, so this must come before an entry can be chosen by its index.
    controller().updateCallMeHistoryMenu();
    controller().callMeHistoryMenu()->performActionForItemAtIndex(0);
    EXPECT_EQ(controller().countryFlagButton()->countryId(), "US");
    EXPECT_EQ(controller().countryFlagButton()->tag(), 1);
    EXPECT_EQ(controller().phoneNumberTextField()->stringValue(), "5550100");
    // The number was put in by code and not typed, so the choice itself has to bring the button up
    // to date.
    EXPECT_TRUE(controller().callMeButton()->isEnabled());
    EXPECT_EQ(storedCallMeCountry(), "US");
}

TEST_F(CallMeTabTest, ALongCountryNameIsCutWithItsFullNameAsToolTip)
{
    const std::string longName = "The United Kingdom of Great Britain and Northern Ireland";
    bool tooltip = false;
    // The third argument is an output: it reports whether the name was cut and the caller should
    // offer the full name as a tool tip.
    const ui::AttributedString title = VMAudioInfoWindowController::getMenuTitleWithCountryName(longName, std::string("44"), &tooltip);
    EXPECT_TRUE(tooltip);
    const std::string text = title.string();
    const size_t dots = text.find("...");
    ASSERT_NE(dots, std::string::npos);
    ui::TextAttributes font;
    font.font = ui::Font::systemFontOfSize(13);
    auto* measurer = ui::TextMeasurer::shared();
    // Measures the kept part of the name without the dots, in the 13-point system font, against
    // the limit of 180 points.
    EXPECT_LE(measurer->sizeOfString(ui::AttributedString(text.substr(0, dots), font)).width, 180);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the cut name is a prefix of the full one.
    EXPECT_EQ(longName.rfind(text.substr(0, dots), 0), 0u) << "the start of the name";
    const size_t plus = text.rfind("+44");
    // The code must be the last thing in the title. Were it missing, npos + 3 would wrap round to
    // 2 and the check would fail before the substring below is taken.
    ASSERT_EQ(plus + 3, text.size());
    EXPECT_GE(measurer->sizeOfString(ui::AttributedString(text.substr(0, plus), font)).width, 195) << "the code column";
    // "Germany" has seven letters, so a tab at index 7 shows that the whole name stands in front
    // of the code column.
    EXPECT_EQ(VMAudioInfoWindowController::getMenuTitleWithCountryName("Germany", std::string("49"), &tooltip).string().find('\t'),
              7u);
    // The flag was still true from the long name, so the call must write false and not merely
    // leave it alone.
    EXPECT_FALSE(tooltip);
    EXPECT_EQ(VMAudioInfoWindowController::getMenuTitleWithCountryName("Germany", std::nullopt, &tooltip).string(), "Germany");

    confApp().confContext().meetingItem()->setCallOutCountries({ phoneRecord("GB", longName.c_str(), "+44") });
    controller().initCallOutCountryMenu();
    EXPECT_EQ(controller().callOutMenu()->itemAtIndex(0)->toolTip(), longName);
}

TEST_F(CallMeTabTest, JoinedByTelephoneTheNumberAreaHidesAndTheStripSaysHow)
{
    // An empty call-out number is what the strip's Dial In wording goes with here; it has to be
    // set before the audio type changes.
    confApp().confStatus().answers().set(&IQorConfStatus::GetCallOutNumber, IQorConfStatus::QorString(""));
    setAudio(1);
    // This number would enable the button in the other tests, so the button staying off is due to
    // the telephone connection.
    type("5550100");
    EXPECT_FALSE(controller().callMeButton()->isEnabled());
    EXPECT_TRUE(controller().countryNumberView()->isHidden());
    EXPECT_TRUE(controller().rememberNumberCheckBox()->isHidden());
    EXPECT_EQ(status(), "Your audio is connected using Dial In.");
    EXPECT_TRUE(statusShown());
}

} // namespace
} // namespace confui::test
