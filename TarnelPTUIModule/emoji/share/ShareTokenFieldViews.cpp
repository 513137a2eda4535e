/*
 * Supplies the picker's three views: a token field that reports focus changes, a cover that
 * reports clicks, and a background that draws a ring while active. They hold no picker logic and
 * pass events on to the picker or delegate if one is set.
 */
#include "emoji/share/ShareTokenFieldViews.h"

#include "emoji/VMShareTokenFieldController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMShareTokenField> VMShareTokenField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMShareTokenField>(new VMShareTokenField(frame));
}

bool VMShareTokenField::becomeFirstResponder()
{
    // The base class decides first, and the picker hears of the focus only if it was accepted. The
    // base's answer is returned unchanged.
    const bool accepted = ui::TokenField::becomeFirstResponder();
    if (accepted && m_picker)
        m_picker->shareTokenFieldBecomeFirstResponder();
    return accepted;
}

bool VMShareTokenField::resignFirstResponder()
{
    // A refused resignation leaves the focus here, so the picker is not told that it was lost.
    const bool accepted = ui::TokenField::resignFirstResponder();
    if (accepted && m_picker)
        m_picker->shareTokenFieldResignFirstResponder();
    return accepted;
}

std::shared_ptr<VMShareTokenFieldCoverView> VMShareTokenFieldCoverView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMShareTokenFieldCoverView>(new VMShareTokenFieldCoverView(frame));
}

void VMShareTokenFieldCoverView::mouseDown(const ui::Event& /*event*/)
{
    if (m_delegate)
        m_delegate->coverViewDidClicked();
}

// The whole cover takes the click, its icon and title included.
ui::ViewRef VMShareTokenFieldCoverView::hitTest(ui::Point pointInSuperview)
{
    // The base test only settles whether the point hits anything. Its result is replaced by the
    // cover itself, so mouseDown runs here and not in a subview.
    return ui::View::hitTest(pointInSuperview) ? self<VMShareTokenFieldCoverView>() : nullptr;
}

std::shared_ptr<VMShareTokenFieldBackgroundView> VMShareTokenFieldBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMShareTokenFieldBackgroundView>(new VMShareTokenFieldBackgroundView(frame));
}

void VMShareTokenFieldBackgroundView::setActive(bool active)
{
    // An unchanged state asks for no redraw.
    if (active == m_active)
        return;
    m_active = active;
    setNeedsDisplay(true);
}

void VMShareTokenFieldBackgroundView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_active)
        return;
    // The ring is inset by 1.5 on each side, hence the 3 taken off each dimension: a width of 100
    // gives a ring 97 wide, from 1.5 to 98.5. This leaves room for the stroke, which is centred on
    // the path.
    const ui::Rect ring(bounds().origin.x + 1.5, bounds().origin.y + 1.5, bounds().size.width - 3, bounds().size.height - 3);
    context->setStrokeColor(ui::Color::systemBlueColor());
    context->strokePath(*ui::BezierPath::bezierPathWithRoundedRect(ring, 3, 3));
}
