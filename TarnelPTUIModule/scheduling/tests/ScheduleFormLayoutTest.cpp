// The schedule form's geometry: the option box as high as what it shows in
// the basic and the advanced mode, the form scrolling once it is taller than
// the screen allows, the calendar row and the schedule button's place.
#include <gtest/gtest.h>

#include "business/ITNPTAppPrimaryAPI.h"
#include "scheduling/schedule/ScheduleFormLayout.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "ui/PopUpButton.h"
#include "ui/Screen.h"
#include "ui/WindowRenderer.h"

#include <cstdlib>

namespace scheduling::test {
namespace {

// Reads the frames of the form's boxes and buttons after opening it, switching modes, changing the
// screen or turning to another page. Screens and app answers are set before schedule(), which lays
// the form out from them. The y axis points upwards: a lower row has a smaller y, and a box's top
// edge is its maxY, so growing downwards means that maxY keeps its distance from the form's top.
class ScheduleFormLayoutTest : public ScheduleWindowTest {
protected:
    void TearDown() override
    {
        // The screens are static state; without this, a later test would lay its form out on the
        // 300 point high screen set below.
        ui::Screen::setScreens(ui::Screen::defaultDescriptions());
        ScheduleWindowTest::TearDown();
    }
    double optionBoxHeight() { return form().meetingOptionBox->frame().size.height; }
    // The part of the form the scroll view shows, in the form's coordinates.
    ui::Rect shownPart() { return form().mainContentView->documentVisibleRect(); }
};

TEST_F(ScheduleFormLayoutTest, TheBasicBoxHoldsThePasswordRowAndTheAdvancedButton)
{
    auto& window = schedule();
    EXPECT_FALSE(window.advanceUIMode());
    // The button's bottom edge is at 10 and the password row's one step of 24 higher, at 34; the
    // remaining 44 up to the top edge make 78.
    EXPECT_EQ(optionBoxHeight(), 78);
    EXPECT_EQ(window.requiredMeetingBoxHeight(), 78);
    EXPECT_EQ(form().advanceOptionsButton->frame().origin.y, 10);
    EXPECT_EQ(form().advanceOptionsButton->title(), "Advanced Options");
    EXPECT_EQ(form().needPasswordButton->frame().origin.y, 34);
    // An option that the basic mode leaves out is parked at a fixed y, so its place must not count
    // towards the box's height.
    EXPECT_EQ(form().enableJoinBeforeHost->frame().origin.y, ScheduleFormLayout::kHiddenY);
    // The calendar box follows the option box's bottom edge.
    EXPECT_EQ(form().meetingCalendarBox->frame().maxY(), form().meetingOptionBox->frame().minY() - 10);
}

TEST_F(ScheduleFormLayoutTest, AdvancedModeStacksEveryShownOptionAndBackRestoresTheHeight)
{
    auto& window = schedule();
    // The boxes hang from the form's top edge.
    auto belowTop = [this] { return form().scheduleMainBox->frame().size.height - form().meetingOptionBox->frame().maxY(); };
    // Measured from the form's top because the form itself changes height with the option box; a
    // bare y value would move even when the box's top edge stays in place.
    const double optionTop = belowTop();
    form().advanceOptionsButton->performClick();
    EXPECT_TRUE(window.advanceUIMode());
    // 44 with join before host (+24), mute upon entry and the personal ID
    // (+24 each), the button (+24) and 10.
    EXPECT_EQ(optionBoxHeight(), 68 + 24 + 24 + 24 + 10);
    EXPECT_EQ(belowTop(), optionTop) << "the box grows downwards";
    // The password row is the reference for the rows below it, which follow in steps of 24. The
    // box comes to 150, which is 72 more than in the basic mode: exactly these three rows.
    const double password = form().needPasswordButton->frame().origin.y;
    EXPECT_EQ(form().enableJoinBeforeHost->frame().origin.y, password - 24);
    EXPECT_EQ(form().muteParticipantsUponEntry->frame().origin.y, password - 48);
    EXPECT_EQ(form().userPMIButton->frame().origin.y, password - 72);
    EXPECT_EQ(form().advanceOptionsButton->frame().origin.y, 10);

    form().advanceOptionsButton->performClick();
    EXPECT_FALSE(window.advanceUIMode());
    EXPECT_EQ(optionBoxHeight(), 78);
    EXPECT_EQ(belowTop(), optionTop);
}

TEST_F(ScheduleFormLayoutTest, OnALowScreenTheFormScrollsAndAdvancedModeShowsTheOptionsTop)
{
    // Low enough that even the basic form doesn't fit. The 25 given with the screen and a further
    // 60 come off its 300 points, which leaves 215 for the form.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1024, 300), 25, 0 } });
    auto& window = schedule();
    const double allowed = 300 - 25 - 60;
    EXPECT_EQ(window.allowedMaxMainBoxHeight(), allowed);
    EXPECT_EQ(form().mainContentView->contentSize().height, allowed);
    EXPECT_GT(form().scheduleMainBox->frame().size.height, allowed) << "the form is taller and scrolls";
    EXPECT_EQ(shownPart().maxY(), form().scheduleMainBox->frame().size.height) << "from its top";

    form().advanceOptionsButton->performClick();
    // Advanced mode scrolls until the option box's top edge is at the top of the visible part, so
    // the added rows come into view; going back returns to the form's own top.
    EXPECT_EQ(shownPart().maxY(), form().meetingOptionBox->frame().maxY());
    form().advanceOptionsButton->performClick();
    EXPECT_EQ(shownPart().maxY(), form().scheduleMainBox->frame().size.height);
}

TEST_F(ScheduleFormLayoutTest, OnTheDefaultScreenTheWindowFitsTheWholeForm)
{
    schedule();
    const ui::Rect page = form().tabView->selectedTabViewItem()->view()->frame();
    EXPECT_EQ(form().mainContentView->frame().maxY(), page.size.height);
    // Equal heights mean that there is nothing left to scroll.
    EXPECT_EQ(form().scheduleMainBox->frame().size.height, form().mainContentView->contentSize().height);
    // The distance between the bottom edges of the calendar box and the topic box, plus 55, must
    // add up to the whole form, so no gap is left when a box changes height.
    EXPECT_EQ(form().topicBox->frame().origin.y - form().meetingCalendarBox->frame().origin.y + 55,
              form().scheduleMainBox->frame().size.height);
}

TEST_F(ScheduleFormLayoutTest, WithOnlyICalAndOtherCalendarsOtherStartsHalfWay)
{
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsGoogleCalenderOFF, true);
    schedule();
    // The half-way place is meant for exactly two choices, so the test stops here if Outlook is
    // offered as well.
    ASSERT_TRUE(form().optionOutlook->isHidden());
    EXPECT_EQ(form().optionUrl->frame().origin.x, form().meetingCalendarBox->frame().size.width / 2);
    form().window->close();

    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsGoogleCalenderOFF, false);
    schedule();
    const ui::Rect ical = form().optionICal->frame(), google = form().optionGoogle->frame(), url = form().optionUrl->frame();
    EXPECT_GT(google.minX(), ical.maxX());
    // The gap runs from one button's right edge to the next one's left edge, because the buttons
    // may differ in width and equal steps between origins would not look even. The comparison
    // allows for rounding.
    EXPECT_DOUBLE_EQ(google.minX() - ical.maxX(), url.minX() - google.maxX()) << "equal gaps";
}

