/*
 * Shows one line of text: a localized prefix followed by the active speaker's name.
 * updateSpeakerName asks the meeting for the name, rebuilds the stored string and requests a
 * redraw; drawRect later paints only that string and asks the meeting nothing. create sets the
 * font and colour before it hands the view out, and cleanup clears both.
 */
#include "video/render/VMConfActiveSpeakerTipView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMConfActiveSpeakerTipView> VMConfActiveSpeakerTipView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMConfActiveSpeakerTipView> view(new VMConfActiveSpeakerTipView(frame));
    view->prepareAttributes();
    return view;
}

// Plain 12-pt text (the system font when the named one is missing), light
// grey, on one line.
void VMConfActiveSpeakerTipView::prepareAttributes()
{
    m_attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12);
    m_attributes.alignment = ui::TextAlignment::Left;
    m_attributes.wraps = false;
    m_textColor = ui::Color::colorWithCalibratedWhite(0.9, 1.0);
}

void VMConfActiveSpeakerTipView::updateSpeakerName()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto name = helper ? helper->getActiveSpeackName() : std::nullopt;
    // The prefix is assigned, not appended, so a missing helper or an empty name leaves the prefix
    // alone instead of the previous speaker.
    m_speakerName = VPBundleHelper::localizedString("Talking: ");
    if (name && !name->empty())
        m_speakerName += *name;
    setNeedsDisplay(true);
}

void VMConfActiveSpeakerTipView::drawRect(const ui::Rect& /*dirtyRect*/) { redrawSpeakerName(); }

void VMConfActiveSpeakerTipView::redrawSpeakerName()
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_attributes.font)
        return;
    const double textHeight = m_attributes.font->defaultLineHeight();
    // Half of the spare height goes below the line: a view 20 high with a 14-high line starts at y
    // = 3.
    const ui::Rect rect(2, (bounds().height() - textHeight) / 2, bounds().width(), textHeight);
    context->setFillColor(m_textColor);
    context->drawText(m_speakerName, rect, m_attributes.toDictionary());
}

void VMConfActiveSpeakerTipView::cleanup()
{
    m_attributes = {};
    m_textColor = nullptr;
}
