// What a participant row shows, read from the business layer at each
// refresh: the avatar, the name with its suffix, the button titles and the
// state icons, for each row type.
#include "participants/VMHCTableItemView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "participants/rows/VMHCImageView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"

namespace {

// These three values are compared with audioType in the status from the business layer, so they
// must keep the numbers it reports.
constexpr int kRowAudioComputer = 0;
constexpr int kRowAudioTelephone = 1;
constexpr int kRowAudioNone = 2;

std::string rowText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Takes a grey level from 0 to 255 and gives an opaque colour: 68 becomes about 0.27 in each
// channel.
ui::ColorRef rowSRGBGrey(int grey) { return ui::Color::colorWithSRGBRed(grey / 255.0, grey / 255.0, grey / 255.0, 1); }

// The name, or the text of "unknown user" when it cannot be read.
std::string rowScreenName(IQorUser& user)
{
    auto* users = VMUserHelper::sharedHelper();
    auto name = users ? users->getUserNameByQorUser(&user) : std::nullopt;
    return name ? *name : rowText("unknown user");
}

// Appends a part of the role suffix, after ", " when it is not the first.
void rowAppendSuffix(std::string& suffix, const std::string& part)
{
    suffix += suffix.empty() ? part : ", " + part;
}

// Ties one feedback code to the text key read out for it and the image shown for it.
struct RowFeedbackLook {
    int32_t feedback;
    const char* stateKey;
    const char* image;
};

// Code 1 has no entry because getFeedbackImage treats it as a raised hand before searching here.
// The search compares codes, so the order of entries is free, and a code that is not listed shows
// no image.
constexpr RowFeedbackLook kRowFeedbackLooks[] = {
    { 2, "LN_Plist_Accessibility_YES_20044", "feedback_yes_normal" },
    { 3, "LN_Plist_Accessibility_No_20044", "feedback_no_normal" },
    { 4, "LN_Plist_Accessibility_Faster_20044", "feedback_faster_normal" },
    { 5, "LN_Plist_Accessibility_Slower_20044", "feedback_slower_normal" },
    { 6, "LN_Plist_Accessibility_Dislike_20044", "feedback_emoji_dislike" },
    { 7, "LN_Plist_Accessibility_Like_20044", "feedback_emoji_like" },
    { 8, "LN_Plist_Accessibility_Clap_20044", "feedback_emoji_enlightened" },
    { 9, "LN_Plist_Accessibility_Break_20044", "feedback_emoji_coffee" },
    { 10, "LN_Plist_Accessibility_Away_20044", "feedback_emoji_clock" },
};

// The raised hand, as attendees and participants with a hand up show it.
ui::ImageRef rowHandImage(std::string* description, std::string* stateLabel)
{
    // Either pointer may be null when the caller does not want that text. The description is
    // emptied because the state label alone says that the hand is up.
    if (description)
        *description = {};
    if (stateLabel)
        *stateLabel = rowText("LN_Plist_Accessibility_HandRaised_20044");
    return VPConfImageHelper::getConfImage("feedback_hand_normal");
}

// The audio icon's image outside the talking animation. The telephone images
// are named the other way round: a muted telephone shows the "unmute" image.
ui::ImageRef rowStaticAudioImage(const QorAudioStatus_s& status)
{
    if (status.audioType == kRowAudioTelephone)
        return VPConfImageHelper::getConfImage(status.isMuted ? "hostcontrol_tele_unmute_normal" : "hostcontrol_tele_mute_normal");
    if (status.audioType == kRowAudioComputer)
        return VPConfImageHelper::getConfImage(status.isMuted ? "mute_audio_normal" : "audio_normal");
    // No audio, or a type not known here, gives null, and setIconImage then clears the icon.
    return nullptr;
}

} // namespace

