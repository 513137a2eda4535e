#pragma once

#include <memory>

#include "ui/ImageView.h"
#include "ui/TrackingArea.h"

// What the clear button of the session-list search field tells its owner.
class VMChatCleanSearchViewDelegate {
public:
    virtual ~VMChatCleanSearchViewDelegate() = default;
    virtual void cleanSearch(const base::Object* sender) = 0;
};

// The clear button inside the chat window's search field: darker while the
// pointer is over it; a click released inside it empties the search.
class VMChatCleanSearchView : public ui::ImageView {
public:
    static std::shared_ptr<VMChatCleanSearchView> create(const ui::Rect& frame);
    ~VMChatCleanSearchView() override;

    // Not retained.
    std::shared_ptr<VMChatCleanSearchViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatCleanSearchViewDelegate>& delegate) { m_delegate = delegate; }
    bool entered() const { return m_entered; }
    void setEntered(bool entered) { m_entered = entered; }
    bool highlighted() const { return m_highlighted; }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }
    // The picture it draws: "search_clear_hover" under the pointer, else "search_clear_press".
    const char* imageName() const { return m_entered ? "search_clear_hover" : "search_clear_press"; }

    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    bool acceptsFirstResponder() override { return true; }

protected:
    explicit VMChatCleanSearchView(const ui::Rect& frame);

private:
    void removeTracking();

    std::weak_ptr<VMChatCleanSearchViewDelegate> m_delegate;
    ui::TrackingAreaRef m_trackingArea;
    bool m_entered { false };
    bool m_highlighted { false };
};
