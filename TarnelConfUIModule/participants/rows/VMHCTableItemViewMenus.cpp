// The row's More menu: for a participant every host action its conditions
// allow, in groups; for a webinar attendee the attendee actions. Each item
// carries the row's user (id and messaging id) and acts through onMenuAction.
#include "participants/VMHCTableItemView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VMUser.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"
#include "video/VPConfVideoMgr.h"

namespace {

// Builds the More menu for the user a row stands for. getMoreMenu chooses a builder by row kind;
// the builder looks the user up again each time, makes a VMUser for the items to carry, and adds
// items whose conditions hold. The participant builder works in groups: chat, video, roles, sound
// sharing, removal. The chat and video steps close their own group with a separator, while
// addRoleItems only reports whether it added something and leaves the separator to its caller.
bool menuInBOSession()
{
    auto bo = managers::BOMgr();
    return bo && bo->isBOSession();
}

// Telephone-only users and room systems have neither chat nor roles.
bool menuIsPhoneOrRoom(IQorUser& user) { return user.IsPureCallInUser() || user.IsH323User(); }

// Being a moderator counts only inside a breakout session; elsewhere only a host or co-host
// passes.
bool menuHostOrModerator(IQorUser& mySelf) { return mySelf.IsHostOrCoHost() || (menuInBOSession() && mySelf.IsModerator()); }

} // namespace

// Null is a normal answer: for row kinds without a menu, and when the builder cannot find the
// users it needs.
ui::MenuRef VMHCTableItemView::getMoreMenu()
{
    if (m_itemType == kParticipant)
        return getPanelistMenu();
    if (m_itemType == kAttendee)
        return getAttendeeMenu();
    return nullptr;
}

void VMHCTableItemView::addMenuItemFor(const ui::MenuRef& menu, long tag, const std::string& key, const std::shared_ptr<VMUser>& user)
{
    if (!menu)
        return;
    auto item = ui::MenuItem::create(VPBundleHelper::localizedString(key));
    item->setTag(tag);
    // The item holds the VMUser made when the menu was built, so it carries its own record of whom
    // it is about.
    item->setRepresentedObject(base::Value(user));
    ui::bindAction(item, self<VMHCTableItemView>(), &VMHCTableItemView::onMenuAction, "onMenuAction:");
    menu->addItem(item);
}

// Needs both the row's user and the viewer's own user, since most conditions compare their roles;
// without either there is no menu.
ui::MenuRef VMHCTableItemView::getPanelistMenu()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (!user || !mySelf)
        return nullptr;
    auto menu = ui::Menu::create();
    auto represented = VMUser::initWithUserId(m_userId, m_userJid);
    addChatItem(menu, *user, represented);
    addVideoItems(menu, *mySelf, *user, represented);
    const bool roles = addRoleItems(menu, *mySelf, *user, represented);
    const bool soundShare = menuHostOrModerator(*mySelf) && user->IsSharingComputerAudio();
    // A sound sharing item joins the role group, so the separator then waits until after it:
    // Rename, Stop Audio Share, separator, Remove.
    if (roles && !soundShare)
        menu->addItem(ui::MenuItem::separatorItem());
    if (soundShare) {
        addMenuItemFor(menu, kMenuStopAudioShare, "LN_Plist_Stop_Audio_Share_21795", represented);
        menu->addItem(ui::MenuItem::separatorItem());
    }
    if (!user->IsHost() && !user->IsCoHost() && !menuInBOSession())
        addMenuItemFor(menu, kMenuRemove, "Remove", represented);
    return menu;
}

// Adds the item and its separator together or not at all, so a missing chat item leaves no stray
// line at the top.
void VMHCTableItemView::addChatItem(const ui::MenuRef& menu, IQorUser& user, const std::shared_ptr<VMUser>& represented)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf || conf->isChatOff() || conf->isPrivateChatOff() || menuIsPhoneOrRoom(user) || conf->isUserOnHoldById(m_userId))
        return;
    addMenuItemFor(menu, kMenuChat, "Chat", represented);
    menu->addItem(ui::MenuItem::separatorItem());
}

