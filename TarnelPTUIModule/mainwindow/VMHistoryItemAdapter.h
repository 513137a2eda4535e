#pragma once

#include <memory>

#include "base/Object.h"

class ITNMeetingHistoryItem;

// One meeting of the user's meeting history, for the meeting list: borrows
// the business layer's item (null allowed) and never deletes it.
//
// Only its creation is built so far; the list's reading of the item comes
// with the meeting list.
class VMHistoryItemAdapter : public base::Object {
public:
    static std::shared_ptr<VMHistoryItemAdapter> initWithHistoryItem(ITNMeetingHistoryItem* item);

    ITNMeetingHistoryItem* getHistoryItem() const { return m_historyItem; }

protected:
    VMHistoryItemAdapter() = default;

private:
    ITNMeetingHistoryItem* m_historyItem { nullptr };
};
