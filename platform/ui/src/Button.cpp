/*
 * Implements push buttons, checkboxes and radio buttons as one control whose type decides how it
 * reacts and how it is measured. A click moves the state on through nextState(), and for a radio
 * button also turns off its group among the sibling views. The title and image to show are chosen
 * from the state and highlight when asked for, not stored. Most setters only ask for a redraw and
 * leave the frame alone, so a caller that wants the button to fit its new content must size it
 * again.
 */
#include "ui/Button.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

// Sizes of the platform's regular-size buttons.
constexpr double kRoundedHeight = 32;            // frame of a rounded push button, shadow included
constexpr double kRoundedHorizontalPadding = 34; // both sides together
constexpr double kSquarePadding = 6;             // each side, other bordered styles
// Serves as the indicator's width and as the least height of a checkbox or radio button.
constexpr double kIndicatorSize = Button::kIndicatorWidth;

// Types that do not hold a state of their own: a click leaves the state as it was, and the
// alternate image depends on the highlight.
bool isMomentary(ButtonType type)
{
    switch (type) {
    case ButtonType::MomentaryLight:
    case ButtonType::MomentaryChange:
    case ButtonType::MomentaryPushIn:
    case ButtonType::Accelerator:
    case ButtonType::MultiLevelAccelerator:
        return true;
    default:
        return false;
    }
}

bool hasIndicator(ButtonType type) { return type == ButtonType::Switch || type == ButtonType::Radio; }

ButtonRef makeTitled(std::string title, Control::Action::Handler action, std::string selector, ButtonType type)
{
    auto button = Button::create();
    button->setButtonType(type);
    button->setTitle(std::move(title));
    button->setAction(std::move(action), std::move(selector));
    // Must come after the type and title are set, since the fitting size is computed from both.
    button->sizeToFit();
    return button;
}

} // namespace

ButtonRef Button::create(const Rect& frame) { return ButtonRef(new Button(frame)); }

Button::Button(const Rect& frame)
    : Control(frame)
{
}

ButtonRef Button::buttonWithTitle(std::string title, Action::Handler action, std::string selector)
{
    return makeTitled(std::move(title), std::move(action), std::move(selector), ButtonType::MomentaryPushIn);
}

ButtonRef Button::checkboxWithTitle(std::string title, Action::Handler action, std::string selector)
{
    return makeTitled(std::move(title), std::move(action), std::move(selector), ButtonType::Switch);
}

ButtonRef Button::radioButtonWithTitle(std::string title, Action::Handler action, std::string selector)
{
    return makeTitled(std::move(title), std::move(action), std::move(selector), ButtonType::Radio);
}

void Button::setButtonType(ButtonType type)
{
    m_type = type;
    setNeedsDisplay(true);
}

void Button::setBezelStyle(BezelStyle style)
{
    m_bezelStyle = style;
    setNeedsDisplay(true);
}

void Button::setBordered(bool bordered)
{
    m_bordered = bordered;
    setNeedsDisplay(true);
}

void Button::setTitle(std::string title)
{
    m_title = std::move(title);
    // A plain title replaces any styled one; otherwise attributedTitle() would go on returning the
    // old text.
    m_attributedTitle.reset();
    setNeedsDisplay(true);
}

void Button::setAlternateTitle(std::string title)
{
    m_alternateTitle = std::move(title);
    setNeedsDisplay(true);
}

AttributedString Button::attributedTitle() const
{
    if (m_attributedTitle)
        return *m_attributedTitle;
    // Built on each call, so a plain title picks up the current text attributes.
    return AttributedString(m_title, textAttributes());
}

void Button::setAttributedTitle(const AttributedString& title)
{
    // The order matters: setTitle() clears m_attributedTitle, so the styled title has to be stored
    // afterwards. The plain text is kept in step for code that reads m_title.
    setTitle(title.string());
    m_attributedTitle = title;
}

// A Toggle shows its alternate title while On, a MomentaryChange button while pressed; other types
// stay with the main title. An empty alternate falls back to the main one. The reference points
// into the button and holds only until the title changes.
const std::string& Button::displayedTitle() const
{
    bool alternate = (m_type == ButtonType::Toggle && m_state == ControlState::On)
        || (m_type == ButtonType::MomentaryChange && isHighlighted());
    return alternate && !m_alternateTitle.empty() ? m_alternateTitle : m_title;
}

void Button::setImage(std::shared_ptr<Image> image)
{
    m_image = std::move(image);
    setNeedsDisplay(true);
}

void Button::setAlternateImage(std::shared_ptr<Image> image)
{
    m_alternateImage = std::move(image);
    setNeedsDisplay(true);
}

std::shared_ptr<Image> Button::displayedImage() const
{
    // Types that keep a state switch the image when On, momentary ones while highlighted. Mixed
    // does not count as On and shows the main image.
    bool alternate = (m_state == ControlState::On && !isMomentary(m_type)) || (isHighlighted() && isMomentary(m_type));
    return alternate && m_alternateImage ? m_alternateImage : m_image;
}

void Button::setImagePosition(ImagePosition position)
{
    m_imagePosition = position;
    setNeedsDisplay(true);
}

