/*
 * Sends Escape and programmatic closing through the close button of a weakly held strip, and
 * repaints that strip whenever the panel gains or loses key status; without a strip, closing does
 * nothing.
 */
#include "audio/wizard/VMAudioWizardWindow.h"

#include "ui/WindowConstants.h"

std::shared_ptr<VMAudioWizardWindow> VMAudioWizardWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMAudioWizardWindow>(
        new VMAudioWizardWindow(contentRect, ui::WindowStyle::Borderless | ui::WindowStyle::NonactivatingPanel));
}

VMAudioWizardWindow::~VMAudioWizardWindow() { m_widges.reset(); }

void VMAudioWizardWindow::cancelOperation() { performClose(); }

void VMAudioWizardWindow::performClose()
{
    if (auto strip = widges())
        strip->closeButton()->performClick();
}

std::shared_ptr<ui::Button> VMAudioWizardWindow::standardWindowButton(ui::WindowButton kind) const
{
    auto strip = widges();
    if (kind == ui::WindowButton::Close && strip)
        return strip->closeButton();
    // Reached for the close kind too when no strip is set or it is gone.
    return VMInvisibleWindow::standardWindowButton(kind);
}

void VMAudioWizardWindow::becomeKeyWindow()
{
    // The base class goes first, so the repaint is requested after its handling of the change.
    VMInvisibleWindow::becomeKeyWindow();
    redisplayWidges();
}

void VMAudioWizardWindow::resignKeyWindow()
{
    VMInvisibleWindow::resignKeyWindow();
    redisplayWidges();
}

void VMAudioWizardWindow::redisplayWidges()
{
    if (auto strip = widges())
        strip->setNeedsDisplay(true);
}
