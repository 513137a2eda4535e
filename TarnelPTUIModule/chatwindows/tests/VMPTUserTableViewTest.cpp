// The contact lists' keys, context menus and reload, for the flat table and
// the outline alike: five rows, row 2 selected.
#include "chatwindows/VMPTUserTableView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chatwindows/VMPTUserListMenuDelegate.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/TableColumn.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

constexpr uint16_t kSpace = 49;
constexpr uint16_t kReturn = 36;
// Code 0 is a real key, the letter A, and not a mark for "no key".
constexpr uint16_t kLetterA = 0;

// One data source for both kinds of list, so they show the same flat rows and a change of count
// reaches both.
class Rows final : public ui::TableViewDataSource, public ui::OutlineViewDataSource {
public:
    Rows()
    {
        // Each row gets an object of its own, because an outline tells its rows apart by item.
        for (int i = 0; i < 5; ++i)
            items.push_back(std::make_shared<Item>());
    }
    long numberOfRowsInTableView(ui::TableView&) override { return count; }
    // A null item stands for the root, which has count children; a row has none, which keeps the
    // outline flat.
    long numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item) override { return item ? 0 : count; }
    ui::OutlineItem child(ui::OutlineView&, long index, const ui::OutlineItem&) override
    {
        // The same pointers are returned on every call, so a row keeps its identity across
        // reloads. The index isn't checked: count must not exceed the five items.
        return items[static_cast<size_t>(index)];
    }

    struct Item final : base::Object { };
    // Tests lower this to make rows disappear at the next reload; items keeps its five entries.
    long count { 5 };
    std::vector<ui::OutlineItem> items;
};

// A delegate that offers each row's menu and keeps what it was asked.
class MenuDelegate final : public ui::TableViewDelegate,
                           public ui::OutlineViewDelegate,
                           public VMPTUserListMenuDelegate {
public:
    std::shared_ptr<ui::Menu> getOutlineViewMenu(const base::Dictionary& info) override
    {
        // Recorded before answering, so a test can check both how often it was asked and with
        // which sender and row.
        asked.push_back(info);
        return menu;
    }
    // One menu for every row, which lets the tests compare pointers to see that it is handed on
    // unchanged.
    std::shared_ptr<ui::Menu> menu { ui::Menu::create("row") };
    std::vector<base::Dictionary> asked;
};

// A delegate without menus.
class PlainDelegate final : public ui::TableViewDelegate, public ui::OutlineViewDelegate { };

// The list's superview: the keys the list passed on reach it.
class KeyCatcher final : public ui::View {
public:
    KeyCatcher()
        : ui::View(ui::Rect(0, 0, 300, 200))
    {
    }
    // Records the key and ends its way here, without calling the base class.
    void keyDown(const ui::Event& event) override { passedOn.push_back(event.keyCode()); }
    std::vector<uint16_t> passedOn;
};

// Carries nothing; it only gives the lists a target object for their action.
class Target final : public base::Object { };

class VMPTUserTableViewTest : public ui::test::UITest {
protected:
    // The kind names the list in failure messages. The view is held as the table type, which the
    // outline shares, so one loop can test both.
    struct List {
        const char* kind;
        std::shared_ptr<ui::TableView> view;
    };

    // Both lists, each in a window of its own under a key catcher, with five
    // rows, row 2 selected, the keyboard and an action that counts its senders.
    std::vector<List> lists(const std::shared_ptr<ui::TableViewDelegate>& tableDelegate,
                            const std::shared_ptr<ui::OutlineViewDelegate>& outlineDelegate)
    {
        // The delegate and data source are set before install(), whose reload and selection depend
        // on the rows.
        auto table = VMPTUserTableView::create(ui::Rect(0, 0, 300, 200));
        table->setDelegate(tableDelegate);
        table->setDataSource(rows);
        auto outline = VMPTUserOutlineView::create(ui::Rect(0, 0, 300, 200));
        outline->setDelegate(outlineDelegate);
        // Rows implements both data source interfaces, so the cast states which one the outline is
        // to use.
        outline->setDataSource(std::static_pointer_cast<ui::OutlineViewDataSource>(rows));
        std::vector<List> made { { "table", table }, { "outline", outline } };
        for (const List& list : made)
            install(list.view);
        return made;
    }

