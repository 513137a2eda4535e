/*
 * Keeps the operations a simulated object answers by itself, and words the message that turns down
 * an attempt to set an answer for one of them.
 */
#include "sim/OwnAnswers.h"

namespace sim {

OwnAnswers::OwnAnswers(std::string object, std::vector<Entry> entries)
    : m_object(std::move(object))
    , m_entries(std::move(entries))
{
}

const OwnAnswers::Entry* OwnAnswers::find(const OperationKey& operation) const
{
    for (const Entry& entry : m_entries) {
        if (entry.operation == operation)
            return &entry;
    }
    return nullptr;
}

std::string OwnAnswers::refusal(const Entry& entry) const
{
    // An empty `use` means no setter exists to point to.
    if (entry.use.empty())
        return entry.name + " is answered by what the simulated " + m_object
            + " does with the call; no answer can be set for it";
    return entry.name + " is answered from the simulated " + m_object + "'s field; use " + entry.use;
}

} // namespace sim
