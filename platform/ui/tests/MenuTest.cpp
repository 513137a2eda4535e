/*
 * Covers validation, key equivalents, pop-ups, ownership and lookup of menus and their items.
 * Where order matters, Target and Delegate write into one events list, so an expected list proves
 * the sequence as well as the content. Pop-ups are answered by a script that runs while the menu
 * is open and returns a MenuChoice; the menu then closes, and only after that is the chosen item's
 * action sent. The script and the application's validator are set on the Menu class, not on one
 * menu, and must be in place before the call they are to answer.
 */
#include "ui/Menu.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/test/UITest.h"
#include "ui/View.h"

namespace ui {
namespace {

// A target that counts its validations and answers with a switch; it writes
// the order of what happens into a shared list.
class Target final : public base::Object, public MenuItemValidation {
public:
    // The constructor is private, so a Target lives in a shared_ptr from the start; make_shared
    // could not reach that constructor, hence the plain new.
    static std::shared_ptr<Target> create(std::vector<std::string>* events) { return std::shared_ptr<Target>(new Target(events)); }

    bool validateMenuItem(MenuItem& item) override
    {
        // Validation notes the item's action name ("performClose:"), while the handler below notes
        // the name it was made with ("close").
        m_log->push_back("validate " + item.action());
        if (!description.empty())
            item.setAccessibilityDescription(description);
        return enabled;
    }
    MenuItem::Action::Handler action(std::string name)
    {
        // The name is copied because the parameter is gone when the handler runs. The target is
        // captured as a bare pointer and must still be alive then.
        return [this, name](MenuItem&) { m_log->push_back("action " + name); };
    }

    bool enabled { true };
    // Given to the items it validates, when not empty.
    std::string description;

private:
    explicit Target(std::vector<std::string>* events) : m_log(events) { }
    std::vector<std::string>* m_log;
};

// Given the same list as the target, it puts the menu's openings and closings in one sequence with
// validations and actions.
class Delegate final : public MenuDelegate {
public:
    explicit Delegate(std::vector<std::string>* events) : m_log(events) { }
    void menuNeedsUpdate(Menu& menu) override { m_log->push_back("needsUpdate " + menu.title()); }
    void menuWillOpen(Menu& menu) override { m_log->push_back("willOpen " + menu.title()); }
    void menuDidClose(Menu& menu) override { m_log->push_back("didClose " + menu.title()); }

private:
    std::vector<std::string>* m_log;
};

class MenuTest : public test::UITest {
protected:
    EventRef key(std::string characters, ModifierFlags flags = Modifier::Command)
    {
        // The key code is 0 whatever the characters are, so a match made with this helper rests on
        // characters and flags alone.
        return Event::keyEvent(EventType::KeyDown, 0, characters, flags);
    }
    // A main menu with a "File" submenu holding "Close" (Cmd-W) aimed at the target.
    MenuItemRef addClose(const MenuRef& bar)
    {
        auto file = Menu::create("File");
        bar->addItemWithTitle("File")->setSubmenu(file);
        // The lower-case "w" becomes Cmd-W through the mask that new items start with.
        auto close = file->addItemWithTitle("Close", target->action("close"), "performClose:", "w");
        // The fixture's own reference keeps the target alive; the item's reference alone would
        // not.
        close->setTarget(target);
        return close;
    }

    std::vector<std::string> events;
    // Declared after the list whose address it takes.
    std::shared_ptr<Target> target = Target::create(&events);
};

TEST_F(MenuTest, KeyEquivalentIsValidatedBeforeItsActionRuns)
{
    auto bar = Menu::create("Main");
    addClose(bar);

    // The bar itself holds just "File"; the key is found one level down, in its submenu.
    EXPECT_TRUE(bar->performKeyEquivalent(*key("w")));
    EXPECT_EQ(events, (std::vector<std::string> { "validate performClose:", "action close" }));
}

TEST_F(MenuTest, DisabledItemDoesNotRunFromAnyPath)
{
    auto bar = Menu::create("Main");
    auto close = addClose(bar);
    target->enabled = false;
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::title("Close"); });

    // Three routes lead to the item: its key, a direct call by index, and a pop-up choice. The
    // target's refusal has to stop each of them.
    EXPECT_FALSE(bar->performKeyEquivalent(*key("w")));
    EXPECT_FALSE(close->menu()->performActionForItemAtIndex(0));
    EXPECT_FALSE(close->menu()->popUpMenuPositioningItem(nullptr, { 10, 10 }, nullptr));
    EXPECT_FALSE(close->isEnabled());
    EXPECT_EQ(std::count(events.begin(), events.end(), "action close"), 0);
    // A lower bound, so a route that asks more than once still passes.
    EXPECT_TRUE(events.size() >= 3); // validated each time
}

