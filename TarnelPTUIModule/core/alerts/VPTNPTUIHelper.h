#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

class VMMeetingErrorWindowController;

// Follows the conference object's life and the meeting's failures and end:
// binds the pre-meeting sink to the conference interface when the host makes
// a conference object and unbinds it before the object goes; tells the user
// why a join or start failed (in the meeting error window, or by offering the
// update when that is the cure) and why a meeting ended.
class VPTNPTUIHelper : public base::Object {
public:
    static constexpr const char* kExitMeetingRemindKey = "ExitMeetingRemindKey";
    // The code of a client too old to join: the update window opens instead.
    static constexpr int kNeedsUpdateCode = 10;
    // The code of a meeting that needs another account: the running meeting
    // leaves before the update is offered.
    static constexpr int kNeedsSpecifiedAccountCode = 23;

    static std::shared_ptr<VPTNPTUIHelper> create();
    ~VPTNPTUIHelper() override;

    void onConferenceObjectDidCreate();
    void onConferenceObjectWillDestroy();
    // Needs the error code and the network error number in the userInfo.
    void confFailedNotification(const base::Notification& notification);
    void confEndedNotification(const base::Notification& notification);
    // `webURL` is the web client's address that came with the failure, if any.
    void showWithErrorCode(int code, int maxCount, int errNo, const std::optional<std::string>& webURL);
    std::string getInfoFromErrorCode(int code, int maxCount, int errNo);
    // An edition that shows meeting errors its own way answers YES.
    virtual bool showWithErrorCodePSO() { return false; }
    void cleanup();

    VMMeetingErrorWindowController* errorWindowController() const { return m_errorWindowController.get(); }

protected:
    VPTNPTUIHelper() = default;

private:
    void init();

    std::shared_ptr<VMMeetingErrorWindowController> m_errorWindowController;
    base::Subscriptions m_subscriptions;
};
