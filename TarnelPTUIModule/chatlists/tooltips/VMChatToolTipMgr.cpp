/*
 * Shows one shared help bubble above a screen point and takes it away after a delay, a click or a
 * request from outside. The manager owns a window and the view inside it; showing fills the view,
 * sizes the window through it, places the window and then arms a click monitor and a timer. Both
 * callbacks end in closeTooltipWindow, which also disarms them, so a hidden tip leaves neither
 * running.
 */
#include "chatlists/VMChatToolTipMgr.h"

#include "base/Singleton.h"
#include "chatlists/tooltips/VMChatToolTipWindow.h"
#include "chatlists/tooltips/VMToolTipView.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

namespace {

const ui::Rect kHelpToolTipInitialFrame { 0, 0, 100, 22 };
constexpr ui::EventMask kHelpToolTipCloseEvents = ui::eventMaskFromType(ui::EventType::LeftMouseDown)
    | ui::eventMaskFromType(ui::EventType::RightMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseUp);

// The one manager; released managers are made afresh on the next use, as the
// chat manager releases it at every sign-out.
std::shared_ptr<VMChatToolTipMgr>& helpToolTipSlot()
{
    static auto* slot = [] {
        auto* made = new std::shared_ptr<VMChatToolTipMgr>();
        // The slot itself is never deleted; the registered callback just empties it, so a later
        // sharedInstance call can fill it again.
        base::SingletonRegistry::add([made] { made->reset(); });
        return made;
    }();
    return *slot;
}

} // namespace

VMChatToolTipMgr* VMChatToolTipMgr::sharedInstance()
{
    auto& slot = helpToolTipSlot();
    if (!slot)
        slot = create();
    return slot.get();
}

void VMChatToolTipMgr::releaseSharedInstance()
{
    // The slot is emptied before cleanUp runs, while the local pointer keeps the manager alive
    // until cleanUp has returned. Raw pointers from sharedInstance must not be kept across this
    // call.
    if (auto released = std::exchange(helpToolTipSlot(), nullptr))
        released->cleanUp();
}

std::shared_ptr<VMChatToolTipMgr> VMChatToolTipMgr::create()
{
    std::shared_ptr<VMChatToolTipMgr> manager(new VMChatToolTipMgr());
    manager->init();
    return manager;
}

VMChatToolTipMgr::~VMChatToolTipMgr() { removeMonitor(); }

void VMChatToolTipMgr::init()
{
    m_tooltipWindow = VMChatToolTipWindow::create(kHelpToolTipInitialFrame);
    m_tooltipView = VMToolTipView::create(kHelpToolTipInitialFrame);
    m_tooltipView->setAutoresizesSubviews(false);
    m_tooltipWindow->setContentView(m_tooltipView);
}

bool VMChatToolTipMgr::isTipShown() const { return m_tooltipWindow && m_tooltipWindow->isVisible(); }

// The order matters: the text decides the size, and the width is read after updateViewSize has
// resized the window. A frame 220 wide for x 500 starts at 390, which puts the arrow in its middle
// at 500.
void VMChatToolTipMgr::showToolTipAtPoint(ui::Point screenPoint, const ui::WindowRef& parent, uint64_t tooltipType)
{
    if (!m_tooltipWindow)
        return;
    m_tooltipView->updateTextStorageWithType(tooltipType);
    // Without any text yet there is nothing to read: no empty bubble.
    if (!m_tooltipView->hasText())
        return;
    m_tooltipView->updateViewSize();
    const ui::Rect frame = m_tooltipWindow->frame();
    m_tooltipWindow->setFrameOrigin({ screenPoint.x - frame.size.width / 2, screenPoint.y + kArrowGap });
    m_tooltipView->setNeedsDisplay(true);
    if (parent && m_tooltipWindow->parentWindow() != parent)
        parent->addChildWindow(m_tooltipWindow, ui::WindowOrderingMode::Above);
    m_tooltipWindow->orderFront();
    m_tooltipWindow->invalidateShadow();
    scheduleToCloseTip();
}

void VMChatToolTipMgr::scheduleToCloseTip()
{
    // Showing again while a tip is up replaces the monitor and restarts the delay, so an earlier
    // timer can't cut the new tip short.
    removeMonitor();
    std::weak_ptr<VMChatToolTipMgr> weak = self<VMChatToolTipMgr>();
    m_mouseMoveEventMonitor = ui::Event::addLocalMonitorForEvents(kHelpToolTipCloseEvents, [weak](const ui::EventRef& event) {
        if (auto manager = weak.lock(); manager && event)
            manager->onMonitoredClick(*event);
        // Returning the event passes the click on to whatever lies under the pointer.
        return event;
    });
    m_delayedClose.cancelAll();
    m_delayedClose.afterDelay(kCloseDelay, [weak] {
        if (auto manager = weak.lock())
            manager->closeTooltipWindow();
    });
}

void VMChatToolTipMgr::onMonitoredClick(const ui::Event& event)
{
    // Window numbers are compared because the monitor also receives clicks meant for other
    // windows, whose coordinates mean nothing to this view.
    if (m_tooltipWindow && event.windowNumber() == m_tooltipWindow->windowNumber())
        m_tooltipView->mouseDownAt(event.locationInWindow());
    closeTooltipWindow();
}

void VMChatToolTipMgr::removeMonitor()
{
    if (m_mouseMoveEventMonitor)
        ui::Event::removeMonitor(m_mouseMoveEventMonitor);
    m_mouseMoveEventMonitor = 0;
}

void VMChatToolTipMgr::tryToCloseTipWindow(const ui::WindowRef& window)
{
    if (!m_tooltipWindow)
        return;
    // The tip stays open just when it has a parent and the caller names a different window.
    const ui::WindowRef parent = m_tooltipWindow->parentWindow();
    if (!parent || !window || parent == window)
        closeTooltipWindow();
}

void VMChatToolTipMgr::closeTooltipWindow()
{
    m_delayedClose.cancelAll();
    removeMonitor();
    if (!m_tooltipWindow)
        return;
    if (auto parent = m_tooltipWindow->parentWindow())
        parent->removeChildWindow(m_tooltipWindow.get());
    m_tooltipWindow->orderOut();
}

void VMChatToolTipMgr::cleanUp()
{
    // Closing comes first, as it needs the window to detach it from its parent. Afterwards
    // showToolTipAtPoint returns at once.
    closeTooltipWindow();
    if (m_tooltipWindow)
        m_tooltipWindow->setContentView(nullptr);
    m_tooltipView.reset();
    m_tooltipWindow.reset();
}
