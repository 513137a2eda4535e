/*
 * Builds one menu row as a button whose visible parts are tagged subviews, and handles its
 * measuring, layout, hover and click. calculateWidth shrinks the text fields to their content and
 * returns the width needed. relayout then places the parts in the bounds the row has by that time,
 * keeping the heights it finds. A separator gets no subviews, so the part accessors return null
 * for it and the methods test for that. Hovering swaps the picture and paints a highlight, and
 * mouse-up sends the action.
 */
#include "meetingwindow/VMMenuItem.h"

#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "VCommonUI/VPBundleHelper.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kImageLeft = 24;
constexpr double kImageSize = 16;
// 24 + 16 + 10 = 50, just past the image and a gap. This is only the starting position; relayout
// moves the title to 24, or to 13 when shouldIndent is set.
constexpr double kTitleLeft = kImageLeft + kImageSize + 10;
constexpr double kFieldHeight = 18;
constexpr double kShortcutWidth = 40;
constexpr double kSideInset = 24;
constexpr double kIndentedTitleLeft = 13;
constexpr double kTitleGap = 10;

ui::FontRef menuFont() { return ui::Font::systemFontOfSize(VMMenuItem::kMenuFontSize); }

// The first subview with the tag decides: if it has another type the cast gives null, as does a
// missing tag. Separators and cleaned-up items have no parts, so callers must test the result.
template <class T>
std::shared_ptr<T> subview(const VMMenuItem& item, long tag)
{
    for (const auto& view : item.subviews())
        if (view->tag() == tag)
            return std::dynamic_pointer_cast<T>(view);
    return nullptr;
}

} // namespace

VMMenuItem::VMMenuItem(const ui::Rect& frame, bool separator)
    : VMButton(frame)
    , m_isSeperatorLine(separator)
{
}

VMMenuItemRef VMMenuItem::initWithTitle(std::string title) { return initWithTitle(std::move(title), nullptr, nullptr); }

VMMenuItemRef VMMenuItem::initWithTitle(std::string title, ui::ImageRef image, ui::ImageRef hoverImage)
{
    VMMenuItemRef item(new VMMenuItem({ 0, 0, kItemWidth, kItemHeight }, false));
    // The button's state images, shown by the image subview (the item draws
    // no image of its own).
    item->setNormalImage(image);
    item->setHoverImage(std::move(hoverImage));
    // The title goes both to the button and to the visible field. It is passed by copy here
    // because the field takes the original afterwards, and the field exists only once
    // buildSubviews has run.
    item->setTitle(title);
    item->buildSubviews(image);
    if (auto field = item->titleField())
        field->setStringValue(std::move(title));
    return item;
}

VMMenuItemRef VMMenuItem::separatorItem()
{
    VMMenuItemRef item(new VMMenuItem({ 0, 0, kItemWidth, kSeparatorHeight }, true));
    // The rule is drawn across the item's bounds, so letting the width follow the superview
    // stretches the line with the menu.
    item->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    return item;
}

// A text field stripped down to a plain label: with editing and selection off it takes no text
// input, and without background or border the row's highlight shows through.
ui::TextFieldRef VMMenuItem::makeLabel(const ui::Rect& frame, long tag, uint32_t mask)
{
    auto field = ui::TextField::create(frame);
    field->setTag(tag);
    field->setAutoresizingMask(mask);
    field->setDrawsBackground(false);
    field->setTextColor(ui::Color::whiteColor());
    field->setFont(menuFont());
    field->setEditable(false);
    field->setSelectable(false);
    field->setBordered(false);
    field->setBezeled(false);
    return field;
}

// Creates the parts for the initial 100 by 22 frame: fieldY is (22 - 18) / 2 + 2 = 4, the title is
// 100 - 50 = 50 wide, the shortcut starts at 60 and the square arrow at 78. The resizing masks
// keep the image at the left edge and the shortcut and arrow at the right when the row widens.
void VMMenuItem::buildSubviews(const ui::ImageRef& image)
{
    double w = frame().size.width, h = frame().size.height;
    double fieldY = (h - kFieldHeight) / 2 + 2;

    auto picture = ui::ImageView::create({ kImageLeft, 0, kImageSize, kImageSize });
    picture->setTag(kImageTag);
    picture->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    picture->setImage(image);
    // Hidden parts are skipped by relayout, and hidden text fields and arrows add nothing in
    // calculateWidth, so visibility decides what takes part in layout.
    picture->setHidden(!image);
    addSubview(picture);

    auto title = makeLabel({ kTitleLeft, fieldY, w - kTitleLeft, kFieldHeight }, kTitleTag,
                           ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxXMargin);
    title->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    addSubview(title);

    auto shortcut = makeLabel({ w - kShortcutWidth, fieldY, kShortcutWidth, kFieldHeight }, kShortcutTag,
                              ui::Autoresizing::MinXMargin);
    shortcut->setHidden(true);
    addSubview(shortcut);

    auto arrow = ui::ImageView::create({ w - h, 0, h, h });
    arrow->setTag(kArrowTag);
    arrow->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    arrow->setImage(VPConfImageHelper::getConfImage("menu_arrow_right"));
    arrow->setHidden(true);
    addSubview(arrow);
}

