#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMChatToolTipWindow;
class VMToolTipView;

// The chat windows' help tooltip, one per process: a white bubble with a
// short explanation and a "learn more" link, centred above a point of the
// screen, that closes 2 s after it shows or at the next mouse click anywhere
// in the application. The chat window and the single-chat windows show it
// (type 1) when the user clicks the question mark of the timed-chat setting.
class VMChatToolTipMgr : public base::Object {
public:
    static constexpr double kCloseDelay = 2;
    // The bubble's arrow lies this far above the point.
    static constexpr double kArrowGap = 6;

    // Made on first use; nil between releaseSharedInstance and the next use.
    static VMChatToolTipMgr* sharedInstance();
    // Cleans the manager up and frees it (the chat manager's clean-up).
    static void releaseSharedInstance();
    static std::shared_ptr<VMChatToolTipMgr> create();
    ~VMChatToolTipMgr() override;

    // Fills the bubble for the type, sizes it and shows it above the point
    // (screen coordinates) as a child of the parent window; it closes itself
    // 2 s later. Showing again restarts the 2 s.
    virtual void showToolTipAtPoint(ui::Point screenPoint, const ui::WindowRef& parent, uint64_t tooltipType);
    // A window that closes takes its tip along.
    virtual void tryToCloseTipWindow(const ui::WindowRef& window);
    void closeTooltipWindow();
    void cleanUp();

    const std::shared_ptr<VMChatToolTipWindow>& tooltipWindow() const { return m_tooltipWindow; }
    const std::shared_ptr<VMToolTipView>& tooltipView() const { return m_tooltipView; }
    bool isTipShown() const;

protected:
    VMChatToolTipMgr() = default;
    void init();

private:
    void scheduleToCloseTip();
    void removeMonitor();
    void onMonitoredClick(const ui::Event& event);

    std::shared_ptr<VMChatToolTipWindow> m_tooltipWindow;
    std::shared_ptr<VMToolTipView> m_tooltipView;
    uint64_t m_mouseMoveEventMonitor { 0 };
    // The pending close.
    base::Subscriptions m_delayedClose;
};
