#pragma once

#include <string>
#include <vector>

#include "business/IVelaBuddy.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/Time.h"
#include "sim/SimMessenger.h"

namespace ptui::test {

// The module brought up over a simulated messenger, and the facade the
// module's adapter owner made.
class MessengerFacadeTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    VMMessengerAdapter& facade() { return *ptmanagers::messengerAdapter(); }

    // A contact of the list that is a buddy, with a screen name and presence.
    sim::SimBuddy& contact(const char* jid, const char* name, int32_t presence = 0)
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        buddy.setAnswer(&IVelaBuddy::GetPresence, presence);
        m_buddies.push_back(jid);
        messenger().setMyBuddies({ m_buddies.begin(), m_buddies.end() });
        return buddy;
    }
    // A chat with the JID whose last message came at the given second.
    void lastMessageAt(const char* jid, int64_t seconds)
    {
        messenger().addSession(jid).addMessage("last").setAnswer(&IVelaMessage::GetTimeStamp,
                                                                  Qor::Time::FromSeconds(seconds));
    }

private:
    std::vector<QorString> m_buddies;
};

} // namespace ptui::test
