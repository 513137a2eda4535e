/*
 * Takes the shared ControlStrip from unavailable to showing items and a modal bar. The order
 * matters: an item must be lent with addSystemTrayItem before setControlStripPresence can show it
 * or a modal bar can hang on its identifier, and it must be shown before pressControlStripItem
 * reaches its button. The strip is one shared object, so the tests count on finding it at its
 * defaults when they begin.
 */
#include "ui/ControlStrip.h"

#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/TouchBar.h"
#include "ui/TouchBarItem.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ControlStripTest : public test::UITest {
protected:
    ControlStrip& strip() { return *ControlStrip::shared(); }
    std::shared_ptr<CustomTouchBarItem> buttonItem(const std::string& identifier, int* presses)
    {
        auto item = CustomTouchBarItem::create(identifier);
        // The handler keeps the raw pointer, so the caller's counter must outlive the last press
        // of the button.
        item->setView(Button::buttonWithTitle("App", [presses](Control&) { ++*presses; }));
        return item;
    }
};

TEST_F(ControlStripTest, WithoutTheServicesEveryRequestIsRefused)
{
    int presses = 0;
    auto item = buttonItem("tray", &presses);
    EXPECT_FALSE(strip().isAvailable()) << "missing by default";
    EXPECT_FALSE(strip().addSystemTrayItem(item));
    EXPECT_FALSE(strip().setControlStripPresence("tray", true));
    // This call returns nothing, so its refusal can be seen only through the getter further down.
    strip().setModalShowsCloseBoxWhenFrontMost(true);
    EXPECT_FALSE(strip().presentSystemModalFunctionBar(TouchBar::create(), "tray"));
    EXPECT_TRUE(strip().systemTrayItems().empty());
    EXPECT_FALSE(strip().modalShowsCloseBoxWhenFrontMost());
    EXPECT_EQ(strip().systemModalFunctionBar(), nullptr);
}

TEST_F(ControlStripTest, ALentItemShowsInTheStripAndPressesItsControl)
{
    strip().setAvailable(true);
    int presses = 0;
    auto item = buttonItem("tray", &presses);
    EXPECT_FALSE(strip().setControlStripPresence("tray", true)) << "only a lent item can show";
    EXPECT_FALSE(strip().pressControlStripItem("tray"));
    ASSERT_TRUE(strip().addSystemTrayItem(item));
    // Lending the same item again must not add a second entry, hence the count of 1.
    strip().addSystemTrayItem(item);
    EXPECT_EQ(strip().systemTrayItems().size(), 1u) << "lent once";
    EXPECT_FALSE(strip().pressControlStripItem("tray")) << "lent but not shown";

    ASSERT_TRUE(strip().setControlStripPresence("tray", true));
    EXPECT_TRUE(strip().pressControlStripItem("tray"));
    EXPECT_EQ(presses, 1);

    // Removing the item also ends its presence, so no identifier stays shown without an item
    // behind it.
    strip().removeSystemTrayItem(item);
    EXPECT_FALSE(strip().isPresentInControlStrip("tray")) << "its place goes with it";
    EXPECT_EQ(strip().systemTrayItem("tray"), nullptr);
}

TEST_F(ControlStripTest, AModalBarHangsOnALentItemAndOnlyItselfDismissesIt)
{
    strip().setAvailable(true);
    int presses = 0;
    auto bar = TouchBar::create();
    EXPECT_FALSE(strip().presentSystemModalFunctionBar(bar, "tray")) << "not lent";
    strip().addSystemTrayItem(buttonItem("tray", &presses));
    // The item is lent by now, so only the null bar can be the reason for the refusal.
    EXPECT_FALSE(strip().presentSystemModalFunctionBar(nullptr, "tray"));
    ASSERT_TRUE(strip().presentSystemModalFunctionBar(bar, "tray"));
    EXPECT_EQ(strip().systemModalFunctionBar(), bar);
    EXPECT_EQ(strip().systemModalTrayItemIdentifier(), "tray");

    // A freshly created bar is a different object, so this checks that dismissal compares the bar
    // itself and doesn't just clear whatever is showing.
    strip().dismissSystemModalFunctionBar(TouchBar::create());
    EXPECT_EQ(strip().systemModalFunctionBar(), bar) << "another bar dismisses nothing";
    strip().dismissSystemModalFunctionBar(bar);
    EXPECT_EQ(strip().systemModalFunctionBar(), nullptr);
    EXPECT_TRUE(strip().systemModalTrayItemIdentifier().empty());
}

} // namespace
} // namespace ui
