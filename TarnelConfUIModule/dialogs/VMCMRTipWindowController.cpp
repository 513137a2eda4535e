/*
 * Builds a small borderless window with a spinner and a message, and places the message according
 * to whether the spinner shows. The views are made in create, so the setters can use them at once.
 * Setting the spinner flag only stores it: updateUI must run afterwards to hide or show the
 * spinner and move the text. Spinning is started and stopped separately from that flag.
 */
#include "dialogs/VMCMRTipWindowController.h"

#include "dialogs/tips/VMCMRTipBgView.h"
#include "ui/Color.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {
constexpr double kCMRTipMargin = 16;
} // namespace

std::shared_ptr<VMCMRTipWindowController> VMCMRTipWindowController::create()
{
    std::shared_ptr<VMCMRTipWindowController> controller(new VMCMRTipWindowController());
    controller->buildWindow();
    return controller;
}

void VMCMRTipWindowController::buildWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, 360, 60), ui::WindowStyle::Borderless);
    // The controller still holds the window after cleanUp closes it, so closing must not release
    // it.
    window->setReleasedWhenClosed(false);
    auto background = VMCMRTipBgView::create(ui::Rect(0, 0, 360, 60));
    window->setContentView(background);
    m_indicator = ui::ProgressIndicator::create(ui::Rect(16, 20, 20, 20));
    m_textField = ui::TextField::create(ui::Rect(44, 20, 300, 20));
    m_textField->setEditable(false);
    m_textField->setSelectable(false);
    m_textField->setBordered(false);
    m_textField->setBezeled(false);
    m_textField->setTextColor(ui::Color::whiteColor());
    background->addSubview(m_indicator);
    background->addSubview(m_textField);
    window->setAlphaValue(1);
    window->setOpaque(false);
    window->setBackgroundColor(ui::Color::clearColor());
    setWindow(window);
}

void VMCMRTipWindowController::setTipString(const std::optional<std::string>& text)
{
    // No value keeps the current message, while an empty string replaces it.
    if (text)
        m_textField->setStringValue(*text);
}

void VMCMRTipWindowController::startAnimating() { m_indicator->startAnimation(); }
void VMCMRTipWindowController::stopAnimating() { m_indicator->stopAnimation(); }

// The message starts after the indicator when it shows, else 16 points in.
void VMCMRTipWindowController::updateUI()
{
    auto shown = window();
    if (!shown)
        return;
    const double width = shown->contentView()->frame().size.width;
    ui::Rect text = m_textField->frame();
    m_indicator->setHidden(!m_showConnectIndicator);
    if (m_showConnectIndicator) {
        const double edge = m_indicator->frame().origin.x + m_indicator->frame().size.width;
        text.origin.x = edge;
        // With the spinner at 16 and 20 wide, the text starts at 36 and gets 360 - 36 - 16 = 308
        // points; without it, 360 - 32 = 328.
        text.size.width = width - edge - kCMRTipMargin;
    } else {
        text.origin.x = kCMRTipMargin;
        text.size.width = width - 2 * kCMRTipMargin;
    }
    m_textField->setFrame(text);
}

void VMCMRTipWindowController::cleanUp()
{
    stopAnimating();
    close();
}
