// The icons the participants table drives between refreshes (the talking and
// recording animations, the inattention mark) and the row's layout.
#include "participants/VMHCTableItemView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/VMRecordMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/rows/VMHCImageView.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "video/VPConfImageHelper.h"

namespace {

// Sets the images and visibility of a row's changing icons and places the row's views. The
// frame-driven updates turn a frame number into an image name, set that image, then call a show
// function that lays the row out again only when visibility changes. Layout is a chain: the left
// views give the start of the name, icons and then buttons each move a shared right edge
// leftwards, and the name gets what is left. m_isShowingButton links this to the row's state code:
// while it is set, the audio and record icons stay hidden.
constexpr int kFlashAudioComputer = 0;
constexpr int kFlashAudioTelephone = 1;

// A frame number taken modulo `count`, never negative.
int32_t flashPhase(int32_t frame, int32_t count) { return ((frame % count) + count) % count; }

// Puts the index in place of the first "%d": "hostcontrol_mic_%d" with 7 gives
// "hostcontrol_mic_7". Without a placeholder, find returns npos, substr copies the whole pattern,
// and the index is ignored.
ui::ImageRef flashImage(const char* format, int32_t index)
{
    const std::string_view pattern(format);
    const size_t at = pattern.find("%d");
    std::string name(pattern.substr(0, at));
    if (at != std::string_view::npos) {
        name += std::to_string(index);
        name += pattern.substr(at + 2);
    }
    return VPConfImageHelper::getConfImage(name);
}

// The audio icon between talking animations.
ui::ImageRef restingAudioImage(const QorAudioStatus_s& status)
{
    if (status.audioType == kFlashAudioTelephone) {
        if (status.isMuted)
            return VPConfImageHelper::getConfImage("hostcontrol_tele_unmute_normal");
        return status.isTalking ? flashImage("hostcontrol_tele_mic_%d", 0) : VPConfImageHelper::getConfImage("hostcontrol_tele_mute_normal");
    }
    if (status.audioType == kFlashAudioComputer) {
        if (status.isMuted)
            return VPConfImageHelper::getConfImage("mute_audio_normal");
        // Image 7 is the middle of the 0 to 14 ramp that updateVoipAudioFlashIcon plays.
        return status.isTalking ? flashImage("hostcontrol_mic_%d", 7) : VPConfImageHelper::getConfImage("audio_normal");
    }
    // Other audio types get no image, and layoutIcons gives no room to an icon without one.
    return nullptr;
}

bool isFlashRowType(int type) { return type == VMHCTableItemView::kParticipant || type == VMHCTableItemView::kAttendee; }

} // namespace

// Puts the icon back to its resting picture from the user's current audio status. If the user or
// the status cannot be found, the row keeps the icon it has.
void VMHCTableItemView::updateAudioFlashIcon()
{
    if (!isFlashRowType(m_itemType))
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    const QorAudioStatus_s* status = user ? user->GetAudioStatus() : nullptr;
    if (!status)
        return;
    updateAudioAccessibility(*status);
    // The image goes in before the icon is shown, because showAudioIcon may lay out the row at
    // once and layoutIcons skips icons that have no image.
    setIconImage(kAudioTag, restingAudioImage(*status));
    showAudioIcon(true);
}

// A ramp over 30 frames: 0 up to 14, then 14 down to 0.
void VMHCTableItemView::updateVoipAudioFlashIcon(int32_t frame)
{
    if (!isFlashRowType(m_itemType))
        return;
    const int32_t m = flashPhase(frame, 30);
    // Frame 20 shows image 29 - 20 = 9. Phases 14 and 15 both show 14, and phases 29 and 0 both
    // show 0, so the ramp turns without a jump.
    setIconImage(kAudioTag, flashImage("hostcontrol_mic_%d", m < 15 ? m : 29 - m));
    showAudioIcon(true);
}

// The cycle 0, 1, 2, 1.
void VMHCTableItemView::updateTeleAudioFlashIcon(int32_t frame)
{
    if (!isFlashRowType(m_itemType))
        return;
    const int32_t index = flashPhase(frame, 4);
    // Phase 3 steps back to image 1: frame 7 has phase 3 and shows 1, then frame 8 starts again at
    // 0.
    setIconImage(kAudioTag, flashImage("hostcontrol_tele_mic_%d", index == 3 ? 1 : index));
    showAudioIcon(true);
}

// Alternates two images by the parity of the frame. Cloud recording is tested first, so a host or
// co-host who also records locally gets the cloud image.
void VMHCTableItemView::updateRecordFlashIcon(int32_t frame)
{
    if (m_itemType != kParticipant)
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    if (!user)
        return;
    // In C++ -1 % 2 is -1, so a plain remainder would miss negative odd frames; flashPhase gives 1
    // for them.
    const bool odd = flashPhase(frame, 2) == 1;
    auto record = managers::recordMgr();
    if (record && record->isCMRStart() && user->IsHostOrCoHost()) {
        setIconImage(kRecordTag, VPConfImageHelper::getConfImage(odd ? "hostcontrol_recording_cloud2" : "hostcontrol_recording_cloud1"));
        showRecordIcon(true);
    } else if (user->IsRecording()) {
        setIconImage(kRecordTag, VPConfImageHelper::getConfImage(odd ? "hostcontrol_recording_local2" : "hostcontrol_recording_local1"));
        showRecordIcon(true);
    } else {
        setIconImage(kRecordTag, nullptr);
        showRecordIcon(false);
    }
}

