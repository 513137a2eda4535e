#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "VCommonUI/VMTrackingScrollView.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/AttributedString.h"
#include "ui/Forward.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/SearchField.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowDelegate.h"

class VMBackgroundView;
class VMButton;
class VMDialogTipView;
class VMFeedbackViewController;
class VMTipWindow;
class VMHCContainView;
class VMHCTableItemView;
class VMHCTableView;
class VMHCTipView;
class VMHCTopView;
class VMInvisibleWindow;
class VMPListTab;
class VMUser;
class IQorUser;
class RosterChangeLog;

// The participants panel of a meeting: the list of the people in the meeting
// (in webinars also of the attendees, on a second tab), a search filter, a
// waiting-room section, a bar of host buttons and a status tip. All its views
// live in one container that shows either in the panel's own floating
// window or docked in the meeting window's side panel, and moves between the
// two without being rebuilt. The meeting window manager makes one per meeting
// window and hands it out as its plistMgr.
//
// The lists: `usersArray` holds the listed users (in webinars the panelists),
// always in the panel's order (own user, host, computer-sound sharers,
// raised hands, co-hosts, recent talkers, unmuted, muted, no audio; names
// without regard to case within one rank); `displayUserArray` is what the
// table shows, the users or the attendees filtered by the search text.
class VPHCWindowController : public base::Object,
                             public ui::WindowDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate,
                             public ui::SearchFieldDelegate,
                             public VMTrackingScrollViewDelegate {
public:
    using UserArray = std::vector<std::shared_ptr<VMUser>>;
    using RowViewMaker = std::function<std::shared_ptr<VMHCTableItemView>(const ui::Rect&)>;

    static constexpr long kPanelistsTab = 76;
    static constexpr long kAttendeesTab = 77;
    static constexpr const char* kTelephoneCountJid = "PLIST_TELE_COUNT_USER_JID";
    // Shared-timer tags: the status tip (1 s timer), the attendee refresh and
    // the re-sort after talkers changed.
    static constexpr uint64_t kTipTimerTag = 4;
    static constexpr uint64_t kAttendeeTimerTag = 8;
    static constexpr uint64_t kActiveTalkerTimerTag = 13;
    // From this many listed users on, talkers rank above other unmuted users
    // and the search strip shows.
    static constexpr size_t kLargeMeetingUsers = 7;
    static constexpr size_t kMaxActiveTalkers = 4;

    // Builds the window and every view.
    static std::shared_ptr<VPHCWindowController> create();
    ~VPHCWindowController() override;

    // ---- What the rest of the module asks ----
    virtual void onConfReady();
    virtual void cleanUp();
    virtual void close();
    virtual void showWindow();
    // The panel's own window; null while it has none.
    virtual ui::WindowRef window() const;
    virtual void updateUI();
    virtual void updateUIWithoutReloadTable();
    virtual void relayout();
    virtual void moveViewToSuperView(const ui::ViewRef& superview);
    // The floating window shows, or the side panel holds the list docked.
    virtual bool isPlistViewShowing() const;
    virtual bool isPlistWindowShowing() const;
    virtual void plistViewDidVisible();
    virtual void plistViewWillInvisible();
    virtual void didSelectedTab(long tag);
    long getSelectedTab() const;
    bool isAttendeeTabSelected() const { return getSelectedTab() == kAttendeesTab; }
    virtual void updateTitle();
    virtual void updateTabBar();
    virtual void updateSearchView();
    virtual void resetSearchField();
    void onSearch();
    virtual void showMuteAllStatusTip();
    virtual void showUnmuteAllStatusTip();
    void hideTipViewWithTimer();
    // Avatars for rows, cached by picture path or name: the first size asked
    // for a key stays. A size of 0 or less becomes 26.
    ui::ImageRef getDisplayAvatarByUserId(uint32_t userId, ui::Size constrainSize);
    ui::ImageRef getDisplayAvatarByJid(const std::string& jid, ui::Size constrainSize);
    // The image with the text drawn right of it; the image itself without text.
    static ui::ImageRef getImage(const ui::ImageRef& image, const ui::AttributedString& badgeString);
    // Refreshes the inattention icons of every row.
    virtual void updateAllAttentionTrack();
    void topViewFrameDidChange();

    // ---- Lists, order and filter ----
    virtual void updateAllUsersData(bool listShowing);
    void updatePanelistArray();
    void updateAttendeeArray();
    bool updateActiveTalkingArray();
    void resortUserArray();
    // Where `user` goes in the sorted `array`: after every user it does not sort before.
    size_t calcuteUserIndex(const std::shared_ptr<VMUser>& user, const UserArray& array) const;
    virtual void userJoinById(uint32_t userId);
    virtual void userLeftById(uint32_t userId);
    virtual void onPanelistUserUpdate(uint32_t userId);
    virtual void userRenameWithId(uint32_t userId);
    virtual void userShareAudioChangedById(uint32_t userId);
    virtual void activeSpeakerChanged();
    void updateAttendeeList();
    virtual void viewOnlyUserCountChanged();
    virtual void viewOnlyTelephoneUserCountChanged();
    void webinarAttendeeGuestStatusChangedWithUserId(uint32_t userId, bool isGuest);
    void reloadData();
    UserArray filterPanelistByKey(const std::string& key, const UserArray& array) const;
    bool matchUser(const VMUser& user, const std::string& keyWord) const;
    virtual void updatePanelistItemUI(uint32_t userId);
    void updateAttendeeItemUI(uint32_t userId);
    std::shared_ptr<VMUser> getUserById(uint32_t userId, const UserArray& array) const;
    // -1 (not found) when none.
    long getUserRowById(uint32_t userId, const UserArray& array) const;
    // Whether the panelists list holds the user.
    bool isListedUser(uint32_t userId) const;
    std::shared_ptr<VMUser> getUserAtIndex(long index, const UserArray& array) const;
    bool isLegalUser(uint32_t userId) const;
    // Talking now, as the indicator arrays hold it.
    bool isUserVoipTalkingById(uint32_t userId) const;
    bool isUserTeleTalkingById(uint32_t userId) const;

    const UserArray& usersArray() const { return m_usersArray; }
    const UserArray& displayUserArray() const { return m_displayUserArray; }
    const UserArray& attendeesArray() const { return m_attendeesArray; }
    const UserArray& waitingUsersArray() const { return m_waitingUsersArray; }
    const std::vector<uint32_t>& activeTalkingArray() const { return m_activeTalkingArray; }

    // ---- Views ----
    std::shared_ptr<VMHCContainView> containerView() const { return m_containerView; }
    // The same container as a plain view, for the neighbours that place it.
    ui::ViewRef containerViewAsView() const;
    std::shared_ptr<VMPListTab> tabBar() const { return m_tabBar; }
    std::shared_ptr<VMBackgroundView> searchContainerView() const { return m_searchContainerView; }
    std::shared_ptr<ui::SearchField> searchField() const { return m_searchField; }
    std::shared_ptr<VMTrackingScrollView> tableScrollView() const { return m_tableScrollView; }
    std::shared_ptr<VMHCTableView> tableView() const { return m_tableView; }
    std::shared_ptr<VMHCTableView> waitingTableView() const { return m_waitingTableView; }
    std::shared_ptr<VMHCTopView> topView() const { return m_topView; }
    std::shared_ptr<VMHCTipView> tipView() const { return m_tipView; }
    // Which of the panel's two tables the scroll view holds; null for neither.
    std::shared_ptr<VMHCTableView> getCurrentTableView(const ui::ScrollView* scrollView) const;
    // What makes the rows in place of the row view; tests may hand in their own.
    void setRowViewMaker(RowViewMaker maker) { m_rowViewMaker = std::move(maker); }

    // ---- Window, table, search field and scroll view delegates ----
    void windowWillClose(ui::Window& window) override;
    long numberOfRowsInTableView(ui::TableView& table) override;
    bool shouldSelectRow(ui::TableView& table, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView&, ui::TableColumn*, long) override { return nullptr; }
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    void selectionDidChange(ui::TableView& table) override;
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void mouseEnteredView(VMTrackingScrollView& scrollView) override;
    void mouseMovedOnView(VMTrackingScrollView& scrollView) override;
    void mouseExitedView(VMTrackingScrollView& scrollView) override;

    // ---- Waiting room: the section over the list and the arrival tip ----
    static constexpr long kWaitingTipTag = 2;
    static constexpr long kTipAdmitButtonTag = 1;
    static constexpr long kTipSeeWaitingRoomButtonTag = 2;
    static constexpr double kWaitingTipSeconds = 20;
    // The waiting users again (kept only for a host or co-host).
    virtual void updateWaitingUsersArray();
    void updateWaitingListData() { updateWaitingUsersArray(); }
    virtual void updateWaitingList();
    virtual void resetWaitingLayout();
    virtual void waitingUserJoinById(uint32_t userId);
    void onAdmitAllButtonClicked();
    virtual bool shouldUpdateWaitListTip(uint32_t userId) const;
    virtual void showWaitListTip();
    // NO when nobody waits.
    bool updateTipContent();
    void onAdmitClick();
    void onWaitListClick();
    // Whether the waiting list is kept (the own user is host or co-host).
    bool isWaitingListKept() const { return m_isWaitingListKept; }
    std::shared_ptr<ui::TextField> waitingTextField() const { return m_waitingTextField; }
    std::shared_ptr<ui::TextField> inMeetingTextField() const { return m_inMeetingTextField; }
    std::shared_ptr<VMButton> admitAllButton() const { return m_admitAllButton; }
    std::shared_ptr<ui::ScrollView> waitingScrollView() const;
    std::shared_ptr<VMDialogTipView> waitingListTip() const { return m_waitingListTip; }

    // ---- Host buttons: the bar at the bottom of the panel ----
    // Every button made and styled, in the bar (creation runs it).
    void initButtons();
    // Which buttons show, their titles, whether the bar shows, and the row.
    virtual void updateTopView();
    // The visible buttons share the bar's width.
    virtual void resetButtonsSizeToFit();
    // The visible buttons in one row with equal gaps.
    virtual void relayoutTopView();
    // "Raise Hand" or "Lower Hand" by the own user's hand.
    virtual void updateHandButton();
    void updateRaiseHandButton();
    void updateRenameButton();
    void updateMuteUnmuteAllButton();
    void updateClaimHostButton();
    void updateMoreButton();
    void updateMuteMySelfButton();
    void updateDockToWindowButton();
    // The visible buttons that share the row (Lower All Hands is not one of
    // them), and the sum of their widths, each rounded up.
    int getShowingButtonsCount() const;
    double getShowingButtonLength() const;
    void resetLowAllHandsButtonSizeToFit();
    void resetDockToWindowButtonSizeToFit();
    void onMuteAll();
    void onUnmuteAll();
    void onMuteMySelfButtonClicked();
    void onHandButtonClicked();
    void onLowerAllHandsButtonClicked();
    void onRenameButtonClicked();
    void onClaimHost();
    void onDockToMeetingWindow();
    std::shared_ptr<VMButton> muteAllButton() const { return m_muteAllButton; }
    std::shared_ptr<VMButton> unmuteAllButton() const { return m_unmuteAllButton; }
    std::shared_ptr<VMButton> claimHostButton() const { return m_claimHostButton; }
    std::shared_ptr<VMButton> moreButton() const { return m_moreButton; }
    std::shared_ptr<VMButton> handButton() const { return m_handButton; }
    std::shared_ptr<VMButton> renameButton() const { return m_renameButton; }
    std::shared_ptr<VMButton> lowerAllHandButton() const { return m_lowAllHandsButton; }
    std::shared_ptr<VMButton> muteMyselfButton() const { return m_muteMyselfButton; }
    std::shared_ptr<VMButton> dockToWindowButton() const { return m_dockToWindowButton; }

    // ---- The More menu (host settings, or Claim Host and Merge) ----
    static constexpr long kMoreMuteOnEntryTag = 3226;
    static constexpr long kMoreAllowUnmuteSelfTag = 3227;
    static constexpr long kMoreChimeTag = 3228;
    static constexpr long kMoreLowerAllHandsTag = 3229;
    static constexpr long kMoreLockTag = 3230;
    static constexpr long kMoreAttendeeCountTag = 3233;
    static constexpr long kMorePanelistVideoTag = 3234;
    static constexpr long kMoreAttendeeRaiseHandTag = 3235;
    static constexpr long kMoreWaitingOnEntryTag = 3236;
    static constexpr long kMoreClaimHostTag = 3237;
    static constexpr long kMoreMergeTag = 3238;
    static constexpr long kMoreActiveSpeakerViewTag = 3239;
    static constexpr long kMoreGalleryViewTag = 3240;
    static constexpr long kMoreFollowHostViewTag = 3241;
    // Pops the menu up under the More button until it closes.
    void onMoreButtonClicked();
    ui::MenuRef getMoreMenu();
    ui::MenuRef getHostMenu();
    ui::MenuRef getNoHostMenu();
    void onMenuAction(ui::MenuItem& item);
    void onLockMeeting();
    void onLowerAllHands();
    void onAllowOrDisallowAttendeeRaiseHand();
    // 0 active speaker, 1 gallery, 2 following the host.
    void setAttendeeVideoControlMode(int32_t mode);
    void onRaiseHandForUser(uint32_t userId);
    void setAttendeeTempTalk(uint32_t userId, bool enableTalk);
    // The menu being shown; null when none.
    ui::MenuRef moreMenu() const { return m_moreMenu.lock(); }
    bool isMoreShowing() const { return m_isMoreShowing; }

    // ---- Indicators: talkers, recorders, hands and feedback ----
    // Shared-timer tags: the computer-audio talking animation (0.01 s timer),
    // the telephone one, the record blink and the re-sorts after feedback and
    // audio changes (0.1 s timer).
    static constexpr uint64_t kVoipTalkingTimerTag = 1;
    static constexpr uint64_t kTeleTalkingTimerTag = 2;
    static constexpr uint64_t kRecordFlashTimerTag = 3;
    static constexpr uint64_t kFeedbackResortTimerTag = 5;
    static constexpr uint64_t kAudioResortTimerTag = 6;
    virtual void updateSpeakingArray();
    void updateSpeakerStatusById(uint32_t userId, bool forceRemove);
    virtual void updateRecordingArray();
    // Stops (YES) the talking or the recording animation of the rows.
    virtual void updateAudioFlashTimer(bool stop);
    virtual void updateRecordingFlashTimer(bool stop);
    bool isUserTalkingById(uint32_t userId) const { return isUserVoipTalkingById(userId) || isUserTeleTalkingById(userId); }
    const std::vector<uint32_t>& voipTalkingArray() const { return m_voipTalkingArray; }
    const std::vector<uint32_t>& teleTalkingArray() const { return m_teleTalkingArray; }
    const std::vector<uint32_t>& recordingArray() const { return m_recordingArray; }
    // Somebody of the meeting (not a webinar attendee) has a hand up.
    bool isSomeOneRaiseHand() const;
    void updateAllUserRaiseHandStatus();
    void webinarAttendeeRaisedHandWithUserId(uint32_t userId);
    void webinarAttendeeLoweredHandWithUserId(uint32_t userId);

    // ---- The feedback strip (only when the meeting has feedback on) ----
    virtual void addFeedbackViewIfNeeded();
    virtual void updateFeedbackDetail();
    std::shared_ptr<VMFeedbackViewController> feedbackViewController() const { return m_feedbackViewController; }

    // ---- What the hub, the sink, the toolbar and the tiles tell the panel,
    // which the host buttons, menus and indicators take up ----
    virtual void userFeedbackDidCleanedUp();
    // Promotes a webinar attendee to panelist.
    virtual void onMakePanelistById(int32_t userId);
    // The menu reads the lock state when it is built: nothing to do.
    virtual void meetingLocked() { }
    virtual void meetingUnlocked() { }
    virtual void updateLowAllHandButton();
    virtual void hostChangedWithId(uint32_t userId);
    virtual void coHostChangedWithId(uint32_t userId);
    virtual void userRaiseHandWithId(uint32_t userId);
    virtual void userLowerHandWithId(uint32_t userId);
    // Restyles Mute All while everyone is muted.
    virtual void muteAllStatusChangedWithResult(int32_t result);
    virtual void onUserAvatarUpdate(uint32_t userId);
    virtual void userFeedbackChangedById(uint32_t userId);
    virtual void shareLocked() { }
    virtual void shareUnlocked() { }
    // Lowers that participant's hand (VMConfBaseVideoView).
    virtual void onLowerHandForUser(uint32_t userId);
    // Redraws that participant's row, drops a talker who stopped and re-sorts
    // once after a burst (the audio manager).
    virtual void updateUserAudioStatusById(uint32_t userId);
    // Only for every user (-1, all bits set): the recorders again (the record manager).
    static constexpr uint32_t kAllUsersId = 0xFFFFFFFFu;
    virtual void userRecordStateChangedById(uint32_t userId);
    // Host operations the rows and the participant menu ask for: a chat
    // with a participant or a webinar attendee, letting an attendee talk or
    // stopping it, moving webinar users between attendees and panelists,
    // allowing or forbidding a participant to record.
    virtual void onChatById(uint32_t userId);
    virtual void onChatByJid(const std::string& jid);
    virtual void onAllowTempTalkByJid(const std::string& jid);
    virtual void onMakePanelistWithJID(const std::string& jid);
    virtual void onMakeAttendeeById(uint32_t userId);
    virtual void onAllowRecordById(uint32_t userId);
    virtual void onForbinRecordById(uint32_t userId);
    // The own user gained or lost the host role (the toolbar's updateHost).
    virtual void becomeHost();
    virtual void loseHost();
    virtual void showClaimHostButton() { updateTopView(); }
    virtual void hideClaimHostButton() { updateTopView(); }

protected:
    VPHCWindowController() = default;
    // Builds the window and every view (create runs it on a new panel).
    void init();

private:
    void initWindow();
    void initSubviews();
    void initTableView();
    void initSearchView();
    void addObservers();
    void cleanUpViews();
    void detachTable(std::shared_ptr<VMHCTableView>& table, std::shared_ptr<VMTrackingScrollView>& scrollView);
    void runUpdateCycle(bool reloadTable);
    std::string searchText() const;
    void showStatusTip(const std::string& tip);
    void panelistJoinById(uint32_t userId);
    void addListedUser(IQorUser& business);
    void insertDisplayUser(const std::shared_ptr<VMUser>& user);
    void removeListedUser(uint32_t userId, bool fromDisplay);
    long getListedUserRow(uint32_t userId, const UserArray& array) const;
    void removeWaitingUser(uint32_t userId, bool showing);
    void recheckShownMatch(uint32_t userId);
    bool removeStaleTalkers();
    bool considerTalker(IQorUser& user);
    void walkWaitingUsers();
    // ---- Following the roster's named changes between full rebuilds ----
    // What orders and files users besides the users themselves.
    struct RosterFollowState {
        bool inBreakoutSession { false };
        uint32_t myUserId { 0 };
        bool ranksTalkers { false };
        bool keepsTalkers { false };
        bool cloudRecording { false };
        bool waitingListKept { false };
        bool operator==(const RosterFollowState&) const = default;
    };
    RosterFollowState currentRosterFollowState() const;
    // Brings every list kept from the roster up to date by refiling the users
    // the roster named since the lists were last current; NO (nothing
    // changed) when only a full rebuild can: users changed unnamed, what
    // orders and files everyone changed, or the roster named nobody (what
    // changed since, if anything, was not told).
    bool followRosterChanges();
    void markRosterFollowed();
    void refileUsers(const std::vector<uint32_t>& userIds, const RosterFollowState& state);
    void followTalkers(const std::vector<uint32_t>& userIds, std::vector<uint32_t>& rankChanged);
    void onActiveTalkerTimer();
    void onAttendeeTimer();
    void scheduleTablePointerCheck();
    ui::ImageRef cachedAvatar(const std::string& key, const std::function<ui::ImageRef()>& make);
    ui::ImageRef roundAvatar(const std::string& key, const ui::ImageRef& icon, const std::string& name, ui::Size size);
    ui::ImageRef handBadgeImage(int32_t count, bool selected) const;
    std::shared_ptr<VMHCTableItemView> makeRowView(ui::TableView& table, const std::string& identifier);
    ui::TableRowViewRef participantRow(ui::TableView& table, long row);
    ui::TableRowViewRef waitingRow(ui::TableView& table, long row);
    bool isParticipantTable(const ui::TableView& table) const;
    bool isWaitingTable(const ui::TableView& table) const;
    void initWaitingListUI();
    void initWaitingTableView();
    void initWaitingListTipView();
    void cleanUpWaitingViews();
    void cleanUpWaitingTip();
    double relayoutWaitingSection(double top, double width);
    void setWaitingSectionHidden(bool hidden);
    std::shared_ptr<VMTipWindow> waitingTipWindow(ui::Point anchor, const ui::WindowRef& window);
    void redrawUserRow(uint32_t userId);
    void onVoipTalkingTimer(uint64_t frame);
    void onTeleTalkingTimer(uint64_t frame);
    void onRecordFlashTimer(uint64_t frame);
    void onFeedbackResortTimer();
    void onAudioResortTimer();
    void showHandTipWhileSharing(const std::string& name);
    void ownHandChanged(const char* spokenKey);
    bool amIHandWatcher() const;
    std::shared_ptr<VMButton> makeBarButton(const char* titleKey, void (VPHCWindowController::*action)(),
                                            const char* selector);
    void styleMuteAllButton(bool muteAllOn);
    void updateTopViewVisibility();
    // Visible buttons of the row, in the row's order (Merge last).
    std::vector<std::shared_ptr<VMButton>> countedButtons() const;
    bool isFloating() const;
    bool canMergeToMeetingWindow() const;
    void addMoreItem(const ui::MenuRef& menu, const char* titleKey, long tag, std::optional<bool> ticked = std::nullopt,
                     bool enabled = true);
    void addHostAudioItems(const ui::MenuRef& menu);
    void addHostWebinarItems(const ui::MenuRef& menu);
    void addHostVideoLayoutItems(const ui::MenuRef& menu);
    void addMergeItem(const ui::MenuRef& menu, bool withSeparator);
    void onMoreMenuChoice(long tag);
    void requestRoleTip(const std::optional<std::string>& message);
    void refreshAfterRoleChange();

    std::shared_ptr<VMInvisibleWindow> m_window;
    std::shared_ptr<VMHCContainView> m_containerView;
    std::shared_ptr<VMPListTab> m_tabBar;
    std::shared_ptr<VMBackgroundView> m_searchContainerView;
    std::shared_ptr<ui::SearchField> m_searchField;
    std::shared_ptr<VMTrackingScrollView> m_tableScrollView;
    std::shared_ptr<VMHCTableView> m_tableView;
    std::shared_ptr<VMTrackingScrollView> m_waitingScrollView;
    std::shared_ptr<VMHCTableView> m_waitingTableView;
    std::shared_ptr<VMHCTopView> m_topView;
    std::shared_ptr<VMHCTipView> m_tipView;
    std::shared_ptr<VMButton> m_muteAllButton;
    std::shared_ptr<VMButton> m_unmuteAllButton;
    std::shared_ptr<VMButton> m_claimHostButton;
    std::shared_ptr<VMButton> m_moreButton;
    std::shared_ptr<VMButton> m_handButton;
    std::shared_ptr<VMButton> m_renameButton;
    std::shared_ptr<VMButton> m_lowAllHandsButton;
    std::shared_ptr<VMButton> m_muteMyselfButton;
    std::shared_ptr<VMButton> m_dockToWindowButton;
    std::weak_ptr<ui::Menu> m_moreMenu;
    bool m_isMoreShowing { false };
    int32_t m_amIPrevHost { 0 };
    int32_t m_amIPrevCoHost { 0 };
    std::shared_ptr<ui::View> m_feedbackView;
    std::shared_ptr<VMFeedbackViewController> m_feedbackViewController;
    std::shared_ptr<ui::TextField> m_waitingTextField;
    std::shared_ptr<ui::TextField> m_inMeetingTextField;
    std::shared_ptr<VMButton> m_admitAllButton;
    ui::TextAttributes m_waitingListTipAttr;
    std::shared_ptr<VMDialogTipView> m_waitingListTip;
    std::map<std::string, ui::ImageRef> m_avatarDictionary;
    RowViewMaker m_rowViewMaker;

    UserArray m_usersArray;
    // How many entries of m_usersArray each user has, kept with it.
    std::unordered_map<uint32_t, uint32_t> m_listedUserIds;
    UserArray m_displayUserArray;
    UserArray m_attendeesArray;
    UserArray m_waitingUsersArray;
    bool m_isWaitingListKept { false };
    std::vector<uint32_t> m_activeTalkingArray;
    std::vector<uint32_t> m_voipTalkingArray;
    std::vector<uint32_t> m_teleTalkingArray;
    std::vector<uint32_t> m_recordingArray;
    // The text the shown list was filtered with, while it has followed every
    // change of the listed users since; none when the next reload filters again.
    std::optional<std::string> m_displayFilterKey;
    // The roster change log and its mark when the kept lists were last current.
    std::weak_ptr<RosterChangeLog> m_followedLog;
    uint64_t m_followedMark { 0 };
    RosterFollowState m_followedState;
    // While the update that follows a rebuild of every list runs: the waiting
    // users were read just before.
    bool m_waitingListJustRead { false };
    // The lists followed the roster in this run-loop turn (cleared at its end).
    bool m_followedThisTurn { false };
    base::Subscriptions m_turnEnd;

    base::Subscriptions m_subscriptions;
    // The pending re-check of the pointer after a reload.
    base::Subscriptions m_pointerCheck;
    bool m_cleanedUp { false };
};
