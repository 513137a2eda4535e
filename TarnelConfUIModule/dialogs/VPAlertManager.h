#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"

class VMAlert;

// The one place the in-meeting module shows its alerts from. It keeps each
// alert window in a field of its own, so showing an alert again updates the
// same window; the common alert and the one-button notice are shared by
// every alert built through them. cleanUp closes and drops everything.
//
// The catalogue of named alerts is not built yet: the operations its callers
// already use are declared and show nothing.
class VPAlertManager : public base::Object {
public:
    using Block = std::function<void(const std::shared_ptr<base::Object>& attachment, ui::Button& sender)>;

    static std::shared_ptr<VPAlertManager> create();

    // The common alert in type mode, placed on the meeting window; an empty
    // title, OK or Cancel title stands for none, as does a null icon (the
    // icon then stays as it was). Nothing for an empty content.
    virtual void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const std::string& content,
                                           const ui::ImageRef& alertIcon, const std::string& okString,
                                           const std::string& cancelString);
    // The same with the edition's icon by default, placed by the base window
    // and screen.
    void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const std::string& content,
                                   const ui::ImageRef& alertIcon, const std::string& okString,
                                   const std::string& cancelString, const ui::WindowRef& baseWindow,
                                   const std::shared_ptr<ui::Screen>& baseScreen);
    // The common alert in block mode.
    void showCommonAlertWithId(const std::string& identifier, const std::string& title, const std::string& content,
                               const ui::ImageRef& alertIcon, const std::string& okString, Block okBlock,
                               const std::string& cancelString, Block cancelBlock, const ui::WindowRef& baseWindow,
                               const std::shared_ptr<ui::Screen>& baseScreen);
    // The common alert closes only while it still is the alert of that type
    // (or identifier).
    void closeCommonAlertWithType(int type);
    void closeCommonAlertWithIdentifier(const std::string& identifier);

    // The one-button notice ("OK" when no button title is given).
    void showOneBtnAlertWithContextText(const std::string& text, const std::string& buttonTitle);
    // The two styles of the alerts' two-part messages: a bold title (13
    // points, lines at most 18 high, 5 points after the paragraph) and a body
    // (12 points), both black.
    static ui::TextAttributes generalLabelAttribute();
    static ui::TextAttributes generalDescripAttribute();
    virtual void showNormalAlertWithString(const std::string& text);

    // Closes and drops every alert, field by field in their order; a later
    // show makes fresh windows.
    void cleanUp();

    // The alerts that keep a window of their own, in the order of their fields.
    enum class AlertField {
        CloseOtherMeeting,
        MakeHost,
        MakeCoHost,
        Expel,
        Lock,
        LockShare,
        ShareByHostLocked,
        RemoteControlRequestSend,
        RemoteControlRequestReceive,
        RemoteControlRequestDecline,
        SuggestTele,
        AudioErrorForRecord,
        MeetingLocked,
        RequestUnmuteVideo,
        StopOtherShare,
        ChangeClosedCaptionEditor,
        RecordAudioUnavailable,
        RecordVideoUnavailable,
        RecordShareUnavailable,
        Common,
        OneButton,
        Multi2SingleShare,
        Count
    };
    // Where an alert is put: its own centring, centred by a screen (null: the
    // main screen), on the meeting window, or by the caller's base window and
    // screen.
    enum class Placement { Centred, ByScreen, ByMeetingWindow, ByBase };

    // The field's alert, made on first use: showing an alert again reuses and
    // updates the same window.
    const std::shared_ptr<VMAlert>& alertInField(AlertField field);
    // The field's alert; null until first shown and after clean-up.
    const std::shared_ptr<VMAlert>& alert(AlertField field) const { return m_alerts[static_cast<size_t>(field)]; }
    // Places and shows a configured alert; sized first when asked, so the
    // placement sees its final size.
    static void placeAndShow(VMAlert& alert, Placement placement, bool sizedFirst, const ui::WindowRef& baseWindow = nullptr,
                             const std::shared_ptr<ui::Screen>& baseScreen = nullptr);

    const std::shared_ptr<VMAlert>& commonAlert() const { return alert(AlertField::Common); }
    const std::shared_ptr<VMAlert>& oneBtnAlert() const { return alert(AlertField::OneButton); }

    // The catalogue of named alerts (not built yet: each shows nothing and
    // each query answers NO).
    using ScreenRef = std::shared_ptr<ui::Screen>;
    virtual void showCloseOtherMeetingAlert() { }
    virtual void showNoHostAlert(int32_t /*minutes*/) { }
    virtual void showClaimHostAlertWithResult(int32_t /*result*/) { }
    virtual void hostKeyVerifiedWithResult(int32_t /*result*/) { }
    virtual void showMakeHostAlertWithNewHostId(uint32_t /*userId*/, const ScreenRef& /*screen*/) { }
    virtual void showMakeCoHostAlertWithNewCoHostId(uint32_t /*userId*/, const ScreenRef& /*screen*/) { }
    virtual void showExpelAlertWithUserId(uint32_t /*userId*/, const ScreenRef& /*screen*/) { }
    virtual void showExpelAlertWithJID(const std::string& /*jid*/, const ScreenRef& /*screen*/) { }
    virtual void showRenameAlertWithUserId(uint32_t /*userId*/, const ScreenRef& /*screen*/) { }
    virtual void showLockAlertWithString(const std::string& /*text*/, const ScreenRef& /*screen*/) { }
    virtual void showMeetingLockedAlertWhenInvite() { }
    virtual void showWebinarLockRoleChangeAlert(bool /*attendeeRole*/) { }
    virtual void showAllowTempTalkErrorAlert(uint32_t /*userId*/, const ui::WindowRef& /*baseWindow*/) { }
    virtual void closeAllowTempTalkErrorAlert() { }
    virtual void closeAllowTempTalkErrorAlertIfNeed() { }
    virtual void showRegisterWebinarAlert() { }
    virtual void showLeaveBOAlert() { }
    virtual void showQAConflictAlert() { }
    virtual void showPollingConflictAlert() { }
    virtual void showLockShareAlertWithString(const std::string& /*text*/) { }
    virtual bool isLockeShareAlertShowing() const { return false; }
    virtual void closeLockShareAlert() { }
    virtual void showShareLockedAlert() { }
    virtual bool isShareLockedAlertShowing() const { return false; }
    virtual void closeShareLockedAlert() { }
    virtual void showStopOtherShareAlert() { }
    virtual void showSharingErrorAlert(int32_t /*code*/) { }
    virtual void closeSharingErrorAlert() { }
    virtual void showUnableScreenRecordingAlert() { }
    virtual void showNotSupportAnnotationUserJoinAlert() { }
    virtual void showRemoteControlRequestSendAlertWithUserId(uint32_t /*userId*/) { }
    virtual void closeRemoteControlRequestSendAlert() { }
    virtual void showRemoteControlRequestReceiveAlertWithUserId(uint32_t /*userId*/) { }
    virtual void closeRemoteControlRequestReceiveAlert() { }
    virtual void showRemoteControlRequestDeclineAlertWithUserId(uint32_t /*userId*/) { }
    virtual void closeRemoteControlRequestDeclineAlert() { }
    virtual void showRequestControlAlertWithUserId(uint32_t /*userId*/, int32_t /*type*/) { }
    virtual void closeRequestControlAlert() { }
    virtual void showForbidUnmuteAudioWhenAudioSharingAlert() { }
    virtual void showMuteAllAlert() { }
    virtual void showMuteOnEntryAlert() { }
    virtual void closeMuteAllAlert() { }
    virtual void showSuggestTeleAlertWithString(const std::string& /*text*/) { }
    virtual void showMuteVoipAlertWhenAudioShareStarted() { }
    virtual void showAudioDeviceErrorAlert(const std::string& /*text*/) { }
    virtual void showAudioDeviceLoadErrorAlert() { }
    virtual void showCLoseAudioWithoutJoinAlert() { }
    virtual void showCLoseAudioWithoutJoinAlertWithParentWindow(const ui::WindowRef& /*parent*/) { }
    virtual void showAllowTemporaryTalkAlert() { }
    virtual void closeAllowTemporaryTalkAlert() { }
    virtual void showHostAskUnmuteAlert() { }
    virtual void closeHostAskUnmuteAlert() { }
    virtual void showRequestUnmuteVideoAlertWithHostId(uint32_t /*userId*/) { }
    virtual void showDetectCameraErrorAlert() { }
    virtual void closeDetectCameraErrorAlert() { }
    virtual void showChangeCCEditorAlertWithNewEditorId(uint32_t /*userId*/, const std::string& /*newEditorName*/,
                                                        const std::string& /*oldEditorName*/)
    {
    }
    virtual void showAudioRecordAlertForError(int32_t /*code*/, bool /*isCMR*/) { }
    virtual void closeAudioRecordAlert() { }
    virtual void showRecordAudioUnavailableAlert() { }
    virtual void showRecordVideoUnavailableAlert() { }
    virtual void showRecordShareUnavailableAlert() { }
    virtual void showRequestRecordPrivilegeAlert() { }
    virtual void showDiskOverWriteAlert() { }
    virtual void showCMRVolumeFullAlert(bool /*originalHost*/, bool /*canLocalRecord*/, bool /*canUpgrade*/) { }
    virtual void showStopRecordingAlert(bool /*cloud*/) { }
    virtual void closeStopRecordingAlert() { }

protected:
    VPAlertManager() = default;

private:
    void prepareCommonAlert(const std::string& title, const std::string& content, const std::string& okString,
                            const std::string& cancelString);

    std::array<std::shared_ptr<VMAlert>, static_cast<size_t>(AlertField::Count)> m_alerts;
};
