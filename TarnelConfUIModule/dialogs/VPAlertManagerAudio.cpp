// The alert catalogue: audio, video and closed captions.
#include "dialogs/VPAlertManager.h"

#include "audio/VMCloseAudioWithoutJoinWindowController.h"
#include "base/Strings.h"
#include "business/IQorUser.h"
#include "core/VMUserHelper.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "participants/VPMuteAllWindowController.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

// The same number has to go to the show and the close method of an alert, because the close call
// names its target by type alone.
constexpr int kAllowTemporaryTalkType = 41;
constexpr int kHostAskUnmuteType = 42;
constexpr int kDetectCameraErrorType = 47;
constexpr int kSuggestTeleType = 48;
constexpr const char* kNotHearYouKey = "LN_Participants_Not_Hear_You_37969";

// A bold title line, then the body: the two-part messages of several alerts.
ui::AttributedString audioTwoPartMessage(const char* titleKey, const char* bodyKey)
{
    // The line break belongs to the title part, so the body starts on a line of its own without
    // carrying one in its text.
    AlertMessageBuilder message;
    message.append(alertText(titleKey) + "\n", AlertMessageBuilder::titleStyle())
        .append(alertText(bodyKey), AlertMessageBuilder::bodyStyle());
    return message.message();
}

// Sets the parts that stay the same from one showing to the next. The caller runs it once, when
// the alert is first made, and replaces only the message after that.
void setSuggestTeleLook(VMAlert& alert)
{
    alert.setType(kSuggestTeleType);
    alert.window()->setTitle(alertText("Audio"));
    alert.okButton()->setTitle(alertText("LN_Switch_To_Phone_37969"));
    alert.cancelButton()->setTitle(alertText("LN_I_Am_Fine_37969"));
    alert.cancelButton()->setHidden(false);
}

// The first occurrence of each name in bold.
void emboldenCaptionEditorNames(ui::AttributedString& message, const std::vector<std::string>& names)
{
    ui::TextAttributes bold;
    bold.font = ui::Font::boldSystemFontOfSize(12);
    for (const std::string& name : names) {
        // The search runs on the finished message, so the range fits the text as it reads after
        // the names were filled in.
        const base::Range range = base::rangeOfString(message.string(), name);
        // A name that does not occur in the text is passed over, since there is no valid range to
        // style.
        if (range.location != base::kNotFound)
            message.addAttributes(bold, range);
    }
}

} // namespace

// Neither the mute state nor audio sharing is checked here. The caller decides when the message
// applies.
void VPAlertManager::showForbidUnmuteAudioWhenAudioSharingAlert()
{
    showOneBtnAlertWithContextText(alertText("You cannot unmute yourself because the host muted you."), {});
}

// The mute-all and mute-on-entry alerts share one controller, m_muteAllAlert. Whichever is asked
// for first makes it, and both reuse it afterwards.
void VPAlertManager::showMuteAllAlert()
{
    if (!m_muteAllAlert)
        m_muteAllAlert = makeMuteAllAlert();
    // The factory may give nothing. The call then shows nothing, and the next call tries to make
    // the controller again.
    if (m_muteAllAlert)
        m_muteAllAlert->showMuteAllAlert();
}

void VPAlertManager::showMuteOnEntryAlert()
{
    if (!m_muteAllAlert)
        m_muteAllAlert = makeMuteAllAlert();
    if (m_muteAllAlert)
        m_muteAllAlert->showMuteOnEntryAlert();
}

void VPAlertManager::closeMuteAllAlert()
{
    if (m_muteAllAlert)
        m_muteAllAlert->close();
}

// With one controller behind both alerts, closing either one closes whichever of them is on
// screen.
void VPAlertManager::closeMuteOnEntryAlert() { closeMuteAllAlert(); }

