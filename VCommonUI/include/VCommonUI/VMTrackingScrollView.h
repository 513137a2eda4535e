#pragma once

#include <memory>

#include "ui/ScrollView.h"
#include "ui/TrackingArea.h"

class VMTrackingScrollView;

// Told when the pointer enters a tracking scroll view, moves inside it or
// leaves it.
class VMTrackingScrollViewDelegate {
public:
    virtual ~VMTrackingScrollViewDelegate() = default;
    virtual void mouseEnteredView(VMTrackingScrollView&) { }
    virtual void mouseMovedOnView(VMTrackingScrollView&) { }
    virtual void mouseExitedView(VMTrackingScrollView&) { }
};

// A scroll view that reports the pointer over its visible part to a
// delegate (not retained), so that a list can follow the pointer without
// tracking areas of its own on every row.
class VMTrackingScrollView : public ui::ScrollView {
public:
    static std::shared_ptr<VMTrackingScrollView> create(const ui::Rect& frame = {});

    std::shared_ptr<VMTrackingScrollViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMTrackingScrollViewDelegate>& delegate) { m_delegate = delegate; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMTrackingScrollView(const ui::Rect& frame) : ui::ScrollView(frame) { }

private:
    std::weak_ptr<VMTrackingScrollViewDelegate> m_delegate;
    ui::TrackingAreaRef m_trackingArea;
};
