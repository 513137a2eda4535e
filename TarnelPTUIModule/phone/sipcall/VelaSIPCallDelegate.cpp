/*
 * Turns each request of the SIP service into one message on the assistant's channel, and the
 * assistant's answers and notices into events. Requests all go through Send, which fills a message
 * from its arguments and returns 1 or 0 at once. What comes of a request is heard later, if at
 * all, through one of the On methods, which pass it on when an event listener is set. Nothing here
 * remembers a pending request, so an answer is not matched to the call that caused it.
 */
#include "phone/sipcall/VelaSIPCallDelegate.h"

#include "AssistantSIPMessages.h"
#include "phone/assistant/AssistantMessageFields.h"
#include "phone/assistant/VelaAssistantIPCServer.h"

namespace {

// The answer to a registration request carries only a number, so this text stands in as its
// description; the later notification brings its own.
constexpr const char* kRegisterFailed = "Register failed";

} // namespace

VelaSIPCallDelegate::~VelaSIPCallDelegate()
{
    // Keeps the server from holding a pointer to a destroyed listener. The server must still be
    // alive here, or have been cleared with SetServer(nullptr) before it went away.
    if (m_server)
        m_server->RemoveListener(this);
}

// Defined here and not in the header, so only this file can send messages this way. Callers name
// the message type and the value types are deduced. A 1 means the channel took the message, not
// that the assistant acted on it; 0 covers a missing server, a failed build, a missing channel and
// a refused send alike.
template <class Message, class... Values>
int32_t VelaSIPCallDelegate::Send(const Values&... values)
{
    if (!m_server)
        return 0;
    Qor::Archive::EnsureMessageDefine<Message>();
    Message message;
    // Values are matched to fields by position alone, so swapping two neighbouring strings at a
    // call site would still compile and send them in the wrong fields.
    AssignMessageFields(message, values...);
    std::unique_ptr<Qor::QorMQ_Msg> built = message.BuildMsg(Message::kTypeCode);
    // A server can exist while its channel could not be opened, so the channel is checked apart
    // from the server.
    ttn_ipc::CIPCChannelThread* channel = m_server->GetChannelThread();
    if (!built || !channel)
        return 0;
    // Ownership moves to the channel with the call; a refused message is not kept here or sent
    // again.
    return channel->SendMessage(std::move(built)) ? 1 : 0;
}

int32_t VelaSIPCallDelegate::Registrar(const Qor::CStringT<char>& localIP, const Qor::CStringT<char>& serverIP, int protocol,
                                       const Qor::CStringT<char>& userName, const Qor::CStringT<char>& password,
                                       const Qor::CStringT<char>& authName, const Qor::CStringT<char>& displayName,
                                       const Qor::CStringT<char>& domain, const Qor::CStringT<char>& proxy,
                                       unsigned int registrationExpiry)
{
    // protocol goes third, after the two addresses, and registrationExpiry last. The outcome
    // arrives through OnRegistrarResponse and OnRegistrarNotification.
    return Send<CTNMBMessage_Assistant_SIP_RegistratRequest>(localIP, serverIP, protocol, userName, password, authName, displayName,
                                                             domain, proxy, registrationExpiry);
}

int32_t VelaSIPCallDelegate::UnRegistrar() { return Send<CTNMBMessage_Assistant_SIP_UnRegistrarRequest>(); }

// Noise suppression and the high-pass filter are always on and the echo
// reduction always off; the volumes stay with the caller.
int32_t VelaSIPCallDelegate::ConfigureAudio(bool agcOn, bool aecOn, const Qor::CStringT<char>& speakerID,
                                            const Qor::CStringT<char>& speakerName, const Qor::CStringT<char>& micID,
                                            const Qor::CStringT<char>& micName, float, float)
{
    // The flags travel as integers: agcOn true and aecOn false start the message with 1, 0, 1, 1,
    // 0, and the speaker's ID and name come before the microphone's.
    return Send<CTNMBMessage_Assistant_SIP_ConfigureAudioRequest>(int(agcOn), int(aecOn), 1, 1, 0, speakerID, speakerName, micID,
                                                                  micName);
}