void VPAlertManager::showSuggestTeleAlertWithString(const std::optional<std::string>& text)
{
    // This has to be read before alertInField, which supplies the alert when the field has none.
    // Asked afterwards, the test would find an alert and the fixed look would not be applied.
    const bool made = !alert(AlertField::SuggestTele);
    VMAlert& shown = *alertInField(AlertField::SuggestTele);
    if (made)
        setSuggestTeleLook(shown);
    // The heading mixes two sources: its own 18-point font, and the paragraph style of the shared
    // title style. A change to the shared title's paragraph layout reaches this heading, but a
    // change to its font does not.
    ui::TextAttributes heading = AlertMessageBuilder::systemFont(18, true);
    heading.paragraphStyle = AlertMessageBuilder::titleStyle().paragraphStyle;
    AlertMessageBuilder message;
    const std::string title = alertText("LN_Dectect_Poor_Audio_Connection_37969");
    // An empty title is left out together with its line break, so the body does not start below a
    // blank line.
    if (!title.empty())
        message.append(title + "\n", heading);
    // A missing text and an empty one both fall back to kNotHearYouKey. A text that is given also
    // goes through alertText and is not inserted as it stands.
    message.append(alertText(text && !text->empty() ? *text : std::string(kNotHearYouKey)), AlertMessageBuilder::regular13());
    setMessage(shown, message.message());
    placeAndShow(shown, Placement::Centred, false);
}

void VPAlertManager::showMuteVoipAlertWhenAudioShareStarted()
{
    showOneBtnAlertWithContextText(alertText("Your speaker is muted for audio sharing. It will recover when audio sharing ends."), {});
}

void VPAlertManager::showAudioDeviceErrorAlert(const std::string& text)
{
    // With no text the method returns before touching the common alert.
    if (text.empty())
        return;
    AlertMessageBuilder message;
    // The text is appended as given, without alertText, so the caller must supply the final
    // wording.
    message.append(text, AlertMessageBuilder::regular13());
    showCommonAlertWithUserId(0, 37, alertText("Audio Alert"), message.message(), nullptr,
                              alertText("Check Microphone & Speaker Settings"), {});
}

void VPAlertManager::showAudioDeviceLoadErrorAlert()
{
    // The title argument stays empty because the title is already the first line of the message.
    showCommonAlertWithUserId(0, 0, {}, audioTwoPartMessage("LN_Audio_Device_Load_Error_Title_28597", "LN_Audio_Device_Load_Error_Content_28597"),
                              nullptr, alertText("ok"), {});
}

void VPAlertManager::showCLoseAudioWithoutJoinAlert()
{
    if (!m_closeAudioWithoutJoinAlert)
        m_closeAudioWithoutJoinAlert = makeCloseAudioWithoutJoinAlert();
    // This second check covers a factory that returned nothing; the lines below use the controller
    // directly.
    if (!m_closeAudioWithoutJoinAlert)
        return;
    // The window is placed before it is shown, so that it does not appear in one spot and then
    // move.
    placeWindow(m_closeAudioWithoutJoinAlert->window(), Placement::Centred);
    m_closeAudioWithoutJoinAlert->showWindow();
}

// Uses the same controller as the version without a parent. The parent goes only to the final show
// call; placeWindow is not told of it, so the placement request is the same in both.
void VPAlertManager::showCLoseAudioWithoutJoinAlertWithParentWindow(const ui::WindowRef& parent)
{
    if (!m_closeAudioWithoutJoinAlert)
        m_closeAudioWithoutJoinAlert = makeCloseAudioWithoutJoinAlert();
    if (!m_closeAudioWithoutJoinAlert)
        return;
    placeWindow(m_closeAudioWithoutJoinAlert->window(), Placement::Centred);
    m_closeAudioWithoutJoinAlert->showWindowWithParentWindow(parent);
}

