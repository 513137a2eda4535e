// The module's popup menu: its size from its items, where it opens on the
// screen, and how the keyboard and the mouse drive it.
#include "meetingwindow/VMMenu.h"

#include <gtest/gtest.h>

#include "confui/test/MeetingTest.h"
#include "meetingwindow/menus/VMMenuWindow.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"
#include "ui/TextMeasurer.h"

namespace {

// The owner of a menu, as the toolbar and the participants panel are.
class MenuOwner : public base::Object, public VMMenuDelegate {
public:
    static std::shared_ptr<MenuOwner> create() { return std::shared_ptr<MenuOwner>(new MenuOwner()); }
    void onItem(ui::Control& sender) { picked.push_back(sender.tag()); }
    void requestCloseMenu(VMMenu& menu) override { closeRequests.push_back(&menu); }

    // Holds the tags of the items that acted, in order, so a test can tell both which item fired
    // and how often.
    std::vector<long> picked;
    // Plain pointers that are only compared with the menu under test. They do not keep a menu
    // alive.
    std::vector<VMMenu*> closeRequests;
};

class VMMenuTest : public confui::test::MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A fixed metric keeps the text widths the same on every machine, which the exact width
        // checks below rely on.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        m_owner = MenuOwner::create();
    }

    // The tag identifies the item in the owner's picked list. The bound action matters too: the
    // arrow keys skip an item without one.
    VMMenuItemRef boundItem(const std::string& title, long tag)
    {
        auto item = VMMenuItem::initWithTitle(title);
        item->setTag(tag);
        ui::bindAction(item, m_owner, &MenuOwner::onItem, "onItem:");
        return item;
    }

    // The width a title field fits to: the text plus the field's line padding.
    static double fittedTitleWidth(const std::string& title)
    {
        // The font size and the 4 points of padding must match those of the item's title field, or
        // every expected width built on this is off.
        return ui::TextMeasurer::shared()->sizeOfString(title, ui::Font::systemFontOfSize(12)).width + 4;
    }

    std::shared_ptr<MenuOwner> m_owner;
};

TEST_F(VMMenuTest, HeightStacksItemsBetweenFourPointInsets)
{
    auto one = VMMenu::create();
    one->addItem(boundItem("Mute", 1));
    // One item gives 4 + 22 + 4 = 30.
    EXPECT_EQ(one->window()->frame().size.height, 30);

    auto three = VMMenu::create();
    three->addItem(boundItem("Mute", 1));
    three->addItem(VMMenuItem::separatorItem());
    three->addItem(boundItem("Stop Video", 2));
    // Two titled items and a separator give 4 + 22 + 10 + 22 + 4 = 62.
    EXPECT_EQ(three->window()->frame().size.height, 62);
    // Stacked from the top: the first item sits under the 4-point inset.
    auto items = three->itemArray();
    // The y axis points up, so the first item has the largest origin. The three origins are 36, 26
    // and 4, which leaves the lower inset free under the last item.
    EXPECT_EQ(items[0]->frame().origin.y, 62 - 4 - 22);
    EXPECT_EQ(items[1]->frame().origin.y, 62 - 4 - 22 - 10);
    EXPECT_EQ(items[2]->frame().origin.y, 4);
}

TEST_F(VMMenuTest, WidthIsTheWidestItemsTitleShortcutAndArrow)
{
    auto separator = VMMenuItem::separatorItem();
    // A separator has a fixed width of 24, so it cannot be the widest beside an item with a title.
    EXPECT_EQ(separator->calculateWidth(false), 24);

    auto plain = boundItem("Mute", 1);
    EXPECT_DOUBLE_EQ(plain->calculateWidth(false), 24 + fittedTitleWidth("Mute") + 10 + 24);

    auto rich = boundItem("Mute", 2);
    std::string shortcut = "Cmd+M";
    rich->setShortcut(&shortcut, nullptr, nullptr);
    rich->arrowView()->setHidden(false);
    double shortcutWidth = ui::TextMeasurer::shared()->sizeOfString(shortcut, ui::Font::systemFontOfSize(12)).width + 4;
    // A shortcut and a visible arrow add the shortcut's own fitted width and another 22 points to
    // the plain item's sum.
    EXPECT_DOUBLE_EQ(rich->calculateWidth(false), 24 + fittedTitleWidth("Mute") + 10 + shortcutWidth + 22 + 24);

    auto menu = VMMenu::create();
    menu->addItem(boundItem("Mute", 3));
    menu->addItem(VMMenuItem::separatorItem());
    menu->addItem(boundItem("Stop Video", 4));
    // The menu takes the width of its widest item and does not add the items up, so only the
    // longer title appears in the sum.
    EXPECT_DOUBLE_EQ(menu->getWindowWidth(), 24 + fittedTitleWidth("Stop Video") + 10 + 24);
}