void Button::setState(ControlState state)
{
    // Replaced before the comparison below, so asking for Mixed on a two-state button that is
    // already On changes nothing.
    if (state == ControlState::Mixed && !m_allowsMixedState)
        state = ControlState::On;
    if (m_state == state)
        return;
    m_state = state;
    setNeedsDisplay(true);
}

void Button::setAllowsMixedState(bool allows)
{
    m_allowsMixedState = allows;
    // Keeps the rule that a button is Mixed only while mixed states are allowed.
    if (!allows && m_state == ControlState::Mixed)
        setState(ControlState::On);
}

ControlState Button::nextState() const
{
    if (isMomentary(m_type))
        return m_state;
    // Clicking a radio button that is already On leaves it On; it goes Off when another in its
    // group is chosen.
    if (m_type == ButtonType::Radio)
        return ControlState::On;
    // Two states toggle; three cycle on, off, mixed, on.
    switch (m_state) {
    case ControlState::On:
        return ControlState::Off;
    case ControlState::Off:
        return m_allowsMixedState ? ControlState::Mixed : ControlState::On;
    case ControlState::Mixed:
        return ControlState::On;
    }
    return ControlState::Off;
}

base::Value Button::objectValue() const { return base::Value(static_cast<int32_t>(m_state)); }

void Button::setObjectValue(base::Value value)
{
    int state = value.intValue();
    // Only the sign counts: 7 gives On, 0 gives Off and -3 gives Mixed, which setState() turns
    // into On if mixed states are not allowed.
    setState(state < 0 ? ControlState::Mixed : state > 0 ? ControlState::On : ControlState::Off);
}

void Button::clickWillSendAction()
{
    // The button's own state changes first, then the rest of its group, so for a moment two radio
    // buttons can be On.
    setNextState();
    if (m_type == ButtonType::Radio)
        turnOffOtherRadios();
}

// A group is formed by the radio buttons that share both a superview and an action. A radio button
// without an action belongs to no group, so it turns nothing off and is not turned off by others.
void Button::turnOffOtherRadios()
{
    auto parent = superview();
    if (!parent || !hasAction())
        return;
    for (const auto& view : parent->subviews()) {
        auto radio = std::dynamic_pointer_cast<Button>(view);
        // setState() changes the siblings without sending their actions, so one click does not set
        // off a chain of them.
        if (radio && radio.get() != this && radio->buttonType() == ButtonType::Radio && radio->hasAction()
            && radio->action() == action())
            radio->setState(ControlState::Off);
    }
}

Size Button::contentSize() const
{
    Size text;
    if (m_imagePosition != ImagePosition::ImageOnly && !displayedTitle().empty())
        text = TextMeasurer::shared()->sizeOfString(attributedTitle());
    Size picture;
    if (m_image && m_imagePosition != ImagePosition::NoImage)
        picture = m_image->size();
    // The gap is added only between two parts that are really there; a title alone or an image
    // alone gets no extra space.
    bool both = text.width > 0 && picture.width > 0;
    double gap = both ? kImageTitleGap : 0;
    switch (m_imagePosition) {
    case ImagePosition::NoImage:
        return text;
    case ImagePosition::ImageOnly:
        return picture;
    case ImagePosition::ImageAbove:
    case ImagePosition::ImageBelow:
        // Stacked parts add their heights and share the larger width: text of 40 by 16 with a 20
        // by 20 image needs 40 by 36 plus the gap.
        return { std::max(text.width, picture.width), text.height + gap + picture.height };
    case ImagePosition::ImageOverlaps:
        return { std::max(text.width, picture.width), std::max(text.height, picture.height) };
    default:
        return { text.width + gap + picture.width, std::max(text.height, picture.height) };
    }
}

Size Button::fittingSize() const
{
    Size content = contentSize();
    // Tested first, so the border and bezel settings have no effect on the size of checkboxes and
    // radio buttons.
    if (hasIndicator(m_type))
        return { kIndicatorSize + content.width, std::max(kIndicatorSize, content.height) };
    if (!m_bordered)
        return content;
    // The height is fixed whatever the content: content 40 by 16 gives 74 by 32. The other bezels
    // pad each side and give 52 by 28.
    if (m_bezelStyle == BezelStyle::Rounded)
        return { content.width + kRoundedHorizontalPadding, kRoundedHeight };
    return { content.width + 2 * kSquarePadding, content.height + 2 * kSquarePadding };
}

bool Button::performKeyEquivalent(const Event& event)
{
    // A disabled or hidden button, or one inside a hidden view, must not react to its shortcut;
    // the event then goes on to Control.
    if (isEnabled() && !isHiddenOrHasHiddenAncestor()
        && keyEquivalentMatches(m_keyEquivalent, m_keyEquivalentModifierMask, event)) {
        performClick();
        return true;
    }
    return Control::performKeyEquivalent(event);
}

void Button::keyDown(const Event& event)
{
    // Space works as a click while the button is enabled. Other keys, and space on a disabled
    // button, are left to Control.
    if (event.characters() == " " && isEnabled())
        return performClick();
    Control::keyDown(event);
}

} // namespace ui
