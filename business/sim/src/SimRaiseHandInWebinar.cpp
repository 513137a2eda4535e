/*
 * Keeps the raised hands of a webinar as a set of attendee ids, with the user's own hand in a
 * separate flag. Interface calls are logged before they act, while setAttendeeHandRaised() changes
 * the set unlogged.
 */
#include "sim/SimRaiseHandInWebinar.h"

#include <charconv>
#include <string_view>

namespace sim {

SimRaiseHandInWebinar::SimRaiseHandInWebinar(CallLog& log)
    : m_recorder(log)
{
}

int32_t SimRaiseHandInWebinar::GetRaisedHandCount()
{
    m_recorder.log<&IVelaRaiseHandInWebinar::GetRaisedHandCount>();
    return static_cast<int32_t>(m_raised.size());
}

bool SimRaiseHandInWebinar::IsMyHandRaised()
{
    m_recorder.log<&IVelaRaiseHandInWebinar::IsMyHandRaised>();
    return m_myHandRaised;
}

int SimRaiseHandInWebinar::RaiseMyHand()
{
    m_recorder.log<&IVelaRaiseHandInWebinar::RaiseMyHand>();
    m_myHandRaised = true;
    return 0;
}

int SimRaiseHandInWebinar::LowerHand(const QorString& userId)
{
    m_recorder.log<&IVelaRaiseHandInWebinar::LowerHand>(userId);
    // An empty id means the user's own hand, which is not in m_raised.
    if (userId.IsEmpty()) {
        m_myHandRaised = false;
        return 0;
    }
    std::string_view text(userId.GetString(), static_cast<size_t>(userId.GetLength()));
    uint32_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits 32 bits: "12a" stops early and "4294967296"
    // overflows, so both return -1.
    if (error != std::errc() || end != text.data() + text.size())
        return -1;
    // Lowering a hand that is not raised still succeeds.
    m_raised.erase(id);
    return 0;
}

int SimRaiseHandInWebinar::LowerAllHands()
{
    m_recorder.log<&IVelaRaiseHandInWebinar::LowerAllHands>();
    m_raised.clear();
    return 0;
}

void SimRaiseHandInWebinar::setAttendeeHandRaised(uint32_t userId, bool raised)
{
    if (raised)
        m_raised.insert(userId);
    else
        m_raised.erase(userId);
}

} // namespace sim
