#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Value.h"

class VMBlockAlert;

// Keeps a phone call and a meeting from colliding unasked: before a meeting
// is started or joined during a phone call it asks whether the call may end,
// and before a number is dialled while meeting audio runs it asks whether the
// audio may move to the phone call. It is the one receiver of the windows'
// dial requests. One request waits at a time; both questions share one alert.
class VMSIPWarningDlgController : public base::Object {
public:
    static constexpr const char* kAlertIdentifier = "SIP_CALL_WHEN_MEETINGAUDIO_BLOCKALERT";
    static constexpr const char* kDialInMeetingNotification = "kNoti_PT_Dial_In_Meeting";
    // The answer of the alert's first button (Continue).
    static constexpr long kContinueResponse = 1000;
    // A method of the asker, called with the request's parameter; empty when
    // the asker has no such method.
    using Action = std::function<void(const base::Value& param)>;

    static std::shared_ptr<VMSIPWarningDlgController> create();
    ~VMSIPWarningDlgController() override;

    // YES when the warning shows (the asker waits for `callBack` or
    // `cancelCallBack`); NO when no phone call is connected and the asker
    // goes on at once. `delegate` identifies the asker; the controller itself
    // as delegate confirms or refuses the web join of the meeting item in
    // `param`.
    bool try2ShowDlgBeforeEnterMeeting(const void* delegate, Action callBack, Action cancelCallBack, base::Value param,
                                       bool isJoinMeeting);
    // The same without a cancel method or parameter.
    virtual bool try2ShowDlgBeforeEnterMeeting(const void* delegate, std::function<void()> proceed, bool isJoinMeeting);
    // The asker goes away: its pending request ends without an answer.
    virtual void closeWhenDelegateRelease(const void* delegate);
    // A meeting was deleted: the asker's request for that meeting number ends.
    void closeWhenMeetingDeleted(const void* delegate, int64_t meetingNum);
    // The phone call ended: the question closes and the asker hears Cancel.
    virtual void onSIPCallTerminated();
    void showDlgBeforeDialSIP(const base::Notification& notification);
    void onContiueAction();
    void onCancelAction();
    void continueWebJoinByMeetingItem(const base::Value& item);
    void cancelWebJoinByMeetingItem(const base::Value& item);
    virtual void cleanUp();

    const void* privateDelegate() const { return m_privateDelegate; }
    const base::Value& privateParam() const { return m_privateParam; }

protected:
    VMSIPWarningDlgController() = default;

private:
    void resetVars();
    // The shown alert of the identifier, else a new one with those texts.
    static std::shared_ptr<VMBlockAlert> takeOrMakeAlert(const std::string& message, const std::string& information);
    static void forceCloseShownAlert();
    // Dials, and on success tells the phone's windows whether the typed number goes.
    static void dialSIP(const std::string& number, const std::string& source);

    const void* m_privateDelegate { nullptr };
    Action m_privateCallBack;
    Action m_privateCancelCallBack;
    base::Value m_privateParam;
    base::Subscriptions m_subscriptions;
};