// Fills the row according to its type and then lets updateState run. That last call happens even
// when the fill returned early because the person was not found.
void VMHCTableItemView::updateUI()
{
    // Only updateAttendeeUI sets this flag, and accessibilityChildren reads it. Without the reset,
    // a reused row could still offer the audio icon for the attendee it showed before.
    m_isAttendeeCanTempTalking = false;
    // Rows are reused: the tip is cleared on every refresh, so that a row
    // never shows the tip of the person it showed before.
    setTipAreaToolTip({});
    switch (m_itemType) {
    case kParticipant:
        updatePanelistUI();
        break;
    case kAttendee:
        updateAttendeeUI();
        break;
    case kWaitingUser:
        updateWaitingUserUI();
        break;
    case kTelephoneCount:
        updateTelCountUI();
        break;
    default:
        break;
    }
    updateState();
}

void VMHCTableItemView::updatePanelistUI()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    // When the person or the local user cannot be found, the name, buttons and icons stay as they
    // were. A found user also means that users is set, so it can be dereferenced without a further
    // test.
    if (!user || !users->getMySelf())
        return;
    updateAttentionTrackIcon();
    // The avatar is requested at the size of its view, so the view must exist before the panel is
    // asked.
    if (auto panel = managers::plistMgr(); panel && viewWithTag(kAvatarTag))
        updateAvatar(panel->getDisplayAvatarByUserId(m_userId, viewWithTag(kAvatarTag)->frame().size), 1, true);
    setName(rowScreenName(*user) + nameSuffix(*user));
    if (auto name = viewOf<ui::TextField>(kNameTag))
        name->setTextColor(rowSRGBGrey(68));
    updatePanelistButtons(*user);
    updatePanelistIcons(*user);
    setTipAreaToolTip({});
}

// Builds the text in brackets after the name: role first, then "me", then the participant ID. With
// the English texts, a host looking at their own row with ID 23 and no computer audio gets "
// (Host, me, participant ID:23)". With no parts the result is empty, without brackets.
std::string VMHCTableItemView::nameSuffix(IQorUser& user) const
{
    auto bo = managers::BOMgr();
    const bool boSession = bo && bo->isBOSession();
    std::string suffix;
    // Host is tested before co-host, so a person who is both shows only the host text. In a
    // breakout session the session manager can also mark someone as host, and a moderator counts
    // as co-host.
    if (user.IsHost() || (boSession && bo->IsDisplayAsHost(m_userId)))
        suffix = rowText("Host");
    else if (user.IsCoHost() || (boSession && user.IsModerator()))
        suffix = rowText("Co-host");
    if (isMyself()) {
        rowAppendSuffix(suffix, rowText("me"));
        auto audio = managers::audioMgr();
        auto* users = VMUserHelper::sharedHelper();
        // The ID is left out once the local user has joined by computer audio. A missing audio
        // manager counts as not joined.
        if (!(audio && audio->isJoinAudioByVoip()) && users && users->isEnableParticipantID())
            rowAppendSuffix(suffix, rowText("participant ID") + ":" + std::to_string(user.GetParticipantId()));
    }
    return suffix.empty() ? std::string() : " (" + suffix + ")";
}

void VMHCTableItemView::updatePanelistButtons(IQorUser& user)
{
    // The title is set only while the hand is up. This method does not decide whether the button
    // is visible.
    if (auto hand = viewOf<VMButton>(kHandButtonTag); hand && user.IsHandRaised()) {
        hand->setTitle(rowText("Lower Hand"));
        hand->widthToFit();
    }
    if (auto mute = viewOf<VMButton>(kMuteButtonTag)) {
        const QorAudioStatus_s* status = user.GetAudioStatus();
        // The title names what a click will do, so a muted user gets "Unmute". A user without an
        // audio status gets "Mute".
        mute->setTitle(rowText(status && status->isMuted ? "Unmute" : "Mute"));
        mute->widthToFitWithMinWidth(50, 0);
        mute->setNeedsDisplay(true);
    }
    fitButton(kRenameButtonTag, 50);
    fitButton(kMoreButtonTag, 0);
}

