/*
 * Turns a raw message from the assistant into a call on the server's listeners. A constant table
 * pairs each type code with a function that parses the message as its own class and then either
 * passes the fields on as arguments or makes a call without any. Delivery holds the server only
 * weakly between calls, because a listener may destroy it or change the listener set while being
 * told.
 */
#include "phone/assistant/AssistantMessageDispatch.h"

#include <array>

#include "AssistantSIPMessages.h"
#include "AssistantStatusMessages.h"
#include "phone/assistant/AssistantMessageFields.h"
#include "phone/assistant/IVelaAssistantListeners.h"
#include "phone/assistant/VelaAssistantIPCServer.h"

namespace {

using Listener = IVelaAssistantIPCMessageListener;
using Server = std::weak_ptr<VelaAssistantIPCServer>;

// Calls `tell` on each listener still in the set of a server that still exists.
template <class Tell>
void tellEach(const Server& weakServer, Tell tell)
{
    // The list is taken once, before the first call, and the strong reference is dropped at once.
    // If it were held during a call, a listener that takes the link down would not really destroy
    // the server until the loop let go.
    auto server = weakServer.lock();
    if (!server)
        return;
    const auto listeners = server->GetListeners();
    server.reset();
    for (Listener* listener : listeners) {
        server = weakServer.lock();
        if (!server)
            return;
        // An earlier listener may have removed this one and even destroyed it, so the set is asked
        // about the pointer before it is used.
        const bool stillListening = server->HasListener(listener);
        server.reset();
        if (stillListening)
            tell(*listener);
    }
}

template <class Message>
bool parse(Message& message, const Qor::QorMQ_Msg& msg)
{
    // The definition is ensured before each parse, so no separate set-up call is needed before the
    // first message.
    Qor::Archive::EnsureMessageDefine<Message>();
    return message.ParseMsg(&msg) != 0;
}

// A message whose values are the operation's arguments, in order.
template <class Message, class Operation>
bool deliverFields(const Qor::QorMQ_Msg& msg, const Server& server, Operation operation)
{
    // Parsed once, and each listener gets the same values. True means that the message was
    // understood and routed, even if the server is gone or has no listeners.
    Message message;
    if (!parse(message, msg))
        return false;
    tellEach(server, [&](Listener& listener) { CallWithMessageFields(listener, operation, message); });
    return true;
}

// A message whose values are not passed on.
template <class Message, class Operation>
bool deliverNotice(const Qor::QorMQ_Msg& msg, const Server& server, Operation operation)
{
    // The message must still parse: a malformed start or stop notice is told to nobody.
    Message message;
    if (!parse(message, msg))
        return false;
    tellEach(server, [&](Listener& listener) { (listener.*operation)(); });
    return true;
}

struct Route {
    int32_t type;
    bool (*deliver)(const Qor::QorMQ_Msg&, const Server&);
};

// The operation's parameters must follow the message's field order. A wrong number of them fails
// to compile, but swapping two of the same type, such as reason and isIncomingCall in
// OnCallTerminatedNotification, would go unnoticed.
template <class Message, auto Operation>
constexpr Route fields()
{
    // The operation is a template argument, so the lambda captures nothing and converts to the
    // plain function pointer a constant table can hold.
    return { Message::kTypeCode, [](const Qor::QorMQ_Msg& msg, const Server& server) {
                return deliverFields<Message>(msg, server, static_cast<decltype(Operation)>(Operation));
            } };
}

template <class Message, auto Operation>
constexpr Route notice()
{
    return { Message::kTypeCode, [](const Qor::QorMQ_Msg& msg, const Server& server) {
                return deliverNotice<Message>(msg, server, Operation);
            } };
}

// The unregistration answer is read and told to nobody.
bool parseOnly(const Qor::QorMQ_Msg& msg, const Server&)
{
    // False is returned whether or not the parse succeeds.
    CTNMBMessage_Assistant_SIP_UnRegistrarResponse message;
    parse(message, msg);
    return false;
}

using SIP = IVelaAssistantSIPMessageListener;
using CEC = IVelaAssistantCECMessageListener;
using Status = IVelaAssistantStatusMessageListener;

// To add a message, add one row; its code comes from the message class. OnChannelDisconnected has
// no row, as no message here leads to it.
constexpr std::array kRoutes {
    notice<CTNMBMessage_NotifyAssistantStart, &Status::OnAssistantAppStart>(),
    notice<CTNMBMessage_NotifyAssistantStop, &Status::OnAssistantAppStop>(),
    fields<CTNMBMessage_Assistant_SIP_RegistrarResponse, &SIP::OnRegistrarResponse>(),
    fields<CTNMBMessage_Assistant_SIP_OnRegistrarNotification, &SIP::OnRegistrarNotification>(),
    Route { CTNMBMessage_Assistant_SIP_UnRegistrarResponse::kTypeCode, parseOnly },
    fields<CTNMBMessage_Assistant_SIP_ConfigureAudioResponse, &SIP::OnConfigureAudioResponse>(),
    fields<CTNMBMessage_Assistant_SIP_ResponseCallResponse, &SIP::OnResponseCallResponse>(),
    fields<CTNMBMessage_Assistant_SIP_CallPeerResponse, &SIP::OnCallPeerResponse>(),
    fields<CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification, &SIP::OnCallStatusUpdateNotification>(),
    fields<CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification, &SIP::OnCallTerminatedNotification>(),
    fields<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification, &SIP::OnCallIncomingNotification>(),
    fields<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification, &SIP::OnSIPServiceStatusChangedNotification>(),
    fields<CTNMBMessage_Assistant_SIP_MuteCallResponse, &SIP::OnMuteCallResponse>(),
    fields<CTNMBMessage_Assistant_SIP_SendDTMFResponse, &SIP::OnSendDTMFResponse>(),
    fields<CTNMBMessage_Assistant_SIP_EnableAudioResponse, &SIP::OnEnableAudioResponse>(),
    fields<CTNMBMessage_Assistant_SIP_UnloadServiceResponse, &SIP::OnUnloadSIPServiceResponse>(),
    fields<CTNMBMessage_Assistant_CEC_LoadResponse, &CEC::OnCECLoadResponse>(),
    fields<CTNMBMessage_Assistant_CEC_UnloadResponse, &CEC::OnCECUnloadResponse>(),
    fields<CTNMBMessage_Assistant_CEC_PowerOnResponse, &CEC::OnCECPowerOnResponse>(),
    fields<CTNMBMessage_Assistant_CEC_StandByResponse, &CEC::OnCECStandByResponse>(),
};

} // namespace

bool DispatchAssistantMessage(const Qor::QorMQ_Msg& msg, int32_t type, const std::weak_ptr<VelaAssistantIPCServer>& server)
{
    // The first row with the type wins, so a second row for the same code would never be reached.
    for (const Route& route : kRoutes) {
        if (route.type == type)
            return route.deliver(msg, server);
    }
    return false;
}
