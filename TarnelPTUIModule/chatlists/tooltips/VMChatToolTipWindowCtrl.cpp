/*
 * Shows a short text in a single shared window that points at a given screen position. Each show
 * measures the text, fits the window to it, shifts it sideways to stay on the screen and tells the
 * view where the arrow must then point. The window and view are made once in init and reused, and
 * closing keeps them for the next show.
 */
#include "chatlists/VMChatToolTipWindowCtrl.h"

#include "base/Singleton.h"
#include "chatlists/tooltips/VMChatToolTipView.h"
#include "chatlists/tooltips/VMChatToolTipWindow.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"

namespace {

const ui::Rect kChatToolTipInitialFrame { 0, 0, 100, 22 };

base::Singleton<VMChatToolTipWindowCtrl>& sharedChatToolTipWindow()
{
    static auto* shared = new base::Singleton<VMChatToolTipWindowCtrl>([] { return VMChatToolTipWindowCtrl::create(); });
    return *shared;
}

// The window's left edge for a box of that width pointing at x: flush with
// the screen's side when centring on x would cross it.
double chatToolTipLeftEdge(double x, double width, const ui::Rect& screen)
{
    if (x < screen.origin.x + width / 2)
        return screen.origin.x;
    if (x > screen.maxX() - width / 2)
        return screen.maxX() - width;
    return x - width / 2;
}

} // namespace

VMChatToolTipWindowCtrl* VMChatToolTipWindowCtrl::sharedController() { return sharedChatToolTipWindow().get(); }

void VMChatToolTipWindowCtrl::setSharedController(std::shared_ptr<VMChatToolTipWindowCtrl> controller)
{
    sharedChatToolTipWindow().setForTesting(std::move(controller));
}

std::shared_ptr<VMChatToolTipWindowCtrl> VMChatToolTipWindowCtrl::create()
{
    std::shared_ptr<VMChatToolTipWindowCtrl> controller(new VMChatToolTipWindowCtrl());
    controller->init();
    return controller;
}

void VMChatToolTipWindowCtrl::init()
{
    auto window = VMChatToolTipWindow::create(kChatToolTipInitialFrame);
    m_view = VMChatToolTipView::create(kChatToolTipInitialFrame);
    m_view->setAutoresizesSubviews(false);
    window->setContentView(m_view);
    setWindow(window);
}

void VMChatToolTipWindowCtrl::showWindowAtPoint(ui::Point screenPoint, const std::string& text)
{
    showWindowAtPoint(screenPoint, text, nullptr);
}

void VMChatToolTipWindowCtrl::showWindowAtPoint(ui::Point screenPoint, const std::string& text,
                                                const std::shared_ptr<ui::Screen>& screen)
{
    // An empty text changes nothing: a tip already on screen stays with its old text.
    if (text.empty())
        return;
    m_view->setString(text);
    ui::WindowRef tip = window();
    // The caller's screen wins; without one, the screen the window was last on sets the limits.
    const auto onScreen = screen ? screen : tip->screen();
    const ui::Rect screenFrame = onScreen ? onScreen->frame() : ui::Rect();
    // The font size must be the one the view draws with, or the box would not fit its text.
    const ui::Size textSize = ui::TextMeasurer::shared()->sizeOfString(text, ui::Font::systemFontOfSize(VMChatToolTipView::kFontSize));
    ui::Rect frame { 0, screenPoint.y + kArrowHeight, textSize.width + kHorizontalPadding, kWindowHeight };
    frame.origin.x = chatToolTipLeftEdge(screenPoint.x, frame.size.width, screenFrame);
    // The arrow's tip is relative to the window, so it makes up for the sideways shift: x 980 with
    // the left edge at 900 gives 80, still under the requested point.
    m_view->setAngleLocation(static_cast<float>(screenPoint.x - frame.origin.x));
    m_view->setNeedsDisplay(true);
    tip->setFrame(frame, false);
    tip->orderFront();
    tip->invalidateShadow();
}

bool VMChatToolTipWindowCtrl::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }

void VMChatToolTipWindowCtrl::closeWindow()
{
    // window() is used just after this check has found a loaded window.
    if (!isWindowLoaded())
        return;
    ui::WindowRef tip = window();
    if (auto parent = tip->parentWindow())
        parent->removeChildWindow(tip.get());
    tip->close();
}
