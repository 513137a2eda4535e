#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "core/ExternalRequestLog.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VPMeetingItemAdapter;
class VPMainWindowController;
class VMMeetingExitUpdateWindowController;
class VMLarkspanCodeHelper;
class VMOnpremChangeDomainWindowController;
class VMSSOLoginWindowController;
class VMSettingWindowController;
class VMVelaUsLoginHelper;
class VMWebOperationsHelper;
class VPAboutWindowController;
class VPAuthWindowController;
class VPFTEAttendeeWindowController;
class VPGoogleAuth2WindowController;
class VPHangoutWindow2Controller;
class VPNewVersionUpdateWindowController;
class VPUpdateDownloadWindowController;
class VPWebJoinConfirmWindowController;
struct LoginWindowOutlets;

// The sign-in window's controller and the pre-meeting module's central
// controller: one per process, made by the module root. It shows the sign-in
// window (Join a Meeting / Sign In, the e-mail form with the web sign-in
// buttons, "Login...", the error tab with Retry, the partner editions'
// panels), signs in by e-mail, saved token, Facebook, Google, SSO or phone,
// replays the last sign-in at start-up, opens the main window once a sign-in
// completed, and owns the windows around sign-in.
//
// The windows it owns but this module does not build yet (main, SSO, web
// authorisation, update prompts, invite, About, web join, on-premise domain)
// stay nil until their makers exist; a test puts its own in through
// setMakers and the property setters.
class VPLoginWindowController : public ui::WindowController,
                                public ui::WindowDelegate,
                                public ui::TextFieldDelegate {
public:
    // Login types kept in currentLoginType and "LastLoginType".
    static constexpr const char* kLoginTypeFacebook = "facebook";
    static constexpr const char* kLoginTypeGoogle = "google";
    static constexpr const char* kLoginTypeVelaus = "velaus";
    static constexpr const char* kLoginTypeSSO = "sso";
    static constexpr const char* kLoginTypeLarkspan = "larkspan";
    // Sign-in kinds as the business layer numbers them.
    static constexpr int kLoginKindFacebook = 0;
    static constexpr int kLoginKindGoogle = 2;
    static constexpr int kLoginKindLarkspan = 98;
    static constexpr int kLoginKindVelaus = 100;
    static constexpr int kLoginKindSSO = 101;
    static constexpr const char* kLastLoginTypeKey = "LastLoginType";
    static constexpr const char* kShowPrivacyUpdateAlertKey = "kShowPrivacyUpdateAlert";
    // Answers of the business sign-in requests.
    static constexpr int kLoginAccepted = 0;
    static constexpr int kLoginRestrictedDomain = 6001;
    static constexpr int kMaxPasswordLength = 32;
    static constexpr double kDoubleClickGuard = 0.5;

    // Makers of owned windows: null makes the real main and SSO windows.
    struct Makers {
        std::function<std::shared_ptr<VPMainWindowController>()> mainWindow;
        std::function<std::shared_ptr<VMSSOLoginWindowController>()> ssoWindow;
    };

    static std::shared_ptr<VPLoginWindowController> create();
    ~VPLoginWindowController() override;

    void setMakers(Makers makers) { m_makers = std::move(makers); }
    // The notifications observed since construction, in the order registered.
    const std::vector<std::string>& observedNotificationNames() const { return m_observedNames; }
    // The window's views; null before the window has loaded.
    const LoginWindowOutlets* outlets() const { return m_outlets.get(); }

    // ---- Window set-up ----
    void loadWindow() override;
    void awakeFromNib();
    void windowDidLoad() override;
    void relayoutSpecialLoginButtons();
    void relayoutUI() { relayoutSpecialLoginButtons(); }

    // ---- Tabs ----
    void switchToPreLoginTab();
    void switchToLoginTab();
    void switchToLoadingTab();
    void switchToLoadingTabAction();
    void showErrorMessage(const std::string& text);
    void updateJoinMeetingButton();
    void resetData();
    std::string getLoginTabString() const;
    // The identifier of the selected tab ("" when none).
    std::string selectedTabIdentifier() const;

    // ---- Buttons ----
    void clickHostMeetingButton();
    void clickBackButton();
    void clickLoginCancelButton();
    void clickErrorCancelButton();
    void clickJoinMeetingButton();
    void clickLoginVelausButton();
    void clickLoginButton();
    void clickGoogleLoginButton();
    void clickLoginWithSSOButton();
    void clickErrorRetryButton();
    void clickNoAccountButton();
    void clickForgotPassWordButton();
    void fieldTextChange();
    void loginPasswordChanged();

    // ---- The messaging notification settings changed (told by the chat manager) ----
    // The settings window refreshes that part of its notifications page.
    virtual void generalNotificationSettingChanged();
    virtual void dndScheduleSettingChanged();
    virtual void inCallNotificationSettingChanged();
    virtual void groupNotificationSettingChanged();
    // The snooze duration (minutes) goes to the main window.
    virtual void snoozeDurationSettingChanged(const base::Value& duration);

    // ---- Window management ----
    virtual void showLoginOrAuthWindow();
    virtual void showLoginWindow();
    virtual void showJoinMeetingWindow();
    void miniaturizeLoginOrAuthWindow();
    bool isLoginOrAuthWindowVisible();
    virtual void hideAllLoginWindows();
    virtual void closeAllLoginWindows();
    void cleanupAllAuthWindows();
    void cleanupAuthWindow();
    void cleanupGoogleAuth2Window();
    void cleanupSSOLoginWindow();
    void createSSOLoginWindow();
    void resetFrameFromAuthWindow(const ui::WindowRef& window);
    void onpremChangeDomain();
    bool windowShouldClose(ui::Window& window) override;
    void windowWillClose(ui::Window& window) override;
    void controlTextDidChange(ui::TextField& field) override;
    void controlKeyUp(ui::TextField& field, const ui::Event& event) override;

    // ---- Signing in ----
    virtual void performLoginAction();
    void allOverAgain();
    void loginFB();
    void loginGoogle();
    void actionLoginWithSSO();
    void loginSSOWithLocalToken();
    void loginVelaus(bool useSavedToken);
    void loginVelausAction(bool useSavedToken);
    void accountLoginIsLocked();
    void setValuesForSwitchAccount();
    void clearLastLoginType();
    void createMainWindow();
    void popupSettingsAcountAtFirstTimeLogin();
    void showRestrictedLoginDomainAlert();
    virtual void showWebLoginRestrictedDomainAlert();
    std::optional<std::string> facebookUserIDFromCookie();
    virtual void sinkLoginFaceBook(const std::string& token, uint32_t expiresIn, int32_t errorCode,
                           const std::string& errorString);
    virtual void sinkLoginGoogle(const std::string& code, uint32_t errorCode, const std::string& errorString);
    virtual void sinkLoginGoogleRefreshToken(const std::string& accessToken, const std::string& refreshToken,
                                     int32_t errorCode, const std::string& errorString);
    void authSuccessfulNotification(const base::Notification& notification);
    void fbLoginFinishedNotification(const base::Notification& notification);
    void onGoogleWebAccessFail(const base::Notification& notification);
    void loginSSOFromWebNotification(const base::Notification& notification);
    void ssoLoginBackNotification(const base::Notification& notification);

    // ---- Edition hooks (the running edition's versions) ----
    virtual void initNotificationPSO() { }
    virtual void initPSO() { }
    virtual void initPSOUI();
    virtual void initLocalStringsPSO();
    virtual void updateLoginButtonStatus();
    virtual bool isValidPhoneNum(const std::string& text);
    virtual void switchToPreLoginTabPSO();
    virtual bool switchToLoginTabPSO() { return true; }
    virtual void loginSSOWithLocalTokenPSO();
    virtual void imLoginNotificationPSO();
    virtual bool authSuccessfulNotificationPSO(const std::string& /*errorId*/) { return false; }
    virtual void showWindowPSO();
    virtual ui::Point mainWindowFramePSO(const ui::Rect& screenFrame, const ui::WindowRef& mainWindow);
    virtual void createMainWindowPSO(const ui::WindowRef& mainWindow);
    virtual void handleURLActionAfterLoginPSO() { }
    virtual void cleanUpPSO() { }
    virtual void loginWindowmakeKeyAndOrderFrontPSO();
    bool shouldShowPrivacyUpdateAlert();
    void showPrivacyUpdateAlertWith(bool useSavedToken);
    // The privacy notice's answer (1000 "Agree", else "Disagree").
    void privacyAlertDidEnd(long returnCode, bool useSavedToken);

    // ---- Partner editions ----
    void initLarkspansLogin();
    void initCountryArea();
    void initLSTitleArea();
    void initMerrinTitleArea();
    void initSpecialEditionLogin();
    void initKWMLogin();
    void initKWMLocalStrings();
    void updateKWMAcknowledgment();
    void adjustKWMAcknowledgmentButtsons();
    void clickLoginLarkspanButton();
    void larkspanFieldTextChange();
    void updateLarkspanLoginButtonStatus();
    void loginLarkspan(bool useSavedToken);
    void loginLarkspanWithoutToken();
    void onCountrySelected(const std::shared_ptr<ui::MenuItem>& item);
    int getLSInitCountryType();
    void updateLarkspanFlagByIndex(long index);
    void onLoginLarkspanWithoutVela();
    void clickLoginSpecialEditionButton();
    void specialEditionFieldTextChange();
    void updateSpecialEditionLoginButtonStatus();
    void loginSpecialEdition(bool useSavedToken);
    void loginSpecialEditionWithoutToken();
    void loginKWM();
    void clickPrivacyPolicyButton();
    void clickAckTermsButton();
    void clickCancelKWMNotEntitled();
    void switchToKWMNotAuthedView(const std::string& errorId, const std::string& message);
    void updateKWMErrorMsgID(const std::string& errorId, const std::string& message);
    void adjustKWMErrorInfoSize(bool centre);

    // ---- Process-wide events and the windows it owns ----
    void signOutNotification(const base::Notification& notification);
    virtual void onJoinMeeting();
    virtual void openSettingWindow(int tab);
    // Sent by the partner softphone bridge; this client carries neither out:
    // each is only noted (the login address not, only whether one came).
    virtual void corvaneLoginWithFullURL(const std::optional<std::string>& loginURL);
    virtual void showSwitchMeetingConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting);
    const ExternalRequestLog& externalRequests() const { return m_externalRequests; }
    void destroySettingWindow();
    void hideHangoutWindowTabs();
    virtual void cleanUp();

    // ---- Process-wide events: sign-out, messenger, quitting, meetings, requests ----
    void ptLogoutWithBrowserNotification(const base::Notification& notification);
    void fbIMReconnectingNotification(const base::Notification& notification);
    void fbIMReconnecting();
    void bringMainFrameFrontNotification(const base::Notification& notification);
    void imRosterReadyNotification(const base::Notification& notification);
    // Connecting, authenticating, negotiating: nothing to show.
    void imLoginProcessNotification(const base::Notification& notification);
    void imLoginNotification(const base::Notification& notification);
    void sinkWebLoginNotification(const base::Notification& notification);
    void logOutFinishedNotification(const base::Notification& notification);
    void processWillTerminateNotification(const base::Notification& notification);
    void onConfLeavingInfoNotification(const base::Notification& notification);
    // The meeting ended: everything happens on the leave reason.
    void onConferencedTermed(const base::Notification& notification);
    void callStatusChangeNotification(const base::Notification& notification);
    void inviteBuddyFromConferenceNotification(const base::Notification& notification);
    void webJoinNotification(const base::Notification& notification);
    void onIPCWebStartAutoLogin(const base::Notification& notification);
    void onIPCWebStartLaunchCall(const base::Notification& notification);
    void onIPCClaimHost(const base::Notification& notification);
    void confPoppingUpTipRequestNotification(const base::Notification& notification);
    void confOpenSettingNotification(const base::Notification& notification);
    void confSendFeedbackNotification(const base::Notification& notification);
    void closeSettingNotification(const base::Notification& notification);
    void closeInviteNotification(const base::Notification& notification);
    void machineWillSleepNotification(const base::Notification& notification);
    // The quitting sequence; its last step runs 0.1 s later.
    virtual void startQuittingPT();
    void preLeavingPT();
    void processQuitingAction();
    // The user left the meeting; a meeting ended otherwise (the reason's bits).
    void updatePTStatusAfterConferenceEnded();
    void showWarningAfterConferenceEnded(int reason);
    // Brings the pre-meeting windows back after a click on the dock icon.
    virtual void handleReopen(bool reopenActivity);
    virtual void showWebStartMeetingRestrictedDomainAlert();
    virtual void closeSettingForVideoTab();
    virtual void showTeleconfInfo();
    virtual void cleanBeforeShuttingDown();
    virtual void showAboutDialog();
    virtual void showTellYourFirends();
    virtual void showMyProfile();
    virtual void showHelp();
    // Updates the invite window's tabs.
    virtual void updateHangoutWindowTabs();
    void updateCalendarLoginType();
    void initHangoutWithWindowLevel(const base::Value& level, const std::optional<std::string>& meetingID,
                                    const base::Value& meetingNumber, std::vector<base::Value> selectedFriends);
    // Pop-up tips: type 0 information, 1 success, 2 warning, else error.
    void showHUDWindowWithFriendId(const std::string& friendId, const std::string& title, const std::string& desc,
                                   int messageType = 0);
    void showHUDWindowWithTitle(const std::string& title, const std::string& desc, int messageType);
    void showHUDWindowWithDesc(const std::string& desc, int messageType);
    // Edition hooks of these events (the running edition's versions).
    virtual bool inviteBuddyFromConferenceNotificationPSO(const base::Value& /*meetingNumber*/) { return false; }
    virtual void callStatusChangeNotificationPSO();
    virtual void miniaturizeLoginOrAuthWindowPSO();
    virtual void displayCorvaneWhenTrayIconClickedPSO();
    virtual void showMainWindowPSO();

    // ---- Update prompts ----
    void newVersionReadyNotification(const base::Notification& notification);
    void autoUpdateCheckFailedNotification(const base::Notification& notification);
    void noNewVersionNotification(const base::Notification& notification);
    // Download progress: nothing to show here.
    void downloadProgressUpdatedNotification(const base::Notification& notification);
    void confUpdateWindowNotification(const base::Notification& notification);
    virtual void showUpdateWindow();
    // The exit-update prompt, telling how the meeting ended.
    virtual void showUpdateWindowWithInfo(const std::string& info);
    virtual void closeVersionUpdateWindow();
    virtual bool isNewVersionAvailable();
    bool lastUpdateForced() const { return m_lastUpdateForced; }
    VPNewVersionUpdateWindowController* versionUpdateWindowController() const { return m_versionUpdateWindowController.get(); }
    VMMeetingExitUpdateWindowController* exitAndUpdateWindow() const { return m_exitAndUpdateWindow.get(); }
    VPAboutWindowController* aboutWindowController() const { return m_aboutWindowController.get(); }
    void setAboutWindowController(std::shared_ptr<VPAboutWindowController> controller);
    VPWebJoinConfirmWindowController* webJoinController() const { return m_webJoinController.get(); }
    void setWebJoinController(std::shared_ptr<VPWebJoinConfirmWindowController> controller);
    VMWebOperationsHelper* webOperationsHelper() const { return m_webOperationsHelper.get(); }
    // The download window the update prompts open (the installer download's own).
    using DownloadWindowMaker = std::function<std::shared_ptr<VPUpdateDownloadWindowController>()>;
    void setDownloadWindowMaker(DownloadWindowMaker maker);

    // ---- Real-name phone verification (the "verify_phone" tab) ----
    static constexpr const char* kRealNameCountryCode = "86";
    static constexpr int kRealNameResendSeconds = 60;
    void RealNameAuthenticationNotification(const base::Notification& notification);
    void RealNameAuthenticationVerifySMSNotification(const base::Notification& notification);
    void RealNameAuthenticationRegPhoneFailedNotification(const base::Notification& notification);
    void RealNameAuthenticationVerifySMSFailedNotification(const base::Notification& notification);
    void RealNameAuthenticationSuccessNotification(const base::Notification& notification);
    void onSendCodeButtonClicked();
    void onVerifyButtonClicked();
    void onVerifyBackButtonClicked();
    void phoneNumberChanged();
    void authCodeChanged();
    void initRealNameUI();
    void initRealNameLocalString();
    void checkSendButtonStatus();
    void checkVerifyButtonStatus();
    bool isValidAuthCode(const std::string& text);
    void switchToVerifyTab();
    // The text for a business error code; an unknown code shows a general failure.
    void showVerifyErrorMessage(int code, const std::string& fallback);
    void startTimer();
    void stopTimer();
    void onTimer();
    void startConnectingView();
    void stopConnectingView();
    bool registerPhoneNum(const std::string& phoneNumber, const std::string& countryCode);
    bool verifyPhoneNume(const std::string& phoneNumber, const std::string& authCode);
    void cancelRealNameAuthentication();
    int retryCount() const { return m_retryCount; }
    bool isRealNameTimerRunning() const { return m_timer != nullptr; }

    // ---- Properties ----
    virtual bool logged() { return m_logged; }
    bool facebookGoogleAuthed() const { return m_facebookGoogleAuthed; }
    const std::optional<std::string>& currentLoginType() const { return m_currentLoginType; }
    void setCurrentLoginType(std::optional<std::string> type) { m_currentLoginType = std::move(type); }
    const std::optional<std::string>& facebookUserID() const { return m_facebookUserID; }
    const std::optional<std::string>& facebookAccessToken() const { return m_facebookAccessToken; }
    virtual VPMainWindowController* mainWindowController() { return m_mainWindowController.get(); }
    void setMainWindowController(std::shared_ptr<VPMainWindowController> controller);
    virtual VMSettingWindowController* settingWindowController() { return m_settingWindowController.get(); }
    void setSettingWindowController(std::shared_ptr<VMSettingWindowController> controller);
    VMSSOLoginWindowController* loginSSOController() const { return m_loginSSOController.get(); }
    void setLoginSSOController(std::shared_ptr<VMSSOLoginWindowController> controller);
    VPAuthWindowController* authWindowController() const { return m_authWindowController.get(); }
    void setAuthWindowController(std::shared_ptr<VPAuthWindowController> controller);
    VPGoogleAuth2WindowController* googleAuth2WindowController() const { return m_googleAuth2WindowController.get(); }
    void setGoogleAuth2WindowController(std::shared_ptr<VPGoogleAuth2WindowController> controller);
    VMOnpremChangeDomainWindowController* OnpremChangeDomainWindowController() const
    {
        return m_onpremChangeDomainWindowController.get();
    }
    VPHangoutWindow2Controller* hangoutWindow2Controller() const { return m_hangoutWindow2Controller.get(); }
    void setHangoutWindow2Controller(std::shared_ptr<VPHangoutWindow2Controller> controller);
    VMVelaUsLoginHelper* loginPassHelper() const { return m_loginPassHelper.get(); }
    VMLarkspanCodeHelper* larkspanCodeHelper() const { return m_larkspanCodeHelper.get(); }
    bool showE2EInfo() const { return m_showE2EInfo; }
    bool showSSOInfo() const { return m_showSSOInfo; }
    int logoutMinutes() const { return m_logoutMinutes; }
    void setLogoutMinutes(int minutes) { m_logoutMinutes = minutes; }
    void setShowE2EInfo(bool show) { m_showE2EInfo = show; }
    void setShowSSOInfo(bool show) { m_showSSOInfo = show; }
    bool inTerminateProcess() const { return m_inTerminateProcess; }

