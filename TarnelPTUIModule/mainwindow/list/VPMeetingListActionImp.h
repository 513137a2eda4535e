#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Carries out the meeting list's row actions against the business layer:
// start, edit, delete, copy the invitation, delete a recording, play or
// reveal a recording, join a calendar meeting.
class VPMeetingListActionImp : public base::Object {
public:
    static constexpr double kCopiedTipDelay = 0.3;
    static constexpr int kMissingFileAlertSeconds = 5;

    static std::shared_ptr<VPMeetingListActionImp> create();

    void onStartMeeting(int64_t number);
    // A webinar is edited by the business layer, any other meeting by the
    // main window.
    void onEditMeeting(int64_t number);
    void onDeleteMeeting(int64_t number);
    // The invitation text goes on the pasteboard at once; the tip follows.
    void onCopyURL(int64_t number);
    void showCopyURLNotification();
    void onDeleteHistory(int64_t historyID);
    void onPlayRecording(const std::optional<std::string>& path);
    void onRevealRecording(const std::optional<std::string>& path);
    void onJoinMeeting(int64_t number);
    void cleanup() { m_delayed.cancelAll(); }

protected:
    VPMeetingListActionImp() = default;

private:
    // Nothing for a nil or empty path; the self-closing alert for a path where
    // nothing exists. Whether the caller should go on.
    static bool recordingExists(const std::optional<std::string>& path);

    base::Subscriptions m_delayed;
};
