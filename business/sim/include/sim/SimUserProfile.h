#pragma once

#include "business/ITTNPTUserProfile.h"
#include "sim/Recorder.h"

namespace sim {

// The signed-in user's profile (pre-meeting helper slot 31).
class SimUserProfile final : public ITTNPTUserProfile {
public:
    static constexpr const char* kInterface = "ITTNPTUserProfile";

    explicit SimUserProfile(CallLog& log);

    const QorString& GetDefaultMeetingTopic() override; // 97

    void setDefaultMeetingTopic(const QorString& topic) { m_defaultMeetingTopic = topic; }
    const QorString& defaultMeetingTopic() const { return m_defaultMeetingTopic; }

private:
    Recorder m_recorder;
    QorString m_defaultMeetingTopic;
};

} // namespace sim
