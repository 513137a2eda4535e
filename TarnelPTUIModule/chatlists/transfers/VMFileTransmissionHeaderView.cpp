/*
 * Builds a title strip with two buttons and lets the user drag the whole window by it. A press
 * stores where the pointer holds the window, and each drag event derives the new origin from that,
 * limited to the visible part of the screen. The buttons get no actions here; the owner reaches
 * them through the accessors.
 */
#include "chatlists/transfers/VMFileTransmissionHeaderView.h"

#include <algorithm>

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Layer.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace file_transmission {

ui::Point keptInside(ui::Point origin, ui::Size size, const ui::Rect& visible)
{
    // With a visible range of 0 to 1000 and a window 300 wide, x -50 becomes 0 and x 800 becomes
    // 700. A window 1200 wide ends at -200, its right edge on the screen's.
    double x = std::max(origin.x, visible.origin.x);
    double y = std::max(origin.y, visible.origin.y);
    x = std::min(x, visible.maxX() - size.width);
    y = std::min(y, visible.maxY() - size.height);
    return { x, y };
}

} // namespace file_transmission

std::shared_ptr<VMFileTransmissionHeaderView> VMFileTransmissionHeaderView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMFileTransmissionHeaderView> header(new VMFileTransmissionHeaderView(frame));
    header->build();
    return header;
}

VMFileTransmissionHeaderView::VMFileTransmissionHeaderView(const ui::Rect& frame) : ui::View(frame) { }

void VMFileTransmissionHeaderView::build()
{
    setWantsLayer(true);
    layer()->backgroundColor = ui::Color::colorWithCalibratedRed(0.26, 0.26, 0.35, 1.0);
    const ui::Size size = frame().size;
    m_txtTitle = ui::TextField::labelWithString("");
    m_txtTitle->setFrame(ui::Rect(12, (size.height - 16) / 2, size.width - 80, 16));
    // At a width of 400 the title spans 12 to 332, the toggle 340 to 360 and the close button 368
    // to 388. On resizing the title stretches while the buttons keep their distance from the
    // right.
    m_txtTitle->setFont(ui::Font::systemFontOfSize(12));
    m_txtTitle->setTextColor(ui::Color::colorWithCalibratedRed(1, 1, 1, 1));
    m_txtTitle->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_btnToggle = ui::Button::create(ui::Rect(size.width - 60, (size.height - 20) / 2, 20, 20));
    m_btnClose = ui::Button::create(ui::Rect(size.width - 32, (size.height - 20) / 2, 20, 20));
    for (const ui::ButtonRef& button : { m_btnToggle, m_btnClose }) {
        button->setBordered(false);
        button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
        addSubview(button);
    }
    addSubview(m_txtTitle);
}

bool VMFileTransmissionHeaderView::acceptsFirstMouse(const ui::Event*) { return true; }

void VMFileTransmissionHeaderView::mouseDown(const ui::Event& event)
{
    auto shown = window();
    if (!shown)
        return;
    // Screen coordinates are needed because the window moves under the pointer, which would
    // distort window-relative positions.
    const ui::Point pointer = shown->convertPointToScreen(event.locationInWindow());
    const ui::Point origin = shown->frame().origin;
    m_lastDragLocation = { pointer.x - origin.x, pointer.y - origin.y };
}

void VMFileTransmissionHeaderView::mouseDragged(const ui::Event& event)
{
    auto shown = window();
    if (!shown)
        return;
    const ui::Point pointer = shown->convertPointToScreen(event.locationInWindow());
    // Held at 10, 20 from the origin, a pointer at 560, 640 puts the window at 550, 620.
    ui::Point origin { pointer.x - m_lastDragLocation.x, pointer.y - m_lastDragLocation.y };
    if (auto screen = shown->screen())
        origin = file_transmission::keptInside(origin, shown->frame().size, screen->visibleFrame());
    shown->setFrameOrigin(origin);
}
