/*
 * Tests how a tab view picks, shows and drops its pages. The fixture builds General, Audio and
 * Video at indexes 0 to 2 and then attaches a Watcher, which writes the should, will and did calls
 * into one list. A test selects, removes or resizes, then compares the selected item, the subviews
 * and often that list. The selected page's view is expected to be the sole subview, so a subview
 * check also proves that the old page was taken out.
 */
#include "ui/TabView.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class Watcher final : public TabViewDelegate {
public:
    bool shouldSelectTabViewItem(TabView&, TabViewItem* item) override
    {
        calls.push_back("should " + item->label());
        // The question is recorded before it is answered, so a refused selection still leaves its
        // "should" entry in calls.
        return item->label() != vetoed;
    }
    void willSelectTabViewItem(TabView&, TabViewItem* item) override { calls.push_back("will " + item->label()); }
    void didSelectTabViewItem(TabView& tabView, TabViewItem* item) override
    {
        calls.push_back("did " + item->label());
        // By the time of the did call the tab view must already report the new item as selected.
        EXPECT_EQ(tabView.selectedTabViewItem().get(), item);
    }

    std::vector<std::string> calls;
    std::string vetoed;
};

class TabViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        tabView = TabView::create({ 0, 0, 300, 200 });
        for (const char* name : { "General", "Audio", "Video" }) {
            auto item = TabViewItem::create(std::string(name) + "-id");
            item->setLabel(name);
            item->setView(View::create());
            tabView->addTabViewItem(item);
        }
        // Attached after the items are in, so nothing that adding them sets off lands in calls,
        // which the tests compare as a whole.
        tabView->setDelegate(watcher);
    }
    TabViewItemRef item(long index) { return tabView->tabViewItemAtIndex(index); }

    TabViewRef tabView;
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
};

TEST_F(TabViewTest, FirstItemIsSelectedAndShown)
{
    EXPECT_EQ(tabView->selectedTabViewItem(), item(0));
    EXPECT_EQ(tabView->subviews(), std::vector<ViewRef> { item(0)->view() });
    EXPECT_EQ(item(0)->view()->frame(), tabView->contentRect());
    EXPECT_EQ(item(0)->tabState(), TabState::Selected);
    EXPECT_EQ(item(1)->tabState(), TabState::Background);
}

TEST_F(TabViewTest, SelectionAsksTheDelegateAndSwapsTheView)
{
    EXPECT_TRUE(tabView->selectTabViewItemWithIdentifier(base::Value("Video-id")));
    EXPECT_EQ(watcher->calls, (std::vector<std::string> { "should Video", "will Video", "did Video" }));
    EXPECT_EQ(tabView->subviews(), std::vector<ViewRef> { item(2)->view() });
    EXPECT_EQ(item(0)->view()->superview(), nullptr);
}

TEST_F(TabViewTest, DelegateVetoKeepsThePage)
{
    watcher->vetoed = "Audio";
    EXPECT_FALSE(tabView->selectTabViewItemAtIndex(1));
    // The next item after General is Audio again, and its veto ends the attempt instead of moving
    // on to Video; hence two "should Audio" entries and no other.
    EXPECT_FALSE(tabView->selectNextTabViewItem());
    EXPECT_EQ(tabView->selectedTabViewItem(), item(0));
    EXPECT_EQ(tabView->subviews(), std::vector<ViewRef> { item(0)->view() });
    EXPECT_EQ(watcher->calls, (std::vector<std::string> { "should Audio", "should Audio" }));

    EXPECT_TRUE(tabView->selectLastTabViewItem());
    EXPECT_EQ(tabView->selectedTabViewItem(), item(2));
}

TEST_F(TabViewTest, UnknownItemsAreNotSelected)
{
    auto stranger = TabViewItem::create("x");
    EXPECT_FALSE(tabView->selectTabViewItem(stranger.get()));
    EXPECT_FALSE(tabView->selectTabViewItemAtIndex(3));
    EXPECT_FALSE(tabView->selectTabViewItemWithIdentifier(base::Value("nope")));
    // An item that cannot be found is turned down before the delegate is asked.
    EXPECT_TRUE(watcher->calls.empty());
    EXPECT_EQ(tabView->indexOfTabViewItemWithIdentifier(base::Value("Audio-id")), 1);
}

TEST_F(TabViewTest, RemovingTheSelectedPageShowsItsNeighbour)
{
    tabView->selectTabViewItemAtIndex(2);
    // Held here because item(2) no longer finds it after the removal, and the checks below still
    // need it.
    auto removed = item(2);
    tabView->removeTabViewItem(removed.get());
    EXPECT_EQ(tabView->selectedTabViewItem(), item(1));
    EXPECT_EQ(removed->tabView(), nullptr);
    EXPECT_EQ(removed->view()->superview(), nullptr);
    tabView->addTabViewItem(item(0)); // already in: refused
    EXPECT_EQ(tabView->numberOfTabViewItems(), 2);
}

TEST_F(TabViewTest, PageFollowsTheTabViewsSize)
{
    tabView->setFrameSize({ 500, 400 });
    EXPECT_EQ(item(0)->view()->frame(), tabView->contentRect());
    // Without tabs and border the page gets the whole 500 by 400 area.
    tabView->setTabViewType(TabViewType::NoTabsNoBorder);
    EXPECT_EQ(item(0)->view()->frame(), (Rect { 0, 0, 500, 400 }));
}

} // namespace
} // namespace ui
