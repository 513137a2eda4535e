#pragma once

#include <memory>

#include "base/Object.h"
#include "chatlists/VMChatAlwaysOverlayScrollView.h"

class VMChatGroupContentScrollerView;

// An owner that wants to hear, before the scrollers follow, that the list
// scrolled or changed (it answers by deriving from this).
class VMChatGroupContentScrollerViewReflecting {
public:
    virtual ~VMChatGroupContentScrollerViewReflecting() = default;
    virtual void chatGroupContentScrollerViewIsReflecting(VMChatGroupContentScrollerView& scrollView) = 0;
};

// The scroll view of a file list of the contents pane: a downward wheel at
// the bottom asks the owner for more files (an owner that answers
// loadMoreFile, VMChatTestScrollViewLoadMore) instead of scrolling.
class VMChatGroupContentScrollerView : public VMChatAlwaysOverlayScrollView {
public:
    static std::shared_ptr<VMChatGroupContentScrollerView> create(const ui::Rect& frame = {});
    ~VMChatGroupContentScrollerView() override;

    std::shared_ptr<base::Object> myController() const { return m_myController.lock(); }
    // Not retained; nil detaches.
    void setMyController(const std::shared_ptr<base::Object>& controller) { m_myController = controller; }

    void scrollWheel(const ui::Event& event) override;
    void reflectScrolledClipView(ui::ClipView& clipView) override;

protected:
    explicit VMChatGroupContentScrollerView(const ui::Rect& frame)
        : VMChatAlwaysOverlayScrollView(frame)
    {
    }

private:
    template <class Operation>
    Operation* controllerAnswering() const
    {
        return dynamic_cast<Operation*>(m_myController.lock().get());
    }

    std::weak_ptr<base::Object> m_myController;
};
