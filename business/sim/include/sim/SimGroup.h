#pragma once

#include <memory>
#include <optional>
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
    // The list GetBuddyJIDs fills; it answers NO while unset.
    void setMemberJIDs(std::optional<std::vector<QorString>> jids) { m_memberJIDs = std::move(jids); }

    const QorString& GetGroupID() override;
    const QorString& GetGroupName() override;
    const QorString& GetOwnerJID() override;
    uint32_t GetBuddyCount() override;
    const std::vector<QorString>& GetAdmins() override;
    IVelaBuddy* GetBuddyAt(uint32_t index) override;
    bool GetBuddyJIDs(std::vector<QorString>& jids) override;
    bool AmIInGroup() override;
    bool IsForceE2E() override;
    bool IsSearchable() override;
    bool IsRestrictSameOrg() override;
    bool IsPublicRoom() override;
    bool IsPrivateRoom() override;
    bool IsRoom() override;
    bool IsNewMUC() override;
    uint32_t GetOptionFlags() override;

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
    std::optional<std::vector<QorString>> m_memberJIDs;
};

} // namespace sim
