#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaBuddyGroup.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A contact group of the messenger: members a test sets (the contacts
// stay the messenger's) and answers set with setAnswer.
class SimBuddyGroup final : public IVelaBuddyGroup {
public:
    SimBuddyGroup(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // The members, in order; a null entry stands for a member the group cannot give.
    void setMembers(std::vector<IVelaBuddy*> members) { m_members = std::move(members); }

    QorString GetGroupID() override;
    const QorString& GetGroupName() override;
    uint32_t GetBuddyCount() override;
    IVelaBuddy* GetBuddyAt(uint32_t index) override;
    int32_t GetType() override;
    bool CanEdit() override;
    QorString GetXmppID() override;
    bool IsDirectoryGroup() override;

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
