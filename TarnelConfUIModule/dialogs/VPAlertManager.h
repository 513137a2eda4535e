#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"

class VMAlert;
class VMAlertPanel;
class VMClaimHostWindowController;
class VMCloseAudioWithoutJoinWindowController;
class VMLeaveBOWindowController;
class VMRegisterWebinarWindowController;
class VMRenameWindowController;
class VPMuteAllWindowController;

// The one place the in-meeting module shows its alerts from. It keeps each
// alert window in a field of its own, so showing an alert again updates the
// same window; the common alert and the one-button notice are shared by
// every alert built through them. cleanUp closes and drops everything.
// Each named alert of the catalogue says what it shows, in which words,
// where, and what its buttons do (by the alert's type).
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
    // Places any window so (nothing for a null window).
    static void placeWindow(const ui::WindowRef& window, Placement placement, const ui::WindowRef& baseWindow = nullptr,
                            const std::shared_ptr<ui::Screen>& baseScreen = nullptr);

    const std::shared_ptr<VMAlert>& commonAlert() const { return alert(AlertField::Common); }
    const std::shared_ptr<VMAlert>& oneBtnAlert() const { return alert(AlertField::OneButton); }

    // ---- The catalogue: the meeting and host controls ----
    using ScreenRef = std::shared_ptr<ui::Screen>;
    virtual void showCloseOtherMeetingAlert();
    virtual void showNoHostAlert(int32_t minutes);
    // 0 and -1 a fresh entry; 3036 an invalid key; any other code a network error.
    virtual void showClaimHostAlertWithResult(int32_t result);
    // 0 closes the claim-host window; any other code shows it.
    virtual void hostKeyVerifiedWithResult(int32_t result);
    // The user's name is asked first: nothing for an unknown user or an empty name.
    virtual void showMakeHostAlertWithNewHostId(uint32_t userId, const ScreenRef& screen);
    virtual void showMakeCoHostAlertWithNewCoHostId(uint32_t userId, const ScreenRef& screen);
    virtual void showExpelAlertWithUserId(uint32_t userId, const ScreenRef& screen);
    virtual void showExpelAlertWithJID(const std::string& jid, const ScreenRef& screen);
    virtual void showRenameAlertWithUserId(uint32_t userId, const ScreenRef& screen);
    virtual void showLockAlertWithString(const std::string& text, const ScreenRef& screen);
    virtual void showMeetingLockedAlertWhenInvite();
    virtual void showWebinarLockRoleChangeAlert(bool attendeeRole);
    virtual void showAllowTempTalkErrorAlert(uint32_t userId, const ui::WindowRef& baseWindow);
    virtual void closeAllowTempTalkErrorAlert();
    virtual void closeAllowTempTalkErrorAlertIfNeed();
    virtual void showRegisterWebinarAlert();
    virtual void showLeaveBOAlert();
    virtual void showQAConflictAlert();
    virtual void showPollingConflictAlert();

    // ---- Screen sharing ----
    virtual void showLockShareAlertWithString(const std::string& text);
    virtual bool isLockeShareAlertShowing() const;
    virtual void closeLockShareAlert();
    virtual void showShareLockedAlert();
    virtual bool isShareLockedAlertShowing() const;
    virtual void closeShareLockedAlert();
    virtual void showShareInProgressAlert4Attendee();
    virtual bool isShareInProgressAlert4AttendeeShowing() const;
    virtual void showStopOtherShareAlert();
    virtual void showMulti2SingleShareAlert(int32_t settingType);
    virtual void closeMulti2SingleShareAlert();
    // 2: the screen share conflicts with audio sharing; 1: the other way
    // round; any other code shows nothing.
    virtual void showSharingErrorAlert(int32_t code);
    virtual void closeSharingErrorAlert();
    // The system does not let the client record the screen: the default
    // button opens the system's privacy settings for screen capture.
    virtual void showUnableScreenRecordingAlert();
    virtual void showNotSupportAnnotationUserJoinAlert();

    // ---- Remote control ----
    // Each sets its title, icon, type and buttons when its window is made,
    // then its message and user on every showing.
    virtual void showRemoteControlRequestSendAlertWithUserId(uint32_t userId);
    virtual void closeRemoteControlRequestSendAlert();
    virtual void showRemoteControlRequestReceiveAlertWithUserId(uint32_t userId);
    virtual void closeRemoteControlRequestReceiveAlert();
    virtual void showRemoteControlRequestDeclineAlertWithUserId(uint32_t userId);
    virtual void closeRemoteControlRequestDeclineAlert();
    // Request types 1 (desktop), 2 (application) and 3 (restart); nothing for
    // another type or a user without a name.
    virtual void showRequestControlAlertWithUserId(uint32_t userId, int32_t type);
    virtual void closeRequestControlAlert();

    // ---- Audio ----
    virtual void showForbidUnmuteAudioWhenAudioSharingAlert();
    virtual void showMuteAllAlert();
    virtual void showMuteOnEntryAlert();
    virtual void closeMuteAllAlert();
    virtual void closeMuteOnEntryAlert();
    virtual void showSuggestTeleAlertWithString(const std::optional<std::string>& text);
    virtual void showMuteVoipAlertWhenAudioShareStarted();
    virtual void showAudioDeviceErrorAlert(const std::string& text);
    virtual void showAudioDeviceLoadErrorAlert();
    virtual void showCLoseAudioWithoutJoinAlert();
    virtual void showCLoseAudioWithoutJoinAlertWithParentWindow(const ui::WindowRef& parent);
    virtual void showAllowTemporaryTalkAlert();
    virtual void closeAllowTemporaryTalkAlert();
    virtual void showHostAskUnmuteAlert();
    virtual void closeHostAskUnmuteAlert();

    // ---- Video and captions ----
    virtual void showRequestUnmuteVideoAlertWithHostId(uint32_t userId);
    virtual void showDetectCameraErrorAlert();
    virtual void closeDetectCameraErrorAlert();
    // Nothing when either name is missing.
    virtual void showChangeCCEditorAlertWithNewEditorId(uint32_t userId, const std::optional<std::string>& newEditorName,
                                                        const std::optional<std::string>& oldEditorName);

    // ---- Recording ----
    // The recording's audio status code (1 to 8); the same problem already
    // on screen is not shown again, though it is logged again.
    virtual void showAudioRecordAlertForError(int32_t code, bool isCMR);
    virtual void closeAudioRecordAlert();
    virtual void showRecordAudioUnavailableAlert();
    virtual void showRecordVideoUnavailableAlert();
    // Offers to stop the share only on a showing while a share is sent.
    virtual void showRecordShareUnavailableAlert();
    virtual void showRequestRecordPrivilegeAlert();
    virtual void showDiskOverWriteAlert();
    virtual void showCMRVolumeFullAlert(bool originalHost, bool canLocalRecord, bool canUpgrade);
    virtual void showStopRecordingAlert(bool cloud);
    virtual void closeStopRecordingAlert();

    // ---- The dialogs of other subsystems it shows ----
    const std::shared_ptr<VMClaimHostWindowController>& claimHostAlert() const { return m_claimHostAlert; }
    const std::shared_ptr<VPMuteAllWindowController>& muteAllAlert() const { return m_muteAllAlert; }
    const std::shared_ptr<VMRenameWindowController>& renameAlert() const { return m_renameAlert; }
    const std::shared_ptr<VMRegisterWebinarWindowController>& registerWebinarAlert() const { return m_registerWebinarAlert; }
    const std::shared_ptr<VMCloseAudioWithoutJoinWindowController>& closeAudioWithoutJoinAlert() const
    {
        return m_closeAudioWithoutJoinAlert;
    }
    const std::shared_ptr<VMLeaveBOWindowController>& leaveBOAlert() const { return m_leaveBOAlert; }
    const std::shared_ptr<VMAlertPanel>& unableScreenRecordingAlert() const { return m_unableScreenRecordingAlert; }

    // The common alert with an attributed message, in type and block mode.
    void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const ui::AttributedString& content,
                                   const ui::ImageRef& alertIcon, const std::string& okString,
                                   const std::string& cancelString);
    void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const ui::AttributedString& content,
                                   const ui::ImageRef& alertIcon, const std::string& okString,
                                   const std::string& cancelString, const ui::WindowRef& baseWindow,
                                   const std::shared_ptr<ui::Screen>& baseScreen);
    void showCommonAlertWithId(const std::string& identifier, const std::string& title, const ui::AttributedString& content,
                               const ui::ImageRef& alertIcon, const std::string& okString, Block okBlock,
                               const std::string& cancelString, Block cancelBlock, const ui::WindowRef& baseWindow,
                               const std::shared_ptr<ui::Screen>& baseScreen);

