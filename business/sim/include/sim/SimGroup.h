#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaGroup.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The group of a group chat: members a test sets (the contacts stay the
// messenger's) and answers set with setAnswer.
class SimGroup final : public IVelaGroup {
public:
    SimGroup(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // The members, in order; a null entry stands for a member the group cannot give.
    void setMembers(std::vector<IVelaBuddy*> members) { m_members = std::move(members); }

    const QorString& GetGroupID() override;
    const QorString& GetGroupName() override;
    const QorString& GetOwnerJID() override;
    uint32_t GetBuddyCount() override;
    IVelaBuddy* GetBuddyAt(uint32_t index) override;
    bool IsForceE2E() override;
    bool IsRoom() override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    std::vector<IVelaBuddy*> m_members;
};

} // namespace sim
