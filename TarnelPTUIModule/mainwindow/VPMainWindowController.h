#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMMainWindowControllerProtocol.h"
#include "VCommonUI/VMStatusMessageTextField.h"
#include "base/Date.h"
#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "phone/VMPTClickableTextField.h"
#include "phone/VMSIPCallsViewController.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Geometry.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TouchBar.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class DoNotDisturbMenu;
class VMPTIMContentViewController;
class VPCMDWindowManager;
class VPCMDWindowModel;
class VPFriend;
class VPLoginWindowController;
class VPMeetingListMainController;
class VPPTImageButton;
class VPScheduleWindowController;
class VPStartMeetingConfirmWindowController;
class VPUpdateDownloadWindowController;
struct MainWindowOutlets;

// The signed-in main window's controller: the header (picture, name,
// presence button with the account menu, personal note, Settings), the tabs
// (home with the five meeting buttons, contacts and chats, meeting list,
// phone), the new-version bar, the dock badge and bounce, the touch bar and
// the window title. It turns account, presence, call and messaging
// notifications into header and button updates, starts, joins, schedules and
// shares meetings, and remembers the last tab per user.
//
// The sign-in window's controller makes the one instance after a completed
// sign-in. The windows and panels it owns whose classes this module does not
// build yet come from its makers (null makes nil), so a test can put its own
// in; the incoming-call manager and the start-meeting confirmation are made
// as they are when no maker is given.
class VPMainWindowController : public ui::WindowController,
                               public ui::WindowDelegate,
                               public ui::TextFieldDelegate,
                               public ui::TouchBarDelegate,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public VMStatusMessageTextFieldDelegate,
                               public VMSIPReminderViewDelegate,
                               public VMPTUserAccountActionProtocol,
                               public VMMainWindowControllerProtocol,
                               public ui::MenuItemValidation {
public:
    // Tab identifiers and the values saved for them.
    static constexpr const char* kTabAction = "action";
    static constexpr const char* kTabContact = "contact";
    static constexpr const char* kTabMeetingList = "meetinglist";
    static constexpr const char* kTabSIP = "SIP_TABVIEW_ITEM";
    static constexpr int kSavedHome = 1;
    static constexpr int kSavedMeetingList = 2;
    static constexpr int kSavedContacts = 3;
    static constexpr int kSavedChats = 4;
    static constexpr int kSavedPhone = 5;
    static constexpr double kRetryDelay = 0.5;
    static constexpr int kMaxNoteLength = 60;
    static constexpr const char* kBounceSettingKey = "BounceApplicationSetting";
    static constexpr const char* kUserStartedMeetingNotification = "UserStartedMeetingNotification";
    static constexpr const char* kInvitationTemplate = "%s is calling you from Vela, click link to join.\r\n%s";

    // Makers of what the window owns (see above).
    struct Makers {
        std::function<std::shared_ptr<VMPTIMContentViewController>()> imContent;
        std::function<std::shared_ptr<VMSIPCallsViewController>()> sipCalls;
        std::function<std::shared_ptr<VPScheduleWindowController>(VPMainWindowController&)> schedule;
        std::function<std::shared_ptr<VPCMDWindowManager>()> invitationCalls;
        std::function<std::shared_ptr<VPStartMeetingConfirmWindowController>()> startConfirm;
        std::function<std::shared_ptr<VPUpdateDownloadWindowController>()> download;
        std::function<std::shared_ptr<DoNotDisturbMenu>()> doNotDisturb;
    };

    static std::shared_ptr<VPMainWindowController> create(Makers makers = {});
    ~VPMainWindowController() override;

    // The window, loaded on first use (virtual so that a recording neighbour
    // of another class's test can hand out its own).
    virtual ui::WindowRef window() { return ui::WindowController::window(); }
    const MainWindowOutlets* outlets() const { return m_outlets.get(); }

    // ---- Construction and teardown ----
    void loadWindow() override;
    void windowDidLoad() override;
    void intUIAfterWindowDidLoad();
    virtual void initUI();
    void awakeFromNib() { }
    void resetDataSource() { }
    virtual void cleanUp();

    // ---- Navigation ----
    virtual void navigateToMeeting();
    virtual void navigateToMeetingList();
    virtual void navigateToChats();
    virtual void navigateToBuddies();
    virtual void navigateToSIPCalls();
    void showIMView();
    void addChatView();
    void showMeetingListHead(bool show);
    void saveTabInfo(int value);
    void checkSipReminderViewVisible();
    void onSipReminderViewVisibleShouldChanged() override { checkSipReminderViewVisible(); }
    // The identifier of the selected tab ("" when none).
    std::string selectedTabIdentifier() const;

    // ---- Meeting table (its rows come from the layout's meeting list) ----
    static constexpr const char* kMeetingRowIdentifier = "meetinglist";
    static constexpr const char* kCalendarConfigRowIdentifier = "calendarconfig";
    VPMeetingListMainController* meetingListController() const;
    long numberOfRowsInTableView();
    base::Value objectValueForRow(long row);
    bool isCalendarConfigItem(long row);
    long numberOfRowsInTableView(ui::TableView& table) override;
    base::Value objectValueForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    // The row views are made by the makers registered for the two
    // identifiers; none until the row views exist.
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    const std::vector<double>* heightsOfAllRows(ui::TableView& table) override;
    // A row came on screen: the list brings its buttons in step with the
    // meeting in progress.
    void didAddRowView(ui::TableView& table, ui::TableRowView& rowView, long row) override;

    // ---- New-version bar and window delegate ----
    void updateNewVersionPrompt();
    void relocateUpdateButton();
    void hyperLinkString4Button(const ui::ButtonRef& button);
    void windowDidBecomeMain(ui::Window& window) override;
    void windowDidResize(ui::Window& window) override;

    // ---- Meeting buttons ----
    static void setColor4VPPTImageButton(VPPTImageButton& button, int colorType);
    void updateHangoutButtonByStatus(int status);
    void updateHangoutButtonPositionByStatus(int status);
    virtual void updateScheduleButton();
    void recoverLocalShareProjectButtonStatus();
    void changePresentShareButtonToStart();
    void changePresentShareButtonToStop();
    void changeHangoutButtonToStart();
    void changeHangoutButtonToReturn();
    static bool getHangoutButtonEnabledStatusWhenIdle();

    // ---- Starting, joining, scheduling ----
    void hangout();
    void shareOnlyMeeting();
    void joinMeeting();
    void joinVideoCall();
    void scheduleMeeting();
    virtual void onStartVideoMeeting();
    virtual void onStartNoVideoMeeting();
    virtual void onSchedule();
    bool tryShowStartMeetingConfirmWithType(int type);
    void removeAndCleanStartMeetingConfirm();
    void startVideoMeeting();
    void startNoVideoMeeting();
    void tryStartMeetingByNumber(int64_t meetingNumber);
    void tryJoinMeetingByNumber(int64_t meetingNumber);
    void startMeetingByNum(const base::Value& number);
    void joinMeetingByNumber(const base::Value& number);
    virtual void editMeetingItem(int64_t meetingNumber);

    // ---- Share to a meeting room ----
    void presentShare();
    virtual void onDirectShare();
    void drectShareAction();
    virtual void presentToRoomStatusUpdate(int status);
    void onUserLogin() override;

    // ---- Meetings with contacts ----
    void startVelaWithFriend(const std::shared_ptr<VPFriend>& contact);
    void startScreenShareWithFriend(const std::shared_ptr<VPFriend>& contact);
    void startGroupVideoWithUsers(const std::vector<std::string>& jids);
    void startGroupScreenShareWithUsers(const std::vector<std::string>& jids);
    void postNoticeToAddCallHistory(const std::shared_ptr<VPFriend>& contact, bool onlyAudio);
    void showInviteNotificationWithBuddys() { }

    // ---- Call status and invitations ----
    void callStatusChanged(int status);
    void updateHangoutButtonHereAndInChatWindowsByStatus(int status);
    std::shared_ptr<VPCMDWindowModel> getCmdModelFromInvitation(const base::Value& invitation);
    std::string getUserAvatarPathById(const std::optional<std::string>& friendId);
    void resetInvitationCallMgr();

    // ---- Account actions, updates, snooze ----
    virtual void signout();
    virtual void switchAccount();
    void showSettings();
    void sendFeedback();
    void openSettingsAccount() override;
    void check4Updates();
    void help();
    void myProfile();
    void onOpenVelaLog();
    void startUpdate();
    void onNewVersionReady();
    void showUpdateWindow();
    void snoozeSettingChanged(int64_t minutes);

    // ---- Header, presence, note, title, dock ----
    void updateHeader(const std::shared_ptr<VPFriend>& user);
    void updateMyUserInfo();
    void updateWindowTitle();
    ui::ImageRef getMyAvatar();
    void adjustViewByLoginMode(bool velausMode);
    void onStatusButtonClicked();
    void mainTopMenuClicked(const ui::MenuItem* item);
    void updateMyProfileMenuItem();
    // The account menu's items target the controller: always YES; the
    // Available and Busy items get their accessibility description (the title,
    // said to be checked while the user's presence is theirs).
    bool validateMenuItem(ui::MenuItem& item) override;
    void updateStatusInfoWhenEndEditWithString(const std::string& text);
    void adjustHeaderWhenStatusInfoChange();
    void updateSettingButtonForTitle();
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void statusTextFieldBeginEdit(VMStatusMessageTextField& field) override;
    void statusTextFieldEndEdit(VMStatusMessageTextField& field) override;
    virtual void setBadgeLabel(const std::optional<std::string>& label);
    // The account menu's items' popping-up point (window coordinates) for the
    // presence button, moved left to stay on the screen.
    ui::Point statusMenuLocation();

    // ---- Touch bar and title ----
    std::shared_ptr<ui::TouchBar> touchBar();
    std::shared_ptr<ui::TouchBar> makeTouchBar();
    std::shared_ptr<ui::TouchBarItem> makeItemForIdentifier(ui::TouchBar& touchBar, const std::string& identifier) override;
    ui::ButtonRef fetchButtonWithIdentifier(const std::string& identifier);
    std::vector<ui::ButtonRef> actionButtons();
    void refreshTouchBar();
    void onMeetingListReadyBack();

    // ---- Edition hooks (the versions in force) ----
    void initNotificationsPSO();
    void initUIPSO();
    void modifyButtonFramePSO();
    void setWindowTitlePSO(const std::string& label);
    void updateUserStatusPSO();
    void editMeetingItemPSO() { }
    void updateHeaderPSO() { }
    void showHostKeyPSO() { }
    void editLarkspanPMIPSO() { }
    void onLaunchQuillo() { }

    // ---- Properties ----
    const std::shared_ptr<VPFriend>& currentUser() const { return m_currentUser; }
    void setCurrentUser(std::shared_ptr<VPFriend> user) { m_currentUser = std::move(user); }
    std::shared_ptr<VPLoginWindowController> loginWindowController() const { return m_loginWindowController.lock(); }
    virtual void setLoginWindowController(const std::weak_ptr<VPLoginWindowController>& controller)
    {
        m_loginWindowController = controller;
    }
    VPScheduleWindowController* scheduleWindowController() const { return m_scheduleWindowController.get(); }
    VMPTIMContentViewController* IMContentViewController() const { return m_IMContentViewController.get(); }
    VPCMDWindowManager* invitationCallMgr() const { return m_invitationCallMgr.get(); }
    VMSIPCallsViewController* sipCallsViewController() const { return m_sipCallsViewController.get(); }
    VPStartMeetingConfirmWindowController* startMeetingConfirm() const { return m_startMeetingConfirmWindowController.get(); }
    bool shouldBounce() const { return m_shouldBounce; }
    void setShouldBounce(bool bounce) { m_shouldBounce = bounce; }
    int presentToRoomButtonStatus() const { return m_presentToRoomButtonStatus; }
    void setPresentToRoomButtonStatus(int status) { m_presentToRoomButtonStatus = status; }
    const std::optional<base::Date>& snnozeStartTime() const { return m_snnozeStartTime; }
    void setSnnozeStartTime(std::optional<base::Date> time) { m_snnozeStartTime = std::move(time); }
    int bounceType() const { return m_bounceType; }
    long lastAttentionIdentifier() const { return m_lastAttentionIdentifier; }
    bool hasAvatar() const { return m_hasAvatar; }

protected:
    VPMainWindowController() = default;
    void init(Makers makers);

private:
    void registerObservers();
    void observe(const char* name, void (VPMainWindowController::*handler)(const base::Notification&));
    void bindControls();
    void styleMeetingButtons();
    void styleHeaderAndMenus();
    void styleMeetingListHeader();
    void addPhoneTab();
    void applyEditionStyles();
    void makeIMContentIfNeeded();
    void selectTab(long index);
    // The height of the row view the identifier's maker makes (the table's
    // row height when it makes none).
    double rowTemplateHeight(ui::TableView& table, const char* identifier);
    double measureRowHeight(ui::TableView& table, long row);
    void placeFunctionsBox();
    void setUpdateViewVisible(bool visible);
    void resizeShareButtonToTitle();
    void layOutHeaderName(const std::string& name);
    void insertPresenceItems();
    // An account menu item sends `mainTopMenuClicked:` to the controller, its target.
    void bindMenuItem(ui::MenuItem& item);
    void toggleStatusInfo();
    void postUserStatus(int status);
    void signOutSwitching(bool switchAccount);
    void finishNoteEditing(const std::string& text);
    void applySipStripFrames(bool stripShown, double stripHeight);
    void afterStartResult(int result);
    void logMainWindow(int code, const std::string& text);
    void bringMeetingWindowFront();
    std::string invitationTemplate() const;

    // Notification handlers.
    void myInfoReadyNotification(const base::Notification& notification);
    void myPicReadyNotification(const base::Notification& notification);
    void imCmdInvitationNotification(const base::Notification& notification);
    void callPListChangeNotification(const base::Notification& notification);
    void updatePresenceAndCallStatus(int status);
    void onMyAccountUpdated(const base::Notification& notification);
    void onBounceTypeChanged(const base::Notification& notification);
    void onLogoutWithE2E(const base::Notification& notification);
    void onLogoutWithSSO(const base::Notification& notification);
    void onIMAccept(const base::Notification& notification);
    void onIMDecline(const base::Notification& notification);
    void onMyVCardIsReady(const base::Notification& notification);
    void onMyStatusChanged(const base::Notification& notification);
    void onHostCancelInComingCall(const base::Notification& notification);
    void onMeetingListReadyNotification(const base::Notification& notification);
    std::shared_ptr<VPFriend> buildMyUserRecord();
    void closeInvitationWindow(int64_t meetingNumber);

    Makers m_makers;
    std::shared_ptr<MainWindowOutlets> m_outlets;
    bool m_initialized { false };
    bool m_cleanedUp { false };
    std::shared_ptr<VPFriend> m_currentUser;
    std::weak_ptr<VPLoginWindowController> m_loginWindowController;
    std::shared_ptr<VPScheduleWindowController> m_scheduleWindowController;
    std::shared_ptr<VMPTIMContentViewController> m_IMContentViewController;
    std::shared_ptr<VPUpdateDownloadWindowController> m_downloadWindowcontroller;
    std::shared_ptr<VPCMDWindowManager> m_invitationCallMgr;
    std::shared_ptr<VMSIPCallsViewController> m_sipCallsViewController;
    std::shared_ptr<ui::TabViewItem> m_sipTabViewItem;
    std::shared_ptr<VPStartMeetingConfirmWindowController> m_startMeetingConfirmWindowController;
    std::shared_ptr<DoNotDisturbMenu> m_doNotDisturbMenu;
    std::shared_ptr<ui::TouchBar> m_touchBar;
    bool m_hasAvatar { false };
    bool m_menuAdded { false };
    bool m_addedChatView { false };
    bool m_shouldBounce { true };
    int m_bounceType { 0 };
    long m_lastAttentionIdentifier { 0 };
    int m_presentToRoomButtonStatus { 0 };
    std::optional<base::Date> m_snnozeStartTime;
    std::optional<std::string> m_noteRequestID;
    // The made height of each row identifier's view, read once: a view handed
    // out again by the table carries the height of the row it last stood in.
    std::map<std::string, double, std::less<>> m_rowTemplateHeights;
    base::Subscriptions m_subscriptions;
    // Delayed performs aimed at the controller (cancelled together).
    base::Subscriptions m_delayed;
};
