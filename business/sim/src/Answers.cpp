/*
 * Finds what is kept for an operation under its table and slot: how often it was asked, and
 * whether an own answer rules out setting another.
 */
#include "sim/Answers.h"

#include <stdexcept>

namespace sim {

const OwnAnswers& Answers::ownAnswers() const
{
    // Static, so the returned reference stays valid when m_own is unset.
    static const OwnAnswers none;
    return m_own ? *m_own : none;
}

size_t Answers::timesAsked(const OperationKey& operation) const
{
    const auto found = m_entries.find({ operation.table, operation.slot });
    return found == m_entries.end() ? 0 : found->second.asked;
}

void Answers::refuseOwnAnswer(const OperationKey& operation) const
{
    if (const OwnAnswers::Entry* entry = ownAnswers().find(operation))
        throw std::logic_error(ownAnswers().refusal(*entry));
}

} // namespace sim
