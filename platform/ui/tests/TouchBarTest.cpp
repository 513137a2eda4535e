/*
 * These tests check how a touch bar finds its items by identifier: from its templates, from
 * built-in spaces, or from a delegate whose answers it keeps. The same lookup serves the item that
 * replaces the escape key. Separate tests cover the availability setting and a popover item, which
 * needs a bar of its own before it can open.
 */
#include "ui/TouchBar.h"

#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/SystemInfo.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class CountingMaker : public TouchBarDelegate {
public:
    std::shared_ptr<TouchBarItem> makeItemForIdentifier(TouchBar&, const std::string& identifier) override
    {
        // Recorded before the decision, so that refused identifiers are counted as well.
        asked.push_back(identifier);
        if (identifier != "button")
            return nullptr;
        auto item = CustomTouchBarItem::create(identifier);
        item->setView(Button::buttonWithTitle("Go"));
        return item;
    }
    std::vector<std::string> asked;
};

class TouchBarTest : public test::UITest { };

TEST_F(TouchBarTest, ItemsComeFromTemplatesSpacesAndTheDelegateOnce)
{
    auto bar = TouchBar::create();
    auto maker = std::make_shared<CountingMaker>();
    bar->setDelegate(maker);
    bar->setCustomizationIdentifier("VMWaitingRoomView");
    auto given = TouchBarItem::create("given");
    bar->setTemplateItems({ given });
    // "given" is found among the templates and the space is made by the bar, so neither reaches
    // the delegate; "button" and "unknown" do.
    bar->setDefaultItemIdentifiers({ "given", TouchBarItemIdentifier::FlexibleSpace, "button", "unknown" });
    bar->setPrincipalItemIdentifier("button");

    auto items = bar->items();
    ASSERT_EQ(items.size(), 3u) << "an identifier nobody makes shows nothing";
    EXPECT_EQ(items[0], given);
    EXPECT_TRUE(items[1]->isSpace());
    EXPECT_NE(items[2]->view(), nullptr);
    // Asks a second time for the sake of the delegate's record: the first round adds "button" and
    // "unknown", this one "unknown" alone.
    bar->items();
    EXPECT_EQ(maker->asked, (std::vector<std::string> { "button", "unknown", "unknown" }))
        << "made items are kept; missing ones are asked again";

    // This was the last strong reference, so the bar must cope with a delegate that is gone. Items
    // made earlier are still found.
    maker.reset();
    EXPECT_EQ(bar->itemForIdentifier("other"), nullptr) << "the delegate is not retained";
    EXPECT_EQ(bar->itemForIdentifier("button"), items[2]);
}

TEST_F(TouchBarTest, AvailabilityIsSettableAndOffByDefault)
{
    EXPECT_FALSE(TouchBar::isAvailable());
    // The setting belongs to the shared system information and not to a bar, which is why the
    // static query sees it.
    SystemInfo::shared()->setTouchBarAvailable(true);
    EXPECT_TRUE(TouchBar::isAvailable());
}

TEST_F(TouchBarTest, TheEscapeKeyReplacementIsMadeAsAnyItemAndGoesWithItsName)
{
    auto bar = TouchBar::create();
    auto maker = std::make_shared<CountingMaker>();
    bar->setDelegate(maker);
    EXPECT_EQ(bar->escapeKeyReplacementItem(), nullptr) << "the system's own key";
    bar->setEscapeKeyReplacementItemIdentifier("button");
    auto replacement = bar->escapeKeyReplacementItem();
    ASSERT_NE(replacement, nullptr);
    // The very same item comes back, so the replacement is not built separately from the bar's
    // other items.
    EXPECT_EQ(replacement, bar->itemForIdentifier("button"));
    // The delegate makes nothing for this name, and the earlier replacement must not linger.
    bar->setEscapeKeyReplacementItemIdentifier("unknown");
    EXPECT_EQ(bar->escapeKeyReplacementItem(), nullptr);
    bar->setEscapeKeyReplacementItemIdentifier({});
    EXPECT_EQ(bar->escapeKeyReplacementItem(), nullptr);
}

TEST_F(TouchBarTest, APopoverShowsOnlyWithABarAndRemembersItsSender)
{
    auto item = PopoverTouchBarItem::create("share");
    auto button = Button::buttonWithTitle("Share");
    item->setCollapsedRepresentation(button);
    EXPECT_EQ(item->view(), button) << "the collapsed view is what the bar shows";

    item->showPopover(button);
    // Without a popover bar the request is ignored, and the same call succeeds once a bar is set.
    EXPECT_FALSE(item->isPopoverShown()) << "nothing to show";
    item->setPopoverTouchBar(TouchBar::create());
    item->showPopover(button);
    EXPECT_TRUE(item->isPopoverShown());
    EXPECT_EQ(item->popoverSender(), button);
    // Dismissing without a sender is allowed, and it forgets the button remembered when the
    // popover opened.
    item->dismissPopover(nullptr);
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(item->popoverSender(), nullptr);
}

} // namespace
} // namespace ui