int32_t VelaSIPCallDelegate::CallPeer(const Qor::CStringT<char>& peerURI)
{
    return Send<CTNMBMessage_Assistant_SIP_CallPeerRequest>(peerURI);
}

int32_t VelaSIPCallDelegate::ResponseCall(const Qor::CStringT<char>& callID, int callAction, int reason)
{
    // The direct answer to this request raises no event; the listener follows the call through the
    // status and termination notices.
    return Send<CTNMBMessage_Assistant_SIP_ResponseCallRequest>(callID, callAction, reason);
}

int32_t VelaSIPCallDelegate::MuteCall(const Qor::CStringT<char>& callID, bool mute)
{
    return Send<CTNMBMessage_Assistant_SIP_MuteCallRequest>(callID, int(mute));
}

int32_t VelaSIPCallDelegate::SendDTMF(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& key)
{
    return Send<CTNMBMessage_Assistant_SIP_SendDTMFRequest>(callID, key);
}

int32_t VelaSIPCallDelegate::EnableAudio(int enable) { return Send<CTNMBMessage_Assistant_SIP_EnableAudioRequest>(enable); }

int32_t VelaSIPCallDelegate::UnloadSIPService() { return Send<CTNMBMessage_Assistant_SIP_UnloadServiceRequest>(); }

void VelaSIPCallDelegate::OnRegistrarResponse(unsigned int result)
{
    // Zero raises no event here. Any other result serves as both error and response code, so 4
    // becomes OnRegister(4, 4, "Register failed"). The text is a temporary string, so a listener
    // that wants to keep it must copy it.
    if (result != 0 && m_eventListener)
        m_eventListener->OnRegister(static_cast<int>(result), static_cast<int>(result), kRegisterFailed);
}

void VelaSIPCallDelegate::OnRegistrarNotification(int error, int respCode, const Qor::CStringT<char>& respDescription)
{
    // Passes on every notification, error 0 included, so one Registrar request can lead to more
    // than one OnRegister event.
    if (m_eventListener)
        m_eventListener->OnRegister(error, respCode, respDescription);
}

void VelaSIPCallDelegate::OnCallPeerResponse(int result)
{
    if (m_eventListener)
        m_eventListener->OnCallPeer(result);
}

void VelaSIPCallDelegate::OnMuteCallResponse(int muted)
{
    if (m_eventListener)
        m_eventListener->OnMuteCall(muted);
}

void VelaSIPCallDelegate::OnEnableAudioResponse(int result)
{
    if (m_eventListener)
        m_eventListener->OnEnableAudio(result);
}

void VelaSIPCallDelegate::OnUnloadSIPServiceResponse(int result)
{
    if (m_eventListener)
        m_eventListener->OnUnloadSIPService(result);
}

void VelaSIPCallDelegate::OnCallStatusUpdateNotification(const Qor::CStringT<char>& callID, int status,
                                                         const Qor::CStringT<char>& peerURI, const Qor::CStringT<char>& peerNumber,
                                                         const Qor::CStringT<char>& peerDisplayName, int isIncomingCall)
{
    if (m_eventListener)
        m_eventListener->OnCallStatusUpdate(callID, status, peerURI, peerNumber, peerDisplayName, isIncomingCall);
}

void VelaSIPCallDelegate::OnCallTerminatedNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                                       const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                                       int reason, int isIncomingCall)
{
    if (m_eventListener)
        m_eventListener->OnCallTerminated(callID, peerURI, peerNumber, peerDisplayName, reason, isIncomingCall);
}

void VelaSIPCallDelegate::OnCallIncomingNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                                     const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                                     int needRing)
{
    if (m_eventListener)
        m_eventListener->OnCallIncoming(callID, peerURI, peerNumber, peerDisplayName, needRing);
}

void VelaSIPCallDelegate::OnSIPServiceStatusChangedNotification(int status)
{
    if (m_eventListener)
        m_eventListener->OnSIPServiceStatusChanged(status);
}