TEST_F(VMMenuTest, OpensWhereItFitsOnTheScreen)
{
    struct Case {
        const char* name;
        bool underAnchor;
        ui::Rect place; // a point uses origin only
        bool arrowUpBefore;
        double expectedX; // < 0: 1440 - W
        double expectedY;
        bool expectedArrowUp;
    };
    // The menu is 30 high. From y 20 it would reach down to -10, so it opens upwards from 20; from
    // 500 it hangs down to 470. Below an anchor at y 10 it would start at -20, so it is pushed to
    // 0 instead of flipping. At x 1400 only 40 points remain up to 1440, less than the menu's
    // width.
    const Case cases[] {
        { "near the bottom: opens upwards", false, { 100, 20, 0, 0 }, false, 100, 20, true },
        { "room below: opens downwards", false, { 100, 500, 0, 0 }, true, 100, 470, false },
        { "near the right edge: shifted left", false, { 1400, 500, 0, 0 }, true, -1, 470, false },
        { "under a low anchor: pushed up, not flipped", true, { 100, 10, 80, 20 }, false, 100, 0, false },
        { "under a low anchor keeps the arrow flag", true, { 100, 10, 80, 20 }, true, 100, 0, true },
    };
    for (const auto& c : cases) {
        auto menu = VMMenu::create();
        menu->addItem(boundItem("Mute", 1));
        // In the point cases the flag starts opposite to the expected value, so the test sees it
        // being set. The anchored cases try both values and expect each to survive.
        menu->setIsArrowUp(c.arrowUpBefore);
        double width = menu->getWindowWidth();
        if (c.underAnchor)
            menu->popUpMenuWithFrame(c.place, nullptr);
        else
            menu->popUpMenuAtLocation(c.place.origin);
        ui::Rect frame = menu->window()->frame();
        EXPECT_EQ(frame.origin.x, c.expectedX < 0 ? 1440 - width : c.expectedX) << c.name;
        EXPECT_EQ(frame.origin.y, c.expectedY) << c.name;
        EXPECT_EQ(frame.size, (ui::Size { width, 30 })) << c.name;
        EXPECT_EQ(menu->isArrowUp(), c.expectedArrowUp) << c.name;
        EXPECT_TRUE(menu->isShowing()) << c.name;
        // Opening stretches the items to the full width of the menu.
        EXPECT_EQ(menu->itemArray()[0]->frame().size.width, width) << c.name;
        // Each menu is closed before the next row opens its own.
        menu->closeAllMenu();
    }
}

TEST_F(VMMenuTest, ArrowKeysMoveBetweenItemsThatCanTakeTheKeyboard)
{
    auto menu = VMMenu::create();
    auto first = boundItem("Mute", 1);
    auto disabled = boundItem("Disabled", 2);
    disabled->setEnable(false);
    auto noAction = VMMenuItem::initWithTitle("No action");
    auto last = boundItem("Stop Video", 4);
    for (const auto& item : { first, VMMenuItem::separatorItem(), disabled, noAction, last })
        menu->addItem(item);
    menu->popUpMenuAtLocation({ 300, 600 });
    auto window = menu->window();
    ASSERT_TRUE(window->isKeyWindow());

    // With the window itself as first responder there is no current item to move from, so the
    // arrow key must leave the focus alone.
    window->makeFirstResponder(window);
    sendKey(window, ui::KeyCode::DownArrow, "");
    EXPECT_EQ(window->firstResponder(), window) << "the first responder is no item: nothing moves";

    ASSERT_TRUE(window->makeFirstResponder(first));
    struct Step {
        uint16_t key;
        VMMenuItemRef expected;
    };
    // The steps share one focus, each starting where the one before ended. Only the first and the
    // last item can take it: the three between them are a separator, a disabled item and one
    // without an action.
    const Step steps[] {
        { ui::KeyCode::UpArrow, first },   // no wrap at the top
        { ui::KeyCode::DownArrow, last },  // skips the separator, the disabled and the unbound item
        { ui::KeyCode::DownArrow, last },  // no wrap at the bottom
        { ui::KeyCode::LeftArrow, last },  // other keys move nothing
        { ui::KeyCode::UpArrow, first },
    };
    for (const auto& step : steps) {
        sendKey(window, step.key, "");
        EXPECT_EQ(window->firstResponder(), step.expected) << "key " << step.key;
    }
    // Moving the focus must not trigger the items it reaches.
    EXPECT_TRUE(m_owner->picked.empty());
}

