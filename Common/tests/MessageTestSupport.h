/*
 * Lets a test run the same checks over a list of message classes without knowing their fields.
 * MessageList carries the classes as a type list, and ForEach hands them one by one to a callable.
 * The function templates below reach a message's fields through its VisitFields, so positions and
 * texts follow the order in which that method visits. They keep no state between calls, and tell
 * kinds apart by the decayed C++ type.
 */
#pragma once

#include <string>
#include <type_traits>

#include "AssistantSIPMessages.h"
#include "AssistantStatusMessages.h"
#include "MainboardMessages.h"

namespace Qor::Archive::test {

// Every message class of the system, for tests that go over all of them.
template <class... Messages>
struct MessageList {
    // The type travels as an explicit template argument, not as a value, so the callable needs a
    // parameterless templated operator(), such as []<class M>() { ... }. The comma fold runs the
    // calls from left to right in list order, and an empty list calls nothing.
    template <class Function>
    static void ForEach(Function&& function)
    {
        (function.template operator()<Messages>(), ...);
    }
};

using AllMessages = MessageList<
    CTNMBMessage_NotifyClientRegistry, CTNMBMessage_NotifyClientUnRegistry, CTNMBMessage_NotifyAfterInit,
    CTNMBMessage_NotifyBeforeTerm, CTNMBMessage_NotifyAssistantStart, CTNMBMessage_NotifyAssistantStop,
    CTNMBMessage_Assistant_SIP_RegistratRequest, CTNMBMessage_Assistant_SIP_RegistrarResponse,
    CTNMBMessage_Assistant_SIP_OnRegistrarNotification, CTNMBMessage_Assistant_SIP_UnRegistrarRequest,
    CTNMBMessage_Assistant_SIP_UnRegistrarResponse, CTNMBMessage_Assistant_SIP_ConfigureAudioRequest,
    CTNMBMessage_Assistant_SIP_ConfigureAudioResponse, CTNMBMessage_Assistant_SIP_ResponseCallRequest,
    CTNMBMessage_Assistant_SIP_ResponseCallResponse, CTNMBMessage_Assistant_SIP_CallPeerRequest,
    CTNMBMessage_Assistant_SIP_CallPeerResponse, CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification,
    CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification, CTNMBMessage_Assistant_SIP_OnCallIncomingNotification,
    CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification, CTNMBMessage_Assistant_SIP_MuteCallRequest,
    CTNMBMessage_Assistant_SIP_MuteCallResponse, CTNMBMessage_Assistant_SIP_SendDTMFRequest,
    CTNMBMessage_Assistant_SIP_SendDTMFResponse, CTNMBMessage_Assistant_SIP_EnableAudioRequest,
    CTNMBMessage_Assistant_SIP_EnableAudioResponse, CTNMBMessage_Assistant_SIP_UnloadServiceRequest,
    CTNMBMessage_Assistant_SIP_UnloadServiceResponse, CTNMBMessage_Assistant_CEC_LoadResponse,
    CTNMBMessage_Assistant_CEC_UnloadResponse, CTNMBMessage_Assistant_CEC_PowerOnResponse,
    CTNMBMessage_Assistant_CEC_StandByResponse>;

// Whatever is neither int nor unsigned int counts as text, so a field of a further kind would show
// up as 's' rather than stop the build.
template <class T>
char kindLetter()
{
    if constexpr (std::is_same_v<T, int>)
        return 'i';
    else if constexpr (std::is_same_v<T, unsigned int>)
        return 'u';
    else
        return 's';
}

// "Name:kind,Name:kind" over a message's fields, kinds as s, i and u.
template <class Message>
std::string FieldSignature(const Message& message)
{
    std::string signature;
    message.VisitFields([&](const CStringT<char>& name, const auto& value) {
        // The separator goes in front of a field once something is written, so no trailing comma
        // appears. The call-response request gives "CallID:s,CallAction:i,Reason:i".
        if (!signature.empty())
            signature += ',';
        signature += name.str() + ':' + kindLetter<std::decay_t<decltype(value)>>();
    });
    return signature;
}

// Gives every field a value of its kind that no fresh object holds, seeded
// so that different seeds give different values.
template <class Message>
void FillFields(Message& message, int seed)
{
    int index = 0;
    message.VisitFields([&](const CStringT<char>&, auto& value) {
        using T = std::decay_t<decltype(value)>;
        // Counting starts at 1, so seed 0 still gives the first int field -1 and not 0. With seed
        // 7 the first field becomes -7001, 0xF0000000 + 701 or "v7-1 ..." by its kind. The text
        // also carries a two-byte character, a percent escape and markup characters, which a round
        // trip has to keep unchanged.
        ++index;
        if constexpr (std::is_same_v<T, int>)
            value = -1000 * seed - index;
        else if constexpr (std::is_same_v<T, unsigned int>)
            value = 0xF0000000u + static_cast<unsigned>(seed * 100 + index);
        else
            value = ("v" + std::to_string(seed) + "-" + std::to_string(index) + " caf\xc3\xa9 %20&<>").c_str();
    });
}

// The field values as one text, for comparing two messages.
template <class Message>
std::string FieldValues(const Message& message)
{
    std::string values;
    message.VisitFields([&](const CStringT<char>&, const auto& value) {
        // std::to_string takes numbers only, so text needs its own branch. The brackets keep
        // neighbours apart: 1 and 23 give "[1][23]", not the same text as 12 and 3.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, CStringT<char>>)
            values += "[" + value.str() + "]";
        else
            values += "[" + std::to_string(value) + "]";
    });
    return values;
}

} // namespace Qor::Archive::test
