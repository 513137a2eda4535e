/*
 * Turns a JSON scenario into the messages the assistant sends. Parsing checks every message entry
 * up front but keeps it as plain values; the message objects are built afresh each time they are
 * to be sent. One table of type codes and builder functions decides both what parsing accepts and
 * what can be built, so an accepted entry finds its builder later. After parsing, the only state
 * that changes is the count of answers given per request type, which picks the turn.
 */
#include "AssistantScenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <type_traits>

#include "AssistantSIPMessages.h"
#include "AssistantStatusMessages.h"
#include "base/ValueJson.h"

namespace assistant {

namespace {

// Fills each field of `message` from the entry of its name.
template <class Message>
std::unique_ptr<Qor::QorMQ_Msg> build(const base::Dictionary& values, uint32_t processId)
{
    Qor::Archive::EnsureMessageDefine<Message>();
    Message message;
    // The visitor runs for each field with that field's own type, and the branch is chosen at
    // compile time. A type that is neither string nor unsigned int takes the last branch, so it
    // must accept an int.
    message.VisitFields([&](const Qor::CStringT<char>& name, auto& value) {
        using T = std::decay_t<decltype(value)>;
        // The lookup goes from field to entry, so a misspelt name in the scenario is ignored and
        // its field gets the default. An explicit "ProcessID" of 0 stays 0; only a missing one
        // takes the process id.
        const base::Value* given = values.find(name.str());
        if constexpr (std::is_same_v<T, Qor::CStringT<char>>)
            value = Qor::CStringT<char>(std::string_view(given ? given->stringValue() : std::string()));
        else if constexpr (std::is_same_v<T, unsigned int>)
            value = given ? given->unsignedIntValue() : (name.str() == "ProcessID" ? processId : 0u);
        else
            value = given ? given->intValue() : 0;
    });
    return message.BuildMsg();
}

using Builder = std::unique_ptr<Qor::QorMQ_Msg> (*)(const base::Dictionary&, uint32_t);

// Pairs each class's type code with its own instance of build, so that a code known only at run
// time can select a message class.
template <class... Messages>
constexpr std::array<std::pair<int32_t, Builder>, sizeof...(Messages)> builders()
{
    return { std::pair<int32_t, Builder> { Messages::kTypeCode, &build<Messages> }... };
}

// A message class has to be listed here before a scenario can name its type code.
constexpr auto kBuilders = builders<CTNMBMessage_NotifyAssistantStart, CTNMBMessage_NotifyAssistantStop,
                                    CTNMBMessage_Assistant_SIP_RegistrarResponse, CTNMBMessage_Assistant_SIP_OnRegistrarNotification,
                                    CTNMBMessage_Assistant_SIP_UnRegistrarResponse, CTNMBMessage_Assistant_SIP_ConfigureAudioResponse,
                                    CTNMBMessage_Assistant_SIP_ResponseCallResponse, CTNMBMessage_Assistant_SIP_CallPeerResponse,
                                    CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification,
                                    CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification,
                                    CTNMBMessage_Assistant_SIP_OnCallIncomingNotification,
                                    CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification,
                                    CTNMBMessage_Assistant_SIP_MuteCallResponse, CTNMBMessage_Assistant_SIP_SendDTMFResponse,
                                    CTNMBMessage_Assistant_SIP_EnableAudioResponse, CTNMBMessage_Assistant_SIP_UnloadServiceResponse,
                                    CTNMBMessage_Assistant_CEC_LoadResponse, CTNMBMessage_Assistant_CEC_UnloadResponse,
                                    CTNMBMessage_Assistant_CEC_PowerOnResponse, CTNMBMessage_Assistant_CEC_StandByResponse>();

Builder builderOf(int32_t type)
{
    for (const auto& [code, builder] : kBuilders)
        if (code == type)
            return builder;
    return nullptr;
}

// Every entry is a message object whose type the assistant sends.
bool checkMessages(const base::Value& list, std::string& error)
{
    // An empty list passes: it stands for sending nothing.
    const base::Array* messages = list.array();
    if (!messages) {
        error = "a message list is not a list";
        return false;
    }
    for (const base::Value& entry : *messages) {
        const base::Dictionary* message = entry.dictionary();
        // An entry that is not an object leaves the type null and is refused by the same test as
        // one without a type.
        const base::Value* type = message ? message->find("type") : nullptr;
        if (!type || !type->isNumber() || !builderOf(type->intValue())) {
            error = "a message has no type the assistant sends";
            return false;
        }
    }
    return true;
}

// A reply's turns: one list of messages for every request, or a list of them.
std::optional<std::vector<base::Array>> readTurns(const base::Value& reply, std::string& error)
{
    const base::Array* entries = reply.array();
    // The emptiness test matters because all_of holds for an empty list: "[]" would otherwise
    // become a reply with no turns, while repliesTo counts on at least one. A list mixing messages
    // and lists is not taken as turns, and checkMessages then refuses it.
    const bool turns = entries && !entries->empty() && std::all_of(entries->begin(), entries->end(), [](const base::Value& entry) {
        return entry.array() != nullptr;
    });
    if (!turns) {
        if (!checkMessages(reply, error))
            return std::nullopt;
        // The whole list becomes a single turn, so "[]" gives one turn without messages.
        return std::vector<base::Array> { *entries };
    }
    std::vector<base::Array> read;
    for (const base::Value& turn : *entries) {
        if (!checkMessages(turn, error))
            return std::nullopt;
        read.push_back(*turn.array());
    }
    return read;
}

} // namespace

const char* AssistantScenario::defaultScenarioText()
{
    // This text goes through parse like a scenario from a file, so a mistake in it shows at run
    // time, not when compiling. "40101" holds one flat list, hence a single turn: every such
    // request gets all three messages, in this order.
    return R"({
  "onConnect": [ { "type": 40001, "ProcessName": "VelaAssistant" } ],
  "replies": {
    "40101": [ { "type": 40102, "Result": 0 },
               { "type": 40103, "Error": 0, "RespCode": 200, "RespDescription": "OK" },
               { "type": 40115, "Status": 1 } ],
    "40104": [ { "type": 40105, "Result": 0 } ],
    "40106": [ { "type": 40107, "Result": 0 } ],
    "40108": [ { "type": 40109, "Result": 0 } ],
    "40110": [ { "type": 40111, "Result": 0 } ],
    "40116": [ { "type": 40117, "Muted": 1 } ],
    "40118": [ { "type": 40119, "Result": 0 } ],
    "40120": [ { "type": 40121, "Result": 0 } ],
    "40122": [ { "type": 40123, "Result": 0 } ]
  }
})";
}

