// Which views a participant row shows: the state icons, or, while the
// pointer rests on the row, the action buttons the viewer's role allows.
#include "participants/VMHCTableItemView.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

namespace {

// Decides which views a row shows for its kind, then has the row laid out. For participants and
// attendees the update clears m_isShowingButton, lets a decide function show buttons through
// showButtonIf, which sets the flag, and then shows either the icons or the buttons by that flag.
// The audio and record animations read the same flag, so it has to match what is on screen between
// refreshes. Views keep their visibility from one update to the next, so each update also hides
// what its row kind does not use.
bool stateInBOSession()
{
    auto bo = managers::BOMgr();
    return bo && bo->isBOSession();
}

// A user without an audio status counts as having no audio, the same as audio type 2.
bool stateHasAudio(IQorUser& user)
{
    const QorAudioStatus_s* status = user.GetAudioStatus();
    return status && status->audioType != 2;
}

} // namespace

void VMHCTableItemView::updateState()
{
    switch (m_itemType) {
    case kWaitingUser:
        updateWaitingListStateUI();
        break;
    case kParticipant:
        updatePanelistStateUI();
        break;
    case kAttendee:
        updateAttendeeStateUI();
        break;
    case kTelephoneCount:
        updateTELCountStateUI();
        break;
    default:
        break;
    }
    // Layout comes last because it gives room only to icons and buttons that are not hidden.
    layoutUI();
}

void VMHCTableItemView::hideViewsWithTags(std::initializer_list<long> tags)
{
    for (long tag : tags)
        hideViewWithTag(tag);
}

// Sets the flag but never clears it, so a caller must reset it before the first button. With Hand
// refused, Mute shown and Rename refused, it ends up true.
void VMHCTableItemView::showButtonIf(long tag, bool show)
{
    if (!show) {
        hideViewWithTag(tag);
        return;
    }
    showViewWithTag(tag);
    m_isShowingButton = true;
}

void VMHCTableItemView::updatePanelistStateUI()
{
    hideViewsWithTags({ kTipAreaTag, kAdmitButtonTag, kRemoveButtonTag, kPromoteButtonTag, kChatButtonTag, kAllowTalkButtonTag });
    showViewWithTag(kAvatarTag);
    showViewWithTag(kNameTag);
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (!user || !mySelf)
        return;
    m_isShowingButton = false;
    // Both branches settle the same four buttons, so none stays behind when the pointer leaves the
    // row.
    if (isSelected() && enableShowButtonView())
        decidePanelistButtons(*user, *mySelf);
    else
        hideViewsWithTags({ kHandButtonTag, kMuteButtonTag, kRenameButtonTag, kMoreButtonTag });
    // Tests the outcome, not the selection: a selected row that is allowed no button keeps its
    // icons.
    if (m_isShowingButton) {
        hideViewsWithTags({ kRecordTag, kShareAudioTag, kAudioTag, kVideoTag, kHandTag, kCaptionTag });
        return;
    }
    showViewWithTag(kCaptionTag);
    showViewWithTag(kHandTag);
    showViewWithTag(kShareAudioTag);
    auto record = managers::recordMgr();
    // Cloud recording is marked on the host and co-host rows, whereas IsRecording marks the user
    // who records.
    const bool cloudMark = record && record->getCMRStatus() == 1 && (user->IsHost() || user->IsCoHost());
    if (cloudMark || user->IsRecording())
        showViewWithTag(kRecordTag);
    else
        hideViewWithTag(kRecordTag);
    showViewWithTag(kAudioTag);
    showViewWithTag(kVideoTag);
}

// On the viewer's own row only Mute and Rename can appear. A host resting on someone with a raised
// hand and audio gets Hand, Mute and More.
void VMHCTableItemView::decidePanelistButtons(IQorUser& user, IQorUser& mySelf)
{
    const bool own = isMyself();
    showButtonIf(kHandButtonTag, !own && user.IsHandRaised());
    showButtonIf(kMuteButtonTag, stateHasAudio(user));
    showButtonIf(kRenameButtonTag, own);
    showButtonIf(kMoreButtonTag, !own && (mySelf.IsHostOrCoHost() || (stateInBOSession() && mySelf.IsModerator())));
}

