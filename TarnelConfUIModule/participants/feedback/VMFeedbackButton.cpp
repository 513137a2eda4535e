/*
 * Draws a feedback button and keeps its selection and count in step with the feedback state.
 * updateByFeedback() fetches the count for the button's tag, and updateByFeedbackWithCount() turns
 * it into selection and title. The title passes through setTitle() to an observer, since the
 * button draws only border and image. Pointer events go to the base first and then to a weakly
 * held delegate. Emoji cells reuse all this by overriding the two frame methods.
 */
#include "participants/feedback/VMFeedbackButton.h"

#include "VCommonUI/VMImageAdditions.h"
#include "participants/VMFeedbackViewController.h"
#include "participants/feedback/VMEmojiPickView.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowRenderer.h"

std::shared_ptr<VMFeedbackButton> VMFeedbackButton::feedbackButtonWithFrame(const ui::Rect& frame)
{
    return std::shared_ptr<VMFeedbackButton>(new VMFeedbackButton(frame));
}

VMFeedbackButton::VMFeedbackButton(const ui::Rect& frame)
    : VPTrackingButton(frame)
{
    setBordered(false);
    setImagePosition(ui::ImagePosition::ImageOnly);
    setButtonType(ui::ButtonType::OnOff);
    // Calls the base directly: this only empties the title, and no observer can be set yet.
    VPTrackingButton::setTitle("");
}

// The base is updated first, so an observer that reads title() already finds the new text. It is
// called on every set, even when the text is the same.
void VMFeedbackButton::setTitle(std::string title)
{
    VPTrackingButton::setTitle(title);
    if (m_titleObserver)
        m_titleObserver(title);
}

// Built on first use and kept until cleanUp(), so the normal image should be set before the button
// is first pressed. Without a normal image nothing is stored and a later call can still build it.
ui::ImageRef VMFeedbackButton::hoveredImage()
{
    if (m_hoveredImage || !normalImage())
        return m_hoveredImage;
    auto image = normalImage();
    // Black at 20 percent opacity, drawn over the unchanged image to darken it.
    auto shade = newImageWithTintColor(image, ui::Color::colorWithCalibratedWhite(0, 0.2));
    const ui::Size size = image->size();
    auto bitmap = ui::WindowRenderer::renderDrawing(size, [&] {
        if (auto* context = ui::GraphicsContext::current()) {
            context->drawImage(image, ui::Rect({ 0, 0 }, size));
            if (shade)
                context->drawImage(shade, ui::Rect({ 0, 0 }, size));
        }
    });
    // If rendering fails, the normal image itself is stored, so a pressed button still shows its
    // picture and rendering is not tried again.
    m_hoveredImage = bitmap ? ui::Image::imageWithBitmap(bitmap) : image;
    if (m_hoveredImage)
        m_hoveredImage->setSize(size);
    return m_hoveredImage;
}

void VMFeedbackButton::updateByFeedback() { updateByFeedbackWithCount(VMFeedbackViewController::countOfFeedbackWithType(static_cast<int32_t>(tag()))); }

void VMFeedbackButton::updateByFeedbackWithCount(uint32_t count)
{
    // The button for all emojis is selected when there is an emoji feedback of any kind; each
    // other button only when its tag is the selected feedback.
    const bool selected = tag() == VMFeedbackViewController::kAllEmojis ? VMFeedbackViewController::hasEmojiFeedback()
                                                                        : tag() == VMFeedbackViewController::selectedFeedback();
    setSelected(selected);
    const bool hostView = VMFeedbackViewController::isHost();
    // The cast relies on isEmojiCell() being true only for VMEmojiItemView and its subclasses;
    // another class returning true would break it.
    if (hostView && isEmojiCell())
        static_cast<VMEmojiItemView*>(this)->setDrawTitle(true);
    // The count is shown to the host only, and zero becomes an empty title: 3 gives "3" for the
    // host and "" for others.
    setTitle(hostView && count > 0 ? std::to_string(count) : std::string());
    setNeedsDisplay(true);
}

// The observer is dropped before the base cleans up, so no title change from there on reaches its
// owner.
void VMFeedbackButton::cleanUp()
{
    m_delegate.reset();
    m_hoveredImage = nullptr;
    m_fillColor = nullptr;
    m_titleObserver = nullptr;
    VPTrackingButton::cleanUp();
}

// The inset of 1 leaves room for the outline, half of whose width falls outside its path.
ui::Rect VMFeedbackButton::borderFrame() const { return ui::rectInset(bounds(), 1, 1); }

ui::Rect VMFeedbackButton::imageFrame() const { return ui::rectInset(bounds(), m_imageDrawingPadding, m_imageDrawingPadding); }

// Selection wins over hover: a selected button is filled if it has a fill colour and outlined
// otherwise, a hovered one gets a lighter outline. A disabled button loses its border but still
// draws its image. An unknown border type gives no path and so no border.
void VMFeedbackButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (isEnabled()) {
        const ui::Rect frame = borderFrame();
        ui::BezierPathRef path;
        if (m_borderType == kBorderRoundedRect)
            path = ui::BezierPath::bezierPathWithRoundedRect(frame, 3, 3);
        else if (m_borderType == kBorderRect)
            path = ui::BezierPath::bezierPathWithRect(frame);
        else if (m_borderType == kBorderOval)
            path = ui::BezierPath::bezierPathWithOvalInRect(frame);
        if (path && isSelected()) {
            if (m_fillColor) {
                context->setFillColor(m_fillColor);
                context->fillPath(*path);
            } else {
                path->setLineWidth(1);
                context->setStrokeColor(ui::Color::lightGrayColor());
                context->strokePath(*path);
            }
        } else if (path && hovered()) {
            path->setLineWidth(1);
            context->setStrokeColor(ui::Color::colorWithCalibratedWhite(0.85, 1));
            context->strokePath(*path);
        }
    }
    auto image = isHighlighted() ? hoveredImage() : normalImage();
    if (image)
        context->drawImage(image, imageFrame(), {}, 1, ui::CompositingOperation::SourceOver, true);
}

// The base handles the event before the delegate is told. The delegate is locked for the call, and
// one that no longer exists is skipped.
void VMFeedbackButton::mouseEntered(const ui::Event& event)
{
    VPTrackingButton::mouseEntered(event);
    if (auto owner = delegate())
        owner->feedbackButtonBeginHover(*this);
}

void VMFeedbackButton::mouseExited(const ui::Event& event)
{
    VPTrackingButton::mouseExited(event);
    if (auto owner = delegate())
        owner->feedbackButtonEndHover(*this);
}
