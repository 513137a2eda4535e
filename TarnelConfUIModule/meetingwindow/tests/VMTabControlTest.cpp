// The tab control of the poll window and its content area: which page shows,
// how pages are added, and who is told about a selection.
#include "meetingwindow/sidepanel/VMTabControl.h"

#include <gtest/gtest.h>

#include "confui/test/MeetingTest.h"
#include "ui/Button.h"
#include "ui/Menu.h"

namespace {

// Records what the tab control tells its delegate. A page picked in the bar's menu is added to
// `selected`, and a click on the bar's Edit button raises `addClicks`. Since selecting in code
// must tell nobody, an empty list is as much a result as a filled one.
class TabOwner : public VMTabControlDelegate {
public:
    void didSelectTabViewItem(const VMTabViewItemRef& page) override { selected.push_back(page); }
    void didClickTabAddButton() override { ++addClicks; }
    std::vector<VMTabViewItemRef> selected;
    int addClicks { 0 };
};

// Answers which view the content area should show. A null `current` means none, which is not the
// same as having no delegate: that leaves the views as they are.
class TabPicker : public VMTabContentDelegate {
public:
    ui::ViewRef getContentView() override { return current; }
    ui::ViewRef current;
};

class VMTabControlTest : public confui::test::MeetingTest {
protected:
    // Each call makes a new page with a view of its own. Two pages made for "b" are different
    // objects, so the tests can show that a page is known by its identifier.
    static VMTabViewItemRef page(const std::string& identify)
    {
        return VMTabViewItem::create(identify, "Poll " + identify, ui::View::create({ 0, 0, 10, 10 }));
    }
};

TEST_F(VMTabControlTest, ABarOfSixtyPointsOverTheContentAboveTheBottomLine)
{
    auto control = VMTabControl::create({ 0, 0, 300, 200 });
    EXPECT_EQ(control->pollTitleBar()->frame(), ui::Rect(0, 0, 300, 60));
    // The content takes what the bar and a one-point line leave: 200 - 60 - 1 = 139. After the
    // change to 400 by 300 it is 300 - 60 - 1 = 239.
    EXPECT_EQ(control->tabContent()->frame(), ui::Rect(0, 60, 300, 139));

    control->setFrameSize({ 400, 300 });
    EXPECT_EQ(control->tabContent()->frame(), ui::Rect(0, 60, 400, 239)) << "laid out again on a frame change";
}

TEST_F(VMTabControlTest, AddingAndInsertingKnownPagesAddsNothing)
{
    auto control = VMTabControl::create({ 0, 0, 300, 200 });
    auto first = page("a"), second = page("b");
    control->addTabViewItem(first);
    control->addTabViewItem(second);
    // The second page is selected so that the two calls below can be told apart: inserting keeps
    // it, adding goes to the first.
    control->selectTabViewItem(second);

    control->insertTabViewItem(page("b"), 0);
    EXPECT_EQ(control->pollTitleBar()->pages().size(), 2u);
    EXPECT_EQ(control->selectedViewItem(), second) << "inserting a known page keeps the selection";

    control->addTabViewItem(page("b"));
    EXPECT_EQ(control->pollTitleBar()->pages().size(), 2u);
    // The new page's view must not slip into the content area either, where no tab could ever
    // reach it.
    EXPECT_EQ(control->tabContent()->contentViews().size(), 2u);
    EXPECT_EQ(control->selectedViewItem(), first) << "adding a known page selects the first page";
    EXPECT_FALSE(first->view()->isHidden());
    EXPECT_TRUE(second->view()->isHidden());
}

TEST_F(VMTabControlTest, ForTheOriginalHostSelectingInCodeIsSilentWhileAPickOrEditInTheBarTellsTheDelegate)
{
    // Only the original host's bar has the Edit button.
    confApp().confContext().flags().originalHost = true;
    auto control = VMTabControl::create({ 0, 0, 300, 200 });
    auto owner = std::make_shared<TabOwner>();
    control->setDelegate(owner);
    auto first = page("a"), second = page("b");
    control->addTabViewItem(first);
    control->addTabViewItem(second);

    control->selectTabViewItemById("b");
    control->selectTabViewItemAtIndex(0);
    // Neither 5 nor "unknown" matches a page. The first page was selected just before, so these
    // two calls must leave it alone and not clear it.
    control->selectTabViewItemAtIndex(5);
    control->selectTabViewItemById("unknown");
    EXPECT_EQ(control->selectedViewItem(), first) << "an unknown index or identifier keeps the selection";
    EXPECT_TRUE(owner->selected.empty());

    // The user picks the second page in the bar's menu.
    auto bar = control->pollTitleBar();
    ASSERT_EQ(bar->menu()->numberOfItems(), 2);
    // Performs the menu item as a pick by the user would. Index 1 is the second page.
    EXPECT_TRUE(bar->menu()->performActionForItemAtIndex(1));
    ASSERT_EQ(owner->selected.size(), 1u);
    EXPECT_EQ(owner->selected[0], second);
    EXPECT_EQ(bar->selectedTabViewItem(), second);
    EXPECT_FALSE(second->view()->isHidden());
    EXPECT_TRUE(first->view()->isHidden());

    bar->editButton()->performClick();
    EXPECT_EQ(owner->addClicks, 1);
    control->setAddButtonVisibility(false);
    EXPECT_FALSE(bar->editButton()->isHidden()) << "the bar keeps its button";

    // Handing over a page that was never added clears the selection, while an unknown index or
    // identifier keeps it.
    control->selectTabViewItem(page("c"));
    EXPECT_EQ(control->selectedViewItem(), nullptr) << "a page the bar does not hold leaves none selected";
}

TEST_F(VMTabControlTest, ResetAndCleanUpDropEveryPage)
{
    auto control = VMTabControl::create({ 0, 0, 300, 200 });
    auto owner = std::make_shared<TabOwner>();
    control->setDelegate(owner);
    auto first = page("a");
    control->addTabViewItem(first);
    // Held on to so that the old bar stays alive and the new one cannot turn up at the same
    // address, which would make the comparison below meaningless.
    auto oldBar = control->pollTitleBar();

    // A reset replaces the bar, forgets the pages and takes their views out, but the control keeps
    // its layout and can be used again.
    control->reset();
    EXPECT_NE(control->pollTitleBar(), oldBar);
    EXPECT_EQ(control->getTabViewItemById("a"), nullptr);
    EXPECT_EQ(first->view()->superview(), nullptr);
    EXPECT_EQ(control->tabContent()->frame(), ui::Rect(0, 60, 300, 139));

    // Cleaning up goes further than a reset: bar and delegate are gone for good, and later calls
    // have to cope with that.
    control->cleanUp();
    EXPECT_EQ(control->pollTitleBar(), nullptr);
    EXPECT_EQ(control->delegate(), nullptr);
    control->addTabViewItem(page("b")); // nothing to add to: no fault
    EXPECT_EQ(control->selectedViewItem(), nullptr);
}

TEST_F(VMTabControlTest, TheContentAreaShowsOnlyTheNamedViewAtItsBounds)
{
    auto content = VMTabContent::create({ 0, 0, 200, 100 });
    auto picker = std::make_shared<TabPicker>();
    auto shown = ui::View::create({ 5, 5, 10, 10 }), hidden = ui::View::create({ 5, 5, 10, 10 });
    content->addContentView(shown);
    content->addContentView(hidden);
    // A null view is ignored, which is why the count stays at two.
    content->addContentView(nullptr);
    EXPECT_EQ(content->contentViews().size(), 2u);

    content->update();
    EXPECT_EQ(shown->frame(), ui::Rect(5, 5, 10, 10)) << "nothing is laid out without a delegate";

    content->setDelegate(picker);
    picker->current = shown;
    // Neither setting the delegate nor adding a view lays anything out, so the new view keeps the
    // frame it was made with.
    content->addContentView(ui::View::create({ 1, 1, 1, 1 }));
    EXPECT_EQ(content->contentViews().back()->frame(), ui::Rect(1, 1, 1, 1)) << "an added view waits for update";

    // A change of frame updates the content without a call to update(), and this is the first
    // layout the three views get.
    content->setFrameSize({ 300, 150 });
    for (const auto& view : content->contentViews())
        EXPECT_EQ(view->frame(), ui::Rect(0, 0, 300, 150)) << "every view, hidden ones too";
    EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(hidden->isHidden());

    picker->current = nullptr;
    content->update();
    for (const auto& view : content->contentViews())
        EXPECT_TRUE(view->isHidden()) << "a delegate answering nil hides every view";

    // Emptying the list must also take the views out of the area, or they would stay on screen
    // with nothing to manage them.
    content->removeAllContentViews();
    EXPECT_TRUE(content->contentViews().empty());
    EXPECT_EQ(shown->superview(), nullptr);
}

} // namespace
