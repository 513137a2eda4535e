/*
 * Stores the window from the latest notification as a weak reference, from init until cleanup.
 */
#include "core/root/VPConfWindowFollower.h"

#include "ui/Window.h"

std::shared_ptr<VPConfWindowFollower> VPConfWindowFollower::init()
{
    std::shared_ptr<VPConfWindowFollower> follower(new VPConfWindowFollower());
    auto* self = follower.get();
    // The raw pointer stays valid because the destructor cancels the subscription.
    follower->m_subscriptions.observe("Noti_ConfWindowHandleChanged", nullptr, [self](const base::Notification& n) {
        const base::Value window = n.userInfo() ? (*n.userInfo())["Param_ConfWindowHandleChanged"] : base::Value();
        self->m_confWindow = window.objectAs<ui::Window>();
    });
    return follower;
}

VPConfWindowFollower::~VPConfWindowFollower() { cleanup(); }

void VPConfWindowFollower::cleanup()
{
    // Cancelled first, so that no notification sets the window again after the reset.
    m_subscriptions.cancelAll();
    m_confWindow.reset();
}