TEST_F(ScheduleFormLayoutTest, TheScheduleButtonIsAtLeast80Wide25PointsFromTheRight)
{
    schedule();
    const ui::Rect button = form().scheduleButton->frame();
    EXPECT_GE(button.size.width, 80);
    EXPECT_EQ(button.maxX(), form().scheduleButton->superview()->frame().size.width - 25);
}

TEST_F(ScheduleFormLayoutTest, TheWindowTakesTheSizeOfEachPage)
{
    schedule();
    const ui::Rect before = form().window->frame();
    auto& window = *main().scheduleWindowController();
    window.switchTabViewName("loading");
    const ui::Rect loading = form().window->frame();
    EXPECT_EQ(form().tabView->selectedTabViewItem()->view()->frame().size.height, 660);
    // The height changes with the page while the top edge is held, so it is the window's bottom
    // edge that moves.
    EXPECT_EQ(loading.maxY(), before.maxY()) << "the top edge stays";
    window.switchTabViewName("main");
    // The whole frame is compared, position included, so turning pages back and forth must not
    // make the window drift.
    EXPECT_EQ(form().window->frame(), before);
}



TEST_F(ScheduleFormLayoutTest, EveryShownTextOfEachPageHasWords)
{
    auto& window = schedule();
    for (const char* page : { "main", "loading", "error", "copy" }) {
        window.switchTabViewName(page);
        // The error text and the copy title depend on a service result, which never arrives in
        // this test; they are filled in here so that they aren't listed as wordless.
        if (std::string(page) == "error")
            form().errorTextField->setStringValue("Can't schedule the meeting. Error code : 42");
        if (std::string(page) == "copy")
            form().copyTitle->setStringValue("Your meeting is scheduled.");
        std::vector<std::string> wordless;
        collectWordlessViews(form().tabView->selectedTabViewItem()->view(), wordless);
        EXPECT_TRUE(wordless.empty()) << page << ": " << testing::PrintToString(wordless);
        auto picture = ui::WindowRenderer::renderWindow(*form().window);
        // Stops the test when rendering gave no picture, since the picture is dereferenced below.
        ASSERT_TRUE(picture) << page;
        // SCHEDULE_PICTURES names a folder to keep the pictures in, for a person to look at.
        if (const char* dir = std::getenv("SCHEDULE_PICTURES"))
            ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (std::string(page) + ".png"));
    }
}

} // namespace
} // namespace scheduling::test