TEST_F(MenuTest, KeyEquivalentMatching)
{
    // The first two fields belong to the item, the next two to the key event.
    struct Case {
        std::string key;
        ModifierFlags mask;
        std::string typed;
        ModifierFlags held;
        bool matches;
    };
    // An upper-case "W" with a Command mask asks for Cmd-Shift-W: it matches with Shift held and
    // fails without. A lower-case "w" fails when Shift is held but not in the mask, whereas "?"
    // passes, since Shift is needed to type it. An item with an empty key matches nothing, not
    // even an event with empty characters.
    const Case cases[] = {
        { "w", Modifier::Command, "w", Modifier::Command, true },
        { "w", Modifier::Command, "W", Modifier::Command, true },                   // letters ignore case
        { "w", Modifier::Command, "w", Modifier::Command | Modifier::Shift, false }, // Shift must be asked for
        { "w", Modifier::Command | Modifier::Shift, "w", Modifier::Command | Modifier::Shift, true },
        { "W", Modifier::Command, "w", Modifier::Command | Modifier::Shift, true },  // upper case implies Shift
        { "W", Modifier::Command, "w", Modifier::Command, false },
        { "w", Modifier::Command, "w", 0, false },
        { "w", Modifier::Command, "q", Modifier::Command, false },
        { "?", Modifier::Command, "?", Modifier::Command | Modifier::Shift, true },  // Shift typed the symbol
        { "\r", 0, "\x03", 0, true },                                                // keypad Enter is Return
        { "", Modifier::Command, "", Modifier::Command, false },
    };
    for (const auto& c : cases) {
        // The item is in no menu and is asked directly, so neither the search nor validation can
        // affect the answer.
        auto item = MenuItem::create("Item", [](MenuItem&) { });
        item->setKeyEquivalent(c.key);
        item->setKeyEquivalentModifierMask(c.mask);
        EXPECT_EQ(item->matchesKeyEquivalent(*key(c.typed, c.held)), c.matches)
            << "key '" << c.key << "' typed '" << c.typed << "' flags " << c.held;
    }
}

TEST_F(MenuTest, NewItemsUseTheCommandKey)
{
    // addClose and other callers that pass only a character depend on this default.
    EXPECT_EQ(MenuItem::create("Quit")->keyEquivalentModifierMask(), Modifier::Command);
}