// The two cases exclude each other: a user who is sending video can be stopped or spotlighted, one
// who is not can be asked to start. A user without a video source gets neither.
void VMHCTableItemView::addVideoItems(const ui::MenuRef& menu, IQorUser& mySelf, IQorUser& user, const std::shared_ptr<VMUser>& represented)
{
    const QorVideoStatus_s* video = user.GetVideoStatus();
    if (!video || !video->hasSource)
        return;
    if (video->isSending) {
        bool added = false;
        if (user.CanVideoBeStoppedByHost()) {
            addMenuItemFor(menu, kMenuStopVideo, "Stop Video", represented);
            added = true;
        }
        // The call stands to the left of || so that it always runs. The other way round, an added
        // Stop Video item would short-circuit it and the spotlight item would be lost.
        added = addSpotlightVideoItemToMenu(menu, &mySelf, &user) || added;
        if (added)
            menu->addItem(ui::MenuItem::separatorItem());
        return;
    }
    auto videoMgr = managers::confVideoMgr();
    auto* conf = VPConfHelper::sharedConfHelper();
    const bool held = conf && conf->isUserOnHoldById(m_userId);
    // A missing video manager counts as video being allowed, and a missing conference helper as
    // the user not being on hold.
    if (user.CanVideoBeStartedByHost() && !(videoMgr && videoMgr->isStartVideoDisabled()) && !held) {
        addMenuItemFor(menu, kMenuAskStartVideo, "Ask to Start Video", represented);
        menu->addItem(ui::MenuItem::separatorItem());
    }
}

bool VMHCTableItemView::addRoleItems(const ui::MenuRef& menu, IQorUser& mySelf, IQorUser& user, const std::shared_ptr<VMUser>& represented)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!conf || !users)
        return false;
    // Comparing item counts at the end covers every conditional item below without a flag for
    // each. Chat and video items are already in this first count, so they do not affect the
    // result.
    const long before = menu->numberOfItems();
    const bool held = conf->isUserOnHoldById(m_userId);
    const bool roleless = !user.IsHost() && !user.IsCoHost() && !user.IsModerator();
    // Only the host can hand over these roles. The co-host item keeps one tag for both directions,
    // and its title follows the user's current role.
    if (mySelf.IsHost() && !menuIsPhoneOrRoom(user) && !held) {
        addMenuItemFor(menu, kMenuMakeHost, "Make Host", represented);
        if (user.IsCoHostSupported())
            addMenuItemFor(menu, kMenuCoHost, user.IsCoHost() ? "Withdraw Co-Host Permission" : "Make Co-Host", represented);
    }
    // The account id may be absent. Only a known account that is the original or an alternative
    // host blocks the change to attendee.
    const auto account = conf->getVelaIdByUserId(m_userId);
    if (conf->isWebinar() && !menuIsPhoneOrRoom(user) && !user.IsCoHost() && !(account && conf->isUserOriginalOrAltHostByJID(*account)))
        addMenuItemFor(menu, kMenuMakeAttendee, "Change Role to Attendee", represented);
    if (mySelf.IsHost() && !menuIsPhoneOrRoom(user) && user.GetSilentModeState() == 0 && !user.IsHost() && user.IsCCSupported())
        addMenuItemFor(menu, kMenuCaptionTypist,
                       user.IsCCEditor() ? "Withdraw Closed Caption permission" : "Assign to type Closed Caption", represented);
    auto record = managers::recordMgr();
    // Without a record manager, recording counts as not disabled here. Turning off local recording
    // alone is enough to drop the item.
    const bool recordOff = record && (record->isRecordDisabled() || record->isLocalRecordDisabled());
    if (!recordOff && !held && conf->canUserRecordById(m_userId) && roleless)
        addMenuItemFor(menu, kMenuRecord, user.CanRecord() ? "Forbid Record" : "Allow Record", represented);
    const bool coHostOrModerator = mySelf.IsCoHost() || (menuInBOSession() && mySelf.IsModerator());
    // The master host can rename anyone not on hold; a co-host, or a moderator in a breakout
    // session, only users who hold no role.
    if (!held && (users->amIMasterConfHost() || (coHostOrModerator && roleless)))
        addMenuItemFor(menu, kMenuRename, "Rename", represented);
    auto waitingRoom = managers::silentModeHelper();
    if (waitingRoom && waitingRoom->getSilentModeMenuType4User(m_userId) != VMSilentModeHelper::NotAllowed
        && conf->isMeetingSupportSilentMode() && !user.IsHost() && !user.IsCoHost() && !menuInBOSession()) {
        // All four titles share one tag. A held user gets "Admit" where waiting on entry is
        // supported and "Take off hold" where it is not.
        const char* title = conf->isSupportWaitingOnEntry() ? (held ? "Admit" : "Put in waiting room") : (held ? "Take off hold" : "Put on hold");
        addMenuItemFor(menu, kMenuWaitingRoom, title, represented);
    }
    return menu->numberOfItems() > before;
}