protected:
    VPAlertManager() = default;
    // The dialogs of other subsystems, made on first use; tests put
    // recording ones in.
    virtual std::shared_ptr<VMClaimHostWindowController> makeClaimHostAlert();
    virtual std::shared_ptr<VPMuteAllWindowController> makeMuteAllAlert();
    virtual std::shared_ptr<VMRenameWindowController> makeRenameAlert();
    virtual std::shared_ptr<VMCloseAudioWithoutJoinWindowController> makeCloseAudioWithoutJoinAlert();
    virtual std::shared_ptr<VMLeaveBOWindowController> makeLeaveBOAlert();

private:
    // A message in plain text or with attributes.
    using AlertMessage = std::variant<std::string, ui::AttributedString>;
    struct CommonAlertSetup {
        uint32_t userId { 0 };
        int type { 0 };
        std::string title;
        const ui::ImageRef* icon { nullptr };
        std::string okString;
        std::string cancelString;
    };
    void showCommonAlertInTypeMode(const CommonAlertSetup& setup, const AlertMessage& content, bool defaultIcon,
                                   Placement placement, const ui::WindowRef& baseWindow, const ScreenRef& baseScreen);
    void showCommonAlertInBlockMode(const std::string& identifier, const std::string& title, const AlertMessage& content,
                                    const ui::ImageRef& alertIcon, const std::string& okString, Block okBlock,
                                    const std::string& cancelString, Block cancelBlock, const ui::WindowRef& baseWindow,
                                    const ScreenRef& baseScreen);
    void prepareCommonAlert(const std::string& title, const AlertMessage& content, const std::string& okString,
                            const std::string& cancelString);
    // A dedicated alert: type, message, buttons (an empty Cancel title
    // hides Cancel), user and an empty window title.
    VMAlert& prepareFieldAlert(AlertField field, int type, const AlertMessage& message, const std::string& okKey,
                               const std::string& cancelKey);
    // A host-control alert about a participant: nothing without a name.
    void showUserNameAlert(AlertField field, int type, const char* formatKey, const std::optional<std::string>& name,
                           uint32_t userId, const std::optional<std::string>& jid, const ScreenRef& screen);
    // Title, icon, type and buttons when the window is made (setOnce); the
    // message and user on every showing.
    void showRemoteControlAlert(AlertField field, uint32_t userId, const ui::AttributedString& message,
                                void (*setOnce)(VMAlert&));
    void showRecordUnavailableAlert(AlertField field, int type, const char* logText, const std::string& message,
                                    const char* cancelKey);
    void closeField(AlertField field);
    bool isFieldShowing(AlertField field) const;
    void closeCommonAlertWithTypes(std::initializer_list<int> types);
    static void setMessage(VMAlert& alert, const AlertMessage& message);
    template <class Window>
    static void cleanUpWindow(std::shared_ptr<Window>& window);
    void cleanUpFields(AlertField first, AlertField last);

    std::array<std::shared_ptr<VMAlert>, static_cast<size_t>(AlertField::Count)> m_alerts;
    std::shared_ptr<VMClaimHostWindowController> m_claimHostAlert;
    std::shared_ptr<VPMuteAllWindowController> m_muteAllAlert;
    std::shared_ptr<VMRenameWindowController> m_renameAlert;
    std::shared_ptr<VMRegisterWebinarWindowController> m_registerWebinarAlert;
    std::shared_ptr<VMCloseAudioWithoutJoinWindowController> m_closeAudioWithoutJoinAlert;
    std::shared_ptr<VMLeaveBOWindowController> m_leaveBOAlert;
    std::shared_ptr<VMAlertPanel> m_unableScreenRecordingAlert;
};