ui::ImageViewRef VMMenuItem::imageView() const { return subview<ui::ImageView>(*this, kImageTag); }
ui::TextFieldRef VMMenuItem::titleField() const { return subview<ui::TextField>(*this, kTitleTag); }
ui::TextFieldRef VMMenuItem::shortcutField() const { return subview<ui::TextField>(*this, kShortcutTag); }
ui::ImageViewRef VMMenuItem::arrowView() const { return subview<ui::ImageView>(*this, kArrowTag); }

void VMMenuItem::setEnable(bool enable)
{
    // This flag is what canBecomeKeyView, mouseUp and drawRect read; setEnabled passes the same
    // state to the button underneath.
    m_enable = enable;
    setEnabled(enable);
    if (!enable)
        if (auto field = titleField())
            field->setTextColor(ui::Color::colorWithCalibratedWhite(170.0 / 255.0, 1));
}

void VMMenuItem::setTitleColor(ui::ColorRef color)
{
    if (auto field = titleField(); field && color)
        field->setTextColor(std::move(color));
}

void VMMenuItem::setTitleFont(ui::FontRef font)
{
    if (auto field = titleField(); field && font)
        field->setFont(std::move(font));
}

void VMMenuItem::setAttributeTitle(const ui::AttributedString* title)
{
    if (auto field = titleField(); field && title)
        field->setAttributedStringValue(*title);
}

// A null text returns early and leaves the earlier shortcut in place, while an empty string hides
// the field. The text must be set before the visibility, because isHasShortcut reads it back from
// the field.
void VMMenuItem::setShortcut(const std::string* shortcut, ui::FontRef font, ui::ColorRef color)
{
    auto field = shortcutField();
    if (!field || !shortcut)
        return;
    field->setAlignment(ui::TextAlignment::Right);
    field->setFont(font ? std::move(font) : menuFont());
    field->setTextColor(color ? std::move(color) : ui::Color::colorWithCalibratedWhite(191.0 / 255.0, 1));
    field->setStringValue(*shortcut);
    field->setHidden(!isHasShortcut());
}

void VMMenuItem::setAttribuleShortcut(const ui::AttributedString* shortcut)
{
    auto field = shortcutField();
    if (!field || !shortcut)
        return;
    // The caller's text is const, so a copy receives the right alignment, applied from 0 over the
    // full length to cover every run.
    ui::AttributedString copy = *shortcut;
    ui::ParagraphStyle rightAligned;
    rightAligned.setAlignment(ui::TextAlignment::Right);
    copy.addAttributes({ .paragraphStyle = rightAligned }, { 0, copy.length() });
    field->setAttributedStringValue(copy);
    field->setHidden(!isHasShortcut());
}

bool VMMenuItem::isHasShortcut() const
{
    auto field = shortcutField();
    return field && !field->stringValue().empty();
}

// A row can take the keyboard only if pressing it would do something: a title without a target or
// an action is passed over, as are separators and disabled rows. acceptsFirstResponder gives the
// same answer.
bool VMMenuItem::canBecomeKeyView()
{
    return !m_isSeperatorLine && m_enable && target() && hasAction();
}

std::string VMMenuItem::accessibilityDescription() const
{
    if (m_isSeperatorLine)
        return VPBundleHelper::localizedString("seperator line");
    if (!ui::View::accessibilityDescription().empty())
        return ui::View::accessibilityDescription();
    auto field = titleField();
    return field ? field->stringValue() : std::string();
}

bool VMMenuItem::isMouseHoverd() const
{
    auto* app = ui::Application::sharedApplication();
    auto event = app ? app->currentEvent() : nullptr;
    if (!event || !window())
        return false;
    // A null source view means window coordinates, so the event's position is converted from the
    // window into the item's own space before it is compared with bounds.
    ui::Point point = convertPointFromView(event->locationInWindow(), nullptr);
    return ui::rectContainsPoint(bounds(), point);
}

ui::ViewRef VMMenuItem::hitTest(ui::Point pointInSuperview)
{
    // The parts only show the item: every click inside goes to the item.
    return VMButton::hitTest(pointInSuperview) ? self<VMMenuItem>() : nullptr;
}

