/*
 * Passes the SIP service's events on to the SIP call helper. Each handler looks the helper up
 * anew, drops the event when there is none, and otherwise makes one matching call. The wrapper has
 * no state of its own, so it can outlive any helper and serve the next one.
 */
#include "phone/sipcall/VelaSIPCallWrapper.h"

#include <string>

#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"

namespace {

// Fetched for each event instead of stored; the shared pointer keeps the helper alive until the
// handler's call returns, even if its owner lets go meanwhile.
std::shared_ptr<VMSIPCallHelper> helper() { return ptmanagers::sipCallHelper(); }

// The reference is good only as long as the argument lives, which covers the helper call it is
// used in.
const std::string& text(const Qor::CStringT<char>& utf8) { return utf8.str(); }

} // namespace

VelaSIPCallWrapper* VelaSIPCallWrapper::sharedWrapper()
{
    // Never destroyed: the SIP call service may hold it to the very end.
    static VelaSIPCallWrapper* wrapper = new VelaSIPCallWrapper();
    return wrapper;
}

void VelaSIPCallWrapper::OnSIPCallServiceStarted()
{
    if (auto sip = helper())
        sip->onSipCallServiceStarted();
}

// The restart flag is dropped, so the helper gets the same call whether or not a restart follows.
void VelaSIPCallWrapper::OnSIPCallServiceStopped(bool)
{
    if (auto sip = helper())
        sip->onSipCallServiceStoped();
}

void VelaSIPCallWrapper::OnRegister(int error, int respCode, const Qor::CStringT<char>& respDescription)
{
    if (auto sip = helper())
        sip->onRegister(error, respCode, text(respDescription));
}

void VelaSIPCallWrapper::OnCallStatusUpdate(const Qor::CStringT<char>& callID, int status, const Qor::CStringT<char>& peerURI,
                                            const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                            int isIncomingCall)
{
    // Any non-zero isIncomingCall counts as true; the status number goes through unchanged.
    if (auto sip = helper())
        sip->onCallStatusUpdate(text(callID), status, text(peerURI), text(peerNumber), text(peerDisplayName), isIncomingCall != 0);
}

void VelaSIPCallWrapper::OnCallTerminated(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                          const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName, int reason,
                                          int isIncomingCall)
{
    if (auto sip = helper())
        sip->onCallTerminated(text(callID), text(peerURI), text(peerNumber), text(peerDisplayName), reason, isIncomingCall != 0);
}

void VelaSIPCallWrapper::OnCallIncoming(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                        const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName, int needRing)
{
    if (auto sip = helper())
        sip->onCallIncoming(text(callID), text(peerURI), text(peerNumber), text(peerDisplayName), needRing != 0);
}

void VelaSIPCallWrapper::OnSIPServiceStatusChanged(int status)
{
    if (auto sip = helper())
        sip->onSIPServiceStatusChanged(status);
}

void VelaSIPCallWrapper::OnCallPeer(int result)
{
    if (auto sip = helper())
        sip->onCallPeer(result);
}

void VelaSIPCallWrapper::OnMuteCall(int muted)
{
    // Unlike the flags of the call events, muted stays an integer.
    if (auto sip = helper())
        sip->onMuteCall(muted);
}