void VMHCTableItemView::updatePanelistIcons(IQorUser& user)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    // The typist icon depends on the viewer as well as on the row's person: only the host and the
    // typist get to see it.
    const bool viewerSeesTypist = mySelf && (mySelf->IsHost() || mySelf->IsCCEditor());
    const bool typist = viewerSeesTypist && user.IsCCSupported() && user.IsCCEditor();
    auto caption = viewOf<VMHCImageView>(kCaptionTag);
    // Compares having an image with needing one, and sets it only when the two differ. A typist
    // whose icon is already there is left alone, which spares a needless update at each refresh.
    if (caption && (caption->image() != nullptr) != typist)
        caption->setImage(typist ? VPConfImageHelper::getConfImage("hostcontrol_cc") : nullptr);

    if (auto hand = viewOf<VMHCImageView>(kHandTag)) {
        std::string description, stateLabel;
        // getFeedbackImage resets both strings before filling them, so when there is no feedback
        // the empty state label also clears the old tooltip.
        hand->setImage(getFeedbackImage(&description, &stateLabel));
        hand->setDescription(description);
        hand->setStateLable(stateLabel);
        hand->setToolTip(stateLabel);
    }
    setIconImage(kShareAudioTag, user.IsSharingComputerAudio() ? VPConfImageHelper::getConfImage("plist_sharing_audio") : nullptr);
    if (const QorAudioStatus_s* status = user.GetAudioStatus()) {
        updateAudioAccessibility(*status);
        setIconImage(kAudioTag, rowStaticAudioImage(*status));
    }
    updateVideoIcon(user);
}

// Starts from "no video" without an image and changes both only for a user with a video source. A
// sending camera gives the normal image and a stopped one the muted image.
void VMHCTableItemView::updateVideoIcon(IQorUser& user)
{
    auto video = viewOf<VMHCImageView>(kVideoTag);
    if (!video)
        return;
    const QorVideoStatus_s* status = user.GetVideoStatus();
    const char* label = "LN_Plist_Accessibility_No_Video_20044";
    ui::ImageRef image;
    // A user who only called in by telephone gets no video icon, even if the status reports a
    // source.
    if (status && status->hasSource && !user.IsPureCallInUser()) {
        label = status->isSending ? "LN_Plist_Accessibility_Video_On_20044" : "LN_Plist_Accessibility_Video_Off_20044";
        image = VPConfImageHelper::getConfImage(status->isSending ? "video_normal" : "mute_video_normal");
    }
    video->setStateLable(rowText(label));
    video->setImage(image);
}

// Finds the attendee by jid, not by user id, and leaves the row's contents alone when there is
// none. The user id serves only for the audio status of an attendee who may talk.
void VMHCTableItemView::updateAttendeeUI()
{
    auto* users = VMUserHelper::sharedHelper();
    IVelaQABuddy* attendee = users && m_userJid ? users->getWebinarUserByJid(*m_userJid) : nullptr;
    if (!attendee)
        return;
    // Set before the rest because the name suffix and the audio lookup below depend on it.
    m_isAttendeeCanTempTalking = attendee->IsTempTalking();
    updateAttentionTrackIcon();
    if (auto panel = managers::plistMgr(); panel && viewWithTag(kAvatarTag))
        updateAvatar(panel->getDisplayAvatarByJid(*m_userJid, viewWithTag(kAvatarTag)->frame().size), 1, true);
    std::string name = attendee->GetScreenName().str();
    if (m_isAttendeeCanTempTalking)
        name += " (" + rowText("LN_Talk_Allowed_15291") + ")";
    setName(name);

    std::string description, stateLabel;
    // For an attendee row getFeedbackImage returns the hand without checking it, so the raised
    // state has to be tested here.
    ui::ImageRef hand = attendee->IsHandRaised() ? getFeedbackImage(&description, &stateLabel) : nullptr;
    if (auto handIcon = viewOf<VMHCImageView>(kHandTag)) {
        handIcon->setImage(hand);
        if (hand) {
            handIcon->setDescription(description);
            handIcon->setStateLable(stateLabel);
            handIcon->setToolTip(stateLabel);
        }
    }
    // An attendee who may not talk is not looked up as a user. The status is then null, and the
    // audio icon is cleared below.
    IQorUser* user = m_isAttendeeCanTempTalking ? users->getQorUserById(m_userId) : nullptr;
    const QorAudioStatus_s* status = user ? user->GetAudioStatus() : nullptr;
    if (status)
        updateAudioAccessibility(*status);
    setIconImage(kAudioTag, status ? rowStaticAudioImage(*status) : nullptr);
    setIconImage(kVideoTag, nullptr);
    fitButton(kPromoteButtonTag, 0);
    fitButton(kMoreButtonTag, 0);
    // The title follows the webinar record's IsAudioOn, not the audio status used for the icon. It
    // is set only while talking is both possible and allowed.
    if (auto mute = viewOf<VMButton>(kMuteButtonTag); mute && attendee->CanTempTalk() && attendee->IsTempTalking()) {
        mute->setTitle(rowText(attendee->IsAudioOn() ? "Mute" : "Unmute"));
        mute->widthToFitWithMinWidth(50, 0);
        mute->setNeedsDisplay(true);
    }
    // The attendee's details are shown to a host or co-host only. For other viewers the tip stays
    // empty, as updateUI left it.
    if (users->amIHostCoHost())
        setTipAreaToolTip(attendee->GetDetail().str());
}

