#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

class VMCallView;
class VMSIPCallItem;
class VMSIPConfiguration;
class VMSIPReminderView;

// The phone's user interface manager: the SIP call helper reports every
// change of the phone's service, registration and call to it, and it tells
// the phone tab's call view and the reminder bar which screen to show. It
// holds no view: each report looks the views up through the main window and
// is dropped when there is none. It also brings the dial pad forward when a
// call rings and decides whether the typed number empties after a dial.
//
// The reports are virtual so that a test about the helper can note them.
class VMSipUIMgr : public base::Object {
public:
    using Item = std::shared_ptr<VMSIPCallItem>;
    static constexpr const char* kAddCallHistoryNotification = "AddCallHistoryNotification";

    static std::shared_ptr<VMSipUIMgr> create();
    ~VMSipUIMgr() override;

    virtual void cleanUp();
    virtual void sipDownloadDidFinished();
    virtual void sipDownloadDidFailed() { }
    virtual void notifySIPCallPeer(const std::string& number, int result);
    virtual void notifySIPCallTerminated(const Item& /*call*/, int /*reason*/) { }
    virtual void notifySIPHangupActiveCall(const Item& /*call*/) { }
    virtual void notifyTreatedSIPCall(const Item& /*call*/, bool /*accepted*/) { }
    virtual void notifySIPMuteStatus(bool muted);
    virtual void notifySIPRegisterResult(int result, int respCode, const std::string& respDescription);
    virtual void notifySIPServiceStatus(const std::shared_ptr<VMSIPConfiguration>& configuration);
    virtual void notifySIPCallStatus(const Item& call);
    virtual void notifySIPCallIncoming(const Item& call);
    virtual void notifyOnSipCallEstablished();
    virtual void notifyOnSipCallTerminated();
    void notifyAddedCallHistory(const base::Notification& notification);
    // Brings the phone tab's dial pad forward: the main window shown again,
    // the Phone item selected, the keypad segment chosen, the window key.
    virtual void navigateToSIPDialPanel();
    // Whether the typed number empties once the dial request that set it succeeds.
    virtual bool isClearSIPAddrInputField() const { return m_isClearSIPAddrInputField; }
    virtual void setIsClearSIPAddrInputField(bool clear) { m_isClearSIPAddrInputField = clear; }

    // The views reached through the main window; null when any link is missing.
    static std::shared_ptr<VMCallView> sipCallView();
    static std::shared_ptr<VMSIPReminderView> sipReminderView();

protected:
    VMSipUIMgr() = default;

private:
    void init();

    bool m_isClearSIPAddrInputField { false };
    base::Subscriptions m_subscriptions;
};
