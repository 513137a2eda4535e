#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Answers what the host and the in-meeting module ask of the pre-meeting side
// by notification: a join by meeting ID (after the phone-call warning, when a
// phone call runs), reopening the windows after a dock click, and quitting.
class VPModuleInteractionPT : public base::Object {
public:
    static std::shared_ptr<VPModuleInteractionPT> init();
    ~VPModuleInteractionPT() override;

    // Opens joining by meeting ID when no call is in progress.
    void onJoinByID();
    void cleanUp();

protected:
    VPModuleInteractionPT() = default;

private:
    void onNotificationJoinByID();
    void onNotificationhandleReopen(const base::Notification& notification);
    void onNotificationForcePTQuitting();

    base::Subscriptions m_subscriptions;
};