void VMHCTableItemView::updateWaitingUserUI()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    if (!user)
        return;
    // Waiting users are shown at half opacity. The last argument is false so that the opacity is
    // applied even when the view already holds the same image.
    if (auto panel = managers::plistMgr(); panel && viewWithTag(kAvatarTag))
        updateAvatar(panel->getDisplayAvatarByUserId(m_userId, viewWithTag(kAvatarTag)->frame().size), 0.5, false);
    setName(rowScreenName(*user));
    if (auto name = viewOf<ui::TextField>(kNameTag))
        name->setTextColor(rowSRGBGrey(147));
    auto* conf = VPConfHelper::sharedConfHelper();
    if (auto admit = viewOf<VMButton>(kAdmitButtonTag)) {
        // Without a conference helper the title is "Take off hold", the same as when waiting on
        // entry is not supported.
        admit->setTitle(rowText(conf && conf->isSupportWaitingOnEntry() ? "Admit" : "Take off hold"));
        admit->widthToFitWithMinWidth(50, 0);
    }
    // Room on both sides of the title, inside the button's border.
    fitButton(kRemoveButtonTag, 60);
    setTipAreaToolTip({});
}

void VMHCTableItemView::updateTelCountUI()
{
    if (auto name = viewOf<ui::TextField>(kNameTag)) {
        ui::ParagraphStyle paragraph;
        paragraph.setAlignment(ui::TextAlignment::Left);
        paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
        ui::TextAttributes attributes;
        attributes.font = ui::Font::fontWithName("Lucida Grande Bold", 12);
        // The named font may not be installed, so the bold system font of the same size takes its
        // place.
        if (!attributes.font)
            attributes.font = ui::Font::boldSystemFontOfSize(12);
        attributes.foregroundColor = ui::Color::colorWithDeviceRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
        attributes.paragraphStyle = paragraph;
        name->setAttributedStringValue(ui::AttributedString(getTeleUserCountString(), attributes));
    }
    setTipAreaToolTip({});
}

