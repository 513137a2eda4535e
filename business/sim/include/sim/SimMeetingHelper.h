#pragma once

#include <optional>

#include "business/ITNPTMeetingHelper.h"
#include "sim/Recorder.h"

namespace sim {

class SimUserProfile;

// The meeting helper (GetMeetingHelper). A default set through it
// is pending until ApplyMeetingDefaults, which writes it to the profile.
class SimMeetingHelper final : public ITNPTMeetingHelper {
public:
    SimMeetingHelper(CallLog& log, SimUserProfile& profile);

    void ApplyMeetingDefaults() override;
    void SetDefaultMeetingTopic(const QorString& topic) override;
    bool IsAlwaysUsePMI() override;
    void SetAlwaysUsePMI(bool enable) override;

    const std::optional<QorString>& pendingTopic() const { return m_pendingTopic; }
    bool alwaysUsePMI() const { return m_alwaysUsePMI; }

private:
    Recorder m_recorder;
    SimUserProfile& m_profile;
    std::optional<QorString> m_pendingTopic;
    bool m_alwaysUsePMI { false };
};

} // namespace sim
