/*
 * Creates a label whose text field is built once by the factory and centred again whenever a text
 * is set. Within this class only setTextString calls relayout.
 */
#include "dialogs/windows/VPConfInfoView.h"

#include "ui/Font.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfInfoView> VPConfInfoView::create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
{
    std::shared_ptr<VPConfInfoView> view(new VPConfInfoView(controller, frame));
    view->initSubview();
    return view;
}

void VPConfInfoView::initSubview()
{
    m_textField = ui::TextField::create(ui::Rect(0, 0, 100, 17));
    m_textField->setTag(kTextTag);
    m_textField->setTextColor(ui::Color::whiteColor());
    m_textField->setBackgroundColor(ui::Color::clearColor());
    m_textField->setDrawsBackground(false);
    m_textField->setBordered(false);
    m_textField->setBezeled(false);
    m_textField->setEditable(false);
    m_textField->setFont(ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12));
    addSubview(m_textField);
}

void VPConfInfoView::setTextString(const std::optional<std::string>& text)
{
    if (!text)
        return;
    m_textField->setStringValue(*text);
    relayout();
}

void VPConfInfoView::relayout()
{
    // Fitting comes first because the centring uses the fitted size.
    m_textField->sizeToFit();
    const ui::Size field = m_textField->frame().size;
    const ui::Size size = bounds().size;
    // Bounds of 300 by 40 and a fitted field of 100 by 16 put the origin at (100, 12). A text
    // wider than the view gives a negative x, so it overhangs both sides equally.
    m_textField->setFrameOrigin(ui::Point((size.width - field.width) / 2, (size.height - field.height) / 2));
}

void VPConfInfoView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::blackColor());
    context->fillRect(bounds());
}
