/*
 * Shows one text in a small window whose height follows the text. create loads the window at once,
 * because the show methods write into the text field without checking that it exists. A show sets
 * the text, lays the window out and then brings it up; the variant that closes by itself adds a
 * timer. The OK button and the timer both end in cleanup, which closes the window but keeps it for
 * the next show.
 */
#include "core/alerts/VMNormalInfoWindowController.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {
constexpr double kInfoWindowWidth = 400;
constexpr double kInfoWindowHeight = 150;
constexpr double kInfoTextTop = 20;
constexpr double kInfoExtraHeight = 100;
constexpr double kInfoButtonY = 10;
} // namespace

std::shared_ptr<VMNormalInfoWindowController> VMNormalInfoWindowController::create()
{
    auto controller = std::shared_ptr<VMNormalInfoWindowController>(new VMNormalInfoWindowController());
    controller->window(); // the window is loaded at once
    return controller;
}

void VMNormalInfoWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kInfoWindowWidth, kInfoWindowHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    m_logoImageView = ui::ImageView::create(ui::Rect(20, 70, 48, 48));
    m_infoText = ui::TextField::wrappingLabelWithString({});
    m_infoText->setFrame(ui::Rect(84, 80, 296, kMinimumTextHeight));
    m_okButton = ui::Button::buttonWithTitle(VPBundleHelper::localizedString("OK"));
    m_okButton->setFrame(ui::Rect(300, kInfoButtonY, 80, 32));
    for (const ui::ViewRef& view : { ui::ViewRef(m_logoImageView), ui::ViewRef(m_infoText), ui::ViewRef(m_okButton) })
        window->contentView()->addSubview(view);
    // The root shows this window again after it was closed.
    window->setReleasedWhenClosed(false);
    // Must come before adjustWindowRect, which fetches the window through window() and does
    // nothing without one.
    setWindow(window);
    ui::bindAction(m_okButton, self<VMNormalInfoWindowController>(), &VMNormalInfoWindowController::onClose, "onClose:");
    adjustWindowRect();
}

void VMNormalInfoWindowController::showInfoDialogWithString(const std::string& text)
{
    if (text.empty())
        return;
    m_infoText->setStringValue(text);
    adjustWindowRect();
    showWindow();
}

void VMNormalInfoWindowController::showInfoDialogWithAutoCloseWithString(const std::string& text)
{
    // Tested here too: showInfoDialogWithString would show nothing for an empty text, but the
    // timer would still start and close a window that is already open.
    if (text.empty())
        return;
    showInfoDialogWithString(text);
    // A new text restarts the wait: shown at second 0 and again at second 3, the window closes at
    // second 8, not 5.
    m_pendingClose.cancelAll();
    m_pendingClose.afterDelay(kAutoCloseSeconds, [this] { onClose(); });
}

void VMNormalInfoWindowController::onClose() { cleanup(); }

void VMNormalInfoWindowController::cleanup()
{
    m_pendingClose.cancelAll();
    if (ui::WindowRef w = window())
        w->close();
}

void VMNormalInfoWindowController::adjustWindowRect()
{
    ui::WindowRef w = window();
    if (!w || !m_infoText)
        return;
    const ui::Rect textFrame = m_infoText->frame();
    // Measures the text at its present width with practically unlimited height, so that wrapped
    // lines count in full. A text 120 high makes the window 220 high; a single line is held at 50
    // and gives 150.
    const double textHeight =
        std::max(kMinimumTextHeight, m_infoText->cellSizeForBounds(ui::Rect(0, 0, textFrame.size.width, 1e7)).height);
    const double height = textHeight + kInfoExtraHeight;
    const double width = std::max(kMinimumWidth, w->frame().size.width);
    ui::Rect screen;
    if (auto main = ui::Screen::mainScreen())
        screen = main->frame();
    w->setFrame(ui::Rect((screen.size.width - width) / 2, (screen.size.height - height) / 2, width, height), true);
    // Read after setFrame, since the content height has just changed with the window. Here y grows
    // upwards: with a content height of 192 and a text 120 high, the text starts at 192 - 120 - 20
    // = 52, above the button, which ends at 42.
    const double contentHeight = w->contentView()->frame().size.height;
    m_infoText->setFrame(ui::Rect(textFrame.origin.x, contentHeight - textHeight - kInfoTextTop, textFrame.size.width, textHeight));
    const ui::Rect buttonFrame = m_okButton->frame();
    m_okButton->setFrame(ui::Rect(buttonFrame.origin.x, kInfoButtonY, buttonFrame.size.width, buttonFrame.size.height));
}
