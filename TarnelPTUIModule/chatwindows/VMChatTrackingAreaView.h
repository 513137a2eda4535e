#pragma once

#include <memory>

#include "chatwindows/VMChatTrackingAreaViewDelegate.h"
#include "ui/Forward.h"
#include "ui/View.h"

// A chat pane's header strip: tells its delegate when the mouse enters and
// leaves it (the pop-out button shows on hover), and turns into the
// "removed from this group" banner when the user was removed.
class VMChatTrackingAreaView : public ui::View {
public:
    static std::shared_ptr<VMChatTrackingAreaView> create(const ui::Rect& frame);
    ~VMChatTrackingAreaView() override;

    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatTrackingAreaViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<VMChatTrackingAreaViewDelegate> delegate() const { return m_delegate.lock(); }
    bool isRemoved() const { return m_isRemoved; }
    void setIsRemoved(bool removed);
    // Removes the tracking area and clears the delegate.
    void cleanUp();
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatTrackingAreaView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void removeTracking();

    ui::TrackingAreaRef m_trackingArea;
    std::weak_ptr<VMChatTrackingAreaViewDelegate> m_delegate;
    bool m_isRemoved { false };
};
