/*
 * Shows a short text in a rounded, filled box that sizes itself to the text within a given width.
 * Creation assembles the label and a hidden close button and then runs relayout(), which measures
 * the text and sets every frame; showing or hiding the button runs it again, since the button
 * takes room from the text. Only the size of the box is set here, so its position is left to the
 * caller. A click on the button just runs the close action: the view does not remove itself.
 */
#include "VCommonUI/VMAccessibilityTipView.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMAccessibilityTipView> VMAccessibilityTipView::create(
    const std::string& text, const std::optional<ui::TextAttributes>& attributes, const ui::Rect& constrainRect)
{
    // No text means no view, so callers must be ready for null.
    if (text.empty())
        return nullptr;
    auto view = std::shared_ptr<VMAccessibilityTipView>(new VMAccessibilityTipView({}));
    view->m_text = text;
    ui::TextAttributes plain;
    plain.font = ui::Font::systemFontOfSize(13);
    plain.foregroundColor = ui::Color::whiteColor();
    // Given attributes replace the plain ones as a whole, not one by one: a caller who passes only
    // a colour does not get the 13 point font from here.
    view->m_attributed = ui::AttributedString(text, attributes.value_or(plain));
    view->m_constrainRect = constrainRect;
    view->m_textField = ui::TextField::wrappingLabelWithString({});
    view->m_textField->setSelectable(false);
    view->m_textField->setDrawsBackground(false);
    view->m_textField->setAttributedStringValue(view->m_attributed);
    view->addSubview(view->m_textField);

    view->m_closeButton = VMButton::create(ui::Rect(0, 0, kCloseButtonSize, kCloseButtonSize));
    view->m_closeButton->setTitle("\u2715");
    view->m_closeButton->setNormalTitleColor(ui::Color::whiteColor());
    view->m_closeButton->setAccessibilityDescriptionBlock([] { return std::string("Close"); });
    view->m_closeButton->setHidden(true);
    // The view owns the button and the button owns this action, so a strong pointer here would
    // form a cycle and keep the view alive for good. The close action is looked up at the click
    // and may therefore be set after creation.
    std::weak_ptr<VMAccessibilityTipView> weak = view;
    view->m_closeButton->setAction([weak](ui::Control&) {
        if (auto self = weak.lock(); self && self->m_closeAction)
            self->m_closeAction();
    }, "onClose:");
    view->addSubview(view->m_closeButton);
    // Has to come last, because it uses the text, the constraint, the label and the button.
    view->relayout();
    return view;
}

bool VMAccessibilityTipView::showsCloseButton() const { return m_closeButton && !m_closeButton->isHidden(); }

void VMAccessibilityTipView::setShowCloseButton(bool show)
{
    m_closeButton->setHidden(!show);
    relayout();
}

// The text takes one line when it fits the constraint (less padding and the
// close button), else it wraps at that width.
void VMAccessibilityTipView::relayout()
{
    auto* measurer = ui::TextMeasurer::shared();
    double closeRoom = showsCloseButton() ? kCloseButtonSize + kPadding : 0;
    // Clamped at zero for a constraint narrower than the padding and button room.
    double available = std::max(0.0, m_constrainRect.size.width - 2 * kPadding - closeRoom);
    // Rounded up so that a fraction of a point does not force a second line. The height below must
    // be measured at this final width to match the wrapping.
    double textWidth = std::min(std::ceil(measurer->sizeOfString(m_attributed).width), available);
    double textHeight = std::ceil(measurer->heightForWidth(m_attributed, textWidth));
    m_textField->setFrame(ui::Rect(kPadding, kPadding, textWidth, textHeight));
    double width = textWidth + 2 * kPadding + closeRoom;
    // At least as high as the close button even while that is hidden, so toggling the button does
    // not change the height of a one-line tip.
    double height = std::max(textHeight, kCloseButtonSize) + 2 * kPadding;
    m_closeButton->setFrameOrigin(ui::Point(width - kPadding - kCloseButtonSize, (height - kCloseButtonSize) * 0.5));
    setFrameSize(ui::Size(width, height));
}

void VMAccessibilityTipView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(VMColor::colorWithRGBString("000000B3"));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 6, 6));
}
