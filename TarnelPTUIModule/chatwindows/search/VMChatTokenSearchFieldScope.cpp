// The chat search box's scope (its button and menu) and its drawing.
#include "chatwindows/VMChatTokenSearchField.h"

#include <cmath>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatwindows/search/TokenSearchEntries.h"
#include "ui/Application.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {

// These match the values the box starts with, so going back to kAllScope restores the first
// layout.
constexpr double kScopeAllPlaceholderX = 27;
constexpr double kScopeAllFieldX = 25;
constexpr double kScopeFieldRightRoom = 28;
// The scope menu opens a little above the button's origin.
constexpr double kScopeMenuRaise = 15;
constexpr double kScopeActiveMagnifierX = 9;
constexpr double kScopeMagnifierGap = 4;


std::string scopeTitleOfTag(long tag)
{
    if (tag == VMChatTokenSearchField::kAllItemTag)
        return VPBundleHelper::localizedString("All");
    // Any tag other than kAllItemTag and kChatScope reads as the group, so callers pass only tags
    // of the menu or a checked style.
    return VPBundleHelper::localizedString(tag == VMChatTokenSearchField::kChatScope ? "This Chat" : "This Group");
}

// The look of both placeholders. Measuring and drawing take the font from here, so the measured
// width fits the drawn text.
struct ScopePlaceholderLook {
    ui::FontRef font { ui::Font::systemFontOfSize(12) };
    ui::ColorRef color { ui::Color::colorWithCalibratedWhite(191 / 255.0, 1) };

    base::Dictionary toDictionary() const
    {
        ui::TextDrawingAttributes drawing;
        drawing.font = font;
        drawing.wraps = false;
        base::Dictionary attributes = drawing.toDictionary();
        // The colour is added to the finished dictionary under its attribute key, beside the font
        // and the setting that keeps the text on one line.
        attributes.set("NSColor", base::Value(color));
        return attributes;
    }
};

} // namespace

// ---- Scope ----

void VMChatTokenSearchField::setSearchStyle(int64_t style)
{
    // An unknown style is ignored, and so is the current one. m_searchStyle is the scope set by
    // the owner; a choice in the menu changes m_shouldShowList and leaves m_searchStyle alone.
    if (style == m_searchStyle || style < kAllScope || style > kGroupScope)
        return;
    m_searchStyle = style;
    if (style == kAllScope) {
        m_selectButton->setHidden(true);
        ui::Rect placed = m_field->frame();
        // The button is hidden now, so the field takes its room back: in a box 250 wide it lies at
        // 25 with width 197.
        placed.origin.x = kScopeAllFieldX;
        placed.size.width = frame().size.width - kScopeAllFieldX - kScopeFieldRightRoom;
        m_field->setFrame(placed);
        m_placeHolderLocation = kScopeAllPlaceholderX;
        setPlaceHolderOfFistResponse(VPBundleHelper::localizedString(token_search::kAllConversationsHint));
        m_shouldShowList = true;
        return;
    }
    // Sets the title first, because its fitted width decides where the field and the placeholder
    // go.
    setScopeTitle(scopeTitleOfTag(style));
    m_selectButton->setHidden(false);
    setPlaceHolderOfFistResponse(VPBundleHelper::localizedString(token_search::kOneChatHint));
    m_shouldShowList = false;
    rebuildScopeMenu(style);
}

void VMChatTokenSearchField::rebuildScopeMenu(int64_t style)
{
    // The menu object is reused. If it is open it is closed before its items are removed.
    if (m_menu) {
        m_menu->cancelTracking();
        m_menu->removeAllItems();
    } else {
        m_menu = ui::Menu::create();
    }
    auto me = self<VMChatTokenSearchField>();
    // The chat or group comes first and is checked, "All" follows unchecked. This agrees with
    // m_shouldShowList, which setSearchStyle has just set to false.
    for (long tag : { long(style), kAllItemTag }) {
        auto item = ui::MenuItem::create(scopeTitleOfTag(tag));
        item->setTag(tag);
        item->setState(tag == style ? ui::ControlState::On : ui::ControlState::Off);
        ui::bindAction(item, me, &VMChatTokenSearchField::onMenuClicked, "onMenuClicked:");
        m_menu->addItem(item);
    }
}

void VMChatTokenSearchField::setScopeTitle(const std::string& title)
{
    m_selectButton->setTitle(title);
    m_selectButton->sizeToFit();
    placeFieldBesideButton();
}

// Call it after each change of the button's size. With the button at 4 and 50 wide in a box of
// 250, the field starts at 52 with width 250 - 50 - 4 - 28 = 168, and the placeholder is drawn at
// 55.
void VMChatTokenSearchField::placeFieldBesideButton()
{
    const ui::Rect button = m_selectButton->frame();
    ui::Rect placed = m_field->frame();
    placed.origin.x = button.origin.x + button.size.width - 2;
    placed.size.width = frame().size.width - button.size.width - button.origin.x - kScopeFieldRightRoom;
    m_field->setFrame(placed);
    m_placeHolderLocation = placed.origin.x + 3;
}