// The wording and buttons match those of showHostAskUnmuteAlert. Apart from the text style, only
// the type separates them, 41 here and 42 there, so code that must tell them apart has to go by
// type.
void VPAlertManager::showAllowTemporaryTalkAlert()
{
    AlertMessageBuilder message;
    message.append(alertText("LN_Alert_Temp_Talk_Title_15291"), AlertMessageBuilder::titleStyle());
    showCommonAlertWithUserId(0, kAllowTemporaryTalkType, {}, message.message(), nullptr, alertText("LN_Alert_Unmute_Now_15291"),
                              alertText("LN_Alert_Stay_Muted_15291"));
}

void VPAlertManager::closeAllowTemporaryTalkAlert() { closeCommonAlertWithType(kAllowTemporaryTalkType); }

void VPAlertManager::showHostAskUnmuteAlert()
{
    AlertMessageBuilder message;
    message.append(alertText("LN_Alert_Temp_Talk_Title_15291"), AlertMessageBuilder::bold13());
    showCommonAlertWithUserId(0, kHostAskUnmuteType, {}, message.message(), nullptr, alertText("LN_Alert_Unmute_Now_15291"),
                              alertText("LN_Alert_Stay_Muted_15291"));
}

void VPAlertManager::closeHostAskUnmuteAlert() { closeCommonAlertWithType(kHostAskUnmuteType); }

// A requester who is not found (who has left) reads as a co-host.
void VPAlertManager::showRequestUnmuteVideoAlertWithHostId(uint32_t userId)
{
    auto* helper = VMUserHelper::sharedHelper();
    // A missing helper is treated like a requester who was not found, so it also leads to the
    // co-host wording.
    IQorUser* requester = helper ? helper->getQorUserById(userId) : nullptr;
    // Only a requester who is found and is not a co-host gives the host wording; no separate test
    // for being the host is made.
    const char* text = requester && !requester->IsCoHost() ? "The host has asked you to start your video."
                                                           : "The co-host has asked you to start your video.";
    placeAndShow(prepareFieldAlert(AlertField::RequestUnmuteVideo, 11, alertText(text), "Start My Video", "Later"),
                 Placement::Centred, false);
}

void VPAlertManager::showDetectCameraErrorAlert()
{
    showCommonAlertWithUserId(0, kDetectCameraErrorType, {},
                              audioTwoPartMessage("LN_Unable_Detect_Camera_Title_29896", "LN_Unable_Detect_Camera_Content_29896"),
                              nullptr, alertText("OK"), {});
}

void VPAlertManager::closeDetectCameraErrorAlert() { closeCommonAlertWithType(kDetectCameraErrorType); }

void VPAlertManager::showChangeCCEditorAlertWithNewEditorId(uint32_t userId, const std::optional<std::string>& newEditorName,
                                                            const std::optional<std::string>& oldEditorName)
{
    // Both names must be present, but an empty name still counts as present and passes.
    if (!newEditorName || !oldEditorName)
        return;
    // The order of the names matters: the current editor fills the first placeholder and the new
    // one the second. With old "Ana" and new "Ben" it reads "Ana is currently assigned to type
    // Closed Caption, do you want to assign Ben to type instead?"
    ui::AttributedString message(alertFormat("%@ is currently assigned to type Closed Caption, do you want to assign %@ to type instead?",
                                             { *oldEditorName, *newEditorName }),
                                 AlertMessageBuilder::systemFont(12));
    // Styling comes after formatting, since the names have no position until then, and before the
    // message is handed to the alert.
    emboldenCaptionEditorNames(message, { *oldEditorName, *newEditorName });
    VMAlert& shown = prepareFieldAlert(AlertField::ChangeClosedCaptionEditor, 14, message, "Yes", "No");
    // The id kept on the alert is the new editor's, not the current one's. The signed cast keeps
    // the bits, so casting back to uint32_t gives the same id.
    shown.setUserId(static_cast<int32_t>(userId));
    shown.window()->setTitle(alertText("Change Closed Caption Editor"));
    placeAndShow(shown, Placement::Centred, false);
}
