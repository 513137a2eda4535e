#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

class VMSIPCallItem;
class VMSIPConfiguration;

// The phone's user interface manager: the SIP call helper reports every
// change of the phone to it, and it updates the phone tab's views.
//
// Not built yet: only what the SIP call helper tells it, doing nothing. The
// helper does not make one until it is built.
class VMSipUIMgr : public base::Object {
public:
    using Item = std::shared_ptr<VMSIPCallItem>;

    virtual void cleanUp() { }
    virtual void sipDownloadDidFinished() { }
    virtual void notifySIPCallPeer(const std::string& /*number*/, int /*result*/) { }
    virtual void notifySIPCallTerminated(const Item& /*call*/, int /*reason*/) { }
    virtual void notifySIPHangupActiveCall(const Item& /*call*/) { }
    virtual void notifySIPMuteStatus(bool /*muted*/) { }
    virtual void notifySIPRegisterResult(int /*error*/, int /*respCode*/, const std::string& /*respDescription*/) { }
    virtual void notifySIPServiceStatus(const std::shared_ptr<VMSIPConfiguration>& /*configuration*/) { }
    virtual void notifySIPCallStatus(const Item& /*call*/) { }
    virtual void notifySIPCallIncoming(const Item& /*call*/) { }
    virtual void notifyOnSipCallEstablished() { }
    virtual void notifyOnSipCallTerminated() { }
    // Brings the phone tab's dial panel forward.
    virtual void navigateToSIPDialPanel() { }
    // Whether the typed number empties once the dial request that set it succeeds.
    virtual bool isClearSIPAddrInputField() const { return false; }
    virtual void setIsClearSIPAddrInputField(bool /*clear*/) { }

protected:
    VMSipUIMgr() = default;
};
