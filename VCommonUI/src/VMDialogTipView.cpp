/*
 * Shows a text with a row of buttons after it and sizes itself to fit both. Adding a button puts
 * it in the list and among the subviews, and setting the text hands it to the field, but neither
 * moves anything: updateUI alone measures the text and hands out the positions. It has to run
 * after the text, the buttons or their hidden state change.
 */
#include "VCommonUI/VMDialogTipView.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMDialogTipView> VMDialogTipView::create(const ui::AttributedString& text)
{
    auto view = std::shared_ptr<VMDialogTipView>(new VMDialogTipView({}));
    view->m_textField = ui::TextField::wrappingLabelWithString({});
    view->m_textField->setSelectable(false);
    view->m_textField->setDrawsBackground(false);
    view->addSubview(view->m_textField);
    view->setAttributedString(text);
    return view;
}

void VMDialogTipView::setAttributedString(const ui::AttributedString& text)
{
    m_text = text;
    m_textField->setAttributedStringValue(text);
}

std::shared_ptr<VMButton> VMDialogTipView::addButtonWithTitle(std::string title, long tag)
{
    auto button = VMButton::create();
    button->setTitle(std::move(title));
    button->setTag(tag);
    button->setLeftMargin(10);
    button->setRightMargin(10);
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setFrameSize(ui::Size(0, kButtonHeight));
    button->widthToFit();
    addButton(button);
    return button;
}

void VMDialogTipView::addButton(const std::shared_ptr<VMButton>& button)
{
    if (!button)
        return;
    m_buttons.push_back(button);
    addSubview(button);
}

// If several buttons share a tag, the one added first is found; null means no button has it.
std::shared_ptr<VMButton> VMDialogTipView::buttonWithTag(long tag) const
{
    for (const auto& button : m_buttons)
        if (button->tag() == tag)
            return button;
    return nullptr;
}

// The gap is added only once some width is counted, so two visible buttons of 60 and 80 give 60 +
// kButtonGap + 80. Hidden buttons take no room, and 0 means there is no row.
double VMDialogTipView::rowWidth() const
{
    double width = 0;
    for (const auto& button : m_buttons)
        if (!button->isHidden())
            width += (width > 0 ? kButtonGap : 0) + button->frame().size.width;
    return width;
}

void VMDialogTipView::updateUI()
{
    auto* measurer = ui::TextMeasurer::shared();
    // A positive minimum width replaces the text's natural width, so longer text wraps at it; the
    // button row can still widen the result.
    double width = m_minWidth > 0 ? m_minWidth : std::ceil(measurer->sizeOfString(m_text).width);
    width = std::max(width, rowWidth());
    // Measured only once the width is final, since the width decides where the text wraps.
    double textHeight = std::ceil(measurer->heightForWidth(m_text, width));
    m_textField->setFrame(ui::Rect(0, 0, width, textHeight));
    double height = textHeight;
    if (rowWidth() > 0) {
        double y = textHeight + kTextButtonGap;
        // Filled from the right edge backwards, so the last visible button ends at the edge.
        double x = width;
        for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
            if ((*it)->isHidden())
                continue;
            x -= (*it)->frame().size.width;
            (*it)->setFrame(ui::Rect(x, y, (*it)->frame().size.width, kButtonHeight));
            x -= kButtonGap;
        }
        height = y + kButtonHeight;
    }
    setFrameSize(ui::Size(width, height));
    setNeedsDisplay(true);
}
