/*
 * Drives chooseItemAtPath, which walks from a menu down through submenus by title and sends the
 * action of the item it ends on. The three nested menus share one delegate, and the delegate and
 * the "Gallery" action write into the same events list, so one comparison covers the order of
 * openings, closings and action. Paths that fail are run from a table, which also holds the reason
 * each must give.
 */
#include <gtest/gtest.h>

#include "ui/Menu.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class PathMenuDelegate final : public MenuDelegate {
public:
    explicit PathMenuDelegate(std::vector<std::string>* events) : m_log(events) { }
    void menuWillOpen(Menu& menu) override { m_log->push_back("open " + menu.title()); }
    void menuDidClose(Menu& menu) override { m_log->push_back("close " + menu.title()); }

private:
    // Not owned: the list must outlive the calls made to this delegate.
    std::vector<std::string>* m_log;
};

// A menu bar "Main" > "View" > "Layout" > "Gallery", each menu logging its
// openings and closings; "Gallery" logs its action, "Hidden" is hidden and
// "Off" has no action (so validation disables it).
class MenuPathTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        for (auto& menu : { bar, view, layout })
            menu->setDelegate(delegate);
        // An item of the bar shows its submenu's title.
        auto viewItem = MenuItem::create();
        // The item is given no title of its own, so the path element "View" finds it through its
        // submenu's title.
        viewItem->setSubmenu(view);
        bar->addItem(viewItem);
        view->addItemWithTitle("Layout")->setSubmenu(layout);
        layout->addItemWithTitle("Gallery", [this](MenuItem&) { events.push_back("action Gallery"); });
        // It has an action, so being hidden is the one thing that keeps it from being chosen.
        layout->addItemWithTitle("Hidden", [](MenuItem&) { })->setHidden(true);
        layout->addItemWithTitle("Off");
    }

    // Declared first and so destroyed last: the delegate keeps this list's address, and the
    // "Gallery" action writes to it through the fixture.
    std::vector<std::string> events;
    std::shared_ptr<PathMenuDelegate> delegate = std::make_shared<PathMenuDelegate>(&events);
    MenuRef bar = Menu::create("Main");
    MenuRef view = Menu::create("View");
    MenuRef layout = Menu::create("Layout");
};

TEST_F(MenuPathTest, OpensEachMenuOnThePathClosesThemAndThenSendsTheAction)
{
    auto chosen = bar->chooseItemAtPath({ "View", "Layout", "Gallery" });

    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->title(), "Gallery");
    // Menus close from the innermost outwards, and the action waits until the bar itself has
    // closed.
    EXPECT_EQ(events, (std::vector<std::string> { "open Main", "open View", "open Layout", "close Layout", "close View",
                                                  "close Main", "action Gallery" }));
}

TEST_F(MenuPathTest, APathThatCannotBeChosenSaysWhyAndSendsNothing)
{
    struct Case {
        std::vector<std::string> path;
        const char* why;
    };
    // The reason names the menu where the walk stopped: "Speaker" is missed in "Layout", two
    // levels down. A hidden item is reported as if it did not exist, a disabled one as found but
    // disabled. A path may neither stop at an item with a submenu nor go on past an item without
    // one.
    const Case cases[] = {
        { {}, "no menu titles given" },
        { { "Edit" }, "no item 'Edit' in menu 'Main'" },
        { { "View", "Layout", "Speaker" }, "no item 'Speaker' in menu 'Layout'" },
        { { "View", "Layout", "Hidden" }, "no item 'Hidden' in menu 'Layout'" },
        { { "View", "Layout", "Off" }, "item 'Off' in menu 'Layout' is disabled" },
        { { "View", "Layout" }, "item 'Layout' in menu 'View' opens a submenu" },
        { { "View", "Layout", "Gallery", "More" }, "item 'Gallery' in menu 'Layout' has no submenu" },
    };
    for (const auto& c : cases) {
        // The list is shared by the cases, so it is emptied to tie a failure to its own path.
        events.clear();
        std::string why;
        EXPECT_FALSE(bar->chooseItemAtPath(c.path, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(std::count(events.begin(), events.end(), "action Gallery"), 0);
        // Every menu opened closed again.
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("open"); }),
                  std::count_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("close"); }));
        // The menus' own state is asked as well, since equal counts only show what the delegate
        // was told.
        EXPECT_FALSE(bar->isOpen() || view->isOpen() || layout->isOpen());
    }
}

} // namespace
} // namespace ui
