/*
 * Builds the text of a tip as one view that is sized once, at creation. The width is given and the
 * height worked out from the measured text, then a single text field fills the view and takes the
 * text. The field is not kept in a member but looked up among the subviews, and setString changes
 * its text without measuring again.
 */
#include "toolbar/tips/VPConfTipView.h"

#include <cmath>

#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VPConfTipView> VPConfTipView::create(const std::string& text)
{
    return create(text, kDefaultTipWidth);
}

std::shared_ptr<VPConfTipView> VPConfTipView::create(const std::string& text, float tipWidth)
{
    if (text.empty())
        return nullptr;
    auto view = std::shared_ptr<VPConfTipView>(new VPConfTipView({}));
    view->m_tipWidth = tipWidth > 0 ? tipWidth : kDefaultTipWidth;
    // The width has to be stored before measuring, and the frame set before initSubviews, which
    // gives the field the view's bounds.
    view->setFrame(ui::Rect(ui::Point(), view->calculateViewSizeWithString(text)));
    view->initSubviews();
    auto field = view->textField();
    field->setStringValue(text);
    // A single line makes the view 17 high and is centred; anything taller is left-aligned.
    field->setAlignment(view->frame().size.height <= kLineHeight ? ui::TextAlignment::Center : ui::TextAlignment::Left);
    return view;
}

VPConfTipView::~VPConfTipView()
{
    // Walks a copy, because removing a subview changes the list being walked.
    for (const auto& subview : std::vector<ui::ViewRef>(subviews()))
        subview->removeFromSuperview();
}

void VPConfTipView::setString(const std::string& text)
{
    if (auto field = textField())
        field->setStringValue(text);
}

ui::Size VPConfTipView::calculateViewSizeWithString(const std::string& text) const
{
    if (text.empty())
        return {};
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13);
    const double oneLine = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, attributes)).width;
    // A text 300 points long at a width of 270 gives ceil(1.11) = 2 lines and a height of 34.
    const double lines = std::ceil(oneLine / m_tipWidth);
    return ui::Size(m_tipWidth, lines * kLineHeight);
}

ui::TextFieldRef VPConfTipView::textField() const
{
    for (const auto& subview : subviews())
        if (auto field = std::dynamic_pointer_cast<ui::TextField>(subview); field && field->tag() == kTextFieldTag)
            return field;
    return nullptr;
}

void VPConfTipView::initSubviews()
{
    auto field = ui::TextField::create(bounds());
    field->setTag(kTextFieldTag);
    field->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    field->setDrawsBackground(false);
    field->setBackgroundColor(ui::Color::clearColor());
    field->setTextColor(ui::Color::whiteColor());
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    addSubview(field);
    relayout();
}
