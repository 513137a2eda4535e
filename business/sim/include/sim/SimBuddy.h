/*
 * Stands in for a messenger contact by pairing a call recorder with a store of answers keyed by
 * getter. A test fills the store through setAnswer or answer, which leave the call log alone. The
 * private read template joins the two halves: it records the getter, then hands out the stored
 * answer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaBuddy.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A contact of the messenger; every getter answers what a test sets with
// setAnswer.
class SimBuddy final : public IVelaBuddy {
public:
    SimBuddy(CallLog& log, std::string object);

    // The getter's member pointer is the key, as in setAnswer(&IVelaBuddy::GetPresence, 3);
    // forwarding lets a temporary value reach the store as an rvalue.
    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }

    const QorString& GetJID() override;
    const QorString& GetPhoneNumber() override;
    const QorString& GetSipPhoneNumber() override;
    QorString GetScreenName() override;
    const QorString& GetFirstName() override;
    const QorString& GetLastName() override;
    const QorString& GetEmail() override;
    bool IsPictureDownloaded() override;
    const QorString& GetLocalPicturePath() override;
    bool IsPresenceSynced() override;
    int32_t GetPresence() override;
    int32_t GetPresenceStatus() override;
    int32_t IsMobileOnline() override;
    bool IsDesktopOnline() override;
    bool IsPending() override;
    bool IsAvailable() override;
    bool IsNonFriend() override;
    uint32_t GetE2EAbility(int32_t kind) override;
    bool IsSupportE2E() override;
    bool IsVelaRoom() override;
    bool IsRobot() override;
    QorString GetRobotCmdPrefix() override;
    QorString GetVanityUrl() override;
    QorString GetCountryCode() override;
    QorString GetNoCountryCodePhoneNumber() override;
    QorString GetStatusString() override;

private:
    // Getter is a template argument because the recorder takes it at compile time; the same
    // constant then selects the answer, so the two cannot disagree.
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        // Returned by reference, since getters such as GetJID return a const QorString& that must
        // not refer to a temporary.
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
};

} // namespace sim