TEST_F(MenuTest, KeyEquivalentRunsOnlyTheFirstMatchAndOnlyOnKeyDown)
{
    auto menu = Menu::create("Edit");
    int first = 0;
    int second = 0;
    menu->addItemWithTitle("One", [&](MenuItem&) { ++first; }, "one:", "c");
    menu->addItemWithTitle("Two", [&](MenuItem&) { ++second; }, "two:", "c");

    // The key-up comes first, so if it ran the action, first would end at 2 instead of 1.
    EXPECT_FALSE(menu->performKeyEquivalent(*Event::keyEvent(EventType::KeyUp, 0, "c", Modifier::Command)));
    EXPECT_TRUE(menu->performKeyEquivalent(*key("c")));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(MenuTest, HiddenItemsKeepTheirKeyEquivalents)
{
    auto menu = Menu::create("Window");
    int runs = 0;
    // Hiding blocks a choice from the pop-up but not the key.
    menu->addItemWithTitle("Next", [&](MenuItem&) { ++runs; }, "next:", "`")->setHidden(true);
    EXPECT_TRUE(menu->performKeyEquivalent(*key("`")));
    EXPECT_EQ(runs, 1);
}

TEST_F(MenuTest, AutoenablingRules)
{
    // One item for each rule, all settled by a single update, so an answer given for one item
    // cannot pass for another's.
    auto menu = Menu::create("Menu");
    auto withTarget = menu->addItemWithTitle("Target", [](MenuItem&) { }, "t:");
    withTarget->setTarget(target);
    auto plainTarget = menu->addItemWithTitle("Plain", [](MenuItem&) { }, "p:");
    // A menu serves as a target without validation. It is kept in a variable because a target
    // released early would count as gone.
    auto someObject = Menu::create("an object that does not validate");
    plainTarget->setTarget(someObject);
    auto noAction = menu->addItemWithTitle("No action");
    auto toApplication = menu->addItemWithTitle("Application", [](MenuItem&) { }, "hide:");
    auto holder = menu->addItemWithTitle("Submenu");
    holder->setSubmenu(Menu::create("Sub"));
    auto goneTarget = menu->addItemWithTitle("Gone", [](MenuItem&) { }, "g:");
    // The temporary was the sole owner, so the item is left with a target that no longer exists.
    // That is not the same as having no target: the application is not asked about this item.
    goneTarget->setTarget(Target::create(&events)); // released at once
    std::vector<std::string> askedByApplication;
    // Answers no, so the "Application" item ending up disabled shows that this answer was used. It
    // is asked only for the item that has an action and no target.
    Menu::setApplicationValidator([&](MenuItem& item) {
        askedByApplication.push_back(item.action());
        return false;
    });
    target->enabled = true;

    menu->update();

    EXPECT_TRUE(withTarget->isEnabled());
    EXPECT_TRUE(plainTarget->isEnabled());
    EXPECT_FALSE(noAction->isEnabled());
    EXPECT_FALSE(toApplication->isEnabled());
    // It has no action, yet stays enabled because it opens a submenu.
    EXPECT_TRUE(holder->isEnabled());
    EXPECT_FALSE(goneTarget->isEnabled());
    EXPECT_EQ(askedByApplication, std::vector<std::string> { "hide:" });
    EXPECT_FALSE(goneTarget->sendAction()); // a freed target is never messaged
}

TEST_F(MenuTest, AnItemsAccessibilityDescriptionIsItsOwnAndItsValidationMaySetIt)
{
    auto menu = Menu::create("Menu");
    auto item = menu->addItemWithTitle("Available", [](MenuItem&) { }, "status:");
    item->setTarget(target);
    menu->update();
    // The target's description is empty so far, so validation left the item's own untouched.
    EXPECT_EQ(item->accessibilityDescription(), "");

    target->description = "checked, Available";
    menu->update();
    EXPECT_EQ(item->accessibilityDescription(), "checked, Available");
    // A new title does not reset the description; that stays until something sets it again.
    item->setTitle("Busy");
    EXPECT_EQ(item->title(), "Busy");
    EXPECT_EQ(item->accessibilityDescription(), "checked, Available");
}

TEST_F(MenuTest, WithoutAutoenablingTheItemsOwnFlagDecides)
{
    auto menu = Menu::create("Menu");
    menu->setAutoenablesItems(false);
    int runs = 0;
    auto item = menu->addItemWithTitle("Item", [&](MenuItem&) { ++runs; }, "item:", "i");
    item->setTarget(target);
    // The target would refuse, so the key working below shows that it was not consulted.
    target->enabled = false;

    EXPECT_TRUE(menu->performKeyEquivalent(*key("i")));
    item->setEnabled(false);
    EXPECT_FALSE(menu->performKeyEquivalent(*key("i")));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(events.empty()); // the target was never asked
}

TEST_F(MenuTest, ScriptedPopUpChoiceSendsThatActionOnceAfterTheMenuClosed)
{
    auto menu = Menu::create("Context");
    // The delegate is kept in a local variable for the length of the test.
    auto delegate = std::make_shared<Delegate>(&events);
    menu->setDelegate(delegate);
    menu->addItemWithTitle("Copy", target->action("copy"), "copy:")->setTarget(target);
    menu->addItem(MenuItem::separatorItem());
    menu->addItemWithTitle("Paste", target->action("paste"), "paste:")->setTarget(target);
    std::vector<Point> locations;
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        locations.push_back(request.location);
        EXPECT_TRUE(request.menu.isOpen());
        // Separators count as indexes: 0 is "Copy", 1 the separator, 2 "Paste".
        return MenuChoice::index(2);
    });

    EXPECT_TRUE(menu->popUpMenuPositioningItem(nullptr, { 30, 40 }, nullptr));

    // Both items are validated once the menu has opened, the separator is passed over, and the
    // action follows the close.
    EXPECT_EQ(events, (std::vector<std::string> { "needsUpdate Context", "willOpen Context", "validate copy:",
                                               "validate paste:", "didClose Context", "action paste" }));
    // Without a view the point is taken as a screen point and reaches the script unchanged, in a
    // single run.
    EXPECT_EQ(locations, (std::vector<Point> { Point { 30, 40 } }));
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MenuTest, PopUpAtAViewReportsTheScreenPoint)
{
    auto window = makeWindow({ 100, 100, 400, 300 });
    auto view = View::create({ 50, 60, 100, 100 });
    window->contentView()->addSubview(view);
    auto menu = Menu::create("Context");
    menu->addItemWithTitle("Copy", [](MenuItem&) { });
    Point seen;
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        seen = request.location;
        EXPECT_EQ(request.view, view.get());
        return MenuChoice::none();
    });

    EXPECT_FALSE(menu->popUpMenuPositioningItem(nullptr, { 5, 5 }, view.get()));
    // Window origin, view origin and point add up: 100 + 50 + 5 = 155 and 100 + 60 + 5 = 165.
    EXPECT_EQ(seen, (Point { 155, 165 }));
}

