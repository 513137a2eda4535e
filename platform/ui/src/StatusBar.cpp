/*
 * Gives out items for a system-wide status bar, each backed by a button whose frame follows the
 * item's length, title and image. The bar keeps weak references, so an item lives as long as its
 * caller holds it; expired entries are dropped when an item is added or removed. Opening a menu
 * highlights the button around the pop-up call, and performClick on an item with a menu opens that
 * menu instead of clicking the button.
 */
#include "ui/StatusBar.h"

#include <algorithm>
#include <atomic>

#include "base/Singleton.h"
#include "ui/Image.h"

namespace ui {

// Items.

StatusItem::StatusItem(double length, double thickness)
    : m_length(length)
    , m_thickness(thickness)
    , m_button(Button::create({ 0, 0, 0, thickness }))
{
    m_button->setTitle({});
    m_button->setBordered(false);
    m_button->setImagePosition(ImagePosition::ImageLeft);
    m_button->setFrameSize({ width(), thickness });
}

void StatusItem::setLength(double length)
{
    m_length = length;
    m_button->setFrameSize({ width(), m_thickness });
}

double StatusItem::width() const
{
    if (m_length == kSquareLength)
        return m_thickness;
    // Zero or more is a fixed width. A negative length that is not kSquareLength falls through to
    // the button's fitting size, which is why title and image changes refresh the frame.
    if (m_length >= 0)
        return m_length;
    return m_button->fittingSize().width;
}

void StatusItem::setTitle(std::string title)
{
    m_button->setTitle(std::move(title));
    m_button->setFrameSize({ width(), m_thickness });
}

void StatusItem::setImage(std::shared_ptr<Image> image)
{
    m_button->setImage(std::move(image));
    m_button->setFrameSize({ width(), m_thickness });
}

void StatusItem::popUpStatusItemMenu(const MenuRef& menu)
{
    if (!menu)
        return;
    // Code run while the menu is up may drop the last reference to this item, and the button is
    // used again after the call returns.
    auto keepAlive = self<StatusItem>();
    m_button->setHighlighted(true);
    menu->popUpMenuPositioningItem(nullptr, { 0, 0 }, m_button.get());
    m_button->setHighlighted(false);
}

void StatusItem::performClick()
{
    if (m_menu)
        popUpStatusItemMenu(m_menu);
    else
        m_button->performClick();
}

// The bar.

namespace {

// Set once the bar is destroyed at exit: status items released later (a
// module's managers dropped with their singletons) then find no bar instead
// of a destroyed one.
std::atomic<bool> g_systemStatusBarGone { false };

} // namespace

StatusBar* StatusBar::systemStatusBar()
{
    struct Holder {
        base::Singleton<StatusBar> bar { [] { return std::shared_ptr<StatusBar>(new StatusBar()); } };
        // The body runs before bar is destroyed, so the flag is already set when the bar's own
        // teardown starts.
        ~Holder() { g_systemStatusBarGone = true; }
    };
    if (g_systemStatusBarGone)
        return nullptr;
    static Holder holder;
    return holder.bar.get();
}

StatusItemRef StatusBar::statusItemWithLength(double length)
{
    StatusItemRef item(new StatusItem(length, kThickness));
    std::erase_if(m_items, [](const auto& weak) { return weak.expired(); });
    m_items.push_back(item);
    return item;
}

void StatusBar::removeStatusItem(const StatusItem* item)
{
    std::erase_if(m_items, [item](const auto& weak) {
        auto held = weak.lock();
        if (held && held.get() == item)
            held->m_inStatusBar = false;
        return !held || held.get() == item;
    });
}

std::vector<StatusItemRef> StatusBar::statusItems() const
{
    std::vector<StatusItemRef> shown;
    for (const auto& weak : m_items)
        if (auto item = weak.lock())
            shown.push_back(item);
    return shown;
}

} // namespace ui
