/*
 * Builds the fixed frame of the Settings window: the panel, its toolbar and the two panes that no
 * tab object supplies. The toolbar asks the caller's maker for its items, and that maker can use
 * makeItem, which turns a row of the tab table into a labelled button. The remaining view fields
 * stay untouched here for the caller to fill.
 */
#include "settings/window/SettingWindowOutlets.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "settings/window/SettingTabs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace setting_window_layout {
namespace {

constexpr double kPaneWidth = 670;
constexpr double kPaneHeight = 400;
constexpr double kNotificationsPaneHeight = 480;
constexpr double kItemMinWidth = 64;
constexpr double kItemHeight = 54;

ui::ViewRef makePane(double height = kPaneHeight)
{
    ui::ViewRef pane = ui::View::create(ui::Rect(0, 0, kPaneWidth, height));
    pane->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    return pane;
}

} // namespace

const std::vector<std::string>& firstToolbarItems()
{
    // Each name here needs a row in the tab table, since makeItem returns null for an identifier
    // it can't find there.
    static const std::vector<std::string> items { "general", "audio", "video", "feedback",
                                                  "record", "statistic", "accessibility" };
    return items;
}

ui::ToolbarItemRef makeItem(const std::string& identifier)
{
    const SettingTab* tab = setting_tabs::tabWithIdentifier(identifier);
    if (!tab)
        return nullptr;
    ui::ToolbarItemRef item = ui::ToolbarItem::create(identifier);
    item->setLabel(VPBundleHelper::localizedString(tab->label));
    // The name's prefix picks the source: "setting_audio" is read as a png from the resource
    // bundle, while a name starting with "NS" is looked up as a named image.
    const bool systemImage = tab->image.starts_with("NS");
    item->setImage(systemImage ? ui::Image::imageNamed(tab->image)
                               : VPBundleHelper::resBundleImageForResource(tab->image, "png"));
    ui::ButtonRef view = ui::Button::create();
    view->setBordered(false);
    view->setTitle(item->label());
    view->setImage(item->image());
    view->setImagePosition(ui::ImagePosition::ImageAbove);
    view->sizeToFit();
    // Adds 8 to the fitted width, then applies the minimum: a fitted width of 50 gives 58 and is
    // raised to 64, while 70 gives 78. The height is the same for all items.
    view->setFrameSize(ui::Size(std::max(kItemMinWidth, view->frame().size.width + 8), kItemHeight));
    item->setView(view);
    return item;
}

void load(SettingWindowOutlets& outlets, ui::Toolbar::ItemMaker maker)
{
    const auto style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable;
    outlets.window = ui::Panel::create(ui::Rect(0, 0, kPaneWidth, kPaneHeight), style);
    outlets.window->setReleasedWhenClosed(false);
    outlets.toolbar = ui::Toolbar::create("SettingToolbar", std::move(maker));
    // Inserting at the current item count appends, so the toolbar keeps the order of the list.
    for (const std::string& identifier : firstToolbarItems())
        outlets.toolbar->insertItemWithItemIdentifier(identifier, outlets.toolbar->items().size());
    outlets.window->setToolbar(outlets.toolbar);
    outlets.statisticView = makePane();
    outlets.notificationsView = makePane(kNotificationsPaneHeight);
}

} // namespace setting_window_layout
