/*
 * Keeps the settings as answers keyed by each getter's member pointer. Tests write them through
 * setAnswer() or answers(), and read() logs a getter's call before it hands out the value stored
 * for it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/ITNPTSettingHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The setting helper (GetSettingHelper): every getter answers what a test or
// its setter set.
class SimSettingHelper final : public ITNPTSettingHelper {
public:
    explicit SimSettingHelper(CallLog& log);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }

    void SetGeneralSettings(uint32_t bits) override;
    uint32_t GetGeneralSettings() override;
    bool GetStartWhenLaunchWindows() override;
    bool GetShowOnlineUser() override;
    bool GetShowProfilePicture() override;
    bool IsGoogleLoginDisabled() override;
    bool IsFacebookLoginDisabled() override;
    bool IsSSOLoginDisable() override;
    int32_t GetMessengerGoIdleInMinutes() override;
    void SetMessengerGoIdleInMinutes(int32_t minutes) override;
    const QorString& GetRestrictedLoginDomains() override;

private:
    // Returns the stored answer by reference, not as a copy: a getter that itself returns a
    // reference, such as GetRestrictedLoginDomains, would leave its caller with a dangling one if
    // it passed on a local copy.
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
};

} // namespace sim
