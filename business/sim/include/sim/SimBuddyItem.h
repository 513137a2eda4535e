/*
 * Answers contact queries from a per-getter store and records them through read, which logs first
 * and looks up second. Test code reaches the same store through setAnswer, answer and answers
 * without adding log entries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/ITTNBuddyItem.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A contact of the older pre-meeting buddy list; every getter answers what a
// test sets with setAnswer.
class SimBuddyItem final : public ITTNBuddyItem {
public:
    SimBuddyItem(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    // Gives the stored answer itself, so a change made through a reference kept by the caller
    // shows in later reads of that getter.
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }

    const QorString& GetJid() override;
    const QorString& GetScreenName() override;
    const QorString& GetPicture() override;
    int32_t GetPresence() override;
    const QorString& GetResourceID() override;
    const QorString& GetNickName() override;
    bool IsTarnelUser() override;
    bool HasNoResource() override;
    bool IsOnline() override;
    bool IsTarnelOnline() override;
    const QorString& GetPictureUrl() override;
    const QorString& GetLocalPicturePath() override;
    const QorString& GetProfileUrl() override;
    const QorString& GetUserID() override;
    bool IsPending() override;
    bool IsAvailable() override;
    bool IsNoneFriend() override;

private:
    // For example, read<&ITTNBuddyItem::GetJid>() logs GetJid and yields the answer stored under
    // that same pointer.
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    // References handed out by read point in here, so they must not be used after the item is
    // destroyed.
    Answers m_answers;
};

} // namespace sim
