#include "business/FileContentMgr.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/SimWorkingDay.h"

namespace sim {

namespace {

// The messenger's options as the web configuration gives them: 1 is on.
constexpr int32_t kOptionOn = 1;

} // namespace

// The account has the messenger, with chats, shared files and code snippets
// on, and one colleague among its contacts.
void SimWorkingDay::seedMessenger(SimBusinessLayer& business)
{
    SimPTApp& app = business.ptApp();
    app.setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    SimMessenger& messenger = app.messenger();
    messenger.setAnswer(&IVelaMessenger::GetChatOption, kOptionOn);
    messenger.setAnswer(&IVelaMessenger::GetCodeSnippetOption, kOptionOn);
    app.fileContentMgr().setAnswer(&FileContentMgr::GetContentsOption, kOptionOn);
    SimBuddy& colleague = messenger.addBuddy(QorString(kColleagueJID));
    colleague.setAnswer(&IVelaBuddy::GetScreenName, QorString(kColleagueName));
    colleague.setAnswer(&IVelaBuddy::GetEmail, QorString(kColleagueEmail));
    colleague.setAnswer(&IVelaBuddy::GetPresence, kPresenceOnline);
    colleague.setAnswer(&IVelaBuddy::IsDesktopOnline, true);
    colleague.setAnswer(&IVelaBuddy::IsAvailable, true);
    messenger.setMyBuddies({ QorString(kColleagueJID) });
    messenger.setConnected(true);
}

} // namespace sim