void VMMenuItem::mouseEntered(const ui::Event& event)
{
    VMButton::mouseEntered(event);
    // Without a hover image the picture stays as it is, so a row given only a normal image keeps
    // it under the pointer.
    if (auto picture = imageView(); picture && hoverImage())
        picture->setImage(hoverImage());
}

void VMMenuItem::mouseExited(const ui::Event& event)
{
    VMButton::mouseExited(event);
    if (auto picture = imageView(); picture && normalImage())
        picture->setImage(normalImage());
}

void VMMenuItem::mouseUp(const ui::Event& event)
{
    // The action can lead the owner to close the menu, which removes this item. The extra
    // reference keeps the object alive until the method returns.
    auto keep = self<VMMenuItem>();
    VMButton::mouseUp(event);
    // The button's own click goes to the empty mouseUpInside override, so this is where the action
    // is sent. The conditions are read after the base call and so reflect any change made during
    // it.
    if (m_enable && target() && hasAction())
        sendAction();
}

void VMMenuItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect& b = bounds();
    if (m_isSeperatorLine) {
        context->setFillColor(ui::Color::systemGrayColor());
        // Centres a rule 2 points thick: in the separator's height of 10 it starts at (10 - 2) / 2
        // = 4.
        context->fillRect({ b.origin.x, (b.size.height - 2) / 2, b.size.width, 2 });
        return;
    }
    if (hovered() && m_enable) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(0.345, 0.353, 0.361, 0.95));
        context->fillRect(b);
    }
}

// Adds up the visible parts and, as a side effect, resizes the text fields to fit. With a title 80
// wide and a shortcut 30 wide: 80 + 10 + 24 = 114, plus 30 is 144, plus the closing inset is 168;
// a 22-point arrow makes it 190. A row with no visible title starts from 24 instead.
float VMMenuItem::calculateWidth(bool)
{
    if (m_isSeperatorLine)
        return static_cast<float>(kSeparatorWidth);
    double width = kSideInset;
    if (auto title = titleField(); title && !title->isHidden()) {
        title->sizeToFit();
        width = title->frame().size.width + kTitleGap + kSideInset;
    }
    if (auto shortcut = shortcutField(); shortcut && !shortcut->isHidden()) {
        shortcut->sizeToFit();
        width += shortcut->frame().size.width;
    }
    if (auto arrow = arrowView(); arrow && !arrow->isHidden())
        width += arrow->frame().size.width;
    return static_cast<float>(width + kSideInset);
}

void VMMenuItem::relayout(bool)
{
    if (m_isSeperatorLine)
        return;
    double w = bounds().size.width, h = bounds().size.height;
    if (auto picture = imageView(); picture && !picture->isHidden()) {
        ui::Size size = picture->frame().size;
        // A 16-point image in a 22-point row sits at y = 3 and spans x from 6 to 22, which leaves
        // it clear of a title starting at 24.
        picture->setFrame({ 6, (h - size.height) / 2, size.width, size.height });
    }
    bool shortcut = isHasShortcut();
    if (auto title = titleField(); title && !title->isHidden()) {
        // The height is kept from the field, so a fitted height of 16 in a 22-point row gives y =
        // (22 - 16) / 2 + 1 = 4.
        double height = title->frame().size.height;
        double x = m_shouldIndent ? kIndentedTitleLeft : kSideInset;
        double width = shortcut ? w - kSideInset - kShortcutWidth : w - kSideInset;
        title->setFrame({ x, (h - height) / 2 + 1, width, height });
    }
    if (auto field = shortcutField(); field && !field->isHidden() && shortcut) {
        double height = field->frame().size.height;
        // Keeps the side inset free at the right: in a row 200 wide the field starts at 200 - 40 -
        // 24 = 136 and ends at 176.
        field->setFrame({ w - kShortcutWidth - kSideInset, (h - height) / 2 + 1, kShortcutWidth, height });
    }
    if (auto arrow = arrowView(); arrow && !arrow->isHidden()) {
        ui::Size size = arrow->frame().size;
        arrow->setFrame({ w - size.width, 0, size.width, size.height });
    }
}

void VMMenuItem::cleanUp()
{
    VMButton::cleanUp();
    // With no target or action left, a later mouse-up sends nothing and the item no longer accepts
    // the keyboard.
    setTargetAction({});
    setNormalImage(nullptr);
    setHoverImage(nullptr);
    m_extraInfo = base::Value();
    setTitle(std::string());
    // Iterates over a copy, because removing a view changes the list that subviews returns.
    // Afterwards the part accessors return null.
    for (const auto& view : std::vector<ui::ViewRef>(subviews()))
        view->removeFromSuperview();
}
