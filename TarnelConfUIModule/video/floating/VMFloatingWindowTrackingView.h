#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "video/thumbnails/MacThumbnailTrackingView.h"

// The view that fills the floating video window and tells the window when
// the pointer enters it (at once) and leaves it (0.6 seconds later, and only
// when the pointer has not come back meanwhile), so that the window's control
// bar stays while the pointer briefly crosses the border.
class VMFloatingWindowTrackingView : public MacThumbnailTrackingView {
public:
    static constexpr double kExitDelay = 0.6;

    static std::shared_ptr<VMFloatingWindowTrackingView> create(const ui::Rect& frame);

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void cleanUp() override;
    bool isMouseExited() const { return m_ismouseExited; }
    // An exit is pending.
    bool hasExitTimer() const { return static_cast<bool>(m_timer); }

protected:
    using MacThumbnailTrackingView::MacThumbnailTrackingView;

private:
    void onTimer();
    void invalidateTimer();

    base::Subscriptions m_subscriptions;
    std::shared_ptr<base::Timer> m_timer;
    bool m_ismouseExited { false };
};