TEST_F(VMMenuTest, AnEnabledItemActsOnceOnMouseUpAndRightClicksAreDropped)
{
    auto menu = VMMenu::create();
    auto item = boundItem("Mute", 7);
    auto disabled = boundItem("Disabled", 8);
    disabled->setEnable(false);
    menu->addItem(item);
    menu->addItem(disabled);
    menu->popUpMenuAtLocation({ 300, 600 });
    auto window = menu->window();

    int popUps = 0;
    // Counts every context menu that would open and answers with no choice, so no real menu has to
    // be driven.
    ui::Menu::setPopUpScript([&](const auto&) { ++popUps; return ui::MenuChoice::none(); });
    // The item gets a context menu of its own, so a right click that did reach it would raise the
    // count. Without this a zero would prove nothing.
    item->setMenu(ui::Menu::create("context"));
    // The mouse events are sent to the window, so the item's centre has to be converted out of the
    // item's own coordinates.
    ui::Point centre = item->convertPointToView({ item->bounds().midX(), item->bounds().midY() }, nullptr);
    sendMouse(window, ui::EventType::RightMouseDown, centre);
    EXPECT_EQ(popUps, 0) << "the right mouse-down never reaches the item";

    sendMouse(window, ui::EventType::LeftMouseDown, centre);
    EXPECT_TRUE(m_owner->picked.empty()) << "nothing on mouse-down";
    sendMouse(window, ui::EventType::LeftMouseUp, centre);
    // One full click leaves exactly one tag, so the action runs on release and is not repeated.
    EXPECT_EQ(m_owner->picked, std::vector<long> { 7 });

    clickView(disabled);
    EXPECT_EQ(m_owner->picked, std::vector<long> { 7 }) << "a disabled item does not act";
}

TEST_F(VMMenuTest, EscapeAsksTheDelegateAndLosingKeyKeepsTheMenuOpen)
{
    auto menu = VMMenu::create();
    auto item = boundItem("Mute", 1);
    menu->addItem(item);
    menu->setMenuDelegate(m_owner);
    menu->popUpMenuAtLocation({ 300, 600 });
    auto window = menu->window();
    // Escape is sent with an item holding the focus, as it is when the keyboard drives the menu.
    window->makeFirstResponder(item);

    sendKey(window, ui::KeyCode::Escape, "\x1b");
    ASSERT_EQ(m_owner->closeRequests.size(), 1u);
    // The menu only passes itself to its delegate and leaves the closing to it. This owner just
    // records the request, so the menu is still showing further down.
    EXPECT_EQ(m_owner->closeRequests[0], menu.get());

    auto other = makeWindow();
    other->makeKeyAndOrderFront();
    EXPECT_FALSE(window->isKeyWindow());
    EXPECT_TRUE(menu->isShowing());

    // Closing also takes the menu apart: the items lose their action and subviews, and the list
    // and the delegate are cleared. An item held from outside, as here, cannot simply be shown
    // again.
    menu->closeAllMenu();
    EXPECT_TRUE(menu->itemArray().empty());
    EXPECT_EQ(menu->menuDelegate(), nullptr);
    EXPECT_FALSE(menu->isShowing());
    EXPECT_FALSE(item->hasAction());
    EXPECT_TRUE(item->subviews().empty());
}

TEST_F(VMMenuTest, ADisabledTitleStaysGreyAndShortcutsFollowTheirText)
{
    auto item = boundItem("Mute", 1);
    item->setEnable(false);
    // Kept as the reference for the comparison after enabling. The colour and the enabled state
    // are checked separately because they do not move together.
    auto grey = item->titleField()->textColor();
    EXPECT_TRUE(grey->isEqualToColor(*ui::Color::colorWithCalibratedWhite(170.0 / 255.0, 1)));
    item->setEnable(true);
    EXPECT_TRUE(item->titleField()->textColor()->isEqualToColor(*grey)) << "enabling keeps the grey";
    EXPECT_TRUE(item->isEnabled());

    EXPECT_FALSE(item->isHasShortcut());
    // Null means no shortcut was given, and the item stays without one. The empty text further
    // down differs: it takes away a shortcut that was already showing and hides its field.
    item->setShortcut(nullptr, nullptr, nullptr);
    EXPECT_FALSE(item->isHasShortcut());
    EXPECT_TRUE(item->shortcutField()->isHidden()) << "a null shortcut changes nothing";
    std::string shortcut = "Cmd+M";
    item->setShortcut(&shortcut, nullptr, nullptr);
    EXPECT_TRUE(item->isHasShortcut());
    EXPECT_FALSE(item->shortcutField()->isHidden());
    std::string empty;
    item->setShortcut(&empty, nullptr, nullptr);
    EXPECT_FALSE(item->isHasShortcut());
    EXPECT_TRUE(item->shortcutField()->isHidden());
}

TEST_F(VMMenuTest, TheMenuWindowIsAClearPopUpPanelThatAnswersTheSharingMarker)
{
    auto menu = VMMenu::create();
    // The menu hands out its window by a general type, so the cast checks that it really is the
    // module's own menu window.
    auto window = std::dynamic_pointer_cast<VMMenuWindow>(menu->window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->level(), ui::WindowLevel::PopUpMenu);
    EXPECT_FALSE(window->isOpaque());
    EXPECT_TRUE(window->canBecomeKeyWindow());
    // The masks are tested bit by bit, so other style or behaviour bits may be set without failing
    // the test.
    EXPECT_TRUE(window->styleMask() & ui::WindowStyle::NonactivatingPanel);
    EXPECT_TRUE(window->collectionBehavior() & ui::WindowCollectionBehavior::CanJoinAllSpaces);
    window->invisibleInSharing();
}

} // namespace
