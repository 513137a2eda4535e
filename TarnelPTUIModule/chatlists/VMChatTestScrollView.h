#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/ScrollView.h"
#include "ui/TrackingArea.h"

class VMChatTestScrollView;

// The optional operations of a hover scroll view's delegate: a delegate
// answers one by deriving from its interface.
// The pointer moved over the list.
class VMChatTestScrollViewUpdateSelected {
public:
    virtual ~VMChatTestScrollViewUpdateSelected() = default;
    virtual void updateSelectedView(VMChatTestScrollView& scrollView) = 0;
};
// The pointer left the list.
class VMChatTestScrollViewDeselected {
public:
    virtual ~VMChatTestScrollViewDeselected() = default;
    virtual void deselectedView(VMChatTestScrollView& scrollView) = 0;
};
// The user scrolled down at the bottom of the list.
class VMChatTestScrollViewLoadMore {
public:
    virtual ~VMChatTestScrollViewLoadMore() = default;
    virtual void loadMoreFile() = 0;
};

// The scroll view around the chat lists whose rows follow the pointer: always
// overlay scrollers; it reports pointer moves and exits to its delegate, which
// gives the row under the pointer its hover look, and asks the delegate for
// more files when the user scrolls down past the end of the list (the list
// then does not move). Without a delegate it tracks nothing.
class VMChatTestScrollView : public ui::ScrollView {
public:
    // The tracking area's options: entered and exited, moved, active always,
    // in the visible rectangle.
    static constexpr uint32_t kTrackingOptions = 0x283;

    static std::shared_ptr<VMChatTestScrollView> create(const ui::Rect& frame = {});
    ~VMChatTestScrollView() override;

    std::shared_ptr<base::Object> delegate() const { return m_delegate.lock(); }
    // Not retained; nil detaches.
    virtual void setDelegate(const std::shared_ptr<base::Object>& delegate);

    ui::ScrollerStyle scrollerStyle() const override { return ui::ScrollerStyle::Overlay; }
    void setScrollerStyle(ui::ScrollerStyle style) override;

    void createTrackingArea();
    void destroyTrackingArea();
    const ui::TrackingAreaRef& area() const { return m_area; }
    virtual void cleanUp();

    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void scrollWheel(const ui::Event& event) override;

protected:
    explicit VMChatTestScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }

private:
    template <class Operation>
    Operation* delegateAnswering() const
    {
        return dynamic_cast<Operation*>(m_delegate.lock().get());
    }

    ui::TrackingAreaRef m_area;
    std::weak_ptr<base::Object> m_delegate;
};
