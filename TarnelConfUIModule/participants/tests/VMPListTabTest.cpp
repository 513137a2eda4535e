// The Panelists/Attendees tab bar, alone and as the webinar's panel shows it.
#include <gtest/gtest.h>

#include "participants/VMPListTab.h"
#include "participants/tests/PlistTestSupport.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Checks the two-tab bar in both settings: inside an open webinar panel, where clicks must reach
// the panel, and as a bare bar, where layout, titles and images are set directly. In the panel,
// the search field serves as the witness: selecting another tab clears it, so its text tells
// whether the panel heard of a click. The bare bars need no meeting state, and their items are
// looked up by tag.
class VMPListTabTest : public PlistMeetingTest {
protected:
    std::shared_ptr<VMPListTabItem> tab(long tag) { return plist().tabBar()->itemWithTag(tag); }
};

TEST_F(VMPListTabTest, ClickingTheOtherTabSelectsItAndTellsThePanelOnceWhenFloating)
{
    confApp().confContext().flags().webinar = true;
    makeReady();
    openPanel();
    ASSERT_TRUE(plist().window()->isVisible());
    // The text is a marker: it is gone once the panel has been told of a tab change, and it stays
    // if the panel was not told.
    plist().searchField()->setStringValue("abc");

    clickView(tab(VMPListTab::kAttendeesTab));
    EXPECT_EQ(plist().getSelectedTab(), VMPListTab::kAttendeesTab);
    EXPECT_EQ(plist().searchField()->stringValue(), "") << "the panel was told: it reset its search";
    EXPECT_EQ(plist().searchField()->placeholderString(), "Find a attendee");
    const auto white = ui::Color::whiteColor();
    const auto grey = ui::Color::colorWithCalibratedRed(58 / 255.0, 60 / 255.0, 62 / 255.0, 1);
    EXPECT_TRUE(tab(VMPListTab::kAttendeesTab)->normalTitleColor()->isEqualToColor(*white));
    EXPECT_TRUE(tab(VMPListTab::kPanelistsTab)->normalTitleColor()->isEqualToColor(*grey));

    plist().searchField()->setStringValue("abc");
    clickView(tab(VMPListTab::kAttendeesTab));
    EXPECT_EQ(plist().searchField()->stringValue(), "abc") << "a click on the selected tab tells nothing";
}

TEST_F(VMPListTabTest, TabsStayCentredInTheirHalves)
{
    auto bar = VMPListTab::create(ui::Rect(0, 0, 370, 40));
    // Each tab is 140 wide and centred in its half of the bar. At 600 a half is 300, so the tabs
    // start at (300 - 140) / 2 = 80 and 300 + 80 = 380; at 370 they start at 22.5 and 185 + 22.5 =
    // 207.5.
    const struct {
        double width;
        double panelistsX;
        double attendeesX;
    } cases[] = { { 600, 80, 380 }, { 370, 22.5, 207.5 } };
    for (const auto& c : cases) {
        bar->setFrame(ui::Rect(0, 0, c.width, 40));
        EXPECT_EQ(bar->itemWithTag(VMPListTab::kPanelistsTab)->frame(), ui::Rect(c.panelistsX, 8, 140, 24)) << c.width;
        EXPECT_EQ(bar->itemWithTag(VMPListTab::kAttendeesTab)->frame(), ui::Rect(c.attendeesX, 8, 140, 24)) << c.width;
    }
    EXPECT_EQ(bar->getSelectedItemTag(), VMPListTab::kPanelistsTab) << "Panelists is selected when made";
}

TEST_F(VMPListTabTest, TitlesAndImagesFollowWhatIsGiven)
{
    auto bar = VMPListTab::create(ui::Rect(0, 0, 370, 40));
    auto item = bar->itemWithTag(VMPListTab::kPanelistsTab);
    bar->setTitle("Panelists (3)", VMPListTab::kPanelistsTab);
    bar->setTitle("", VMPListTab::kPanelistsTab);
    EXPECT_EQ(item->title(), "Panelists (3)") << "an empty title is ignored";
    // No tab has tag 99; the call only has to come back without harm.
    bar->setTitle("Ghost", 99);

    auto image = ui::Image::placeholderNamed("hand", { 12, 12 });
    // One image of the two is enough to keep room at the left. The case with neither comes last,
    // so the position has to go back from ImageLeft to NoImage.
    const struct {
        const char* name;
        ui::ImageRef normal;
        ui::ImageRef selected;
        ui::ImagePosition position;
    } cases[] = {
        { "both", image, image, ui::ImagePosition::ImageLeft },
        { "only selected", nullptr, image, ui::ImagePosition::ImageLeft },
        { "neither", nullptr, nullptr, ui::ImagePosition::NoImage },
    };
    for (const auto& c : cases) {
        bar->setNormalImage(c.normal, c.selected, VMPListTab::kPanelistsTab);
        EXPECT_EQ(item->imagePosition(), c.position) << c.name;
        EXPECT_EQ(item->normalImage(), c.normal) << c.name;
        EXPECT_EQ(item->selectedImage(), c.selected) << c.name;
    }
    bar->setNormalImage(image, image, 99);
    EXPECT_EQ(bar->itemWithTag(VMPListTab::kAttendeesTab)->normalImage(), nullptr) << "an unknown tag is ignored";

    bar->cleanUp();
    EXPECT_TRUE(bar->items().empty());
    EXPECT_TRUE(bar->subviews().empty());
}

} // namespace
} // namespace confui::test