// A viewer in silent mode gets no buttons. On participant rows the viewer must be host, co-host or
// breakout moderator, or be looking at their own row.
bool VMHCTableItemView::enableShowButtonView() const
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (!mySelf || mySelf->GetSilentModeState() != 0)
        return false;
    // Only a row without a messaging id has its own user checked as well: that user must exist and
    // not be in silent mode.
    if (!m_userJid) {
        IQorUser* user = users->getQorUserById(m_userId);
        if (!user || user->GetSilentModeState() != 0)
            return false;
    }
    if (m_itemType == kParticipant) {
        auto bo = managers::BOMgr();
        const bool boModerator = bo && bo->isBOSession() && bo->isBOModerator();
        return boModerator || mySelf->IsHost() || mySelf->IsCoHost() || isMyself();
    }
    return m_itemType == kAttendee && users->amIHostCoHost();
}

// Hides every button first, so decideAttendeeButtons needs to deal only with those that may show.
void VMHCTableItemView::updateAttendeeStateUI()
{
    hideViewsWithTags({ kRecordTag, kShareAudioTag, kVideoTag, kCaptionTag, kMuteButtonTag, kAdmitButtonTag, kRemoveButtonTag,
                        kRenameButtonTag, kMoreButtonTag, kPromoteButtonTag, kHandButtonTag, kChatButtonTag, kAllowTalkButtonTag });
    showViewWithTag(kTipAreaTag);
    showViewWithTag(kAvatarTag);
    showViewWithTag(kNameTag);
    m_isShowingButton = false;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (mySelf && isSelected())
        decideAttendeeButtons(*mySelf);
    if (m_isShowingButton) {
        hideViewsWithTags({ kHandTag, kAudioTag });
    } else {
        showViewWithTag(kHandTag);
        showViewWithTag(kAudioTag);
    }
}

void VMHCTableItemView::decideAttendeeButtons(IQorUser& mySelf)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!conf || !users)
        return;
    // A viewer who is not host or co-host gets Chat at most, and nothing when general or private
    // chat is off.
    if (!mySelf.IsHostOrCoHost()) {
        showButtonIf(kChatButtonTag, !conf->isChatOff() && !conf->isPrivateChatOff());
        return;
    }
    auto audio = managers::audioMgr();
    if (!(audio && audio->isJoin3rdPartyTele()) && conf->isMMRSupportViewOnlyClient()) {
        IVelaQABuddy* attendee = m_userJid ? users->getWebinarUserByJid(*m_userJid) : nullptr;
        // An attendee who is talking gets Mute if they have audio; any other, including one who
        // cannot be found, gets Allow Talk.
        if (attendee && attendee->IsTempTalking()) {
            IQorUser* user = users->getQorUserById(m_userId);
            showButtonIf(kMuteButtonTag, user && stateHasAudio(*user));
        } else {
            showButtonIf(kAllowTalkButtonTag, true);
        }
    } else {
        showButtonIf(kPromoteButtonTag, true);
    }
    showButtonIf(kMoreButtonTag, true);
}

// Admit is shown directly and not through showButtonIf, so m_isShowingButton keeps its value. The
// audio and record animations skip rows of this kind.
void VMHCTableItemView::updateWaitingListStateUI()
{
    hideViewsWithTags({ kTipAreaTag, kAttentionTag, kRecordTag, kShareAudioTag, kAudioTag, kVideoTag, kHandTag, kCaptionTag,
                        kMuteButtonTag, kRenameButtonTag, kMoreButtonTag, kPromoteButtonTag, kHandButtonTag, kChatButtonTag,
                        kAllowTalkButtonTag });
    showViewWithTag(kAvatarTag);
    showViewWithTag(kNameTag);
    showViewWithTag(kAdmitButtonTag);
    auto* conf = VPConfHelper::sharedConfHelper();
    // The else branch matters because Remove may still be visible from an earlier update.
    if (conf && conf->isSupportWaitingOnEntry())
        showViewWithTag(kRemoveButtonTag);
    else
        hideViewWithTag(kRemoveButtonTag);
}

// Hides views by two ranges of tag numbers, leaving only the name. A view is covered only if its
// tag lies in one of them, so a tag added outside both would stay visible.
void VMHCTableItemView::updateTELCountStateUI()
{
    for (long tag = kAttentionTag; tag <= kShareAudioTag; ++tag) {
        if (tag != kNameTag)
            hideViewWithTag(tag);
    }
    for (long tag = kMuteButtonTag; tag <= kAllowTalkButtonTag; ++tag)
        hideViewWithTag(tag);
    showViewWithTag(kNameTag);
}