protected:
    VPLoginWindowController() = default;

private:
    void init();
    void registerDefaultSettings();
    void initTransformers();
    void registerObservers();
    void observe(const char* name, void (VPLoginWindowController::*handler)(const base::Notification&));
    void createOwnedWindows();
    void cleanUpOwnedWindows();
    void initLocalStrings();
    void adjustWindowInfo();
    void styleWebLoginButtons();
    void hideDisabledWebLoginButtons();
    void layOutSignUpLine();
    void wireFields();
    void styleBackButton();
    void layOutLoginButtonRow();
    void layOutPreLoginButtons();
    void bindButtons();
    void layOutFormPSO();
    void closeAlertsBeforeLogin();
    void dispatchLoginType(const std::string& type);
    // The first kind the business layer reports as signed in; nil when none.
    std::optional<std::string> loginTypeFromBusiness();
    // 6001: the restricted-domain alert; 0: the loading tab; else the error tab.
    void answerLoginRequest(int result);
    void handleLoggedAuthResult(const base::Dictionary& info, const std::string& type);
    void handleFailedAuthResult(const base::Dictionary& info, const std::string& type);
    std::string restrictedDomainListText();
    void showLoginWindowFront();
    // Process-wide events and update prompts.
    void createUpdatePrompts();
    bool shouldOfferExitUpdate();
    bool forcedUpdateWindowTakesOver();
    void closeInviteWindowAfterMeeting(const std::optional<std::string>& meetingNumber);
    void showHUDWindowWithModel(const std::string& friendId, const std::string& title, const std::string& desc,
                                int messageType);
    // Real-name verification: the tab's fields changed; back to idle with empty fields.
    void realNameFieldTextChange(ui::TextField& field);
    void resetRealNameVerification();
    void registerRealNameObservers();

    std::vector<std::string> m_observedNames;
    Makers m_makers;
    std::shared_ptr<LoginWindowOutlets> m_outlets;
    bool m_initialized { false };
    bool m_logged { false };
    bool m_facebookGoogleAuthed { false };
    bool m_inTerminateProcess { false };
    bool m_showE2EInfo { false };
    bool m_showSSOInfo { false };
    int m_logoutMinutes { 0 };
    bool m_lastUpdateForced { false };
    double m_lastLoginClickTime { 0 };
    std::optional<std::string> m_currentLoginType;
    std::optional<std::string> m_facebookUserID;
    std::optional<std::string> m_facebookAccessToken;
    ui::Rect m_lsKWMOKButtonInit;
    ui::Rect m_lskwmErrorInfoInit;

    std::shared_ptr<VPMainWindowController> m_mainWindowController;
    std::shared_ptr<VPAuthWindowController> m_authWindowController;
    std::shared_ptr<VPGoogleAuth2WindowController> m_googleAuth2WindowController;
    std::shared_ptr<VMSSOLoginWindowController> m_loginSSOController;
    std::shared_ptr<VMSettingWindowController> m_settingWindowController;
    ExternalRequestLog m_externalRequests;
    std::shared_ptr<VPNewVersionUpdateWindowController> m_versionUpdateWindowController;
    std::shared_ptr<VMMeetingExitUpdateWindowController> m_exitAndUpdateWindow;
    std::shared_ptr<VPHangoutWindow2Controller> m_hangoutWindow2Controller;
    std::shared_ptr<VMLarkspanCodeHelper> m_larkspanCodeHelper;
    std::shared_ptr<VMOnpremChangeDomainWindowController> m_onpremChangeDomainWindowController;
    std::shared_ptr<VPAboutWindowController> m_aboutWindowController;
    std::shared_ptr<VPWebJoinConfirmWindowController> m_webJoinController;
    std::shared_ptr<VPFTEAttendeeWindowController> m_attendeeWindowController;
    std::shared_ptr<VMWebOperationsHelper> m_webOperationsHelper;
    std::shared_ptr<VMVelaUsLoginHelper> m_loginPassHelper;
    // Real-name verification: the resend countdown and the seconds left.
    std::shared_ptr<base::Timer> m_timer;
    int m_retryCount { 0 };
    base::Subscriptions m_subscriptions;
    // Delayed performs aimed at the controller (cancelled together).
    base::Subscriptions m_delayed;
};