    void install(const std::shared_ptr<ui::TableView>& list)
    {
        list->addTableColumn(ui::TableColumn::create("name"));
        auto catcher = std::make_shared<KeyCatcher>();
        // Keyed by the list's address, so a test can look up the catcher belonging to the list it
        // is checking.
        catchers[list.get()] = catcher;
        auto window = makeWindow(ui::Rect(100, 100, 300, 200));
        window->contentView()->addSubview(catcher);
        // The list has to sit inside the catcher: a key that the list leaves to its base class
        // then travels up to the superview and is recorded.
        catcher->addSubview(list);
        window->makeKeyAndOrderFront();
        // Makes the list the one that receives the keys sent to its window.
        window->makeFirstResponder(list);
        // Reload first, so that row 2 exists by the time it is selected.
        list->reloadData();
        list->selectRowIndexes(ui::IndexSet { 2 }, false);
        list->setTarget(target);
        // The action stores the sender's address, which shows both that it ran and which list sent
        // it.
        list->setAction([this](ui::Control& sender) { senders.push_back(&sender); }, "openChat:");
    }

    // A right click at the middle of the row, or below the rows for -1.
    static ui::EventRef rightClickOn(const ui::TableView& list, long row)
    {
        // For -1 the point lies 20 below the bottom edge of row 4, the last of the five, where
        // there is no row.
        ui::Point point = row >= 0 ? ui::Point(list.rectOfRow(row).midX(), list.rectOfRow(row).midY())
                                   : ui::Point(10, list.rectOfRow(4).maxY() + 20);
        // Events carry window coordinates, so the point is converted out of the list's own;
        // menuForEvent() converts it back.
        return ui::Event::mouseEvent(ui::EventType::RightMouseDown, list.convertPointToView(point, nullptr));
    }

    std::shared_ptr<Rows> rows { std::make_shared<Rows>() };
    std::shared_ptr<Target> target { std::make_shared<Target>() };
    // These addresses are only compared, never dereferenced.
    std::vector<ui::Control*> senders;
    std::map<const ui::TableView*, std::shared_ptr<KeyCatcher>> catchers;
};

TEST_F(VMPTUserTableViewTest, SpaceAndReturnAloneActAsAClickOnTheSelectedRow)
{
    struct Case {
        uint16_t key;
        ui::ModifierFlags flags;
        bool rowSelected;
        bool clicks;
        const char* what;
    };
    // The two accepted keys, then one case for each reason to refuse: a modifier, Caps Lock, no
    // selected row, and another key.
    const Case cases[] = {
        { kSpace, 0, true, true, "Space" },
        { kReturn, 0, true, true, "Return" },
        { kReturn, ui::Modifier::Shift, true, false, "Shift+Return" },
        { kSpace, ui::Modifier::CapsLock, true, false, "Space with Caps Lock" },
        { kReturn, 0, false, false, "Return with no row selected" },
        { kLetterA, 0, true, false, "another key" },
    };
    auto delegate = std::make_shared<PlainDelegate>();
    for (const List& list : lists(delegate, delegate)) {
        for (const Case& c : cases) {
            // Both logs are emptied for each case, so the checks below count one key press only.
            senders.clear();
            catchers[list.view.get()]->passedOn.clear();
            // Only the "no row selected" case gets here; the end of the loop selects row 2 again
            // for the next case.
            if (!c.rowSelected)
                list.view->deselectAll();
            sendKey(list.view->window(), c.key, c.key == kSpace ? " " : c.key == kReturn ? "\r" : "a", c.flags);
            const std::vector<ui::Control*> clicked { list.view.get() };
            // Exactly one action with the list itself as sender, or none at all.
            EXPECT_EQ(senders, c.clicks ? clicked : std::vector<ui::Control*> {}) << list.kind << ": " << c.what;
            // The other half of the rule: a key that clicks must not reach the superview, and one
            // that doesn't must arrive there once.
            EXPECT_EQ(catchers[list.view.get()]->passedOn.size(), c.clicks ? 0u : 1u)
                << list.kind << ": " << c.what << (c.clicks ? " goes no further" : " goes to the base class");
            list.view->selectRowIndexes(ui::IndexSet { 2 }, false);
        }
    }
}

