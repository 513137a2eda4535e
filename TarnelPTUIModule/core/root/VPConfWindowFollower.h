#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"

// Remembers the meeting's main window that the in-meeting module announces,
// so that pre-meeting windows can open on its screen. Does not keep the
// window alive.
class VPConfWindowFollower : public base::Object {
public:
    static std::shared_ptr<VPConfWindowFollower> init();
    ~VPConfWindowFollower() override;

    // The meeting window, or nil (none announced, cleared, or gone).
    ui::WindowRef confWindow() const { return m_confWindow.lock(); }
    void cleanup();

protected:
    VPConfWindowFollower() = default;

private:
    std::weak_ptr<ui::Window> m_confWindow;
    base::Subscriptions m_subscriptions;
};
