#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"

class ITNMeetingHistoryItem;
class VMHistoryParticipantAdapter;

// One meeting of the user's meeting history, for the recorded list: borrows
// the business layer's item (null allowed) and never deletes it or keeps it
// alive. Without an item every getter answers 0, NO or nil.
class VMHistoryItemAdapter : public base::Object {
public:
    static std::shared_ptr<VMHistoryItemAdapter> initWithHistoryItem(ITNMeetingHistoryItem* item);

    ITNMeetingHistoryItem* getHistoryItem() const { return m_historyItem; }
    int32_t getType() const;
    int64_t getMeetingNumber() const;
    int64_t getHistoryID() const;
    // Nil when empty.
    std::optional<std::string> getMeetingTopic() const;
    std::optional<base::Date> getJoinedTime() const;
    int32_t getDurationInMinutes() const;
    uint32_t getParticipantCount() const;
    // Nil for an index the item rejects.
    std::shared_ptr<VMHistoryParticipantAdapter> getParticipantAtIndex(uint32_t index) const;
    bool hasRecording() const;
    bool isCMR() const;
    // The recording paths, in order: web addresses unchanged for a cloud
    // recording, percent-decoded file paths for a local one. The list ends at
    // the first empty path; nil when the item has no path text.
    std::optional<std::vector<std::string>> getRecordingPath() const;
    std::nullptr_t getInviter() const { return nullptr; }

protected:
    VMHistoryItemAdapter() = default;

private:
    ITNMeetingHistoryItem* m_historyItem { nullptr };
};
