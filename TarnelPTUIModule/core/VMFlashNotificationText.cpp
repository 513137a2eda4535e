/*
 * Shows a note and hides it with a one-shot timer. The timer pointer doubles as the flashing
 * state, so each path that ends the timer also clears it.
 */
#include "core/VMFlashNotificationText.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMFlashNotificationText> VMFlashNotificationText::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFlashNotificationText>(new VMFlashNotificationText(frame));
}

VMFlashNotificationText::VMFlashNotificationText(const ui::Rect& frame)
    : ui::TextField(frame)
{
    setAlignment(ui::TextAlignment::Center);
}

VMFlashNotificationText::~VMFlashNotificationText() { cleanup(); }

void VMFlashNotificationText::showInfoText()
{
    setHidden(false);
    // Ends the earlier timer first: shown at 0 s and again at 2 s, the note hides at 5 s, not 3 s.
    cleanup();
    // The callback captures a bare this, which is why the destructor invalidates the timer.
    m_elapsedTimer = m_subscriptions.timer(m_elapsedSeconds, false, [this](base::Timer&) { onTimer(); });
}

void VMFlashNotificationText::onTimer()
{
    setHidden(true);
    m_elapsedTimer.reset();
}

void VMFlashNotificationText::cleanup()
{
    if (m_elapsedTimer)
        m_elapsedTimer->invalidate();
    m_elapsedTimer.reset();
}

void VMFlashNotificationText::drawContent(ui::GraphicsContext& context, const ui::Rect& textRect)
{
    context.setFillColor(ui::Color::colorWithDeviceRed(0.9, 0.86, 0.34, 1.0));
    context.fillRect(bounds());
    context.setFillColor(ui::Color::colorWithDeviceRed(1.0, 0.99, 0.83, 1.0));
    // Filling one point further in leaves the darker colour as the edge; the text is drawn last,
    // on top.
    context.fillRect(ui::rectInset(bounds(), 1, 1));
    ui::TextField::drawContent(context, textRect);
}
