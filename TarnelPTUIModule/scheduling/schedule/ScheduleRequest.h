#pragma once

#include <memory>
#include <string>

#include "base/Notification.h"

class VPMeetingItemAdapter;
class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// The schedule window's request: the form sent as a new meeting or as the
// changes to the edited one, the "loading" tab while the business layer
// works on it, and the result it reports, explained when it failed and
// exported to the chosen calendar when it succeeded. Only a result that the
// "loading" tab still waits for is acted on: a late one, after the user
// closed the window or opened a blank form, is ignored.
class ScheduleRequest {
public:
    static constexpr int kResultNoNetwork = 5003;
    static constexpr int kResultStartInThePast = 3070;
    static constexpr int kResultIncorrectAlternativeHosts = 1113;
    static constexpr int kResultAlternativeHostsNotInAccount = 1114;

    explicit ScheduleRequest(VPScheduleWindowController& window);

    void clickScheduleButton();
    void onScheduleAction();
    void onEditScheduledMeeting();
    void scheduleMeetingSuccessNotification(const base::Notification& notification);
    // Nothing is waited for any more.
    void cancel() { m_waiting = false; }
    bool isWaiting() const { return m_waiting; }

    // The texts of the result codes other than the network one.
    static std::string errorText(int code, const std::string& errMsg);
    static std::string replaceStringWithErrorCode(int code);

private:
    const ScheduleWindowOutlets& outlets() const;
    void startLoading();
    // Sends the filled item; a request the business layer refuses shows the
    // network text rather than spinning for ever.
    void send(const std::shared_ptr<VPMeetingItemAdapter>& item, bool update);
    void showFailure(int code, const std::string& errMsg);
    void rememberAlternateHosts() const;

    VPScheduleWindowController& m_window;
    bool m_waiting { false };
};
