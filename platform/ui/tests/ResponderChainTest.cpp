// Menu items without a target send their command along the key window's
// responder chain, and are validated by the link that handles it.
#include "ui/ResponderChain.h"

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Pasteboard.h"
#include "ui/TextView.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ResponderChainTest : public test::UITest {
protected:
    // The text view must be in the window before it becomes first responder, and the window must
    // be key for the chain to start there. The menu goes in as the main menu so that key
    // equivalents can find its items.
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow();
        text = TextView::create(Rect(0, 0, 200, 100));
        window->contentView()->addSubview(text);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(text);
        edit = Menu::create("Edit");
        // The null handler leaves the item with just the command name "copy:", which sends it
        // along the responder chain.
        copyItem = edit->addItemWithTitle("Copy", nullptr, "copy:", "c");
        pasteItem = edit->addItemWithTitle("Paste", nullptr, "paste:", "v");
        auto bar = Menu::create("bar");
        bar->addItemWithTitle("Edit")->setSubmenu(edit);
        app().setMainMenu(bar);
    }

    WindowRef window;
    std::shared_ptr<TextView> text;
    MenuRef edit;
    MenuItemRef copyItem;
    MenuItemRef pasteItem;
};

TEST_F(ResponderChainTest, TheFirstResponderValidatesAndCarriesOutTheStandardCommands)
{
    text->setString("hello");
    // Updating the menu is what validates its items, so it is repeated once the selection has
    // changed.
    edit->update();
    EXPECT_FALSE(copyItem->isEnabled()) << "nothing selected";
    EXPECT_TRUE(pasteItem->isEnabled());

    text->selectAll();
    edit->update();
    ASSERT_TRUE(copyItem->isEnabled());
    // Cleared first, so the "hello" found afterwards can only come from the copy command.
    Pasteboard::generalPasteboard()->clearContents();
    EXPECT_TRUE(copyItem->sendAction());
    EXPECT_EQ(Pasteboard::generalPasteboard()->stringForType(), "hello");
}

TEST_F(ResponderChainTest, CommandVReachesTheFirstResponderThroughTheMenuBar)
{
    Pasteboard::generalPasteboard()->clearContents();
    Pasteboard::generalPasteboard()->setString("pasted");
    // The key goes through the window's event handling; the menu bar matches Command-V and sends
    // "paste:" to the text view.
    sendKey(window, 9, "v", Modifier::Command);
    EXPECT_EQ(text->string(), "pasted");
}

TEST_F(ResponderChainTest, WithoutAHandlerOnTheChainNothingIsSent)
{
    EXPECT_EQ(targetForAction("performZoom:"), nullptr);
    EXPECT_FALSE(sendActionAlongChain("performZoom:"));
    // With the key window closed the chain has no start, so even "copy:" finds no target and
    // sending reports false.
    window->close();
    EXPECT_EQ(targetForAction("copy:"), nullptr) << "no key window";
    EXPECT_FALSE(copyItem->sendAction());
}

} // namespace
} // namespace ui
