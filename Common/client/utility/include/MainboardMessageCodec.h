#pragma once

#include <cstring>
#include <memory>

#include "MainboardMessages.h"
#include "QorMessageDefine.h"
#include "qorlib/QorMQ_Msg.h"

// The host's lifecycle messages by kind, as a module's message-queue client
// recognises and decodes them and as the host builds them. The name picks the
// kind by exact, case-sensitive comparison with the four names, in the order
// ClientRegistry, ClientUnregistry, AfterInit, BeforeTerm. A kind's
// definition is registered with the archive service before its first use,
// once per kind per process.
enum class MainboardMessageKind { Unknown, ClientRegistry, ClientUnregistry, AfterInit, BeforeTerm };

namespace detail {
struct MainboardMessageName {
    const char* name;
    MainboardMessageKind kind;
};
inline constexpr MainboardMessageName kMainboardMessageNames[] = {
    { CTNMBMessage_NotifyClientRegistry::kMsgName, MainboardMessageKind::ClientRegistry },
    { CTNMBMessage_NotifyClientUnRegistry::kMsgName, MainboardMessageKind::ClientUnregistry },
    { CTNMBMessage_NotifyAfterInit::kMsgName, MainboardMessageKind::AfterInit },
    { CTNMBMessage_NotifyBeforeTerm::kMsgName, MainboardMessageKind::BeforeTerm },
};
} // namespace detail

// Unknown for any other name and for null.
inline MainboardMessageKind MainboardMessageKindOf(const char* name)
{
    if (!name)
        return MainboardMessageKind::Unknown;
    for (const auto& entry : detail::kMainboardMessageNames)
        if (std::strcmp(name, entry.name) == 0)
            return entry.kind;
    return MainboardMessageKind::Unknown;
}

// The kind's message name; null for Unknown.
inline const char* MainboardMessageName(MainboardMessageKind kind)
{
    for (const auto& entry : detail::kMainboardMessageNames)
        if (entry.kind == kind)
            return entry.name;
    return nullptr;
}

// Calls function(message) with a fresh message of class Message, its
// definition registered first unless it already is.
template <class Message, class Function>
void WithRegisteredMessage(Function&& function)
{
    Qor::Archive::EnsureMessageDefine<Message>();
    Message message;
    function(message);
}

// Calls function(message) with a fresh message of the kind; false, calling
// nothing, for Unknown.
template <class Function>
bool WithMainboardMessage(MainboardMessageKind kind, Function&& function)
{
    switch (kind) {
    case MainboardMessageKind::ClientRegistry:
        WithRegisteredMessage<CTNMBMessage_NotifyClientRegistry>(function);
        return true;
    case MainboardMessageKind::ClientUnregistry:
        WithRegisteredMessage<CTNMBMessage_NotifyClientUnRegistry>(function);
        return true;
    case MainboardMessageKind::AfterInit:
        WithRegisteredMessage<CTNMBMessage_NotifyAfterInit>(function);
        return true;
    case MainboardMessageKind::BeforeTerm:
        WithRegisteredMessage<CTNMBMessage_NotifyBeforeTerm>(function);
        return true;
    case MainboardMessageKind::Unknown:
        break;
    }
    return false;
}

// Decodes `payload` as a message of the kind (the modules use no field of
// it); false for Unknown and when the payload is missing or undecodable.
inline bool ParseMainboardMessage(MainboardMessageKind kind, const Qor::QorMQ_Msg* payload)
{
    bool parsed = false;
    WithMainboardMessage(kind, [&](auto& message) { parsed = message.ParseMsg(payload) != 0; });
    return parsed;
}

// A queue message of the kind holding `field` (its client ID or application
// name); null for Unknown.
inline std::unique_ptr<Qor::QorMQ_Msg> BuildMainboardMessage(MainboardMessageKind kind, const char* field)
{
    std::unique_ptr<Qor::QorMQ_Msg> built;
    WithMainboardMessage(kind, [&](auto& message) {
        message.template Value<1>() = field;
        built = message.BuildMsg();
    });
    return built;
}

// Result codes of a module client's OnMessage for a host lifecycle message.
inline constexpr int kMainboardMessageHandled = 0;
inline constexpr int kMainboardMessageNullName = 4;
inline constexpr int kMainboardMessageUndecodable = 7;

// What both modules' OnMessage do with a lifecycle message: a null name gives 4;
// a name that is not one of the four (compared exactly) gives 0 and nothing
// else; a payload that does not decode gives 7; notifyAfterInit runs
// `onAfterInit`; the other three change nothing.
template <class OnAfterInit>
int HandleMainboardMessage(const char* name, const Qor::QorMQ_Msg* payload, OnAfterInit&& onAfterInit)
{
    if (!name)
        return kMainboardMessageNullName;
    const MainboardMessageKind kind = MainboardMessageKindOf(name);
    if (kind == MainboardMessageKind::Unknown)
        return kMainboardMessageHandled;
    if (!ParseMainboardMessage(kind, payload))
        return kMainboardMessageUndecodable;
    if (kind == MainboardMessageKind::AfterInit)
        onAfterInit();
    return kMainboardMessageHandled;
}
