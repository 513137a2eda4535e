// The floating toolbar's More menu: the meeting controls that have no button
// of their own while the user shares, built afresh at each opening in seven
// groups, one separator between two groups that both have entries. In
// own-window mode (unless the meeting window is in its minimal view) only
// the share's entries remain: the attendee-annotation lock, the video-clip
// optimisation and live streaming.
#include "sharing/fitbar/VMFitToolbarView.h"

#include <string>
#include <vector>

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "toolbar/ToolbarMenuItems.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

namespace fit_more_menu {

using T = VMFitToolbarView;
using toolbar_menu::ItemGroup;

// What the build reads once: the full-menu flag and the user's roles.
struct MenuFacts {
    // True lets every group contribute. False leaves the share's entries, because the other
    // entries test this flag before they are added.
    bool full { false };
    bool host { false };
    bool coHost { false };
    bool inBreakoutRoom { false };
};

// Runs once per builder, so all groups decide from the same answers. Without a helper or a current
// user both roles stay false and the menu is that of an ordinary participant.
MenuFacts readFacts()
{
    MenuFacts facts;
    auto main = managers::mainUIMgr();
    // In own-window mode with a normal meeting window this is false; with the minimal view, or
    // outside own-window mode, it is true. A missing main window manager counts as not minimal.
    // canShowMoreButton makes the same test, and the two must agree.
    facts.full = !fitbar::isOwnWindowMode() || (main && main->isMinimalVideoMode());
    auto* users = VMUserHelper::sharedHelper();
    if (IQorUser* me = users ? users->getMySelf() : nullptr) {
        facts.host = me->IsHost();
        facts.coHost = me->IsCoHost();
    }
    auto breakout = managers::BOMgr();
    facts.inBreakoutRoom = breakout && breakout->isBOSession();
    return facts;
}

// A missing helper counts as recording being allowed.
bool recordingDisabled()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isRecordDisabled();
}

// The components run from 0 to 1. The divisor must stay a floating-point number: 60 / 255.0 is
// about 0.235, while 60 / 255 would be 0.
ui::ColorRef leaveRed() { return ui::Color::colorWithCalibratedRed(250 / 255.0, 60 / 255.0, 60 / 255.0, 1); }

// Builds the groups in order; every entry is aimed at the view.
class MoreMenuBuilder {
public:
    MoreMenuBuilder(std::shared_ptr<T> view, VMMenuRef menu)
        : m_view(std::move(view))
        , m_menu(std::move(menu))
        , m_facts(readFacts())
    {
    }

    // Runs the groups in menu order and tells each one whether an earlier group has already put
    // something in the menu, which decides if a separator is due.
    void build()
    {
        for (auto group : { &MoreMenuBuilder::addMeetingGroup, &MoreMenuBuilder::addRecordingGroup, &MoreMenuBuilder::addShareViewGroup,
                            &MoreMenuBuilder::addSettingsGroup, &MoreMenuBuilder::addShareOptionsGroup, &MoreMenuBuilder::addLiveStreamGroup,
                            &MoreMenuBuilder::addLeaveGroup }) {
            // A fresh group object for each round makes added() speak of this group alone.
            ItemGroup items(m_menu, m_present);
            (this->*group)(items);
            // Once true the flag stays true, so an empty group does not reset it. With entries in
            // the first and third groups and none in the second, the third still knows that
            // something precedes it.
            m_present = m_present || items.added();
        }
    }

private:
    // Takes the finished title, while localizedItem takes a key and looks the text up first. Both
    // return an item that is already tagged and bound to onMenuAction.
    VMMenuItemRef item(std::string title, long tag, bool checked = false)
    {
        auto made = toolbar_menu::checkedItem(std::move(title), tag, checked);
        bind(made);
        return made;
    }
    VMMenuItemRef localizedItem(const char* key, long tag, bool checked = false) { return item(fitbar::localized(key), tag, checked); }
    void bind(const VMMenuItemRef& made) { ui::bindAction(made, m_view, &T::onMenuAction, "onMenuAction:"); }

