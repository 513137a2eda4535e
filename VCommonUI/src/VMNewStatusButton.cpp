/*
 * A button that can draw a presence dot over its left edge. Status, meeting flag and dot switch
 * are stored by setters that ask for a redraw, and drawing turns them into a busy image, a
 * coloured dot or nothing.
 */
#include "VCommonUI/VMNewStatusButton.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {
constexpr double kDotSize = 10;
} // namespace

VMNewStatusButtonRef VMNewStatusButton::create(const ui::Rect& frame)
{
    return VMNewStatusButtonRef(new VMNewStatusButton(frame));
}

VMNewStatusButton::VMNewStatusButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

void VMNewStatusButton::setUserStatus(int64_t status)
{
    m_userStatus = status;
    setNeedsDisplay(true);
}

void VMNewStatusButton::setIsInMeeting(bool inMeeting)
{
    m_inMeeting = inMeeting;
    setNeedsDisplay(true);
}

void VMNewStatusButton::setDrawsPresenceDot(bool draws)
{
    m_drawsPresenceDot = draws;
    setNeedsDisplay(true);
}

// Being in a meeting outranks the status, so even an available user shows red. A status other than
// busy, available or away has no colour and gives null.
ui::ColorRef VMNewStatusButton::colorForStatus(int64_t status, bool inMeeting)
{
    if (inMeeting || status == kStatusBusy)
        return ui::Color::colorWithCalibratedRed(223 / 255.0, 0, 0, 1);
    if (status == kStatusAvailable)
        return ui::Color::colorWithCalibratedRed(75 / 255.0, 200 / 255.0, 0, 1);
    if (status == kStatusAway)
        return ui::Color::colorWithCalibratedRed(1, 192 / 255.0, 0, 1);
    return nullptr;
}

void VMNewStatusButton::drawRect(const ui::Rect& dirtyRect)
{
    // The button is drawn first so that the dot lies on top of it.
    VMButton::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_drawsPresenceDot)
        return;
    // Placed at the left edge and centred vertically: in a button 24 high the dot starts at 7.
    const ui::Rect dot(0, (bounds().size.height - kDotSize) / 2, kDotSize, kDotSize);
    // The busy image stands for the busy status alone; during a meeting, or without an image, the
    // plain red dot is used.
    if (m_userStatus == kStatusBusy && m_busyImage && !m_inMeeting) {
        context->drawImage(m_busyImage, dot);
        return;
    }
    // A null colour means the status has no dot.
    if (auto color = colorForStatus(m_userStatus, m_inMeeting)) {
        context->setFillColor(color);
        context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(dot));
    }
}