void VMChatTokenSearchField::select()
{
    // There is no menu until a chat or group scope has been set.
    if (!m_menu)
        return;
    // Converting to a null view gives window coordinates, which is what the location of an event
    // is measured in. The event carries the button's place, so the menu opens there and not at the
    // pointer.
    const ui::Rect frameInWindow = m_selectButton->convertRectToView(m_selectButton->bounds(), nullptr);
    const ui::Point location { frameInWindow.origin.x, frameInWindow.origin.y + kScopeMenuRaise };
    ui::Application* app = ui::Application::sharedApplication();
    if (auto event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr, location)) {
        ui::Menu::popUpContextMenu(m_menu, *event, m_selectButton.get());
        return;
    }
    // Asked for from code, with no event being handled: the menu opens at the same place.
    m_menu->popUpMenuPositioningItem(nullptr, m_selectButton->convertPointFromView(location, nullptr),
                                     m_selectButton.get());
}

void VMChatTokenSearchField::onMenuClicked(const ui::MenuItem& item)
{
    const long tag = item.tag();
    const bool all = tag == kAllItemTag;
    // m_shouldShowList holds the current choice, so picking the checked item again changes nothing
    // and starts no search.
    if (all == m_shouldShowList)
        return;
    m_shouldShowList = all;
    if (m_menu)
        for (const auto& each : m_menu->items())
            each->setState(each.get() == &item ? ui::ControlState::On : ui::ControlState::Off);
    setScopeTitle(scopeTitleOfTag(tag));
    setPlaceHolderOfFistResponse(VPBundleHelper::localizedString(all ? token_search::kAllConversationsHint : token_search::kOneChatHint));
    // Tokens go before the search starts, so the listener reads the reduced value: picking "This
    // Chat" with [token, "ann"] leaves ["ann"] and searches for it.
    if (!all && !fieldIsEmpty())
        keepOnlyTypedText();
    // A scope change repeats the search only if there is typed text; an empty box or a lone token
    // starts none.
    if (token_search::textEntries(m_field->objectValue()).empty())
        return;
    if (auto listener = delegate())
        listener->startSearch();
}

// Narrowed to one chat, a contact or group token means nothing: the typed
// text stays alone.
void VMChatTokenSearchField::keepOnlyTypedText()
{
    base::Array texts = token_search::textEntries(m_field->objectValue());
    // A value without typed text is left as it is.
    if (!texts.empty())
        m_field->setObjectValue(base::Value(std::move(texts)));
}

// ---- Drawing ----

void VMChatTokenSearchField::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A stroke lies half outside its path, so the outline is drawn one point inside the bounds to
    // keep it from being cut off.
    const ui::Rect box = ui::rectInset(bounds(), 1, 1);
    auto outline = ui::BezierPath::bezierPathWithRoundedRect(box, 3, 3);
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*outline);
    context->setStrokeColor(ui::Color::colorWithCalibratedWhite(221 / 255.0, 1));
    context->strokePath(*outline);
    // An empty idle placeholder leaves out the magnifier as well.
    if (m_placeholder.empty())
        return;
    const ScopePlaceholderLook look;
    // The idle placeholder is measured even in the active look or with text in the field, because
    // its width sets the idle places of text and magnifier.
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_placeholder, look.font);
    drawPlaceholder(size.width, size.height);
}

// Runs inside drawRect, which has checked that there is a graphics context. In a box 250 wide with
// a placeholder of 40 and a picture of 12, the idle text starts at 105 and the magnifier at 105 -
// 12 - 4 = 89; in the active look the magnifier is at 9.
void VMChatTokenSearchField::drawPlaceholder(double placeholderWidth, double placeholderHeight)
{
    auto* context = ui::GraphicsContext::current();
    const ui::Size boxSize = bounds().size;
    const ScopePlaceholderLook look;
    if (fieldIsEmpty()) {
        const double y = (boxSize.height - placeholderHeight) / 2 + 1;
        const std::string& text = m_isFirstResponse ? m_placeHolderOfFistResponse : m_placeholder;
        const double x = m_isFirstResponse ? m_placeHolderLocation : (boxSize.width - placeholderWidth) / 2;
        // Measured again because the active text differs from the one whose width was passed in.
        const double width = ui::TextMeasurer::shared()->sizeOfString(text, look.font).width;
        context->setFillColor(look.color);
        context->drawText(text, ui::Rect(x, y, width, placeholderHeight), look.toDictionary());
    }
    // The magnifier does not depend on the field being empty: it is drawn beside typed text too.
    if (!m_image)
        return;
    const ui::Size imageSize = m_image->size();
    // Rounded down so that the picture lies on whole points.
    const double x = m_isFirstResponse ? kScopeActiveMagnifierX
                                       : std::floor((boxSize.width - placeholderWidth) / 2 - imageSize.width - kScopeMagnifierGap);
    const double y = std::floor((frame().size.height - imageSize.height) / 2);
    context->drawImage(m_image, ui::Rect(ui::Point(x, y), imageSize), {}, 1, ui::CompositingOperation::SourceOver, true);
}