TEST_F(VMPTUserTableViewTest, ARightClickAsksTheDelegateForTheRowsMenu)
{
    auto delegate = std::make_shared<MenuDelegate>();
    for (const List& list : lists(delegate, delegate)) {
        // Both lists share this delegate, so the record of the first must not count for the
        // second.
        delegate->asked.clear();
        EXPECT_EQ(list.view->menuForEvent(*rightClickOn(*list.view, 1)), delegate->menu) << list.kind;
        // Fatal, because the next two checks index the first entry.
        ASSERT_EQ(delegate->asked.size(), 1u) << list.kind;
        EXPECT_EQ(delegate->asked[0]["sender"].objectAs<ui::TableView>(), list.view) << list.kind;
        EXPECT_EQ(delegate->asked[0]["row"].longLongValue(), 1) << list.kind;

        EXPECT_EQ(list.view->menuForEvent(*rightClickOn(*list.view, -1)), nullptr) << list.kind << ": below the rows";
        // Still 1, the question about row 1: the row is checked before the delegate is consulted.
        EXPECT_EQ(delegate->asked.size(), 1u) << list.kind << ": the delegate is not asked below the rows";
    }
}

TEST_F(VMPTUserTableViewTest, WithoutADelegateThatOffersMenusThereIsNoMenu)
{
    // Two ways to have no menu: a delegate that lacks the menu interface, and then no delegate at
    // all.
    auto plain = std::make_shared<PlainDelegate>();
    for (const List& list : lists(plain, plain))
        EXPECT_EQ(list.view->menuForEvent(*rightClickOn(*list.view, 1)), nullptr) << list.kind;
    for (const List& list : lists(nullptr, nullptr))
        EXPECT_EQ(list.view->menuForEvent(*rightClickOn(*list.view, 1)), nullptr) << list.kind << ": no delegate";
}

TEST_F(VMPTUserTableViewTest, TheOutlineHasNoDisclosureMark)
{
    auto outline = VMPTUserOutlineView::create(ui::Rect(0, 0, 300, 200));
    install(outline);
    outline->setDataSource(std::static_pointer_cast<ui::OutlineViewDataSource>(rows));
    // An empty rectangle leaves no room for the mark, checked at the first, middle and last row.
    for (long row : { 0L, 2L, 4L })
        EXPECT_EQ(outline->frameOfOutlineCellAtRow(row), ui::Rect()) << row;
    EXPECT_TRUE(outline->acceptsFirstResponder());
    EXPECT_FALSE(outline->needsPanelToBecomeKey());
}

TEST_F(VMPTUserTableViewTest, AReloadKeepsTheSelectedRowOnlyWhileTheTableHasIt)
{
    auto table = VMPTUserTableView::create(ui::Rect(0, 0, 300, 200));
    table->setDataSource(rows);
    // install() selects row 2; the next line replaces that with row 3, so the test doesn't rest on
    // the fixture's default.
    install(table);
    table->selectRowIndexes(ui::IndexSet { 3 }, false);

    table->reloadData();
    EXPECT_EQ(table->selectedRowIndexes(), ui::IndexSet { 3 }) << "five rows: row 3 stays selected";

    // The table isn't told about the change; it learns the new count at the reload. Row 3 is no
    // longer below 2, so it must not be selected again.
    rows->count = 2;
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 2);
    EXPECT_EQ(table->selectedRow(), -1) << "row 3 is gone: the base class dropped it";
}

} // namespace
} // namespace ptui::test
