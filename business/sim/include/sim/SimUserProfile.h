#pragma once

#include "business/ITTNPTUserProfile.h"
#include "sim/Recorder.h"

namespace sim {

// The signed-in user's profile (GetUserProfile).
class SimUserProfile final : public ITTNPTUserProfile {
public:
    explicit SimUserProfile(CallLog& log);

    const QorString& GetDefaultMeetingTopic() override;
    bool IsAlwaysUsePMIEnabledOnWeb() override;

    void setDefaultMeetingTopic(const QorString& topic) { m_defaultMeetingTopic = topic; }
    const QorString& defaultMeetingTopic() const { return m_defaultMeetingTopic; }
    void setAlwaysUsePMIEnabledOnWeb(bool enabled) { m_alwaysUsePMIEnabledOnWeb = enabled; }

private:
    Recorder m_recorder;
    QorString m_defaultMeetingTopic;
    bool m_alwaysUsePMIEnabledOnWeb { false };
};

} // namespace sim