    // Chat, breakout rooms, captions, invitation.
    void addMeetingGroup(ItemGroup& items)
    {
        if (!m_facts.full)
            return;
        auto* helper = VPConfHelper::sharedConfHelper();
        // Chat is dropped only when the helper reports it off; a missing helper keeps the entry.
        if (!(helper && helper->isChatOff())) {
            auto chat = toolbar_menu::chatItem(fitbar::localized("Chat"), T::kChatItem);
            bind(chat);
            items.add(chat);
        }
        auto breakout = managers::BOMgr();
        if (breakout && breakout->isBOButtonVisible())
            items.add(breakoutItem(*breakout));
        auto captions = managers::closedCaptionMgr();
        // Either source is enough to offer the entry. The check mark stands for captions being
        // received or their window being open, and needs the caption manager.
        if ((helper && helper->canShowCCButton()) || (captions && captions->isNeedShowCCButton()))
            items.add(localizedItem("Closed Caption", T::kClosedCaptionItem, captions && (captions->isCCRecvTurnOn() || captions->getCCWindowVisible())));
        // Inside a breakout room the invitation is left out.
        if (!m_facts.inBreakoutRoom)
            items.add(localizedItem("Invite", T::kInviteTag));
    }

    // Somebody who is neither host, co-host nor breakout host gets an entry to ask for help or
    // join, depending on where they are. The others get the management entry, marked when people
    // are still unassigned.
    VMMenuItemRef breakoutItem(VMBreakoutSessionMgr& breakout)
    {
        if (!m_facts.host && !m_facts.coHost && !breakout.isBOHost())
            return localizedItem(m_facts.inBreakoutRoom ? "Ask for Help" : "Join Breakout Room", T::kBreakoutRoomsItem);
        const int32_t unassigned = breakout.unsignedAttendeeCount();
        if (unassigned < 1)
            return localizedItem("Breakout Rooms", T::kBreakoutRoomsItem);
        // With three people unassigned the title reads "Breakout Rooms - Unassigned (3)", each
        // phrase being localised on its own and the number added afterwards.
        auto mark = fitbar::image("fit_toolbar_bo_unassign");
        auto made = VMMenuItem::initWithTitle(fitbar::localized("Breakout Rooms") + " - " + fitbar::localized("Unassigned") + " ("
                                                  + std::to_string(unassigned) + ")",
                                              mark, mark);
        // This item does not come from item(), so tag and action have to be set here; without them
        // a click would not reach the breakout branch of onMenuAction.
        made->setTag(T::kBreakoutRoomsItem);
        made->setTitleColor(toolbar_menu::unreadOrange());
        bind(made);
        return made;
    }

    void addRecordingGroup(ItemGroup& items)
    {
        auto record = managers::recordMgr();
        // With no record manager or with recording disabled the whole group stays empty. These are
        // also the two cases in which getPauseResumeRecordMenuItem returns null, so the entry
        // added below is a real one.
        if (!m_facts.full || !record || recordingDisabled())
            return;
        if (toolbar_menu::offersPauseResumeRecording(*record))
            items.add(m_view->getPauseResumeRecordMenuItem());
        if (toolbar_menu::offersLocalRecording(*record))
            items.add(m_view->getRecordMenuItem());
        if (toolbar_menu::offersCloudRecording(*record))
            items.add(m_view->getCMRMenuItem());
    }

