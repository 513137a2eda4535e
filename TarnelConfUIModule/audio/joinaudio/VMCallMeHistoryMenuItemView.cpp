/*
 * Builds and paints a custom view for a menu row out of a flag image and two text fields. create
 * makes the subviews, the setters fill them, and setIsClearItem can turn the row into a single
 * centred command. drawRect reads the highlight from the enclosing menu item and recolours the
 * fields at each draw, so text colours set elsewhere last only until then. mouseUp passes the
 * click on to the menu.
 */
#include "audio/joinaudio/VMCallMeHistoryMenuItemView.h"

#include "audio/joinaudio/AudioWindowColors.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// Menus are set in the system font; a highlighted item is drawn in the
// system's accent blue with the highlighted-item text colour.
namespace {

constexpr double kHistoryRowTextHeight = 17;

ui::TextFieldRef makeHistoryRowField(const ui::Rect& frame, ui::TextAlignment alignment, long tag)
{
    auto field = ui::TextField::create(frame);
    field->setFont(ui::Font::systemFontOfSize(12));
    field->setTextColor(ui::Color::blackColor());
    // No background is drawn, since the name and number fields overlap and the row's highlight
    // must show behind them.
    field->setBackgroundColor(ui::Color::clearColor());
    field->setDrawsBackground(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setEditable(false);
    field->setAlignment(alignment);
    field->setTag(tag);
    return field;
}

} // namespace

std::shared_ptr<VMCallMeHistoryMenuItemView> VMCallMeHistoryMenuItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMCallMeHistoryMenuItemView> view(new VMCallMeHistoryMenuItemView(frame));
    // The setters use the three subviews without a null check, so these must exist before the row
    // is handed out.
    view->initSubviews();
    return view;
}

VMCallMeHistoryMenuItemView::VMCallMeHistoryMenuItemView(const ui::Rect& frame)
    : ui::View(frame)
{
}

// The rows' y is kept in single precision, as the row's layout file has it.
void VMCallMeHistoryMenuItemView::initSubviews()
{
    const double width = bounds().size.width;
    // Centres the line of text: a row 30 high gives (30 - 17) / 2 = 6.5.
    const double y = static_cast<float>((bounds().size.height - kHistoryRowTextHeight) / 2);
    m_flagView = ui::ImageView::create(ui::Rect(8, y, 25, 17));
    m_flagView->setTag(kFlagTag);
    // The flag ends at 33, which leaves 8 points before the name at 41. The number field starts at
    // 41 too and ends at 41 + width - 49, 8 points short of the right edge.
    m_nameField = makeHistoryRowField(ui::Rect(41, y, width - 41, kHistoryRowTextHeight), ui::TextAlignment::Left, kNameTag);
    m_numberField = makeHistoryRowField(ui::Rect(41, y, width - 49, kHistoryRowTextHeight), ui::TextAlignment::Right, kNumberTag);
    addSubview(m_flagView);
    addSubview(m_nameField);
    addSubview(m_numberField);
}

void VMCallMeHistoryMenuItemView::setCountryFlag(const ui::ImageRef& flag)
{
    if (flag)
        m_flagView->setImage(flag);
}

void VMCallMeHistoryMenuItemView::setCountryName(const std::string& name)
{
    if (!name.empty())
        m_nameField->setStringValue(name);
}

void VMCallMeHistoryMenuItemView::setPhoneNumber(const std::string& number)
{
    if (!number.empty())
        m_numberField->setStringValue(number);
}

// The clear item shows only its command, centred in blue.
void VMCallMeHistoryMenuItemView::setIsClearItem(bool isClearItem)
{
    m_isClearItem = isClearItem;
    // Passing false only records the flag: fields hidden by an earlier true stay hidden, and the
    // name keeps its font and frame.
    if (!isClearItem)
        return;
    m_flagView->setHidden(true);
    m_numberField->setHidden(true);
    m_nameField->setFont(ui::Font::systemFontOfSize(13));
    m_nameField->setTextColor(audioWindowColor(45, 140, 255));
    m_nameField->setAlignment(ui::TextAlignment::Center);
    const double height = m_nameField->frame().size.height;
    // The command spans the full width so that it centres in the row, and sits 1 point off the
    // middle: 7.5 for a row 30 high.
    m_nameField->setFrame(ui::Rect(0, (bounds().size.height - height) / 2 + 1, bounds().size.width, height));
}

void VMCallMeHistoryMenuItemView::drawRect(const ui::Rect& dirtyRect)
{
    auto item = enclosingMenuItem();
    if (item && item->isHighlighted()) {
        if (auto* context = ui::GraphicsContext::current()) {
            context->setFillColor(ui::Color::systemBlueColor());
            context->fillRect(dirtyRect);
        }
        m_nameField->setTextColor(ui::Color::selectedMenuItemTextColor());
        m_numberField->setTextColor(ui::Color::selectedMenuItemTextColor());
        return;
    }
    // Both colours are set again here, because the last draw may have left the highlight colour in
    // them.
    m_numberField->setTextColor(audioWindowColor(70, 73, 74));
    m_nameField->setTextColor(m_isClearItem ? audioWindowColor(45, 140, 255) : audioWindowColor(58, 60, 62));
}

// The menu does not choose an item whose view takes the click: the row
// closes the menu and sends its item's action itself.
void VMCallMeHistoryMenuItemView::mouseUp(const ui::Event&)
{
    auto item = enclosingMenuItem();
    // A row outside a menu has no menu to tell, and the click does nothing.
    auto menu = item ? item->menu() : nullptr;
    if (!menu)
        return;
    menu->cancelTracking();
    menu->performActionForItemAtIndex(menu->indexOfItem(item.get()));
}
