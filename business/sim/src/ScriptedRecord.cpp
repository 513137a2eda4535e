/*
 * Copies scripted bytes into a caller's record, one for all calls or one per user id, never past
 * the size the caller gives.
 */
#include "sim/ScriptedRecord.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

void copyInto(const std::vector<uint8_t>& bytes, void* record, size_t size)
{
    if (record && !bytes.empty())
        std::memcpy(record, bytes.data(), std::min(size, bytes.size()));
}

} // namespace

int32_t ScriptedRecord::fill(void* record, size_t size) const
{
    // A zero result leaves the record untouched. With 24 scripted bytes and a size of 16, 16 are
    // copied.
    if (result != 0)
        copyInto(bytes, record, size);
    return result;
}

void ScriptedUserRecords::fill(uint32_t userId, void* record, size_t size) const
{
    auto found = m_records.find(userId);
    if (found != m_records.end())
        copyInto(found->second, record, size);
}

} // namespace sim
