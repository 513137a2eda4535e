#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

// Turns three meeting events into pop-up tips that the pre-meeting module
// shows: the camera cannot start, the bandwidth is too low for a medium, and
// invitations were sent. It shows nothing itself; the requests do not reach
// the pre-meeting module while the user sends a share.
class VPConfTipNotifications : public base::Object {
public:
    static std::shared_ptr<VPConfTipNotifications> create();

    void cleanUp();
    void uninitMessages();

    void onCameraError(const base::Notification& notification);
    void onConfQuality(const base::Notification& notification);
    void onInvitationSent(const base::Notification& notification);
    // The bandwidth text for quality event 11 (audio), 14 (video) or 15
    // (screen share); other types name no medium. The score is not used.
    static std::string getQualityMsgByType(int32_t type, int32_t score);
    // "A, B and 3 others have been invited." for the invitees that the
    // invitation-result XML reports as reached; nothing when none was.
    static std::optional<std::string> getStringFromInvitationXML(const std::string& xml);

protected:
    VPConfTipNotifications() = default;

private:
    void initMessages();

    base::Subscriptions m_subscriptions;
};
