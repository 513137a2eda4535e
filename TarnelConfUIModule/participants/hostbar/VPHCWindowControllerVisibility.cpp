// Which host buttons show for the own user's role, the meeting and where the
// panel is, and whether the bar shows at all.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VMFeedbackViewController.h"
#include "participants/VMInvisibleWindow.h"
#include "participants/panel/VMHCPanelViews.h"
#include "sharing/VMShareMgr.h"
#include "ui/Window.h"

namespace {

// Recomputes titles, enabled states and hidden flags of the bar's buttons from the current user,
// meeting and window state, so each call can be repeated freely. updateTopView runs the button
// updates first and updateTopViewVisibility last, because the bar's own visibility is read off the
// buttons just set. An update that lacks an object it needs, such as the own user, mostly returns
// early and leaves the earlier state standing. Several rules here pair with the contents of the
// More menu, so a change to one usually needs a look at the other.
constexpr int32_t hvKNoAudioType = 2;

IQorUser* barMySelf()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMySelf() : nullptr;
}

bool barIsWebinar()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isWebinar();
}

bool barInBOSession()
{
    auto bo = managers::BOMgr();
    return bo && bo->isBOSession();
}

bool barIsBOModerator()
{
    auto bo = managers::BOMgr();
    return bo && bo->isBOSession() && bo->isBOModerator();
}

bool barIsSendingShare()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isSendingSharing();
}

// A share of the screen in which the module's own windows are not shared.
bool barIsPlainShare()
{
    // With no share manager a running share counts as plain, since nothing confirms that the
    // module's windows are part of it.
    auto share = managers::shareMgr();
    return barIsSendingShare() && !(share && share->isEnableShareVelaWindows());
}

bool barIsFullScreen()
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

bool barIsMinimalVideo()
{
    auto main = managers::mainUIMgr();
    return main && main->isMinimalVideoMode();
}

bool barIsJoinAudio()
{
    auto audio = managers::audioMgr();
    return audio && audio->isJoinAudio();
}

bool barIsOriginalHost()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && context->IsOriginalHost();
}

bool barIsHostOrCoHost(IQorUser& mySelf) { return mySelf.IsHost() || mySelf.IsCoHost(); }

void hvSetShown(const std::shared_ptr<VMButton>& button, bool shown)
{
    if (button)
        button->setHidden(!shown);
}

bool hvIsShown(const std::shared_ptr<VMButton>& button) { return button && !button->isHidden(); }

} // namespace

bool VPHCWindowController::isFloating() const
{
    // False when either the view or the window is missing, and also once the container view sits
    // in some other window than the panel's own.
    return m_containerView && m_window && m_containerView->window().get() == m_window.get();
}

void VPHCWindowController::updateTopView()
{
    updateHandButton();
    updateRaiseHandButton();
    updateRenameButton();
    updateMuteUnmuteAllButton();
    updateClaimHostButton();
    updateMoreButton();
    updateLowAllHandButton();
    updateMuteMySelfButton();
    // Has to follow updateMoreButton: outside a webinar this step hides More again when the dock
    // button shows. In the reverse order both would end up visible.
    updateDockToWindowButton();
    updateTopViewVisibility();
}

void VPHCWindowController::updateHandButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf || !m_handButton)
        return;
    m_handButton->setTitle(VPBundleHelper::localizedString(mySelf->IsHandRaised() ? "Lower Hand" : "Raise Hand"));
    resetButtonsSizeToFit();
}

void VPHCWindowController::updateRaiseHandButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf || !VMConfHelper::getConfStatusObject())
        return;
    // The separate moderator test covers a breakout moderator whose user record says neither host
    // nor co-host.
    if (barIsHostOrCoHost(*mySelf) || barIsBOModerator()) {
        hvSetShown(m_handButton, false);
        return;
    }
    // With nonverbal feedback on, the feedback strip offers the hand.
    hvSetShown(m_handButton, !VMFeedbackViewController::enable());
}

void VPHCWindowController::updateRenameButton() { hvSetShown(m_renameButton, false); }

void VPHCWindowController::updateMuteUnmuteAllButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf)
        return;
    // Stays empty for a host or co-host on a tab that is neither Attendees nor Panelists, and the
    // two buttons then keep their state. A breakout moderator gets true on every tab, because that
    // test comes first.
    std::optional<bool> shown;
    if (barIsBOModerator())
        shown = true;
    else if (!barIsHostOrCoHost(*mySelf))
        shown = false;
    else if (getSelectedTab() == kAttendeesTab)
        shown = false;
    else if (getSelectedTab() == kPanelistsTab)
        shown = true;
    if (!shown)
        return;
    hvSetShown(m_muteAllButton, *shown);
    hvSetShown(m_unmuteAllButton, *shown);
}

void VPHCWindowController::updateClaimHostButton()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    IQorConfContext* context = VMConfHelper::getConfContext();
    IQorUser* mySelf = barMySelf();
    if (!status || !context || !mySelf)
        return;
    const bool original = context->IsOriginalHost();
    bool shown = false;
    // The order of the tests matters: a breakout session has its own rule, and a meeting without a
    // host offers the button to everybody. Otherwise an original host without a role sees it only
    // while sharing, in full screen, docked or without audio. In the remaining case, a floating
    // panel with audio joined, the More menu carries Claim Host instead.
    if (barInBOSession())
        shown = original && !status->IsMasterConfHost(0);
    else if (!status->HasHostInMeeting())
        shown = true;
    else if (original && !barIsHostOrCoHost(*mySelf))
        shown = barIsSendingShare() || barIsFullScreen() || !isFloating() || !barIsJoinAudio();
    hvSetShown(m_claimHostButton, shown);
}

