/*
 * Paints the panel's background and moves the panel by hand. A press records where the pointer
 * stands within the window, and each drag sets the window's origin to the pointer minus that
 * offset, so a drag relies on the press before it.
 */
#include "video/minimal/VMConfMiniVideoMainView.h"

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VMConfMinimalVideoMgr.h"

std::shared_ptr<VMConfMiniVideoMainView> VMConfMiniVideoMainView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMConfMiniVideoMainView>(new VMConfMiniVideoMainView(frame));
}

bool VMConfMiniVideoMainView::isCompact() const
{
    // Without a manager the panel counts as not compact and the background is drawn.
    auto sink = m_sink.lock();
    return sink && sink->isCompactVideo();
}

void VMConfMiniVideoMainView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || isCompact())
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.0625, 0.0625, 0.0625, 1.0));
    context->fillRect(bounds());
}

void VMConfMiniVideoMainView::mouseDown(const ui::Event& event)
{
    if (auto panel = window()) {
        // Screen coordinates are used here and in the drag, because a position relative to the
        // window would shift as the window moves.
        const ui::Point mouse = ui::Event::mouseLocation();
        m_initialLocation = { mouse.x - panel->frame().origin.x, mouse.y - panel->frame().origin.y };
    }
    ui::View::mouseDown(event);
}

// Only the top edge is held: the panel may not rise above the main screen.
void VMConfMiniVideoMainView::mouseDragged(const ui::Event& /*event*/)
{
    auto panel = window();
    if (!panel)
        return;
    const ui::Point mouse = ui::Event::mouseLocation();
    ui::Point origin { mouse.x - m_initialLocation.x, mouse.y - m_initialLocation.y };
    if (auto screen = ui::Screen::mainScreen()) {
        // With the screen's top at 900 and a view 200 high, an origin of 750 is lowered to 700.
        const double screenTop = screen->frame().origin.y + screen->frame().height();
        if (origin.y + frame().height() > screenTop)
            origin.y = screenTop - frame().height();
    }
    panel->setFrameOrigin(origin);
}
