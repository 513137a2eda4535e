#include <string>

#include "business/FileContentMgr.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "qorlib/Time.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/SimWorkingDay.h"

namespace sim {

namespace {

using QorString = Qor::CStringT<char>;

// The messenger's options as the web configuration gives them: 1 is on.
constexpr int32_t kOptionOn = 1;
// A plain text message.
constexpr int32_t kTextMessage = 0;

struct ChatLine {
    bool fromColleague;
    const char* body;
    // Minutes before the day's start.
    int64_t minutesAgo;
};

constexpr ChatLine kChat[] = {
    { true, "Morning! Did you get a chance to look at the toolbar layout?", 42 },
    { false, "Yes, I left a few notes in the design doc.", 38 },
    { true, "Thanks. Could you paste the resize handler here when you have a minute?", 35 },
};

SimBuddy& addContact(SimBuddy& buddy, const char* name, const char* email)
{
    buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
    buddy.setAnswer(&IVelaBuddy::GetEmail, QorString(email));
    buddy.setAnswer(&IVelaBuddy::GetPresence, SimWorkingDay::kPresenceOnline);
    buddy.setAnswer(&IVelaBuddy::IsDesktopOnline, true);
    buddy.setAnswer(&IVelaBuddy::IsAvailable, true);
    return buddy;
}

void addLine(SimChatSession& session, const ChatLine& line, int index, int64_t now)
{
    const std::string sender = line.fromColleague ? SimWorkingDay::kColleagueJID : SimWorkingDay::kMyJID;
    const int64_t seconds = now - line.minutesAgo * 60;
    SimMessage& message = session.addMessage(QorString("day-" + std::to_string(index)));
    message.setAnswer(&IVelaMessage::GetSenderID, QorString(sender));
    message.setAnswer(&IVelaMessage::GetSenderName,
                      QorString(std::string(line.fromColleague ? SimWorkingDay::kColleagueName : SimWorkingDay::kName)));
    message.setAnswer(&IVelaMessage::GetSessionID, QorString(std::string(SimWorkingDay::kColleagueJID)));
    message.setAnswer(&IVelaMessage::GetMessageType, kTextMessage);
    message.setAnswer(&IVelaMessage::GetBody, QorString(std::string(line.body)));
    message.setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(seconds * 1000));
    message.setAnswer(&IVelaMessage::GetServerSideTime, static_cast<uint64_t>(seconds * 1000));
    message.setAnswer(&IVelaMessage::IsUnread, false);
    message.setAnswer(&IVelaMessage::IsSupportedMessage, true);
}

} // namespace

// The account has the messenger, with chats, shared files and code snippets
// on: the user's own contact, one colleague among the contacts and a chat
// with her of a few messages. The messenger connects once the module hands
// over its sink, as it does after the user signed in.
void SimWorkingDay::seedMessenger(SimBusinessLayer& business, int64_t now)
{
    SimPTApp& app = business.ptApp();
    app.setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    SimMessenger& messenger = app.messenger();
    messenger.setAnswer(&IVelaMessenger::GetChatOption, kOptionOn);
    messenger.setAnswer(&IVelaMessenger::GetCodeSnippetOption, kOptionOn);
    app.fileContentMgr().setAnswer(&FileContentMgr::GetContentsOption, kOptionOn);
    addContact(messenger.setMyself(QorString(std::string(kMyJID))), kName, kEmail);
    SimBuddy& colleague = addContact(messenger.addBuddy(QorString(std::string(kColleagueJID))), kColleagueName,
                                     kColleagueEmail);
    messenger.setMyBuddies({ QorString(std::string(kColleagueJID)) });
    messenger.setMyFriends({ QorString(std::string(kColleagueJID)) });
    SimChatSession& chat = messenger.addSession(QorString(std::string(kColleagueJID)));
    chat.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&colleague));
    chat.setAnswer(&IVelaChatSession::IsGroup, false);
    SimChatSession::Page page;
    int index = 0;
    for (const ChatLine& line : kChat) {
        addLine(chat, line, index, now);
        page.messageIds.push_back(QorString("day-" + std::to_string(index++)));
    }
    // The newest page is the whole chat.
    chat.setPage(std::move(page));
    messenger.setConnectsWhenSinkSet(true);
}

} // namespace sim
