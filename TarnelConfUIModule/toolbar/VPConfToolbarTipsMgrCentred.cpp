/*
 * Queues short messages, shows them as stacked windows, and keeps a separate pool of windows for
 * messages the user dismisses. A text waits in m_newTipWindowArray until showNextTip finds room,
 * then its controller moves into m_runningTipWindowArray and the tips on that screen are
 * restacked. The user-closed pool reuses its hidden windows and remembers shown texts in
 * m_manualCloseTipFilter; a repeated text whose window is gone goes through the queue instead.
 * initTipWindows has to run before that pool can show anything. The recording notice has its own
 * controller, made on first use.
 */
#include <algorithm>
#include <iterator>

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMUtil.h"
#include "dialogs/VMCMRTipWindowController.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Screen.h"
#include "ui/Window.h"

// Centred tips stacked in the middle of their screen, tips the user closes,
// and the cloud-recording notice.

namespace {

constexpr double kCentredTipGap = 20;
constexpr double kCloudRecordingNoticeDelay = 5;

using CentredTip = std::shared_ptr<VPConfFullScreenTipWindowController>;

std::shared_ptr<ui::Screen> screenOfCentredTip(const CentredTip& tip)
{
    auto window = tip->window();
    return window ? window->screen() : nullptr;
}

// Frames are compared as well as pointers, so two Screen objects that describe the same display
// count as one.
bool isCentredTipOnScreen(const CentredTip& tip, const std::shared_ptr<ui::Screen>& screen)
{
    auto own = screenOfCentredTip(tip);
    return own == screen || (own && screen && own->frame() == screen->frame());
}

bool isCentredTipVisible(const CentredTip& tip)
{
    auto window = tip->window();
    return window && window->isVisible();
}

std::string textOfCentredTip(const CentredTip& tip)
{
    return tip->textField() ? tip->textField()->stringValue() : std::string();
}

} // namespace

// Until this runs, both members are empty optionals and showManualCloseTip returns without showing
// anything. Running it again starts with an empty pool and an empty filter.
void VPConfToolbarTipsMgr::initTipWindows()
{
    m_manualCloseTipArray.emplace();
    m_manualCloseTipFilter.emplace();
}

// ---- The queue ----

void VPConfToolbarTipsMgr::showWithTip(const std::string& text, const std::shared_ptr<ui::Font>& font,
                                       const std::shared_ptr<ui::Screen>& screen)
{
    // A text already waiting is not queued twice; one on screen may come again.
    if (std::ranges::any_of(m_newTipWindowArray, [&](const QueuedTip& queued) { return queued.message == text; }))
        return;
    // The request is queued even when a place is free; showNextTip then takes the front entry, so
    // older requests go first.
    m_newTipWindowArray.push_back({ text, font, screen });
    showNextTip();
}

void VPConfToolbarTipsMgr::dropFinishedTips()
{
    // Finished tips are gathered first because erasing from the running array while iterating over
    // it would invalidate the loop. The local copies also keep the controllers alive long enough
    // to ask for their screen.
    TipWindowControllers finished;
    std::ranges::copy_if(m_runningTipWindowArray, std::back_inserter(finished),
                         [](const CentredTip& tip) { return !tip->isShowing(); });
    for (const auto& tip : finished) {
        std::erase(m_runningTipWindowArray, tip);
        layoutRunningTipWindowInScreen(screenOfCentredTip(tip));
    }
}

// One call shows at most one tip; each finished panel calls again.
void VPConfToolbarTipsMgr::showNextTip()
{
    // Finished tips must leave before the size test, or they would still take up places and hold
    // back the queue.
    dropFinishedTips();
    if (m_runningTipWindowArray.size() >= kMaxRunningTips || m_newTipWindowArray.empty())
        return;
    // A copy, so the message, font and screen stay valid even if the queue changes while the tip
    // is being shown.
    const QueuedTip next = m_newTipWindowArray.front();
    auto tip = VPConfFullScreenTipWindowController::create();
    m_runningTipWindowArray.push_back(tip);
    tip->showWithTip(next.message, next.font, next.screen);
    VMSpeecher::speakString(next.message);
    // The entry leaves the queue after the tip is shown and spoken, so a request for the same text
    // made during those calls still counts as waiting and is ignored.
    m_newTipWindowArray.erase(m_newTipWindowArray.begin());
    layoutRunningTipWindowInScreen(screenOfCentredTip(tip));
}

// The newest tip at the bottom, 20 points between tips, the block (with one
// trailing gap) centred vertically on the whole screen.
void VPConfToolbarTipsMgr::layoutRunningTipWindowInScreen(const std::shared_ptr<ui::Screen>& screen)
{
    double total = 0;
    for (const auto& tip : m_runningTipWindowArray)
        if (isCentredTipOnScreen(tip, screen))
            total += tip->window()->frame().size.height + kCentredTipGap;
    const ui::Rect area = screen ? screen->frame() : ui::Rect();
    if (m_runningTipWindowArray.empty())
        return;
    // With a screen 900 high at origin 0 and two tips 40 high, total is 2 * (40 + 20) = 120 and y
    // starts at (900 - 120) / 2 = 390. The newest tip lands at 390 and the older one at 390 + 40 +
    // 20 = 450.
    double y = (area.size.height - total) * 0.5 + area.origin.y;
    // The array is in order of showing, so walking it backwards gives the newest tip the smallest
    // y. Horizontal position and size are left as they are.
    for (auto it = m_runningTipWindowArray.rbegin(); it != m_runningTipWindowArray.rend(); ++it) {
        if (!isCentredTipOnScreen(*it, screen))
            continue;
        auto window = (*it)->window();
        ui::Rect frame = window->frame();
        frame.origin.y = y;
        window->setFrame(frame, false);
        y += frame.size.height + kCentredTipGap;
    }
}

