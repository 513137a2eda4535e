#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/Object.h"

namespace ui {

// What a control or menu item does when it fires: an action, named after the
// selector it stands for (so that callers can tell two actions apart, save one
// and put it back later), and an optional target object that the action is
// meant for. The target is not retained. Once a target has been set and has
// gone away, the action is no longer sent: a message to a freed target would
// be a fault, so it is dropped instead.
template <class Sender>
class TargetAction {
public:
    using SenderType = Sender;
    using Handler = std::function<void(Sender&)>;

    TargetAction() = default;
    TargetAction(Handler handler, std::string selector)
        : m_handler(std::move(handler))
        , m_selector(std::move(selector))
    {
    }

    bool hasAction() const { return static_cast<bool>(m_handler); }
    const std::string& selector() const { return m_selector; }
    void setAction(Handler handler, std::string selector = {})
    {
        m_handler = std::move(handler);
        m_selector = std::move(selector);
    }
    void clearAction() { setAction(nullptr); }

    // Null when no target was set or the target is gone.
    std::shared_ptr<base::Object> target() const { return m_target.lock(); }
    bool hasTarget() const { return m_hasTarget; }
    bool targetIsGone() const { return m_hasTarget && m_target.expired(); }
    void setTarget(const std::shared_ptr<base::Object>& target)
    {
        m_target = target;
        m_hasTarget = target != nullptr;
    }
    void clearTarget() { setTarget(nullptr); }

    // True when there is an action and its target (if one was set) is alive.
    bool canSend() const { return hasAction() && !targetIsGone(); }

    // Runs the action with the sender; false when nothing was sent. The target
    // is held for the duration of the call so that it cannot go away inside it.
    bool send(Sender& sender) const
    {
        if (!canSend())
            return false;
        auto keepTarget = target();
        auto handler = m_handler; // the action may replace itself while it runs
        handler(sender);
        return true;
    }

private:
    Handler m_handler;
    std::string m_selector;
    std::weak_ptr<base::Object> m_target;
    bool m_hasTarget { false };
};

} // namespace ui
