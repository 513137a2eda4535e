/*
 * Models a buddy list that owns its contacts, while the user's own item is only pointed to.
 * Contacts enter through addBuddyItem, and the user's item is set separately through setMyself.
 */
#pragma once

#include <memory>
#include <vector>

#include "business/ITTNPTBuddyHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimBuddyItem.h"

namespace sim {

// The older pre-meeting buddy list (GetBuddyHelper): the contacts a test
// adds, in order, and the user's own item.
class SimBuddyHelper final : public ITTNPTBuddyHelper {
public:
    explicit SimBuddyHelper(CallLog& log);
    ~SimBuddyHelper();

    SimBuddyItem& addBuddyItem(const QorString& jid);
    // Takes no ownership and does not touch m_items; the caller keeps the item alive while it is
    // set here.
    void setMyself(ITTNBuddyItem* myself) { m_myself = myself; }
    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    int32_t GetBuddyItemCount() override;
    ITTNBuddyItem* GetBuddyItemByIndex(uint32_t index) override;
    uint32_t GetIndexByBuddyItem(ITTNBuddyItem* item) override;
    ITTNBuddyItem* GetBuddyItemByJidAndRes(const QorString& jid, const QorString& resource) override;
    bool FilterBuddyWithInput(const QorString& input, const std::vector<ITTNBuddyItem*>& items) override;
    ITTNBuddyItem* GetBuddyMyself() override;

private:
    Recorder m_recorder;
    // Held by reference, so the log must outlive this helper.
    CallLog& m_log;
    Answers m_answers;
    // Each item has its own allocation, so references from addBuddyItem stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<SimBuddyItem>> m_items;
    ITTNBuddyItem* m_myself { nullptr };
};

} // namespace sim
