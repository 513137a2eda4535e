// The schedule window's audio group: the account's default and "Both" rule,
// telephone-less accounts, the height of the box, the 3rd-party text's limit
// and the summary of the chosen dial-in countries.
#include <gtest/gtest.h>

#include <optional>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/UserDefaults.h"
#include "business/DialinCountry.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimUserProfile.h"

namespace scheduling::test {
namespace {

using Profile = ITTNPTUserProfile;

// Drives the audio group of the schedule window through its account answers, its stored choice and
// its buttons, and reads the results back from the outlets. The account's getters answer what a
// test sets, so a test sets them before it opens the window, whose default choice is worked out
// from them. The stored choice lives in the shared user defaults under one key, which the window
// both reads and writes. Both the defaults and the product edition reach beyond one window, so
// tests that run several cases reset them between cases.
class AudioOptionsTest : public ScheduleWindowTest {
protected:
    void TearDown() override
    {
        // The edition is set on the class, not on a window, so a test that chose KWM would
        // otherwise leave its setting to the tests after it.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        ScheduleWindowTest::TearDown();
    }
    void answer(bool (Profile::*getter)(), bool value) { ptApp().userProfile().setAnswer(getter, value); }
    // Uses the same key that a click on an audio button writes, so this stands for a choice
    // remembered from an earlier window.
    static void storeAudioOption(int type) { base::UserDefaults::standardUserDefaults()->setInteger(type, "VPAudioOption"); }
    int chosen() { return schedule().chosenAudioType(); }
    const ScheduleWindowOutlets& opened()
    {
        // The window has to be open before its outlets are read, hence the call whose result is
        // dropped.
        schedule();
        return form();
    }
};

TEST_F(AudioOptionsTest, TheDefaultComesFromTheAccountThenTheRememberedChoice)
{
    struct Case {
        const char* name;
        bool alwaysBoth, alwaysTelephone, always3rdParty, has3rdParty;
        std::optional<int> stored;
        int expected;
    };
    using W = VPScheduleWindowController;
    // The rows show the precedence: "always Both" beats "always telephone", and both beat a stored
    // 1. A stored choice in turn beats "always 3rd party", which counts only when nothing is
    // stored. A stored 3 is passed over when the account has no 3rd-party service, and Both is
    // what remains.
    for (const Case& c : {
             Case { "always Both", true, true, false, false, 1, W::kAudioBoth },
             Case { "always telephone", false, true, false, false, 1, W::kAudioTelephony },
             Case { "stored VoIP", false, false, true, true, 1, W::kAudioVoip },
             Case { "always 3rd party", false, false, true, true, std::nullopt, W::kAudio3rdParty },
             Case { "nothing", false, false, false, false, std::nullopt, W::kAudioBoth },
             Case { "stored 3rd party without a service", false, false, false, false, 3, W::kAudioBoth },
         }) {
        answer(&Profile::AlwaysUseBothAsDefaultAudio, c.alwaysBoth);
        answer(&Profile::AlwaysUseTelephonyAsDefaultAudio, c.alwaysTelephone);
        answer(&Profile::AlwaysUse3rdPartyAsDefaultAudio, c.always3rdParty);
        answer(&Profile::Has3rdPartyTele, c.has3rdParty);
        // A case without a stored value must find the key missing; otherwise it would read the
        // value the case before it left there.
        base::UserDefaults::standardUserDefaults()->removeObjectForKey("VPAudioOption");
        if (c.stored)
            storeAudioOption(*c.stored);
        EXPECT_EQ(chosen(), c.expected) << c.name;
        // Closing the window lets the next case open it afresh, so that the default is worked out
        // again from that case's answers.
        form().window->close();
    }
}

TEST_F(AudioOptionsTest, WithBothDisallowedTheGroupFallsBackTo3rdPartyElseTelephone)
{
    // Nothing is stored here, and without this rule the default would be Both, as the "nothing"
    // case above shows. The fallback therefore comes from the 3rd-party answer alone.
    answer(&Profile::IsScheduleAudioBothDisabled, true);
    answer(&Profile::Has3rdPartyTele, true);
    EXPECT_EQ(chosen(), VPScheduleWindowController::kAudio3rdParty);
    EXPECT_TRUE(form().bothButton->isHidden());
    EXPECT_FALSE(form().thirdPartyAudioScrollView->isHidden());
    form().window->close();
    answer(&Profile::Has3rdPartyTele, false);
    EXPECT_EQ(chosen(), VPScheduleWindowController::kAudioTelephony);
}

TEST_F(AudioOptionsTest, ATelephoneLessAccountWithA3rdPartyServiceOffersVoipAnd3rdPartyOnly)
{
    answer(&Profile::IsPSTNDisable, true);
    answer(&Profile::Has3rdPartyTele, true);
    // The remembered choice is one this account can no longer make, so the group has to leave it
    // for VoIP instead of selecting a hidden button.
    storeAudioOption(VPScheduleWindowController::kAudioTelephony);
    const auto& o = opened();
    EXPECT_TRUE(o.telephonyButton->isHidden());
    EXPECT_TRUE(o.bothButton->isHidden());
    EXPECT_EQ(chosen(), VPScheduleWindowController::kAudioVoip);
    EXPECT_TRUE(o.editCountriesButton->isHidden());
    EXPECT_FALSE(o.audioOptionBox->isHidden());
}

TEST_F(AudioOptionsTest, TheBoxIsAsHighAsItsRowsAndWhatTheChoiceShows)
{
    answer(&Profile::Has3rdPartyTele, true);
    auto& window = schedule();
    // The heights below hold for a form without added lines, so the test stops here if there are
    // some.
    ASSERT_EQ(window.addedLines(), 0);
    // Taken before the first click and compared after the last one, when the box has grown and
    // shrunk several times; an error in any single move would add up and show.
    const double optionsTop = form().meetingOptionBox->frame().maxY();
    struct Case {
        ui::ButtonRef button;
        double height;
        bool countries;
    };
    // VoIP needs only the button rows, 58 high. Telephone and Both add the countries line, 24
    // more, which makes 82. The 3rd-party text area adds 70 to the 58, which makes 128.
    for (const Case& c : { Case { form().voipButton, 58, false }, Case { form().telephonyButton, 82, true },
                           Case { form().thirdPartyButton, 128, false }, Case { form().bothButton, 82, true } }) {
        c.button->performClick();
        EXPECT_EQ(window.requiredAudioOptionBoxHeight(), c.height) << c.button->title();
        EXPECT_EQ(form().audioOptionBox->frame().size.height, c.height) << c.button->title();
        EXPECT_EQ(form().editCountriesButton->isHidden(), !c.countries) << c.button->title();
        // A click also remembers the choice, and the stored number is the button's tag.
        EXPECT_EQ(base::UserDefaults::standardUserDefaults()->integerForKey("VPAudioOption"), c.button->tag());
    }
    // The options box below followed the audio box's bottom edge.
    EXPECT_EQ(form().meetingOptionBox->frame().maxY(), optionsTop);
}

TEST_F(AudioOptionsTest, WithoutAnyAudioToChooseTheBoxGoesAndTheFormShrinksOnce)
{
    struct Case {
        const char* name;
        bool kwm;
        bool pstnDisabled;
    };
    // Either reason is enough alone: the first case keeps the telephone answer on, the second uses
    // the Base edition.
    for (const Case& c : { Case { "the KWM edition", true, false }, Case { "no telephone, no 3rd party", false, true } }) {
        SCOPED_TRACE(c.name);
        VMProductBuildMgr::setEdition(c.kwm ? VMProductBuildMgr::Edition::KWM : VMProductBuildMgr::Edition::Base);
        answer(&Profile::IsPSTNDisable, c.pstnDisabled);
        schedule(); // the main window is up
        // A second controller is built directly, so that the form can be looked at as its creation
        // leaves it, before any meeting is scheduled.
        auto window = VPScheduleWindowController::initWithMainController(main());
        const auto& o = *window->outlets();
        EXPECT_TRUE(o.audioOptionBox->isHidden());
        EXPECT_TRUE(window->hasResized4AudioOption());
        // Measured after the shrink that creation has already done. Scheduling twice must leave
        // this height alone; a repeated shrink would take the audio box's height off the form
        // again.
        const double height = o.scheduleMainBox->frame().size.height;
        window->scheduleVelaMeeting();
        window->scheduleVelaMeeting();
        EXPECT_EQ(o.scheduleMainBox->frame().size.height, height);
        // The test made this controller itself, so it also ends it before the next case starts.
        window->cleanUp();
    }
}

TEST_F(AudioOptionsTest, The3rdPartyTextKeepsAtMost2048Characters)
{
    auto& window = schedule();
    auto& text = *form().thirdPartyAudioTextView;
    text.setString(std::string(2047, 'a'));
    // 2047 characters and one more make exactly 2048, which is still allowed, so the answer is
    // true and the text view may make the change itself.
    EXPECT_TRUE(window.shouldChangeTextInRange(text, base::Range { 2047, 0 }, std::string("b")));
    text.setString(std::string(2048, 'a'));
    // One more would make 2049. The answer is false, and the text stays at its 2048 characters.
    EXPECT_FALSE(window.shouldChangeTextInRange(text, base::Range { 2048, 0 }, std::string("b")));
    EXPECT_EQ(text.string().size(), 2048u);
    // A replacement whose result is too long is cut to the limit.
    EXPECT_FALSE(window.shouldChangeTextInRange(text, base::Range { 0, 1 }, std::string("xyz")));
    // Replacing one of 2048 characters by three makes 2050, so the last two go: "xyz" and 2045 of
    // the 2047 remaining letters. The answer is false because the window has already put the cut
    // text in place.
    EXPECT_EQ(text.string(), "xyz" + std::string(2045, 'a'));
}

TEST_F(AudioOptionsTest, TheCountriesSummaryNamesTheFirstAndCountsTheOthers)
{
    DialinCountry_s record;
    for (const char* code : { "FR", "DE", "JP", "US" })
        record.allCountries.push_back(QorString(code));
    record.selectedCountries.push_back(QorString("US"));
    ptApp().userProfile().setAnswer(&Profile::GetAvailableDialinCountry, record);
    auto& window = schedule();
    // Hands the sheet a fresh content with the given codes and applies it, which is what brings
    // the summary in the form up to date.
    auto choose = [&](std::vector<std::string> codes) {
        auto content = VMAvailableDialinCountryContent::create();
        *content->selectedCountries() = std::move(codes);
        window.editCountriesWindowController()->updateCountriesContent(content);
        window.editCountriesWindowController()->applyUISettings(); // as Done does
    };
    // The name is looked up the way the product does it, so the expected text does not depend on a
    // spelling written here.
    const std::string france = VPPTUtilHelper::getCountryNameByCode(std::string("FR")).value_or("");
    choose({ "FR", "DE", "JP", "US" });
    EXPECT_EQ(form().selectedCountriesDes->stringValue(), "Dial in from " + france + " and 3 other countries");
    // The button keeps 5 points to the right of the text, so it has to move whenever the summary's
    // width changes.
    EXPECT_EQ(form().editCountriesButton->frame().origin.x, form().selectedCountriesDes->frame().maxX() + 5);

    // "Dial in from " is 13 characters: a name of 37 makes 50, of 38 makes 51.
    struct Case {
        size_t nameLength;
        std::string shown;
        std::string tip;
    };
    const std::string summary37 = "Dial in from " + std::string(37, 'Q');
    const std::string summary38 = "Dial in from " + std::string(38, 'Q');
    // At 51 characters the text is cut to its first 47 and three dots, 50 again, and the tool tip
    // carries the whole summary. At 50 nothing is cut and the tool tip stays empty.
    for (const Case& c : { Case { 37, summary37, "" }, Case { 38, summary38.substr(0, 47) + "...", summary38 } }) {
        // A run of Qs is no country's code, and the summary then shows the code itself in place of
        // a name, which lets the test choose the length exactly.
        choose({ std::string(c.nameLength, 'Q') });
        EXPECT_EQ(form().selectedCountriesDes->stringValue(), c.shown);
        EXPECT_EQ(form().selectedCountriesDes->toolTip(), c.tip);
    }
}

} // namespace
} // namespace scheduling::test
