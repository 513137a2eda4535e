// The personal meeting ID window's geometry: the audio box, the short form,
// the window fitted to each tab with its top kept, the failure page grown for
// its text, and a look at every page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "VCommonUI/VMProductBuildMgr.h"
#include "scheduling/pmi/PMIFormLayout.h"
#include "scheduling/tests/EditPMIWindowTestSupport.h"
#include "ui/Screen.h"
#include "ui/WindowRenderer.h"

namespace scheduling::test {
namespace {

using Profile = ITTNPTUserProfile;

// Checks the frames of the personal meeting ID window after the same clicks, saves and reported
// results a user would cause. Account and meeting answers are set first, then a window is opened
// and its outlets are measured. Heights are compared as differences or from the top edge, because
// y grows upwards and a form that changes height moves the origins of what it holds. Tests that
// need two account settings side by side open windows of their own through freshWindow.
class EditPMILayoutTest : public EditPMIWindowTest {
protected:
    void SetUp() override
    {
        EditPMIWindowTest::SetUp();
        ui::Screen::setScreens(ui::Screen::defaultDescriptions());
    }
    void TearDown() override
    {
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        // The screen list is static and one test swaps in a low screen, so the default screens are
        // restored for whatever runs next.
        ui::Screen::setScreens(ui::Screen::defaultDescriptions());
        EditPMIWindowTest::TearDown();
    }
    // A window of its own, opened on the personal meeting.
    static std::shared_ptr<VMEditPMIWindowController> freshWindow()
    {
        // The account's choices are read as a window loads, so a test that changes the profile
        // needs a new window to see the effect. The caller has to call cleanup on it.
        auto window = VMEditPMIWindowController::init();
        window->startEditingPMI(kPMI);
        return window;
    }
};

TEST_F(EditPMILayoutTest, TheAudioBoxIsAsHighAsWhatTheChoiceShows)
{
    profileAnswer(&Profile::Has3rdPartyTele, true);
    personalMeeting();
    openPMI();
    ASSERT_EQ(pmi().addedLines(), 0);
    // VoIP needs the lowest box, so its height is the base from which the other choices are
    // measured.
    window().voipButton->performClick();
    const double voip = window().audioBox->frame().size.height;
    // Measured down from the top of the form: the form's height changes with the audio box, so a
    // bare y would move even when the box keeps its place.
    auto belowTop = [this](const ui::ViewRef& box) { return window().mainPMIBox->frame().maxY() - box->frame().maxY(); };
    const double audioTop = belowTop(window().audioBox);
    // Each figure is the growth over the VoIP height, not over the row before. Telephony and Both
    // add 24 and show the countries button, third party adds 70 without it. Ending on VoIP with 0
    // proves that the box shrinks back as well.
    const struct Case {
        ui::ButtonRef button;
        double taller;
        bool countries;
    } cases[] = { { window().thirdPartyButton, 70, false }, { window().telephonyButton, 24, true },
                  { window().bothButton, 24, true }, { window().voipButton, 0, false } };
    for (const Case& c : cases) {
        c.button->performClick();
        EXPECT_EQ(window().audioBox->frame().size.height - voip, c.taller) << c.button->title();
        EXPECT_EQ(belowTop(window().audioBox), audioTop) << "the box keeps its top";
        // The options box follows the audio box at a gap of 11, so a taller audio box has to push
        // it down rather than cover it.
        EXPECT_EQ(window().meetingBox->frame().maxY(), window().audioBox->frame().minY() - 11) << c.button->title();
        EXPECT_EQ(window().editCountriesButton->isHidden(), !c.countries) << c.button->title();
    }
    EXPECT_EQ(window().voipButton->frame().minX() - window().telephonyButton->frame().maxX(), PMIFormLayout::kTelephonyToVoipGap);
}

TEST_F(EditPMILayoutTest, WithoutTheAudioBoxTheFormIs69Lower)
{
    auto& meeting = personalMeeting();
    meeting.setTelephonyOff(true); // VoIP only: the audio box at its least
    auto with = freshWindow();
    // Set between the two windows, so only the second one loads without telephone audio and the
    // two can be compared.
    profileAnswer(&Profile::IsPSTNDisable, true);
    auto without = freshWindow();
    const auto& a = *with->outlets();
    const auto& b = *without->outlets();
    EXPECT_TRUE(b.audioBox->isHidden());
    EXPECT_TRUE(without->hasResized4AudioOption());
    EXPECT_EQ(a.mainBox->frame().size.height - b.mainBox->frame().size.height, PMIFormLayout::kAudioBoxRemovedHeight);
    const double optionsBelowTop = a.mainPMIBox->frame().maxY() - a.meetingBox->frame().maxY();
    // The form loses the height and the options move up by the same amount, so no empty strip is
    // left where the audio box was.
    EXPECT_EQ(optionsBelowTop - (b.mainPMIBox->frame().maxY() - b.meetingBox->frame().maxY()), PMIFormLayout::kAudioBoxRemovedHeight);
    with->cleanup();
    without->cleanup();
}

TEST_F(EditPMILayoutTest, TheShortFormShowsThePasswordAndTheAdvancedButtonOnly)
{
    personalMeeting();
    openPMI();
    EXPECT_TRUE(window().trackingFieldsBox->isHidden());
    // This is the sum used further down without its two option rows: 68 + 10 = 78. Opening the
    // advanced options gives 68 + 24 + 24 + 10 = 126.
    EXPECT_EQ(window().meetingBox->frame().size.height, 78);
    EXPECT_EQ(window().advanceOptionsButton->frame().origin.y, PMIFormLayout::kBottomMargin);
    // Options outside the short form are parked at kHiddenY, and the layout has to bring them back
    // under the password row when the form opens.
    EXPECT_EQ(window().enableJoinBeforeHost->frame().origin.y, PMIFormLayout::kHiddenY);

    window().advanceOptionsButton->performClick();
    EXPECT_TRUE(pmi().advanceUIMode());
    // Join before host and mute upon entry, 24 each, on the base of 68.
    EXPECT_EQ(window().meetingBox->frame().size.height, 68 + 24 + 24 + 10);
    EXPECT_EQ(window().enableJoinBeforeHost->frame().origin.y, window().needPasswordButton->frame().origin.y - 24);
    EXPECT_EQ(window().advanceOptionsButton->frame().origin.y, PMIFormLayout::kBottomMargin);
    window().advanceOptionsButton->performClick();
    EXPECT_EQ(window().meetingBox->frame().size.height, 78);
}

TEST_F(EditPMILayoutTest, OnALowScreenTheFormScrollsWithinTheScreen)
{
    // A screen only 300 high leaves too little room for the opened form, so its content must
    // become higher than the part that shows.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1024, 300), 25, 0 } });
    personalMeeting();
    openPMI();
    window().advanceOptionsButton->performClick();
    const double visible = window().mainScrollView->contentSize().height;
    EXPECT_LE(visible, pmi().allowedMaxMainBoxHeight());
    EXPECT_GT(window().mainContentView->frame().size.height, visible);
    // The options' top edge shows: at the top of what shows when it lies
    // above the first screenful, else the view rests at its bottom.
    const double scrolled = window().mainScrollView->contentView()->bounds().origin.y;
    const double top = window().meetingBox->frame().maxY();
    // The origin is at the bottom, so scrolling up means a larger y. With 200 showing, a top edge
    // at 260 would need an offset of 60, while one at 150 needs none.
    EXPECT_EQ(scrolled, top > visible ? top - visible : 0);
    EXPECT_LE(top, scrolled + visible);
}

TEST_F(EditPMILayoutTest, EveryTabSwitchKeepsTheWindowsTopEdge)
{
    auto& meeting = personalMeeting();
    openPMI();
    const double top = window().window->frame().maxY();
    // The loading page comes twice, so the animation is seen to start, stop and start again, and
    // the last step shows that leaving it stops it.
    for (const char* tab : { "loading", "applyID", "updateInfoFailed", "updateInfoSucceeded", "editPMI", "loading", "editPMI" }) {
        pmi().switchTabViewName(tab);
        EXPECT_EQ(window().window->frame().maxY(), top) << tab;
        // The first subview of a page is the box that sets its height, and the window's content
        // has to match it exactly.
        const auto box = window().tabView->selectedTabViewItem()->view()->subviews().front()->frame();
        EXPECT_EQ(window().window->contentView()->frame().size.height, box.size.height) << tab;
        EXPECT_EQ(window().loadingAnimation->isAnimating(), std::string(tab) == "loading") << tab;
    }
    (void)meeting;
}

TEST_F(EditPMILayoutTest, SaveAndCloseAreEquallyWideAtTheRightEdge)
{
    personalMeeting();
    openPMI();
    // Converting to a null view gives window coordinates, so both buttons can be compared with
    // each other and with the content view's width whatever views hold them.
    const ui::Rect save = window().saveEditingButton->convertRectToView(window().saveEditingButton->bounds(), nullptr);
    const ui::Rect close = window().closeButton->convertRectToView(window().closeButton->bounds(), nullptr);
    EXPECT_EQ(save.size.width, close.size.width);
    EXPECT_EQ(window().window->contentView()->frame().size.width - save.maxX(), PMIFormLayout::kSaveRightMargin);
    EXPECT_EQ(save.minX() - close.maxX(), PMIFormLayout::kSaveToCloseGap);
}

TEST_F(EditPMILayoutTest, TheFailurePageGrowsForALongerText)
{
    auto& meeting = personalMeeting();
    openPMI();
    pmi().saveEditingPMInfo();
    reportPMIResult(9, 1113, &meeting, "a@x#r");
    ASSERT_EQ(selectedTab(), "updateInfoFailed");
    const auto& text = window().updateInfoFailedInfo;
    // This guard shows that the short text fits into 43 points at a width of 456, so the frames
    // below are those of the page at its least size.
    ASSERT_LE(text->cellSizeForBounds(ui::Rect(0, 0, 456, 1000)).height, 43);
    EXPECT_EQ(window().updateInfoFailedBox->frame(), ui::Rect(-3, 0, 488, 151));
    EXPECT_EQ(window().updateInfoFailedInnerBox->frame(), ui::Rect(1, 1, 486, 149));
    EXPECT_EQ(text->frame(), ui::Rect(15, 54, 456, 43));
    EXPECT_EQ(window().updateInfoFailedBackButton->frame(), ui::Rect(402, 11, 69, 32));
    const double windowHeight = window().window->frame().size.height;
    const double top = window().window->frame().maxY();

    // A text needing more (the platform's lines make about 80 points of
    // five): the page and the window grow by the excess over 43.
    std::string hosts = "a@x#r";
    double needed = 0;
    // The text is lengthened until it needs at least 80 points, since line heights depend on the
    // platform's font. The growing length of the string gives every added host a different name.
    // It is measured with the words the page itself will show, under a bound of 1000 that leaves
    // the height free.
    while (needed < 80) {
        hosts += ",host" + std::to_string(hosts.size()) + "@example.com#r";
        text->setStringValue(pmi().stringWithErrorCodePSO(1113, hosts));
        needed = text->cellSizeForBounds(ui::Rect(0, 0, 456, 1000)).height;
    }
    pmi().saveEditingPMInfo();
    reportPMIResult(9, 1113, &meeting, hosts.c_str());
    // If the text needed exactly 80, the page would be 151 + 80 - 43 = 188 high and the window 37
    // higher than before.
    EXPECT_EQ(window().updateInfoFailedBox->frame().size.height, 151 + needed - 43);
    EXPECT_FLOAT_EQ(window().window->frame().size.height - windowHeight, needed - 43);
    EXPECT_FLOAT_EQ(window().window->frame().maxY(), top);
    EXPECT_EQ(text->frame().size.height, needed);
    // The grown text is centred in the inner box. At the least size it is not quite: its middle is
    // 54 + 21.5 = 75.5 against 149 / 2 = 74.5.
    EXPECT_EQ(text->frame().midY(), window().updateInfoFailedInnerBox->frame().size.height / 2);
}

TEST_F(EditPMILayoutTest, EveryShownTextOfEachPageHasWords)
{
    profileAnswer(&Profile::Has3rdPartyTele, true);
    personalMeeting();
    openPMI();
    for (const char* page : { "editPMI", "applyID", "loading", "updateInfoFailed", "updateInfoSucceeded" }) {
        // A page is selected before it is searched and drawn, so the check sees it as the window
        // lays it out.
        pmi().switchTabViewName(page);
        std::vector<std::string> wordless;
        collectWordlessViews(window().tabView->selectedTabViewItem()->view(), wordless);
        EXPECT_TRUE(wordless.empty()) << page << ": " << testing::PrintToString(wordless);
        auto picture = ui::WindowRenderer::renderWindow(*window().window);
        ASSERT_TRUE(picture) << page;
        // PMI_PICTURES names a folder to keep the pictures in, for a person to look at.
        if (const char* dir = std::getenv("PMI_PICTURES"))
            ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (std::string(page) + ".png"));
    }
}

} // namespace
} // namespace scheduling::test
