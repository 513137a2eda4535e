#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/Operation.h"

namespace sim {

// The operations a kind of simulated object answers from its own state (a
// field its setters, the scenario's events or the module's own calls change)
// instead of from its answers. Setting an answer for one of them would change
// nothing, so Answers refuses it and names what to use instead. Each simulated
// class fills its table once:
//     static const OwnAnswers table("meeting context", {
//         answeredByField<&IQorConfContext::IsWebinar>("flags().webinar"),
//     });
class OwnAnswers {
public:
    struct Entry {
        OperationKey operation;
        // As written in the source: "IQorConfContext::IsWebinar".
        std::string name;
        // What a test uses instead; empty when the answer is what the
        // simulated object makes of the call itself.
        std::string use;
    };

    OwnAnswers() = default;
    // `object` names the simulated object in the refusal ("meeting context").
    OwnAnswers(std::string object, std::vector<Entry> entries);

    const Entry* find(const OperationKey& operation) const;
    const std::vector<Entry>& entries() const { return m_entries; }
    // What the refusal of an entry says.
    std::string refusal(const Entry& entry) const;

private:
    std::string m_object;
    std::vector<Entry> m_entries;
};

template <auto Op>
std::string qualifiedName()
{
    return std::string(typeName<TableOf<decltype(Op)>>()) + "::" + std::string(memberName<Op>());
}

// An operation that answers a field of the object, which `use` (a setter or
// a member, as a test writes it) changes.
template <auto Op>
OwnAnswers::Entry answeredByField(std::string use)
{
    return { operationKey(Op), qualifiedName<Op>(), std::move(use) };
}

// An operation whose result is what the object does with the call (a command
// that answers its own outcome, a lookup among what the object holds).
template <auto Op>
OwnAnswers::Entry answeredByCall()
{
    return { operationKey(Op), qualifiedName<Op>(), {} };
}

} // namespace sim