// The text may be waiting, running or both, so both arrays are searched. The first match in each
// is removed, and the final showNextTip lets a waiting tip use the freed place.
void VPConfToolbarTipsMgr::closeTipWithString(const std::string& text)
{
    auto queued = std::ranges::find_if(m_newTipWindowArray, [&](const QueuedTip& tip) { return tip.message == text; });
    if (queued != m_newTipWindowArray.end())
        m_newTipWindowArray.erase(queued);
    auto running = std::ranges::find_if(m_runningTipWindowArray, [&](const CentredTip& tip) { return textOfCentredTip(tip) == text; });
    if (running != m_runningTipWindowArray.end()) {
        // This copy keeps the controller alive after the erase, so cleanUp runs on a tip that is
        // already out of the running array.
        auto tip = *running;
        m_runningTipWindowArray.erase(running);
        tip->cleanUp();
    }
    showNextTip();
}

// ---- Tips the user closes ----

// The window to show `text` in; null (with `handled` set when the text went
// elsewhere) when the text is not shown as a user-closed tip.
std::shared_ptr<VPConfFullScreenTipWindowController> VPConfToolbarTipsMgr::manualCloseWindowFor(const std::string& text,
                                                                                                bool& handled)
{
    CentredTip hidden;
    for (const auto& tip : *m_manualCloseTipArray) {
        if (textOfCentredTip(tip) == text) {
            // A text still visible needs nothing more, so handled stays false and the caller does
            // nothing. If its window has been hidden, handled becomes true and showManualCloseTip
            // sends the text to the queue.
            handled = !isCentredTipVisible(tip);
            return nullptr;
        }
        // The first hidden window is remembered, but the loop goes on because a later window may
        // already hold this very text.
        if (!hidden && !isCentredTipVisible(tip))
            hidden = tip;
    }
    // The whole text is compared: a warning that is part of an earlier one
    // is still new.
    if (m_manualCloseTipFilter->contains(text)) {
        handled = true;
        return nullptr;
    }
    // Windows are chosen in this order: a hidden one, a new one while the pool is below
    // kMaxManualCloseTips, and last the front one, whose visible text is then replaced.
    if (hidden)
        return hidden;
    if (m_manualCloseTipArray->size() < kMaxManualCloseTips)
        return m_manualCloseTipArray->emplace_back(VPConfFullScreenTipWindowController::create());
    return m_manualCloseTipArray->front();
}

void VPConfToolbarTipsMgr::showManualCloseTip(const std::string& text, const std::shared_ptr<ui::Font>& font,
                                              const std::shared_ptr<ui::Screen>& screen)
{
    if (!m_manualCloseTipArray || !m_manualCloseTipFilter)
        return;
    bool showAsCentredTip = false;
    auto window = manualCloseWindowFor(text, showAsCentredTip);
    if (showAsCentredTip)
        showWithTip(text, font, screen);
    if (!window)
        return;
    // The text is recorded once a window is found for it. A later request then finds it in the
    // filter and takes the queue route, even after the window has been reused for another text.
    m_manualCloseTipFilter->insert(text);
    window->showWithTip(text, font, screen, true);
}

ui::Rect VPConfToolbarTipsMgr::getLastManualCloseTipWndFrame() const
{
    ui::Rect lowest;
    if (!m_manualCloseTipArray)
        return lowest;
    for (const auto& tip : *m_manualCloseTipArray) {
        if (!isCentredTipVisible(tip))
            continue;
        const ui::Rect frame = tip->window()->frame();
        // An origin.y of 0 stands for nothing chosen yet, so the first visible frame is accepted
        // whatever its height on the screen. With tips at 450 and 390 the result is the frame at
        // 390; with none visible it is the zero rectangle.
        if (lowest.origin.y > frame.origin.y || lowest.origin.y == 0)
            lowest = frame;
    }
    return lowest;
}

// The controllers stay in the pool for reuse and the filter keeps its texts, so closing does not
// make an old text count as new.
void VPConfToolbarTipsMgr::closeAllManualCloseTip()
{
    if (!m_manualCloseTipArray)
        return;
    for (const auto& tip : *m_manualCloseTipArray)
        if (isCentredTipVisible(tip))
            tip->cleanUp();
}

// ---- The cloud-recording notice ----

void VPConfToolbarTipsMgr::showCMRTip(const std::string& text, const ui::Rect& /*frame*/,
                                      const ui::WindowRef& /*parent*/, bool showConnectIndicator)
{
    if (!m_cmrTipWindowController)
        m_cmrTipWindowController = VMCMRTipWindowController::create();
    auto& notice = *m_cmrTipWindowController;
    notice.setShowConnectIndicator(showConnectIndicator);
    notice.setTipString(text);
    if (showConnectIndicator)
        notice.startAnimating();
    else
        notice.stopAnimating();
    // The indicator and text are set before updateUI, and centring follows it so that the window
    // is placed by its updated size.
    notice.updateUI();
    if (auto window = notice.window()) {
        window->setLevel(VMUtil::getFloatingWindowLevel());
        window->center();
    }
    notice.showWindow();
    // A notice with the connect indicator stands for something still in progress, so it gets no
    // timed hide here and stays until hideCMRTip or a later call deals with it.
    if (!showConnectIndicator)
        hideAfterDelay(&VPConfToolbarTipsMgr::hideCMRTip, "hideCMRTip", kCloudRecordingNoticeDelay);
}

void VPConfToolbarTipsMgr::hideCMRTip()
{
    if (m_cmrTipWindowController)
        m_cmrTipWindowController->cleanUp();
}
