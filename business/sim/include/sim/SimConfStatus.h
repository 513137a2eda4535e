#pragma once

#include <set>
#include <utility>

#include "business/IQorConfStatus.h"
#include "sim/Recorder.h"

namespace sim {

// The running meeting's status: the local user's id and which ids are the
// same person (an id equals itself; other pairs are linked by a test, as the
// business layer links a user who rejoined under a new id).
class SimConfStatus final : public IQorConfStatus {
public:
    explicit SimConfStatus(CallLog& log);

    bool IsMyself(uint32_t userId) override;
    bool IsSameUser(uint32_t userId, uint32_t otherId) override;

    void setMyUserId(uint32_t userId) { m_myUserId = userId; }
    uint32_t myUserId() const { return m_myUserId; }
    // From now on the two ids compare as the same user, in either order.
    void linkSameUser(uint32_t userId, uint32_t otherId);

private:
    bool same(uint32_t userId, uint32_t otherId) const;

    Recorder m_recorder;
    uint32_t m_myUserId { 0 };
    std::set<std::pair<uint32_t, uint32_t>> m_links;
};

} // namespace sim
