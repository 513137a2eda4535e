/*
 * Shows a short text in the application's shared tooltip window and closes it again. showTip moves
 * the window to its new parent and position and then arms two triggers, an event monitor and a
 * delayed call, which both end in closeTipWindow. The window belongs to the shared controller;
 * this object keeps only the monitor's token.
 */
#include "emoji/custom/CustomEmojiTip.h"

#include "base/RunLoop.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "ui/Event.h"

namespace {

constexpr const char* kCloseTipKey = "closeTipWindow";

void detachFromParent(ui::Window& tip)
{
    if (auto parent = tip.parentWindow())
        parent->removeChildWindow(&tip);
}

} // namespace

std::shared_ptr<CustomEmojiTip> CustomEmojiTip::create() { return std::shared_ptr<CustomEmojiTip>(new CustomEmojiTip()); }

CustomEmojiTip::~CustomEmojiTip() { cleanUp(); }

void CustomEmojiTip::showTip(const std::string& text, const ui::Rect& rect, const ui::WindowRef& parentWnd)
{
    VMChatToolTipWindowCtrl* tooltip = VMChatToolTipWindowCtrl::sharedController();
    ui::WindowRef tipWindow = tooltip ? tooltip->window() : nullptr;
    if (!tipWindow)
        return;
    // The shared window may still be a child of the window an earlier tip was shown over, so it is
    // detached before it gets a new parent.
    detachFromParent(*tipWindow);
    if (parentWnd)
        parentWnd->addChildWindow(tipWindow, ui::WindowOrderingMode::Above);
    // A rectangle at (100, 200) of size 40 x 20 gives the point (120, 220).
    const ui::Point point { rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height };
    tooltip->showWindowAtPoint(point, text, parentWnd ? parentWnd->screen() : nullptr);
    schedule2CloseTipWindow();
}

void CustomEmojiTip::schedule2CloseTipWindow()
{
    removeEventMonitor();
    std::weak_ptr<CustomEmojiTip> weak = self<CustomEmojiTip>();
    m_mouseMoveEventMonitor = ui::Event::addLocalMonitorForEvents(kCloseEventMask, [weak](const ui::EventRef& event) {
        if (auto tip = weak.lock()) {
            tip->closeTipWindow();
            tip->removeEventMonitor();
        }
        // Passed on unchanged, so the click that closes the tip still does its own work.
        return event;
    });
    base::RunLoop* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Without this a second tip shown 1.5 s after the first would be closed by the first one's
    // timer after only 0.5 s.
    loop->cancelPerforms(this, kCloseTipKey, base::Value());
    loop->performAfterDelay(std::weak_ptr<const void>(weak), kCloseTipKey, base::Value(), kCloseDelay, [weak] {
        if (auto tip = weak.lock())
            tip->closeTipWindow();
    });
}

void CustomEmojiTip::closeTipWindow()
{
    VMChatToolTipWindowCtrl* tooltip = VMChatToolTipWindowCtrl::sharedController();
    ui::WindowRef tipWindow = tooltip ? tooltip->window() : nullptr;
    if (!tipWindow)
        return;
    detachFromParent(*tipWindow);
    tooltip->closeWindow();
}

void CustomEmojiTip::removeEventMonitor()
{
    if (m_mouseMoveEventMonitor)
        ui::Event::removeMonitor(m_mouseMoveEventMonitor);
    // Zero stands for no monitor, which makes a second removal harmless.
    m_mouseMoveEventMonitor = 0;
}

void CustomEmojiTip::cleanUp()
{
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    removeEventMonitor();
}