// Counts below 2, including 0, take the singular text. In English, 1 gives "Total 1 phone call-in
// listener" and 3 gives "Total 3 phone call-in listeners".
std::string VMHCTableItemView::getTeleUserCountString() const
{
    auto* conf = VPConfHelper::sharedConfHelper();
    const int32_t count = conf ? conf->getViewOnlyTelephoneUserCount() : 0;
    std::string text = rowText(count < 2 ? "Total %d phone call-in listener" : "Total %d phone call-in listeners");
    // The number is put in by search and replace, not by a format call, so a translation without
    // the placeholder is shown unchanged. Only the first "%d" is replaced.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

// Returns the icon for the hand or feedback and fills the two texts where the pointers are not
// null. Both are emptied before the first lookup, so a caller never keeps old text after a null
// result.
ui::ImageRef VMHCTableItemView::getFeedbackImage(std::string* description, std::string* stateLabel) const
{
    if (m_itemType == kAttendee)
        return rowHandImage(description, stateLabel);
    if (description)
        *description = {};
    if (stateLabel)
        *stateLabel = {};
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    // A user whose silent mode state is not 0 shows neither a hand nor feedback.
    if (!user || user->GetSilentModeState() != 0)
        return nullptr;
    const int32_t feedback = user->GetFeedback();
    // A raised hand wins over other feedback: with the hand up and code 7, the hand is shown and
    // not the like image.
    if (user->IsHandRaised() || feedback == 1)
        return rowHandImage(description, stateLabel);
    // Set before the search, so the description is filled even when the code has no entry. The
    // state label then stays empty and the image is null.
    if (description)
        *description = rowText("LN_Plist_Accessibility_Feedback_20044");
    for (const auto& look : kRowFeedbackLooks) {
        if (look.feedback != feedback)
            continue;
        if (stateLabel)
            *stateLabel = rowText(look.stateKey);
        return VPConfImageHelper::getConfImage(look.image);
    }
    return nullptr;
}

// Chooses the spoken state from the audio type and the mute flag: a muted telephone gives the
// Tele_Muted key, unmuted computer audio the VoIP_Unmuted key. Only the label changes here, since
// the image is set separately.
void VMHCTableItemView::updateAudioAccessibility(const QorAudioStatus_s& status)
{
    const bool telephone = status.audioType == kRowAudioTelephone;
    const char* key = "LN_Plist_Accessibility_No_Audio_20044";
    if (status.audioType != kRowAudioNone && status.isMuted)
        key = telephone ? "LN_Plist_Accessibility_Tele_Muted_20044" : "LN_Plist_Accessibility_VoIP_Muted_20044";
    else if (status.audioType != kRowAudioNone)
        key = telephone ? "LN_Plist_Accessibility_Tele_Unmuted_20044" : "LN_Plist_Accessibility_VoIP_Unmuted_20044";
    if (auto audio = viewOf<VMHCImageView>(kAudioTag))
        audio->setStateLable(rowText(key));
}

bool VMHCTableItemView::isMyself() const
{
    auto* users = VMUserHelper::sharedHelper();
    auto* conf = VPConfHelper::sharedConfHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    // The conference helper compares the two ids, so whatever it counts as the same user is "me".
    // If a helper or the local user is missing, the answer is false.
    return mySelf && conf && conf->isSameUser(m_userId, mySelf->GetUserId());
}

// A null avatar keeps the image already shown. With onlyWhenChanged set, an unchanged image
// returns early and the opacity is not touched either.
void VMHCTableItemView::updateAvatar(const ui::ImageRef& avatar, double alpha, bool onlyWhenChanged)
{
    auto view = viewOf<VMPTRoundImageView>(kAvatarTag);
    if (!view || !avatar || (onlyWhenChanged && view->image() == avatar))
        return;
    view->setImage(avatar);
    view->setAlphaValue(alpha);
    view->setNeedsDisplay(true);
}

void VMHCTableItemView::setName(const std::string& text)
{
    if (auto name = viewOf<ui::TextField>(kNameTag))
        name->setStringValue(text);
}

void VMHCTableItemView::setIconImage(long tag, const ui::ImageRef& image)
{
    // A null image clears the icon. A row that has no view with this tag is skipped, so callers
    // need not check first.
    if (auto icon = viewOf<VMHCImageView>(tag))
        icon->setImage(image);
}

void VMHCTableItemView::setTipAreaToolTip(const std::string& tip)
{
    if (m_tipAreaView)
        m_tipAreaView->setToolTip(tip);
}

void VMHCTableItemView::fitButton(long tag, double minWidth)
{
    // Fits the button to its title but no narrower than minWidth, so 0 sets no lower limit. The
    // title must be set before this call.
    if (auto button = viewOf<VMButton>(tag))
        button->widthToFitWithMinWidth(minWidth, 0);
}