TEST_F(MenuTest, PopUpChoiceByTitleReachesIntoSubmenus)
{
    auto menu = Menu::create("Context");
    auto delegate = std::make_shared<Delegate>(&events);
    auto share = Menu::create("Share");
    // Only the submenu has a delegate, so the outer menu's own opening and closing leave no
    // entries.
    share->setDelegate(delegate);
    menu->addItemWithTitle("Share")->setSubmenu(share);
    share->addItemWithTitle("Mail", target->action("mail"), "mail:")->setTarget(target);
    // The title alone is enough; the script gives no path to the submenu.
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::title("Mail"); });

    EXPECT_TRUE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    // The submenu is updated, opened and validated before its item can be chosen, just as if the
    // user had gone into it, and it closes before the action.
    EXPECT_EQ(events, (std::vector<std::string> { "needsUpdate Share", "willOpen Share", "validate mail:", "didClose Share",
                                               "action mail" }));
}

TEST_F(MenuTest, ContextMenuOpensAtTheEventInTheView)
{
    auto window = makeWindow({ 100, 100, 400, 300 });
    auto view = View::create({ 10, 20, 100, 100 });
    window->contentView()->addSubview(view);
    auto menu = Menu::create("Context");
    int runs = 0;
    menu->addItemWithTitle("Open", [&](MenuItem&) { ++runs; });
    Point seen;
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        seen = request.location;
        return MenuChoice::title("Open");
    });
    auto event = Event::mouseEvent(EventType::RightMouseDown, { 15, 25 }, window->windowNumber());

    EXPECT_TRUE(Menu::popUpContextMenu(menu, *event, view.get()));
    EXPECT_EQ(runs, 1);
    // The event is in window coordinates, so only the window's origin is added: 100 + 15 = 115 and
    // 100 + 25 = 125. The view's origin of 10, 20 plays no part.
    EXPECT_EQ(seen, (Point { 115, 125 })); // screen point of the event
    // A null menu is refused with false.
    EXPECT_FALSE(Menu::popUpContextMenu(nullptr, *event, view.get()));
}

