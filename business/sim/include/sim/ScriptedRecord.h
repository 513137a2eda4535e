#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace sim {

// A record the simulated business layer copies into a caller's buffer, as
// the real layer fills its fixed-size structures: a test (or the demo)
// scripts the bytes and the answer of the call.
struct ScriptedRecord {
    std::vector<uint8_t> bytes;
    // What the filling call answers; 0 leaves the caller's buffer untouched.
    int32_t result { 0 };

    // Copies at most `size` scripted bytes into `record` when the call
    // answers non-zero; answers `result`.
    int32_t fill(void* record, size_t size) const;
};

// Scripted records by user id, for calls that take one (missing users get nothing).
class ScriptedUserRecords {
public:
    void set(uint32_t userId, std::vector<uint8_t> bytes) { m_records[userId] = std::move(bytes); }
    void fill(uint32_t userId, void* record, size_t size) const;

private:
    std::map<uint32_t, std::vector<uint8_t>> m_records;
};

} // namespace sim
