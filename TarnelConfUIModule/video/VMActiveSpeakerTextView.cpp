/*
 * Shows who is talking as one line of white text on a dark, slightly rounded panel. create builds
 * the label, updateActiveSpeakerName rewrites its text, and cleanUp drops it, after which name
 * updates do nothing.
 */
#include "video/VMActiveSpeakerTextView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "core/VPConfHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMActiveSpeakerTextView> VMActiveSpeakerTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMActiveSpeakerTextView> view(new VMActiveSpeakerTextView(frame));
    const ui::Size size = frame.size;
    // In a 200 by 40 frame the field is at (20, 2), 180 wide, so it reaches the right edge.
    auto field = ui::TextField::create({ 20, size.height - 38, size.width - 20, 25 });
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setBackgroundColor(ui::Color::clearColor());
    field->setTextColor(ui::Color::whiteColor());
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    field->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    field->setStringValue(VPBundleHelper::localizedString("Talking: "));
    view->m_speakingTextField = field;
    view->addSubview(field);
    return view;
}

void VMActiveSpeakerTextView::updateActiveSpeakerName()
{
    if (!m_speakingTextField)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto name = helper ? helper->getActiveSpeackName() : std::nullopt;
    std::string text = VPBundleHelper::localizedString("Talking: ");
    // Without a helper or a name the bare prefix stays, which also clears the previous speaker.
    if (name && !name->empty())
        text += *name;
    m_speakingTextField->setStringValue(text);
}

void VMActiveSpeakerTextView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto path = ui::BezierPath::bezierPathWithRoundedRect(bounds(), 2, 2);
    // The 2-point strip covers the two corners rounded with radius 2 at the high-y edge, making
    // that edge square in non-zero display modes.
    if (m_displayMode != 0)
        path->appendBezierPath(*ui::BezierPath::bezierPathWithRect({ 0, bounds().size.height - 2, bounds().size.width, 2 }));
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.14, 0.19, 0.23, 1.0));
    context->fillPath(*path);
}

void VMActiveSpeakerTextView::cleanUp()
{
    // Cancels delayed calls aimed at this view first, so none arrives after the teardown.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    if (m_speakingTextField) {
        // Clearing the pointer after removal lets cleanUp run twice without harm.
        m_speakingTextField->removeFromSuperview();
        m_speakingTextField = nullptr;
    }
}
