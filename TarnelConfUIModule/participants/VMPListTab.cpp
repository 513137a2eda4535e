/*
 * Draws and runs a two-tab strip in which the selected state lives in the items themselves, not in
 * the strip. Creation makes both items, binds their clicks and selects the panelists tab. A click
 * passes through the strip, which restyles both items and then tells the participants panel.
 * Titles and images come in by tag and mark the item for redrawing, and the item picks its image
 * while it draws.
 */
#include "participants/VMPListTab.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "participants/VPHCWindowController.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kPListTabWidth = 140;
constexpr double kPListTabHeight = 24;

ui::ColorRef plistUnselectedTabTitleColor() { return ui::Color::colorWithCalibratedRed(58 / 255.0, 60 / 255.0, 62 / 255.0, 1); }

} // namespace

std::shared_ptr<VMPListTabItem> VMPListTabItem::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPListTabItem>(new VMPListTabItem(frame));
}

// Selected is tested before pressed and hovered, so pressing the current tab leaves its selected
// image in place. Without a selected image, the same press shows the press image if there is one.
ui::ImageRef VMPListTabItem::getDisplayImage() const
{
    if (!isEnabled() && disableImage())
        return disableImage();
    if (isSelected() && m_selectedImage)
        return m_selectedImage;
    if (isPressed() && pressImage())
        return pressImage();
    if (hovered() && hoverImage())
        return hoverImage();
    return normalImage();
}

void VMPListTabItem::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        // The clear fill of an unselected tab lets the strip's white background show through.
        context->setFillColor(isSelected() ? ui::Color::colorWithDeviceRed(100 / 255.0, 160 / 255.0, 225 / 255.0, 1)
                                           : ui::Color::clearColor());
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 3, 3));
    }
    if (imagePosition() == ui::ImagePosition::NoImage)
        drawRectWithTitleOnly();
    else if (imagePosition() == ui::ImagePosition::ImageLeft)
        drawImageLeft();
}

// Puts the image 5 points from the left and the title 2 points after it, or centres the image when
// there is no title. In a 140 by 24 tab with a 16 by 16 image, the image sits at (5, 4) and the
// title starts at 23 and is 112 wide; with no image the title starts at 0 and is 135 wide.
void VMPListTabItem::drawImageLeft()
{
    const auto image = getDisplayImage();
    const ui::Size size = image ? image->size() : ui::Size {};
    const double height = bounds().size.height;
    if (image) {
        const double x = hasTitle() ? 5 : (bounds().size.width - size.width) / 2;
        drawImageAt(image, { x, (height - size.height) / 2 });
    }
    if (!hasTitle())
        return;
    const double left = image ? 5 + size.width + 2 : 0;
    drawTitleInRect(ui::Rect(left, (height - kTitleHeight) / 2, bounds().size.width - 5 - left, kTitleHeight));
}

std::shared_ptr<VMPListTab> VMPListTab::create(const ui::Rect& frame)
{
    std::shared_ptr<VMPListTab> tab(new VMPListTab(frame));
    tab->initSubviews();
    // The items must exist before one can be selected. selectTab does not call the panel, so
    // creation tells it nothing.
    tab->selectTab(kPanelistsTab);
    return tab;
}

void VMPListTab::initSubviews()
{
    const double height = frame().size.height;
    const struct {
        long tag;
        const char* title;
        double x;
    } tabs[] = { { kPanelistsTab, "Panelists", 20 }, { kAttendeesTab, "Attendees", 200 } };
    for (const auto& t : tabs) {
        auto item = VMPListTabItem::create(ui::Rect(t.x, (height - kPListTabHeight) / 2, kPListTabWidth, kPListTabHeight));
        item->setTag(t.tag);
        item->setTitle(VPBundleHelper::localizedString(t.title));
        item->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin
                                  | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
        item->setImagePosition(ui::ImagePosition::NoImage);
        item->setFont(ui::Font::boldSystemFontOfSize(13));
        item->setButtonStyle(0);
        ui::bindAction(item, self<VMPListTab>(), &VMPListTab::onTabItemClicked, "onTabItemClicked:");
        addSubview(item);
        m_items.push_back(item);
    }
}

std::shared_ptr<VMPListTabItem> VMPListTab::itemWithTag(long tag) const
{
    for (const auto& item : m_items)
        if (item->tag() == tag)
            return item;
    return nullptr;
}

// A tag that no item has deselects both tabs, and getSelectedItemTag then returns -1.
void VMPListTab::selectTab(long tag)
{
    for (const auto& item : m_items) {
        const bool selected = item->tag() == tag;
        item->setSelected(selected);
        item->setNormalTitleColor(selected ? ui::Color::whiteColor() : plistUnselectedTabTitleColor());
        item->setNeedsDisplay(true);
    }
}

long VMPListTab::getSelectedItemTag() const
{
    for (const auto& item : m_items)
        if (item->isSelected())
            return item->tag();
    return -1;
}

void VMPListTab::setTitle(const std::string& title, long tag)
{
    auto item = itemWithTag(tag);
    if (!item || title.empty())
        return;
    item->setTitle(title);
    item->setNeedsDisplay(true);
}

void VMPListTab::setNormalImage(ui::ImageRef image, ui::ImageRef selectedImage, long tag)
{
    auto item = itemWithTag(tag);
    if (!item)
        return;
    // One image is enough for the image layout. With only a selected image, the unselected tab has
    // no normal image to fall back on.
    const bool withImage = image || selectedImage;
    item->setNormalImage(withImage ? image : nullptr);
    item->setSelectedImage(withImage ? selectedImage : nullptr);
    item->setImagePosition(withImage ? ui::ImagePosition::ImageLeft : ui::ImagePosition::NoImage);
    item->setNeedsDisplay(true);
}

void VMPListTab::onTabItemClicked(VMPListTabItem& item)
{
    const long tag = item.tag();
    if (tag == getSelectedItemTag())
        return;
    // Selecting first means the strip already reports the new tag when the panel is told.
    selectTab(tag);
    if (auto panel = managers::plistMgr())
        panel->didSelectedTab(tag);
}

// Target and action are cleared before the items are dropped, so an item still held elsewhere no
// longer reaches the strip. Lookups by tag find nothing afterwards.
void VMPListTab::cleanUp()
{
    for (const auto& item : m_items) {
        item->setTarget(nullptr);
        item->setAction(nullptr);
        item->removeFromSuperview();
    }
    m_items.clear();
}

void VMPListTab::setFrame(const ui::Rect& frame)
{
    // The base runs first because the centring below reads the new bounds. For a width of 370 each
    // half is 185, so 140-wide tabs start at 22.5 and 207.5.
    ui::Control::setFrame(frame);
    const double half = bounds().size.width / 2;
    const double height = bounds().size.height;
    for (const auto& item : m_items) {
        const ui::Size size = item->frame().size;
        const double x = item->tag() == kPanelistsTab ? (half - size.width) / 2 : half + (half - size.width) / 2;
        item->setFrameOrigin({ x, (height - size.height) / 2 });
    }
}

void VMPListTab::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