TEST_F(MenuTest, ChoicesTheUserCannotMakeChooseNothing)
{
    auto menu = Menu::create("Context");
    int runs = 0;
    auto count = [&](MenuItem&) { ++runs; };
    menu->addItemWithTitle("Hidden", count)->setHidden(true);
    menu->addItem(MenuItem::separatorItem());
    menu->addItemWithTitle("No action");
    menu->addItemWithTitle("Fine", count);
    // Index 0 is hidden, 1 a separator, 2 has no action, and 9 and -1 lie outside the menu. "Fine"
    // at index 3 is the one item that could be chosen, and no choice names it.
    const MenuChoice choices[] = { MenuChoice::none(), MenuChoice::index(0), MenuChoice::index(1), MenuChoice::index(2),
                                   MenuChoice::index(9), MenuChoice::index(-1), MenuChoice::title("Missing") };
    for (const auto& choice : choices) {
        // The choice is captured by reference, which holds because the script is used within the
        // same round of the loop.
        Menu::setPopUpScript([&](const PopUpRequest&) { return choice; });
        EXPECT_FALSE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(events.empty());
    // Refused choices are logged. The bound is below the seven runs, so a choice such as none()
    // may pass without a message.
    EXPECT_GE(log().count("Menu pop-up"), 5u);
}

TEST_F(MenuTest, WithoutAScriptNothingIsChosen)
{
    auto menu = Menu::create("Context");
    int runs = 0;
    menu->addItemWithTitle("Open", [&](MenuItem&) { ++runs; });
    // This holds only if no script is left over from an earlier test, as the script belongs to the
    // class.
    EXPECT_FALSE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    EXPECT_EQ(runs, 0);
}

TEST_F(MenuTest, ActionCanRebuildTheMenuThatSentIt)
{
    auto menu = Menu::create("Recent");
    int runs = 0;
    menu->addItemWithTitle("Clear", [&](MenuItem& item) {
        ++runs;
        // The handler removes the very item that is calling it, so the sender has to keep the item
        // alive until the handler returns.
        item.menu()->removeAllItems();
    }, "clear:", "k");
    EXPECT_TRUE(menu->performKeyEquivalent(*key("k")));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(menu->numberOfItems(), 0);
}

TEST_F(MenuTest, ItemsAndSubmenusHaveOneOwner)
{
    auto first = Menu::create("First");
    auto second = Menu::create("Second");
    auto item = first->addItemWithTitle("Item");

    // An item already in a menu is refused, not moved: it stays in the first menu, and the second
    // stays empty.
    EXPECT_FALSE(second->addItem(item));
    EXPECT_EQ(item->menu(), first);
    EXPECT_EQ(second->numberOfItems(), 0);

    auto sub = Menu::create("Sub");
    ASSERT_TRUE(item->setSubmenu(sub));
    EXPECT_EQ(sub->supermenu(), first);
    // Only the submenu is refused; the new item "Other" has joined the second menu by then.
    EXPECT_FALSE(second->addItemWithTitle("Other")->setSubmenu(sub)); // already someone's submenu
    // The first menu holds sub through the item, so putting the first menu under sub would close a
    // circle.
    EXPECT_FALSE(sub->addItemWithTitle("Loop")->setSubmenu(first));   // would contain itself

    first->removeItem(item.get());
    EXPECT_EQ(item->menu(), nullptr);
    EXPECT_TRUE(second->addItem(item));
    // The submenu was not touched: its supermenu is whichever menu its holding item is in, so it
    // moved along with the item.
    EXPECT_EQ(sub->supermenu(), second);
    // The first menu is empty again, so index 5 lies past its end.
    EXPECT_FALSE(first->insertItem(MenuItem::create("Far"), 5));
    EXPECT_FALSE(first->addItem(nullptr));
    // Five calls above are refused, and at least four log messages must come of them.
    EXPECT_GE(log().count("Menu"), 4u);
}

TEST_F(MenuTest, HiddenAncestorHidesTheItemsBelow)
{
    auto bar = Menu::create("Main");
    auto holder = bar->addItemWithTitle("Edit");
    auto edit = Menu::create("Edit");
    holder->setSubmenu(edit);
    auto copy = edit->addItemWithTitle("Copy");
    EXPECT_FALSE(copy->isHiddenOrHasHiddenAncestor());
    holder->setHidden(true);
    // The item's own hidden flag was not changed; the answer comes from the "Edit" item above it.
    EXPECT_TRUE(copy->isHiddenOrHasHiddenAncestor());
}

TEST_F(MenuTest, LookupByTitleTagAndRepresentedObject)
{
    auto menu = Menu::create("Devices");
    auto a = menu->addItemWithTitle("Speaker");
    a->setTag(7);
    auto b = menu->addItemWithTitle("Headset");
    b->setRepresentedObject(base::Dictionary { { "id", "usb-2" } });

    EXPECT_EQ(menu->itemWithTag(7), a);
    EXPECT_EQ(menu->indexOfItemWithTitle("Headset"), 1);
    // The dictionary is built anew, so the match is by content and not by identity.
    EXPECT_EQ(menu->indexOfItemWithRepresentedObject(base::Dictionary { { "id", "usb-2" } }), 1);
    // A miss gives -1 from the index lookups and null from itemAtIndex.
    EXPECT_EQ(menu->indexOfItemWithTag(99), -1);
    EXPECT_EQ(menu->itemAtIndex(2), nullptr);
}

TEST_F(MenuTest, MainMenuKeyEquivalentThroughTheApplication)
{
    auto bar = Menu::create("Main");
    addClose(bar);
    app().setMainMenu(bar);
    auto window = makeWindow();
    // The key is sent to this window, so it is made the key window first. From there the
    // application has to bring the key to the main menu; the test does not call
    // performKeyEquivalent itself.
    window->makeKeyAndOrderFront();

    sendKey(window, KeyCode::W, "w", Modifier::Command);

    EXPECT_EQ(events, (std::vector<std::string> { "validate performClose:", "action close" }));
}

TEST_F(MenuTest, OnlyTheMainMenuHasTheMenuBarsHeight)
{
    auto bar = Menu::create("Main");
    auto other = Menu::create("Other");
    EXPECT_EQ(bar->menuBarHeight(), 0) << "not yet the main menu";

    app().setMainMenu(bar);
    EXPECT_EQ(bar->menuBarHeight(), Screen::kDefaultMenuBarHeight);
    EXPECT_EQ(other->menuBarHeight(), 0);

    // The second screen is given no menu bar height. The bar was not set again, so its height is
    // read from the screens when asked.
    Screen::setScreens({ ScreenDescription { Rect(0, 0, 1280, 800), 30 }, ScreenDescription { Rect(1280, 0, 800, 600) } });
    EXPECT_EQ(bar->menuBarHeight(), 30) << "the menu-bar screen's, whichever screen is asked about";
}

} // namespace
} // namespace ui