    // The attendee-annotation lock and the video panel.
    void addShareViewGroup(ItemGroup& items)
    {
        // Does not depend on the full-menu flag, so the entry survives in own-window mode.
        if (fitbar::mySharesSupportAnnotation()) {
            auto annotation = managers::getAnnotationMgrWithShareView(nullptr);
            const bool locked = annotation && annotation->isAttendeeAnnotateLocked();
            // The title names what a click will do, not the present state: a locked annotation
            // offers "Enable". Without a manager it counts as unlocked.
            items.add(localizedItem(locked ? "Enable Attendee Annotation" : "Disable Attendee Annotation", T::kAttendeeAnnotationItem));
        }
        auto* helper = VPConfHelper::sharedConfHelper();
        // The panel entry needs somebody sending video, and a missing helper counts as nobody.
        if (m_facts.full && helper && !helper->isNoOneSendingVideo()) {
            auto video = managers::confVideoMgr();
            items.add(localizedItem(video && video->isProjectMode() ? "Show Video Panel" : "Hide Video Panel", T::kVideoPanelItem));
        }
    }

    // Phone audio and the video settings.
    void addSettingsGroup(ItemGroup& items)
    {
        if (!m_facts.full)
            return;
        IQorAudioAPI* audioApi = VMConfHelper::getAudioApi();
        auto audio = managers::audioMgr();
        // Audio type 0 is the one that audioLook shows with the voip images. The entry also needs
        // at least one of the two phone routes, call me or dial-in.
        if (audioApi && audioApi->GetAudioType() == 0 && audio && (audio->isSupportCallMe() || audio->isSupportDialIn()))
            items.add(localizedItem("LN_Swithch_To_Phone_Audio_38961", T::kPhoneAudioItem));
        items.add(localizedItem("Video Settings...", T::kVideoSettingsItem));
    }

    // The video-clip optimisation and original sound.
    void addShareOptionsGroup(ItemGroup& items)
    {
        if (fitbar::canOptimizeShareForVideo()) {
            auto sending = managers::sharingSendingController();
            // The check mark reads the same flag that toggleVideoClipOptimization tests, so a
            // checked entry is one that a click switches off.
            items.add(localizedItem("Optimize for full-screen video clip", T::kVideoClipItem, sending && sending->isVideoShareEnabled()));
        }
        auto* helper = VPConfHelper::sharedConfHelper();
        IQorConfContext* context = VMConfHelper::getConfContext();
        IQorAudioAPI* audioApi = VMConfHelper::getAudioApi();
        constexpr const char* kPreserveKey = "VelaPreserveOriginalSound";
        // The setting must both exist and be true, and the meeting must allow original sound. The
        // audio API is tested last but before the title below reads from it.
        if (m_facts.full && helper && helper->isSettingValueExistForKey(kPreserveKey) && helper->getBoolSettingValueForKey(kPreserveKey) && context
            && context->IsOriginalSoundEnabled() && audioApi)
            items.add(localizedItem(audioApi->IsOriginalSoundOn() ? "LN_TurnOff_OriginalSound_30742" : "LN_TurnOn_OriginalSound_30742",
                                    T::kOriginalSoundItem));
    }

    // A host gets one start entry per usable channel while nothing is live or connecting, and
    // otherwise a single stop entry. Copy-link entries follow for any user while a stream is on.
    // For a host with two channels and one of them live, that makes one stop entry and one copy
    // entry.
    void addLiveStreamGroup(ItemGroup& items)
    {
        IQorConfStatus* status = VMConfHelper::getConfStatusObject();
        if (m_facts.inBreakoutRoom || !status)
            return;
        auto live = managers::liveStreamMgr();
        const bool liveOrConnecting = status->HasLiveStreamOn() || status->IsLiveStreamConnecting();
        // For everyone but the host the list is empty, co-hosts included, which rules out both
        // start and stop entries below.
        const auto channels = m_facts.host ? VMLiveStreamMgr::getLiveChannelList() : std::vector<tagQorLiveChannel> {};
        if (!channels.empty() && !liveOrConnecting) {
            // A channel without a key or without a name is skipped: it could not be started or
            // could not be shown.
            for (const tagQorLiveChannel& channel : channels)
                if (!channel.key.IsEmpty() && !channel.name.IsEmpty())
                    items.add(liveStreamItem(toolbar_menu::liveOnChannelItem(channel)));
        } else if (!channels.empty()) {
            // No stop entry appears until the key of the live or connecting channel is known.
            if (auto key = live ? live->getLiveOnOrConnectingChannelKey() : std::nullopt) {
                auto stop = VMMenuItem::initWithTitle(fitbar::localized("Stop Live Stream"));
                stop->setTag(T::kStopLiveStreamItem);
                stop->setExtraInfo(base::Value(*key));
                items.add(liveStreamItem(stop));
            }
        }
        // A stream that is still connecting has no link entry yet; only one that is on goes
        // further.
        if (!status->HasLiveStreamOn() || !live)
            return;
        // An absent list becomes an empty one and adds nothing. Each live channel gets its own
        // entry.
        for (const std::string& key : live->getLiveOnChannelKeys().value_or(std::vector<std::string> {})) {
            auto copy = localizedItem("Copy Streaming Link", T::kCopyStreamingLinkItem);
            // onMenuAction reads this key back through keyOf to know which channel's link to copy.
            copy->setExtraInfo(base::Value(key));
            items.add(copy);
        }
    }

