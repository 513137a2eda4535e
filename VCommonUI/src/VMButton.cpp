#include "VCommonUI/VMButton.h"

#include <cmath>

#include "ui/AttributedString.h"
#include "ui/Event.h"
#include "ui/TextMeasurer.h"
#include "ui/TrackingArea.h"

namespace {

constexpr size_t index(VMButtonState state) { return static_cast<size_t>(state); }
constexpr double kImageTitleGap = 4;

} // namespace

VMButton::VMButton(const ui::Rect& frame)
    : ui::Button(frame)
{
    setBordered(false);
    setTitle(std::string());
}

VMButtonRef VMButton::create(const ui::Rect& frame)
{
    VMButtonRef button(new VMButton(frame));
    button->init();
    return button;
}

void VMButton::init() { updateTrackingAreas(); }

template <class T>
T VMButton::pick(const PerState<T>& values, VMButtonState state)
{
    if (values[index(state)])
        return values[index(state)];
    return values[index(VMButtonState::Normal)];
}

void VMButton::setTitle(std::string title, VMButtonState state)
{
    if (state == VMButtonState::Normal)
        return ui::Button::setTitle(std::move(title));
    m_titles[index(state)] = std::move(title);
    setNeedsDisplay(true);
}

std::string VMButton::titleForState(VMButtonState state) const
{
    if (state != VMButtonState::Normal && !m_titles[index(state)].empty())
        return m_titles[index(state)];
    return title();
}

void VMButton::setTitleColor(ui::ColorRef color, VMButtonState state)
{
    m_titleColors[index(state)] = std::move(color);
    setNeedsDisplay(true);
}

ui::ColorRef VMButton::titleColorForState(VMButtonState state) const { return pick(m_titleColors, state); }

void VMButton::setImage(ui::ImageRef image, VMButtonState state)
{
    if (state == VMButtonState::Normal)
        ui::Button::setImage(image);
    m_images[index(state)] = std::move(image);
    setNeedsDisplay(true);
}

ui::ImageRef VMButton::imageForState(VMButtonState state) const
{
    if (state != VMButtonState::Normal && m_images[index(state)])
        return m_images[index(state)];
    return image();
}

void VMButton::setBackgroundColor(ui::ColorRef color, VMButtonState state)
{
    m_backgroundColors[index(state)] = std::move(color);
    setNeedsDisplay(true);
}

ui::ColorRef VMButton::backgroundColorForState(VMButtonState state) const { return pick(m_backgroundColors, state); }

void VMButton::setBorderColor(ui::ColorRef color, VMButtonState state)
{
    m_borderColors[index(state)] = std::move(color);
    setNeedsDisplay(true);
}

ui::ColorRef VMButton::borderColorForState(VMButtonState state) const { return pick(m_borderColors, state); }

void VMButton::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay(true);
}

void VMButton::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay(true);
}

void VMButton::setButtonStyle(VMButtonStyle style)
{
    m_buttonStyle = style;
    setNeedsDisplay(true);
}

void VMButton::setImagePosition(VMImagePosition position)
{
    m_vmImagePosition = position;
    setNeedsDisplay(true);
}

void VMButton::setMargins(const ui::EdgeInsets& margins)
{
    m_margins = margins;
    setNeedsDisplay(true);
}

VMButtonState VMButton::currentState() const
{
    if (!isEnabled())
        return VMButtonState::Disabled;
    if (isHighlighted())
        return VMButtonState::Pressed;
    if (m_hovered)
        return VMButtonState::Hover;
    return VMButtonState::Normal;
}

ui::AttributedString VMButton::titleForDrawing() const
{
    return ui::AttributedString(titleForState(currentState()), { .font = font() });
}

ui::Size VMButton::titleSize() const
{
    if (m_vmImagePosition == VMImagePosition::ImageOnly)
        return {};
    auto text = titleForDrawing();
    if (text.empty())
        return {};
    return ui::TextMeasurer::shared()->sizeOfString(text);
}

int VMButton::getTitleStringWidth() const
{
    if (title().empty())
        return 0;
    ui::AttributedString text(title(), { .font = font() });
    return static_cast<int>(ui::TextMeasurer::shared()->sizeOfString(text).width);
}

ui::Size VMButton::fittingSize() const
{
    ui::Size text = titleSize();
    auto picture = m_vmImagePosition == VMImagePosition::TitleOnly ? nullptr : image();
    ui::Size art = picture ? picture->size() : ui::Size {};
    ui::Size content;
    switch (m_vmImagePosition) {
    case VMImagePosition::TitleOnly:
        content = text;
        break;
    case VMImagePosition::ImageOnly:
        content = art;
        break;
    case VMImagePosition::ImageAbove:
        content = { std::max(text.width, art.width), text.height + art.height };
        break;
    default:
        content = { text.width + art.width + (text.width > 0 && art.width > 0 ? kImageTitleGap : 0),
                    std::max(text.height, art.height) };
        break;
    }
    return { std::ceil(content.width + m_margins.left + m_margins.right),
             std::ceil(content.height + m_margins.top + m_margins.bottom) };
}

ui::Rect VMButton::contentRect() const
{
    const ui::Rect& b = bounds();
    return { b.origin.x + m_margins.left, b.origin.y + m_margins.bottom,
             std::max(0.0, b.size.width - m_margins.left - m_margins.right),
             std::max(0.0, b.size.height - m_margins.top - m_margins.bottom) };
}

void VMButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    setNeedsDisplay(true);
}

void VMButton::setEnabled(bool enabled)
{
    ui::Button::setEnabled(enabled);
    setNeedsDisplay(true);
}

void VMButton::mouseEntered(const ui::Event&) { setHovered(true); }

void VMButton::mouseExited(const ui::Event&) { setHovered(false); }

void VMButton::updateTrackingAreas()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    uint32_t options = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
        | ui::TrackingOption::InVisibleRect;
    m_trackingArea = ui::TrackingArea::create(bounds(), options, self<VMButton>());
    addTrackingArea(m_trackingArea);
}

void VMButton::cleanUp()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea.reset();
    m_hovered = false;
    setTargetAction({});
    ui::Button::setImage(nullptr);
    setAlternateImage(nullptr);
    m_images = {};
    m_titleColors = {};
    m_backgroundColors = {};
    m_borderColors = {};
    m_normalBackgroundDrawer = nullptr;
}