// Whatever the argument, the icon follows the buttons: hidden while they show.
void VMHCTableItemView::showAudioIcon(bool)
{
    auto audio = viewWithTag(kAudioTag);
    if (!audio)
        return;
    // Acts only when the visibility has to change, so an animation does not lay out the row on
    // every frame.
    if (!m_isShowingButton && audio->isHidden()) {
        showViewWithTag(kAudioTag);
        layoutUI();
    } else if (m_isShowingButton && !audio->isHidden()) {
        audio->setHidden(true);
        layoutUI();
    }
}

// Unlike showAudioIcon this one obeys its argument, but the buttons still win: with show true the
// icon is hidden while m_isShowingButton is set.
void VMHCTableItemView::showRecordIcon(bool show)
{
    auto record = viewWithTag(kRecordTag);
    if (!record)
        return;
    if (show && !m_isShowingButton && record->isHidden()) {
        showViewWithTag(kRecordTag);
        layoutUI();
    } else if ((!show || m_isShowingButton) && !record->isHidden()) {
        record->setHidden(true);
        layoutUI();
    }
}

// The mark needs every condition at once: tracking enabled for the conference and for this kind of
// user, a user who is found and not attentive, and a share being sent or received. A participant
// who is sending a share is never marked, and other row kinds hide the mark.
void VMHCTableItemView::updateAttentionTrackIcon()
{
    auto mark = viewWithTag(kAttentionTag);
    if (!mark)
        return;
    auto* conf = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    // Once show is true, conf and users are known to be non-null, which the branches below and the
    // last line rely on.
    bool show = conf && users && conf->isEnableConfAttentionTrack();
    if (show && m_itemType == kParticipant) {
        IQorUser* user = users->getQorUserById(m_userId);
        show = conf->isEnableUpdatePanelistAttentionTrack() && user && !users->isUserSendingShareByUserId(m_userId)
            && !user->IsAttentive();
    } else if (show && m_itemType == kAttendee) {
        IVelaQABuddy* attendee = users->getWebinarUserByUserId(m_userId);
        show = conf->isEnableUpdateAttendeeAttentionTrack() && attendee && !attendee->IsAttentive();
    } else {
        show = false;
    }
    // No layout is needed after this, because the avatar starts at 26 whether or not the mark
    // shows.
    mark->setHidden(!(show && (conf->isSendingSharing() || conf->isReceivingSharing())));
}

void VMHCTableItemView::layoutUI()
{
    const double start = layoutLeftViews();
    // In a row 300 wide the edge starts at 290. An audio icon 16 wide with its gap of 2 then lands
    // at 272, and the next view ends there.
    double edge = bounds().size.width - 10;
    edge = layoutIcons(edge);
    edge = layoutButtons(edge);
    const double height = bounds().size.height;
    if (m_tipAreaView && !m_tipAreaView->isHidden())
        m_tipAreaView->setFrame(ui::Rect(0, 0, edge - 2, height));
    auto name = viewOf<ui::TextField>(kNameTag);
    if (name && !name->isHidden()) {
        const double h = ui::TextMeasurer::shared()->sizeOfString(name->attributedStringValue()).height;
        // The width is held at zero when icons and buttons reach past the start of the name: start
        // 61 and edge 50 would otherwise give -13.
        name->setFrame(ui::Rect(start, std::ceil((height - h) * 0.5) - 2, std::max(0.0, edge - start - 2), h));
    }
}

// The inattention mark and the avatar; answers where the name starts.
double VMHCTableItemView::layoutLeftViews()
{
    const double height = bounds().size.height;
    if (auto mark = viewWithTag(kAttentionTag))
        mark->setFrameOrigin(ui::Point(10, std::ceil((height - mark->frame().size.height) * 0.5)));
    auto avatar = viewWithTag(kAvatarTag);
    if (!avatar || avatar->isHidden())
        return 26;
    avatar->setFrameOrigin(ui::Point(26, std::ceil((height - avatar->frame().size.height) * 0.5)));
    // An avatar 30 wide puts the start of the name at 61.
    return 26 + avatar->frame().size.width + 5;
}

// The shown icons with an image, from the right edge leftwards.
double VMHCTableItemView::layoutIcons(double edge)
{
    // The order is the placement: video is rightmost, captions leftmost. Each gap lies to the
    // right of its own icon.
    const std::pair<long, double> icons[] = {
        { kVideoTag, 0 }, { kAudioTag, 2 }, { kShareAudioTag, 2 }, { kRecordTag, 2 }, { kHandTag, 0 }, { kCaptionTag, 0 },
    };
    for (const auto& [tag, gap] : icons) {
        auto icon = viewOf<VMHCImageView>(tag);
        if (icon && !icon->isHidden() && icon->image())
            placeAtEdge(tag, edge, gap);
    }
    return edge;
}

// The shown buttons, from the edge leftwards, so that they read Raise/Lower
// Hand, Mute, Rename, Chat, Allow Talk, Promote, More, Admit, Remove.
double VMHCTableItemView::layoutButtons(double edge)
{
    const long buttons[] = { kRemoveButtonTag, kAdmitButtonTag, kMoreButtonTag, kPromoteButtonTag, kAllowTalkButtonTag,
                             kChatButtonTag, kRenameButtonTag, kMuteButtonTag, kHandButtonTag };
    for (long tag : buttons) {
        auto button = viewWithTag(tag);
        if (button && !button->isHidden())
            placeAtEdge(tag, edge, 4);
    }
    return edge;
}

// Moves the caller's edge to the left side of the placed view, so successive calls line up. The
// view is used without a null check; both callers have already found it by its tag.
void VMHCTableItemView::placeAtEdge(long tag, double& edge, double gap)
{
    auto view = viewWithTag(tag);
    const ui::Size size = view->frame().size;
    edge -= size.width + gap;
    view->setFrameOrigin(ui::Point(edge, std::ceil((bounds().size.height - size.height) * 0.5)));
}
