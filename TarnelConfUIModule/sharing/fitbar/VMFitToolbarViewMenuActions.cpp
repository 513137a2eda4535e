// What the More menu's entries do. Every entry closes the menu afterwards.
#include "sharing/fitbar/VMFitToolbarView.h"

#include <optional>
#include <string>

#include "annotation/VMAnnotationMgr.h"
#include "audio/ClosedCaptionToggle.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAudioAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "ui/Window.h"

namespace fit_more_actions {

// The join-audio window's dial-in tab.
constexpr int32_t kDialInTab = 123;

// Reads the channel key that the menu builder stored in the entry's extra info. An entry with no
// string there yields nullopt, so a caller can tell a missing key from a real one.
std::optional<std::string> keyOf(const VMMenuItem& item)
{
    if (const std::string* key = item.extraInfo().string())
        return *key;
    return std::nullopt;
}

// Serves all three recording entries. The first two tags are matched by name and whatever remains
// counts as the cloud entry, so onMenuAction must pass in no other tag.
void recordFromMenu(long tag)
{
    auto record = managers::recordMgr();
    if (!record)
        return;
    if (tag == VMFitToolbarView::kPauseResumeRecordItem)
        record->onPauseResumeRecord();
    else if (tag == VMFitToolbarView::kRecordItem)
        record->onRecord();
    // A cloud recording that is starting or running is stopped only after
    // the user confirms, never started a second time.
    else if (record->isCMRConnecting() || record->isCMRInProgress())
        record->showStopRecordingAlert();
    else
        record->onCMRRecord();
}

// Flips the state as it is at the click, not as it was when the menu was built and the title
// chosen. Without an audio API nothing changes.
void toggleOriginalSound()
{
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        audio->SetOriginalSoundOn(!audio->IsOriginalSoundOn());
}

} // namespace fit_more_actions

// Finds the action by the tag alone, so each entry bound to this method needs a tag that is
// handled here. An unknown tag, or a manager that is absent, does nothing beyond closing the menu.
void VMFitToolbarView::onMenuAction(VMMenuItem& item)
{
    const long tag = item.tag();
    if (tag == kChatItem) {
        onChatButtonClicked();
    } else if (tag == kBreakoutRoomsItem) {
        if (auto breakout = managers::BOMgr())
            breakout->onBOButtonClicked(self<VMFitToolbarView>());
    } else if (tag == kClosedCaptionItem) {
        toggleClosedCaptionFromMenu();
    } else if (tag == kInviteTag) {
        onInviteButtonClicked();
    } else if (tag == kPauseResumeRecordItem || tag == kRecordItem || tag == kCloudRecordItem) {
        fit_more_actions::recordFromMenu(tag);
    } else if (tag == kAttendeeAnnotationItem) {
        // Asks with the same null share view as addShareViewGroup, which reads the lock state from
        // that manager to choose this entry's title.
        if (auto annotation = managers::getAnnotationMgrWithShareView(nullptr))
            annotation->onAttendeeAnnotateLock();
    } else if (tag == kVideoPanelItem) {
        fitbar::toggleVideoPanel();
    } else if (tag == kPhoneAudioItem) {
        if (auto audio = managers::audioMgr())
            audio->showAudioInfoWithTag(fit_more_actions::kDialInTab);
    } else if (tag == kVideoSettingsItem) {
        onVideoWizardButtonClicked();
    } else if (tag == kVideoClipItem) {
        toggleVideoClipOptimization();
    } else if (tag == kOriginalSoundItem) {
        fit_more_actions::toggleOriginalSound();
    } else if (tag == kCopyStreamingLinkItem) {
        if (auto live = managers::liveStreamMgr())
            live->copyViewerURLForChannelkey(fit_more_actions::keyOf(item));
    } else if (tag == kLeaveItem) {
        onLeaveButtonClicked();
    }
    closeMoreControlMenu();
}

// Target of the start and stop entries; the copy-link entries go to onMenuAction instead. Any tag
// but the stop tag counts as a start and needs a channel key, and without one no stream is
// started.
void VMFitToolbarView::onLiveStreamMenuAction(VMMenuItem& item)
{
    if (auto live = managers::liveStreamMgr()) {
        if (item.tag() == kStopLiveStreamItem)
            live->stopLiveStreamForKey(std::nullopt);
        else if (auto key = fit_more_actions::keyOf(item))
            live->startLiveStreamForChannelKey(*key);
    }
    closeMoreControlMenu();
}

// A host with nobody assigned to type opens or closes the caption options
// at the sending status bar; anybody else switches the captions over.
void VMFitToolbarView::toggleClosedCaptionFromMenu()
{
    // The tip goes first, so it is hidden even when there is no caption manager and the method
    // returns early.
    auto fit = getFitMgr();
    if (fit)
        fit->hideCCTip();
    auto captions = managers::closedCaptionMgr();
    if (!captions)
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* typist = users ? users->getClosedCaptionEditorUser() : nullptr;
    // A host with no typist goes on to the options window. A host with a typist, a participant, or
    // a missing user helper all take this branch and toggle the captions.
    if (typist || !(users && users->amIHost())) {
        toggleClosedCaptionWindow(*captions);
    } else if (captions->getCCOptionWindowVisible()) {
        captions->closeCCOptionWindow();
    } else {
        // Without a status window the options window is given a default rectangle to open at.
        auto status = fit ? fit->statusWindow() : nullptr;
        captions->showCCOptionWindow(status ? status->frame() : ui::Rect());
    }
}

// Switching the optimisation on shares the computer's sound too; switching
// it off leaves the sound as it is.
void VMFitToolbarView::toggleVideoClipOptimization()
{
    auto sending = managers::sharingSendingController();
    if (!sending)
        return;
    if (!sending->isVideoShareEnabled()) {
        sending->enableVideoShare(true, true);
        return;
    }
    // The call sets both switches at once, so the present state of sound sharing is handed back to
    // it. With no audio manager that argument is false.
    auto audio = managers::audioMgr();
    sending->enableVideoShare(false, audio && audio->isAudioShareEnabled());
}