// Answers whether an item was added, which addVideoItems uses to decide on its separator.
bool VMHCTableItemView::addSpotlightVideoItemToMenu(const ui::MenuRef& menu, IQorUser* mySelf, IQorUser* user)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf || !menu || !mySelf || !user || user->IsPureCallInUser() || menuInBOSession())
        return false;
    // A webinar needs at least two users and a meeting three, so a meeting of two offers no
    // spotlight.
    if (conf->getUserCount() < (conf->isWebinar() ? 2 : 3))
        return false;
    auto represented = VMUser::initWithUserId(m_userId, m_userJid);
    const QorVideoStatus_s* video = user->GetVideoStatus();
    if (conf->isSpotlightVideoByUserId(m_userId))
        addMenuItemFor(menu, kMenuSpotlight, "Cancel the Spotlight Video", represented);
    else if (video && video->isSending)
        addMenuItemFor(menu, kMenuSpotlight, "Spotlight Video", represented);
    else
        return false;
    return true;
}

// Attendees are looked up by messaging id, not by user id, so a row without one gets no menu.
ui::MenuRef VMHCTableItemView::getAttendeeMenu()
{
    auto* users = VMUserHelper::sharedHelper();
    auto* conf = VPConfHelper::sharedConfHelper();
    IVelaQABuddy* attendee = users && m_userJid ? users->getWebinarUserByJid(*m_userJid) : nullptr;
    if (!attendee || !conf)
        return nullptr;
    auto menu = ui::Menu::create();
    auto represented = VMUser::initWithUserId(m_userId, m_userJid);
    if (attendee->CanTempTalk() && attendee->IsTempTalking())
        addMenuItemFor(menu, kMenuDisallowTalk, "LN_Disallow_Talk_15291", represented);
    if (attendee->IsHandRaised())
        addMenuItemFor(menu, kMenuLowerHand, "Lower Hand", represented);
    if (users->amIHostCoHost() && !conf->isChatOff() && !conf->isPrivateChatOff())
        addMenuItemFor(menu, kMenuChat, "LN_Chat_15291", represented);
    auto audio = managers::audioMgr();
    // The same test places Promote in the row's buttons: when it holds, decideAttendeeButtons
    // offers Allow Talk or Mute and Promote goes here; when it fails, Promote is a button instead.
    if (!(audio && audio->isJoin3rdPartyTele()) && conf->isMMRSupportViewOnlyClient())
        addMenuItemFor(menu, kMenuPromote, "LN_Promote_15291", represented);
    // Added without a condition, so an attendee menu is never empty.
    addMenuItemFor(menu, kMenuRemove, "Remove", represented);
    return menu;
}