void VPHCWindowController::updateMoreButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf)
        return;
    bool shown = false;
    // In a webinar the last branch complements updateDockToWindowButton: with audio joined or as
    // original host the user gets More, with neither the dock button, never both at once.
    if (barIsHostOrCoHost(*mySelf))
        shown = getSelectedTab() == kPanelistsTab;
    else if (barIsFullScreen() || barIsPlainShare() || !isFloating())
        shown = false;
    else
        shown = !barIsWebinar() || barIsJoinAudio() || barIsOriginalHost();
    hvSetShown(m_moreButton, shown);
}

void VPHCWindowController::updateLowAllHandButton()
{
    IQorUser* mySelf = barMySelf();
    auto* conf = VPConfHelper::sharedConfHelper();
    // A missing own user or conference helper hides the button here instead of leaving it as it
    // was.
    const bool shown = mySelf && conf && conf->isWebinar() && conf->isAllowAttendeeRaiseHand()
        && getSelectedTab() == kAttendeesTab && mySelf->IsHostOrCoHost();
    hvSetShown(m_lowAllHandsButton, shown);
    auto* users = VMUserHelper::sharedHelper();
    // The button can be visible yet disabled: a count of 0 greys it out, 1 or more enables it.
    if (m_lowAllHandsButton)
        m_lowAllHandsButton->setEnabled(users && users->getWebinarAttendeeRaiseHandUserCount() >= 1);
}

void VPHCWindowController::updateMuteMySelfButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf || !m_muteMyselfButton)
        return;
    const QorAudioStatus_s* audio = mySelf->GetAudioStatus();
    // No audio status at all is treated like the no-audio type. The muted flag is then not read,
    // and the title falls back to "Mute Me" on a button that is hidden anyway.
    const bool hasAudio = audio && audio->audioType != hvKNoAudioType;
    hvSetShown(m_muteMyselfButton, hasAudio && !barIsHostOrCoHost(*mySelf) && !barIsBOModerator());
    m_muteMyselfButton->setTitle(VPBundleHelper::localizedString(hasAudio && audio->isMuted ? "Unmute Me" : "Mute Me"));
    resetButtonsSizeToFit();
}

// Not sharing, not in full screen, the panel in its own window and the
// meeting window not reduced to its minimal video.
bool VPHCWindowController::canMergeToMeetingWindow() const
{
    // A share that includes the module's own windows does not block merging here, while
    // updateDockToWindowButton hides its button for any share. In that case Merge is reached
    // through the More menu.
    return !barIsFullScreen() && !barIsPlainShare() && isFloating() && !barIsMinimalVideo();
}

void VPHCWindowController::updateDockToWindowButton()
{
    IQorUser* mySelf = barMySelf();
    if (!mySelf || !m_dockToWindowButton)
        return;
    const bool quiet = !barIsSendingShare() && !barIsFullScreen();
    const bool role = barIsHostOrCoHost(*mySelf);
    const bool original = barIsOriginalHost();
    const bool audio = barIsJoinAudio();
    bool shown = false;
    if (barIsWebinar()) {
        shown = quiet && isFloating() && !original && !role && !audio;
    } else {
        auto bo = managers::BOMgr();
        // The main meeting's host inside a breakout session gets the full host menu from
        // getMoreMenu, Merge included, and so needs no separate dock button.
        const bool boMasterHost = bo && bo->isBOSession() && bo->isMasterConfHost();
        shown = !role && !boMasterHost && !(original && audio) && quiet && isFloating() && !barIsMinimalVideo();
        // For this user the More menu would hold nothing but Merge: there is no host role, and
        // Claim Host needs an original host with audio joined. The direct button therefore
        // replaces it.
        if (shown)
            hvSetShown(m_moreButton, false);
    }
    hvSetShown(m_dockToWindowButton, shown);
    m_dockToWindowButton->setNeedsDisplay(true);
}

void VPHCWindowController::updateTopViewVisibility()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!status || !m_topView)
        return;
    auto* users = VMUserHelper::sharedHelper();
    const long tab = getSelectedTab();
    std::optional<bool> hidden;
    // Outside a breakout session everyone is offered Claim Host while the meeting has no host, so
    // the bar must stay visible to hold it.
    if (!status->HasHostInMeeting()) {
        hidden = false;
    } else if (users && users->amIHostCoHost()) {
        // On the Attendees tab the bar stands or falls with Lower All Hands, as updateMoreButton
        // hides More there for these roles. A tab that is neither of the two leaves the bar as it
        // was.
        if (tab == kPanelistsTab)
            hidden = getShowingButtonsCount() == 0;
        else if (tab == kAttendeesTab)
            hidden = !hvIsShown(m_lowAllHandsButton);
    } else if (barIsOriginalHost()) {
        hidden = barIsWebinar() && tab == kAttendeesTab;
    } else if (!barIsWebinar()) {
        hidden = getShowingButtonsCount() == 0;
    } else {
        auto* conf = VPConfHelper::sharedConfHelper();
        // Only buttons meant for ordinary webinar participants count here; a visible Claim Host,
        // for example, does not keep the bar open by itself.
        const bool anyShown = hvIsShown(m_muteMyselfButton) || hvIsShown(m_moreButton) || hvIsShown(m_dockToWindowButton)
            || hvIsShown(m_handButton);
        hidden = tab == kAttendeesTab || (conf && conf->isViewOnly()) || !anyShown;
    }
    // An undecided value keeps the old hidden flag, but the redraw and layout below still run
    // because the buttons inside may have changed.
    if (hidden)
        m_topView->setHidden(*hidden);
    m_topView->setNeedsDisplay(true);
    relayoutTopView();
}
