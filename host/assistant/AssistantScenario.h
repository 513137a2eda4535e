#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "qorlib/QorMQ_Msg.h"

namespace assistant {

// What the stand-in assistant says, read from a JSON scenario:
//
//   { "onConnect": [ <message>... ],
//     "replies": { "<type code received>": [ <message>... ] } }
//
// A reply is a list of messages, sent for every request of its type, or a
// list of such lists, its turns: the first request of the type gets the
// first turn, the next the next, and the last turn answers the rest (a call
// hung up, then another one declined, each get their own answer).
//
// A message is an object with its "type" code and its fields by name
// ({ "type": 40103, "Error": 0, "RespCode": 200, "RespDescription": "OK" });
// a field left out is 0 or empty, but "ProcessID" defaults to the program's
// own process id. Only the messages the assistant sends can be named.
class AssistantScenario {
public:
    // The scenario the program plays when it is given none: it reports its
    // start and answers every SIP request with success.
    static const char* defaultScenarioText();
    // Nullopt, with the reason in `error`, for text that is not such a scenario.
    static std::optional<AssistantScenario> parse(std::string_view text, std::string& error);

    // The flattened messages to send when connected, and in answer to a
    // request of a type (its turn's: each answer moves the type on a turn).
    std::vector<std::unique_ptr<Qor::QorMQ_Msg>> onConnect(uint32_t processId) const;
    std::vector<std::unique_ptr<Qor::QorMQ_Msg>> repliesTo(int32_t type, uint32_t processId);

private:
    std::vector<std::unique_ptr<Qor::QorMQ_Msg>> build(const base::Array& messages, uint32_t processId) const;

    struct Reply {
        std::vector<base::Array> turns;
        size_t answered { 0 };
    };

    base::Array m_onConnect;
    std::map<int32_t, Reply> m_replies;
};

// Builds one message the assistant sends; null for a type it never sends.
std::unique_ptr<Qor::QorMQ_Msg> buildAssistantMessage(const base::Dictionary& message, uint32_t processId);
// Whether the assistant can send this type.
bool isAssistantMessageType(int32_t type);

} // namespace assistant
