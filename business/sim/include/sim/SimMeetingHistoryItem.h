#pragma once

#include <string>
#include <vector>

#include "business/ITNMeetingHistoryItem.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// One meeting of the meeting helper's history: its ID is set when the helper
// adds it; a test sets any getter's answer with setAnswer and adds the
// participants the item fills in.
class SimMeetingHistoryItem final : public ITNMeetingHistoryItem {
public:
    SimMeetingHistoryItem(CallLog& log, int64_t historyId);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    void addParticipant(MeetingHistoryParticipant_s participant) { m_participants.push_back(std::move(participant)); }

    int32_t GetType() override;
    int64_t GetMeetingNumber() override;
    const QorString& GetMeetingTopic() override;
    int64_t GetJoinedTime() override;
    uint32_t GetDurationInMinutes() override;
    uint32_t GetParticipantCount() override;
    bool GetParticipantAt(uint32_t index, MeetingHistoryParticipant_s& participant) override;
    int64_t GetHistoryID() override;
    bool HasRecording() override;
    const QorString& GetRecordingPath() override;
    bool IsCMR() override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    std::vector<MeetingHistoryParticipant_s> m_participants;
};

} // namespace sim
