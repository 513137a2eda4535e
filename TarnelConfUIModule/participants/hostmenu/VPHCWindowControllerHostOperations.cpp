// The host operations the rows and the participant menu ask of the panel:
// recording rights, hands, letting attendees talk, webinar roles and chats.
#include "participants/VPHCWindowController.h"

#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IVelaQABuddy.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// Turns requests that name a person by user id or by webinar JID into conference commands, after
// local checks and with an alert or a tip as feedback. Simple commands go straight through
// hoSendUserCmd. Webinar role changes test the meeting lock first, then ask the conference API,
// and show their tip only once the API has accepted. Promotion by id resolves the JID and joins
// the JID path, so both share the same checks.
constexpr int32_t hoKUserCmdAllowTempTalk = 27;
constexpr int32_t hoKUserCmdStopTempTalk = 28;
constexpr int32_t hoKUserCmdAllowRecord = 31;
constexpr int32_t hoKUserCmdForbidRecord = 32;
constexpr int32_t hoKUserCmdRaiseHand = 35;
constexpr int32_t hoKUserCmdLowerHand = 36;

// Returns nothing, so a caller cannot tell a command that was sent from one skipped for want of
// the API.
void hoSendUserCmd(int32_t cmd, uint32_t userId)
{
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->HandleUserCmd(cmd, userId);
}

IVelaQABuddy* hoAttendeeByJid(const std::string& jid)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getWebinarUserByJid(jid) : nullptr;
}

bool hoIsMeetingLockedNow()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isMeetingLocked();
}

// Passing the length keeps zero characters inside the text, where a conversion from the pointer
// alone would stop at the first one.
std::string hoQorText(const Qor::CStringT<char>& text) { return std::string(text.GetString(), static_cast<size_t>(text.GetLength())); }

} // namespace

void VPHCWindowController::requestRoleTip(const std::optional<std::string>& message)
{
    // An empty message is passed on as it is; coHostChangedWithId calls with none when neither of
    // its two texts applies.
    if (auto* conf = VPConfHelper::sharedConfHelper())
        conf->requestPoppingUpConfTipName(std::nullopt, message, 0, std::nullopt);
}

void VPHCWindowController::onAllowRecordById(uint32_t userId) { hoSendUserCmd(hoKUserCmdAllowRecord, userId); }

void VPHCWindowController::onForbinRecordById(uint32_t userId) { hoSendUserCmd(hoKUserCmdForbidRecord, userId); }

void VPHCWindowController::onRaiseHandForUser(uint32_t userId) { hoSendUserCmd(hoKUserCmdRaiseHand, userId); }

void VPHCWindowController::onLowerHandForUser(uint32_t userId) { hoSendUserCmd(hoKUserCmdLowerHand, userId); }

void VPHCWindowController::setAttendeeTempTalk(uint32_t userId, bool enableTalk)
{
    hoSendUserCmd(enableTalk ? hoKUserCmdAllowTempTalk : hoKUserCmdStopTempTalk, userId);
}

void VPHCWindowController::onAllowTempTalkByJid(const std::string& jid)
{
    IVelaQABuddy* attendee = hoAttendeeByJid(jid);
    if (!attendee)
        return;
    // An attendee who cannot be given the floor leads to an alert and no command at all.
    if (!attendee->CanTempTalk()) {
        if (auto alerts = managers::alertManager())
            alerts->showAllowTempTalkErrorAlert(attendee->GetUserId(), window());
        return;
    }
    // Works as a toggle on the attendee's present state: someone already talking gets command 28,
    // someone silent gets 27.
    setAttendeeTempTalk(attendee->GetUserId(), !attendee->IsTempTalking());
}

void VPHCWindowController::onMakePanelistWithJID(const std::string& jid)
{
    IVelaQABuddy* attendee = hoAttendeeByJid(jid);
    // The lookup can still return a record for someone who has left, so finding one is not enough.
    if (!attendee || attendee->HasLeft())
        return;
    // A role change makes the person rejoin, as the tip below says, so a locked meeting stops it
    // before the API is called. The flag tells the alert the direction: true for promotion, false
    // in onMakeAttendeeById.
    if (hoIsMeetingLockedNow()) {
        if (auto alerts = managers::alertManager())
            alerts->showWebinarLockRoleChangeAlert(true);
        return;
    }
    IQorConfMgrAPI* api = VMConfHelper::getConfApi();
    if (!api || !api->PromoteAttendeeToPanelist(attendee->GetJID()))
        return;
    // Reached only after the API accepted the promotion. The name goes in by text replacement, so
    // it is not interpreted as a format string.
    requestRoleTip(base::stringByReplacingOccurrencesOfString(
        VPBundleHelper::localizedString("%@ will be rejoining the webinar as a panelist"), "%@", hoQorText(attendee->GetScreenName())));
}

void VPHCWindowController::onMakePanelistById(int32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IVelaQABuddy* attendee = users ? users->getWebinarUserByUserId(static_cast<uint32_t>(userId)) : nullptr;
    if (!attendee || attendee->GetJID().IsEmpty() || attendee->HasLeft())
        return;
    // The attendee is looked up a second time by JID there, which keeps the lock check, the API
    // call and the tip in one place.
    onMakePanelistWithJID(hoQorText(attendee->GetJID()));
}

void VPHCWindowController::onMakeAttendeeById(uint32_t userId)
{
    if (hoIsMeetingLockedNow()) {
        if (auto alerts = managers::alertManager())
            alerts->showWebinarLockRoleChangeAlert(false);
        return;
    }
    IQorConfMgrAPI* api = VMConfHelper::getConfApi();
    auto qa = managers::qaMgr();
    // Demotion is addressed by JID, so the user id has to be translated first. An id without a JID
    // ends the request silently.
    const auto jid = qa ? qa->getJIDByUserId(userId) : std::nullopt;
    if (!api || !jid || !api->DemotePanelistToAttendee(Qor::CStringT<char>(jid->c_str())))
        return;
    auto* conf = VPConfHelper::sharedConfHelper();
    const auto name = conf ? conf->getUserNameByID(userId) : std::nullopt;
    const std::string format = VPBundleHelper::localizedString("%@ will be rejoining the webinar as a attendee");
    // The demotion has already gone through here; a missing name or text costs only the tip.
    if (name && !format.empty())
        requestRoleTip(base::stringByReplacingOccurrencesOfString(format, "%@", *name));
}

void VPHCWindowController::onChatById(uint32_t userId)
{
    if (auto main = managers::mainUIMgr())
        main->openChatWithChatId(static_cast<int32_t>(userId));
}

void VPHCWindowController::onChatByJid(const std::string& jid)
{
    IVelaQABuddy* attendee = hoAttendeeByJid(jid);
    if (!attendee)
        return;
    // The chat manager is told the JID before the window opens, while the window itself is
    // addressed by user id, so this path needs both forms.
    if (auto chat = managers::chatMgr())
        chat->setCanChat2WebinarAttendee(jid);
    if (auto main = managers::mainUIMgr())
        main->openChatWithChatId(static_cast<int32_t>(attendee->GetUserId()));
}