std::optional<AssistantScenario> AssistantScenario::parse(std::string_view text, std::string& error)
{
    const std::optional<base::Value> value = base::ValueJson::decode(text, base::ValueJson::Style::Plain, &error);
    const base::Dictionary* root = value ? value->dictionary() : nullptr;
    if (!root) {
        // Text that decodes but is not an object, such as "[1]", brings no message from the
        // decoder, yet a refusal has to carry a reason.
        if (error.empty())
            error = "the scenario is not a JSON object";
        return std::nullopt;
    }
    AssistantScenario scenario;
    // Both keys are optional; "{}" is a valid scenario that stays silent.
    if (const base::Value* onConnect = root->find("onConnect")) {
        if (!checkMessages(*onConnect, error))
            return std::nullopt;
        scenario.m_onConnect = *onConnect->array();
    }
    if (const base::Value* replies = root->find("replies")) {
        const base::Dictionary* byType = replies->dictionary();
        if (!byType) {
            error = "\"replies\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, list] : *byType) {
            int32_t type = 0;
            const auto [end, failed] = std::from_chars(key.data(), key.data() + key.size(), type);
            // The key must be a number to its last character: "40101x" stops early, an empty key
            // has no digits, and one beyond 32 bits is out of range.
            if (failed != std::errc() || end != key.data() + key.size()) {
                error = "\"" + key + "\" is not a type code";
                return std::nullopt;
            }
            auto turns = readTurns(list, error);
            if (!turns)
                return std::nullopt;
            // Keys that spell the same number, such as "40101" and "040101", share one entry, and
            // the one read last replaces the other.
            scenario.m_replies[type] = Reply { std::move(*turns) };
        }
    }
    return scenario;
}

std::vector<std::unique_ptr<Qor::QorMQ_Msg>> AssistantScenario::build(const base::Array& messages, uint32_t processId) const
{
    std::vector<std::unique_ptr<Qor::QorMQ_Msg>> built;
    // The dictionary is dereferenced without a test because parse stores only lists that
    // checkMessages accepted.
    for (const base::Value& entry : messages)
        if (auto msg = buildAssistantMessage(*entry.dictionary(), processId))
            built.push_back(std::move(msg));
    return built;
}

std::vector<std::unique_ptr<Qor::QorMQ_Msg>> AssistantScenario::onConnect(uint32_t processId) const
{
    return build(m_onConnect, processId);
}

std::vector<std::unique_ptr<Qor::QorMQ_Msg>> AssistantScenario::repliesTo(int32_t type, uint32_t processId)
{
    auto it = m_replies.find(type);
    // A request the scenario does not mention is not an error; it just gets no answer.
    if (it == m_replies.end())
        return {};
    Reply& reply = it->second;
    // With two turns, the first three requests see counts 0, 1 and 2 and get turns 0, 1 and 1. The
    // subtraction cannot wrap, since readTurns returns at least one turn.
    const size_t turn = std::min(reply.answered, reply.turns.size() - 1);
    ++reply.answered;
    return build(reply.turns[turn], processId);
}

std::unique_ptr<Qor::QorMQ_Msg> buildAssistantMessage(const base::Dictionary& message, uint32_t processId)
{
    const base::Value* type = message.find("type");
    // Callers may pass a dictionary that parse has not checked, so a missing type is handled here
    // as well and gives null.
    Builder builder = type ? builderOf(type->intValue()) : nullptr;
    return builder ? builder(message, processId) : nullptr;
}

bool isAssistantMessageType(int32_t type) { return builderOf(type) != nullptr; }

} // namespace assistant
