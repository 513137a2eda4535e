#pragma once

#include <memory>
#include <optional>

#include "base/Date.h"
#include "chatlists/VMChatAlwaysOverlayScrollView.h"

class VMChatViewController;

// The scroll view of a chat's message list: an upward wheel at the top asks
// the pane for older messages. When the pane starts a load, the wheel is
// ignored for half a second, so that one flick asks once and the list does
// not jump while the older page comes in.
class VMChatTextScrollView : public VMChatAlwaysOverlayScrollView {
public:
    static constexpr double kHoldOff = 0.5;

    static std::shared_ptr<VMChatTextScrollView> create(const ui::Rect& frame = {});
    ~VMChatTextScrollView() override;

    std::shared_ptr<VMChatViewController> myController() const { return m_myController.lock(); }
    // Not retained; nil detaches.
    virtual void setMyController(const std::shared_ptr<VMChatViewController>& controller);
    // When the last load was asked for; none before the first.
    const std::optional<base::Date>& lastTime() const { return m_lastTime; }

    void scrollWheel(const ui::Event& event) override;

protected:
    explicit VMChatTextScrollView(const ui::Rect& frame)
        : VMChatAlwaysOverlayScrollView(frame)
    {
    }

private:
    bool isHoldingOff() const;

    std::weak_ptr<VMChatViewController> m_myController;
    std::optional<base::Date> m_lastTime;
};
