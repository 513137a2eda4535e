#pragma once

#include <vector>

#include "business/ITNMeetingItem.h"
#include "sim/Recorder.h"
#include "sim/SimAnswers.h"

namespace sim {

// A meeting item: the current meeting of the pre-meeting side and the
// running meeting's item of the conference context.
class SimMeetingItem final : public ITNMeetingItem {
public:
    SimMeetingItem(CallLog& log, std::string object);

    bool IsTelephonyOff() override;
    bool IsH323Enabled() override;
    const std::vector<CallOutCountry_s>& GetCallOutCountries() override;
    const QorString& GetMeetingTopic() override;
    const QorString& GetMeetingHostName() override;
    const QorString& GetJoinMeetingURL() override;
    const QorString& GetWebinarRegisterURL() override;
    QorString GetTspMergeCode() override;

    // What the plain queries answer.
    SimAnswers& answers() { return m_answers; }

    void setTelephonyOff(bool off) { m_telephonyOff = off; }
    void setH323Enabled(bool enabled) { m_h323Enabled = enabled; }
    void setCallOutCountries(std::vector<CallOutCountry_s> countries) { m_callOutCountries = std::move(countries); }

private:
    Recorder m_recorder;
    SimAnswers m_answers;
    bool m_telephonyOff { false };
    bool m_h323Enabled { false };
    std::vector<CallOutCountry_s> m_callOutCountries;
};

} // namespace sim