    // Binds to the live-stream handler rather than to onMenuAction, which has no branch for
    // starting or stopping a stream.
    VMMenuItemRef liveStreamItem(const VMMenuItemRef& made)
    {
        ui::bindAction(made, m_view, &T::onLiveStreamMenuAction, "onLiveStreamMenuAction:");
        return made;
    }

    void addLeaveGroup(ItemGroup& items)
    {
        if (!m_facts.full)
            return;
        // The breakout room is tested first, so a host inside one is offered "Leave Breakout Room"
        // and not "End Meeting". A co-host in the main meeting gets "Leave Meeting".
        auto leave = localizedItem(m_facts.inBreakoutRoom ? "Leave Breakout Room" : m_facts.host ? "End Meeting" : "Leave Meeting", T::kLeaveItem);
        leave->setTitleColor(leaveRed());
        items.add(leave);
    }

    std::shared_ptr<T> m_view;
    VMMenuRef m_menu;
    MenuFacts m_facts;
    // Whether any group so far has added an entry.
    bool m_present { false };
};

} // namespace fit_more_menu

// Returns a new menu each time, or null when none can be made. The builder is a temporary that
// ends with its statement, so nothing of its facts carries over to the next opening.
std::shared_ptr<VMMenu> VMFitToolbarView::getMoreControlsMenu()
{
    auto menu = fitbar::makeBarMenu();
    if (!menu)
        return nullptr;
    menu->setMenuDelegate(self<VMFitToolbarView>());
    fit_more_menu::MoreMenuBuilder(self<VMFitToolbarView>(), menu).build();
    return menu;
}

// The recording entries show their key shortcuts as text only: the menu
// registers no key equivalents.
VMMenuItemRef VMFitToolbarView::boundRecordingItem(VMMenuItemRef item)
{
    ui::bindAction(item, self<VMFitToolbarView>(), &VMFitToolbarView::onMenuAction, "onMenuAction:");
    return item;
}

VMMenuItemRef VMFitToolbarView::getRecordMenuItem() { return boundRecordingItem(toolbar_menu::localRecordingItem(kRecordItem)); }

VMMenuItemRef VMFitToolbarView::getCMRMenuItem() { return boundRecordingItem(toolbar_menu::cloudRecordingItem(kCloudRecordItem)); }

// Returns null without a record manager or with recording disabled, so a caller that has not ruled
// these out must test the result.
VMMenuItemRef VMFitToolbarView::getPauseResumeRecordMenuItem()
{
    auto record = managers::recordMgr();
    if (fit_more_menu::recordingDisabled() || !record)
        return nullptr;
    // The escapes are the Shift and Command symbols, followed by P.
    return boundRecordingItem(
        toolbar_menu::shortcutItem(record->isRecordingPaused() ? "Resume Recording" : "Pause Recording", "\u21E7\u2318P", kPauseResumeRecordItem));
}
