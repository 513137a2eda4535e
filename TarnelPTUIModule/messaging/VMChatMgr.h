#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "settings/VMNotificationSettingHelper.h"

namespace ui {
class TextAttachmentCell;
class ViewAnimation;
}
class VMBuddyAdapter;
class VMChatNotificationWindowController;
class VMChatSingleChatWindow;
class VMChatViewController;
class VMChatWindowController;
class VMCustomEmojiMgr;
class VMMessageAdapter;
class VMMessageSessionAdapter;
class VMNotificationSettingHelper;
class VMPTIMContentViewController;
class VMScreenShotItem;
class VMUserProfileMgr;
class VPFriend;

// The chat windows' manager: owns the chat window and the popped-out
// single-chat windows, routes every session's events to the view controller
// that shows the session, follows the messaging connection, sleep and the
// screen lock, renews presence subscriptions, and announces new messages.
// One per process, made by the module root. Its operations are virtual so
// that neighbours' tests can put a recording manager in its place.
class VMChatMgr : public base::Object, public VMNotificationSettingHelperDelegate {
public:
    using IDs = std::vector<std::string>;
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using ViewControllerRef = std::shared_ptr<VMChatViewController>;
    using SingleChatWindowRef = std::shared_ptr<VMChatSingleChatWindow>;

    // What the manager makes of the chat side's windows and helpers. A maker
    // left empty leaves its place empty (those classes are not built yet);
    // tests put recording ones in.
    struct Makers {
        std::function<std::shared_ptr<VMChatWindowController>()> chatWindow;
        std::function<SingleChatWindowRef(const ViewControllerRef&)> singleChatWindow;
        std::function<std::shared_ptr<VMChatNotificationWindowController>()> bubble;
        std::function<std::shared_ptr<VMCustomEmojiMgr>()> customEmojiMgr;
        std::function<std::shared_ptr<VMUserProfileMgr>()> userProfileMgr;
        std::function<std::shared_ptr<VMNotificationSettingHelper>()> notifySettingHelper;
    };

    // The handle of no sound: the 32-bit -1 widened without sign.
    static constexpr uint64_t kNoSoundHandle = 0x00000000FFFFFFFFull;
    // The widest image an attachment cell of a chat text shows.
    static constexpr double kMaxAttachmentWidth = 360.0;

    static std::shared_ptr<VMChatMgr> create(Makers makers = {});
    ~VMChatMgr() override;

    virtual void cleanUp();

    // ---- Sessions and windows ----
    virtual void createChatWindow();
    virtual void newChat();
    virtual void newGroup();
    virtual void openSessionWindow(const std::string& sessionID);
    virtual void closeSessionWindow(const std::string& sessionID);
    virtual void removeAllSession(const std::string& sessionID);
    virtual SingleChatWindowRef getSigleChatWindowController(const std::string& sessionID);
    virtual ViewControllerRef getChatViewControllerBySessionId(const std::string& sessionID);
    virtual std::shared_ptr<VMMessageSessionAdapter> getChatSessionByID(const std::string& sessionID);
    // Pops a session out into its own window, growing from the source rectangle
    // to a window centred on the point.
    virtual SingleChatWindowRef startSingleChatWindowWithViewController(const ViewControllerRef& viewController,
                                                                        ui::Point point, ui::Rect fromRect);
    // Shrinks a popped-out session's window back to the rectangle; the view
    // controller is kept for the chat window, which removes the window after.
    virtual ViewControllerRef removeSingleChatAnimationWithID(const std::string& sessionID, ui::Rect toRect);
    virtual void removeSingleChatWithID(const std::string& sessionID);
    virtual std::optional<base::Array> getAllChats();
    // The chat window controller; nil when none exists.
    virtual std::shared_ptr<VMChatWindowController> chatWindowController() { return m_chatWindowController; }
    const std::vector<SingleChatWindowRef>& sigleChatWindows() const { return m_sigleChatWindows; }
    virtual VMPTIMContentViewController* getIMViewController();
    virtual ui::WindowRef mainPTWindow();
    virtual void saveDraft();
    virtual void closeAllSyncErrorInfo();
    virtual void updateAllContactsPresence();
    virtual void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows, const std::string& key);
    virtual void synchronizeUnreadMessage(const std::string& sessionID, int64_t count, int64_t markUnreadCount);
    virtual bool performDragOperation(const base::Value& info, const base::Value& additionalInfo);
    virtual std::string getMyJID();
    std::shared_ptr<VMChatNotificationWindowController> notifyController() const { return m_notificationWindowCtr; }

    // ---- The own account and the meeting-call status, from the main window ----
    virtual void updateMyUser(const std::shared_ptr<VPFriend>& user);
    virtual void updateMyPersonNote(const std::string& note);
    virtual void updateWindowStatus(int64_t callStatus);
    // Do-not-disturb is on now (the notification settings' quiet hours).
    virtual bool isInDndStatus() const;
    virtual void onSipCallIncomed();
    virtual void onSipCallDeclined();
    virtual void onSipRegisterResult(int64_t result);

    // ---- Connection, sleep and the screen lock ----
    virtual void onConnectedReturn(uint32_t code);
    virtual void offline();
    virtual void updateUserList();
    virtual void updateSearchResult();
    virtual bool existsAvailableInternetConnection();
    bool isOnline() const { return m_isOnline; }
    void setIsOnline(bool online) { m_isOnline = online; }
    bool isScreenSaving() const { return m_isScreenSaving; }

    // ---- Preferences and the notification settings ----
    bool alertWhenReceiveMessage() const { return m_alertWhenReceiveMessage; }
    bool promptVoice() const { return m_promptVoice; }
    bool muteNotification() const { return m_muteNotification; }
    // The minor system version (10.x) read at creation.
    int64_t version() const { return m_version; }
    // The messaging notification-settings helper; nil while there is none.
    virtual std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper() { return m_notifySettingHelper; }
    void setNotifySettingHelper(std::shared_ptr<VMNotificationSettingHelper> helper);
    std::shared_ptr<VMCustomEmojiMgr> customEmojiMgr() const { return m_customEmojiMgr; }
    void setCustomEmojiMgr(std::shared_ptr<VMCustomEmojiMgr> manager) { m_customEmojiMgr = std::move(manager); }
    std::shared_ptr<VMUserProfileMgr> userProfileMgr() const { return m_userProfileMgr; }
    void setUserProfileMgr(std::shared_ptr<VMUserProfileMgr> manager) { m_userProfileMgr = std::move(manager); }
    bool isHasShowTimedChatBar() const { return m_isHasShowTimedChatBar; }
    void setIsHasShowTimedChatBar(bool shown) { m_isHasShowTimedChatBar = shown; }
    // What the notification settings helper tells its delegate.
    void DNDSettingsUpdated() override;
    void globalNotificationSettingChanged() override;
    void inCallNotificationSettingUpdated() override;
    void snoozeSettingsUpdated() override;
    void groupNotificationSettingUpdated() override;
    virtual void updateUserDistrubStatus();
    // Sign-in finished and sign-out.
    virtual void onVelaLoginFinished();
    virtual void onVelaLogOut();

    // ---- Contacts and groups in the chat windows ----
    virtual void updateUserInfoById(const std::string& jid, bool isOnlyPreseceChanged);
    virtual void updateGroupWithId(const std::string& groupID);
    virtual void inputStatusChangedWithSessionId(const std::string& sessionID, uint32_t status);
    virtual void showGroupChatWindowWithId(const std::string& groupID, const std::string& owner, base::Date time,
                                           const std::string& requestID, int32_t result);
    virtual void groupDeletedWithId(const std::string& groupID);
    virtual void changeGroupChatNameWithId(const std::string& groupID, const std::string& newName);
    virtual void userAddedToGroupWithId(const std::string& groupID, const BuddyList& buddies);
    virtual void userRemoveFromGroupWithId(const std::string& groupID, const std::string& buddyID, const std::string& owner);

    // ---- Files, end-to-end encryption and public rooms ----
    virtual void onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result);
    virtual void onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID, uint32_t newState);
    virtual void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState);
    virtual void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex);
    virtual void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                             const IDs& fileIDs, int64_t timeStamp);
    virtual void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                                  int64_t timeStamp);
    // Accepted and ignored: the chat windows do not show these.
    virtual void onQueryMyFilesResponse(const std::string& /*requestID*/, int32_t /*result*/, const IDs& /*fileIDs*/,
                                        int64_t /*timeStamp*/) { }
    virtual void onUploadFileProgressWithRequestID(const std::string& /*requestID*/, uint32_t /*ratio*/,
                                                   uint32_t /*completedSize*/, uint32_t /*bitPerSecond*/) { }
    virtual void onUploadFileDoneWithRequestID(const std::string& /*requestID*/, const std::string& /*webID*/,
                                               int32_t /*result*/) { }

    // ---- Incoming messages, alerts and sounds ----
    // A received message: filtered, then delivered.
    virtual void receiveMessage(const std::string& sessionID, const std::string& senderID, const std::string& messageID);
    // An own or incoming message: alerts as the settings allow, then the view.
    virtual void receiveMessage(const MessageRef& message, const std::string& sessionID);
    virtual void receiveSystemMessage(const MessageRef& message);
    virtual void playAudioWithMessageID(const std::string& messageID, const std::string& sessionID);
    virtual void stopAudio();
    virtual void stopCurrentAudioAnimation();
    // A sound ended: YES when it was the voice message's or (handle 0) the prompt's.
    virtual bool audioVoiceEndWithHandle(uint64_t handle);
    virtual bool hasVoiceSpeaking() const;
    virtual void cleanUpAudioDevice();
    uint64_t audioHandle() const { return m_audioHandle; }
    uint64_t promptHandle() const { return m_promptHandle; }

    // ---- Add-on images, code snippets, screenshots, history ----
    // The cached image of a web add-on message; nil while it is not there (a
    // download may have started).
    virtual ui::ImageRef requestToGetWebAddonImageWithURL(const std::string& url, const std::string& fileName);
    virtual void onCodeSnippetBundleDownload(bool success);
    const std::string& downloadCodeSnippetSession() const { return m_downloadCodeSnippetSession; }
    void setDownloadCodeSnippetSession(std::string sessionID) { m_downloadCodeSnippetSession = std::move(sessionID); }
    const std::string& downloadCodeSnippetMsgId() const { return m_downloadCodeSnippetMsgId; }
    void setDownloadCodeSnippetMsgId(std::string messageID) { m_downloadCodeSnippetMsgId = std::move(messageID); }
    // The size an image attachment takes in a chat text: its image's size, at
    // most 360 points wide (height in proportion); 50 x 50 without an image.
    static ui::Size cellSize(const ui::TextAttachmentCell* cell);
    // Whether a screenshot would go to a chat (the chat window is key or a
    // single-chat window is main), and starting one.
    virtual bool shouldShowScreenShot();
    virtual void onScreenShot();
    virtual void screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& item);
    // Tells the chat views of these sessions that their old history is gone.
    virtual void onOutdatedHistoryRemoved(const IDs& sessionIDs);
    // Records a meeting call (meeting ID, peer, type as status, audio only,
    // message ID, time) in the call history, as an incoming call.
    virtual void addCallHistory(const std::string& meetingID, const std::string& callJID, int32_t callType,
                                bool isAudioType, const std::string& msgID, base::Date dateTime);

protected:
    // The meeting-call status of a meeting, and the filter type of messages
    // that alert.
    static constexpr int64_t kInMeetingCallStatus = 2;
    static constexpr int64_t kAlertFilterType = 1;

    VMChatMgr() = default;
    void init(Makers makers);

    // The view controller of the session's single-chat window; nil when the
    // session is not popped out.
    ViewControllerRef singleChatViewController(const std::string& sessionID);
    // The window that shows a session now: its single-chat window, else the
    // chat window (nil when neither exists).
    ui::WindowRef windowShowing(const std::string& sessionID);
    void deliverToView(const MessageRef& message, const std::string& sessionID, bool isUnread);
    // Own messages: a send failure, or read and delivered; YES when handled.
    bool receiveOwnMessage(const MessageRef& message, const std::string& sessionID);
    // The alert text of a message (emoji codes, type texts).
    std::string composeAlertText(const MessageRef& message, bool isGroup, bool useLockedScreenText) const;
    int64_t callStatus() const;
    bool isInSIPCall() const;
    void forEachSingleChatViewController(const std::function<void(VMChatViewController&)>& action);

    base::Subscriptions m_subscriptions;

private:
    void initNotifications();
    void observe(const char* name, void (VMChatMgr::*handler)(const base::Notification&));
    void installAttachmentCellSizing();
    // Notification handlers.
    void doubleClickOpenChatNotification(const base::Notification& notification);
    void chatAlertModeChanged(const base::Notification& notification);
    void voicePromptChanged(const base::Notification& notification);
    void jumpToHistory(const base::Notification& notification);
    void shareFileBack(const base::Notification& notification);
    void fileActionTimeOut(const base::Notification& notification);
    void blockedUserUpdate(const base::Notification& notification);
    void onMessageRevoked(const base::Notification& notification);
    void onE2EKeyBindingFailed(const base::Notification& notification);
    void onFileDownloadProgress(const base::Notification& notification);
    void onMessageFileDownloaded(const base::Notification& notification);
    void onWebAddonImageDownloaded(const base::Notification& notification);
    void messageEditedBack(const base::Notification& notification);
    void muteNotificationChanged(const base::Notification& notification);
    void crawURLBack(const base::Notification& notification);
    void groupSettingChanged(const base::Notification& notification);
    void onDnDSettingChanged(const base::Notification& notification);
    void onSyncMessagesBack(const base::Notification& notification);
    void onBeginConnecting(const base::Notification& notification);
    void onSubscribedPresenceExpired(const base::Notification& notification);
    void refreshUnsupportMessage(const base::Notification& notification);
    void onScreenIsLocked(const base::Notification& notification);
    void onWillSleepNotification(const base::Notification& notification);
    void onDidWakeNotification(const base::Notification& notification);
    // Presence renewal on the main queue.
    void renewExpiredPresence(int64_t type, IDs expired);
    void removeVisibleJIDs(IDs& expired);
    void refreshSessionListThroughBridge();
    // Incoming messages.
    void alertIncomingMessage(const MessageRef& message, const std::string& sessionID, bool blocked, int64_t status);
    void composeBubble(const MessageRef& message, const std::string& sessionID);
    void playPromptSound(const std::string& sessionID);
    void animateWindow(const ui::WindowRef& window, ui::Rect from, ui::Rect to);
    // The new-chat or new-group row of the chat window, shown.
    void openPseudoSession(const char* pseudoSessionID);
    ViewControllerRef codeSnippetViewController();
    // The cache folder of add-on images; empty when it cannot be made.
    static std::string webAddonImageFolder();

    Makers m_makers;
    uint64_t m_audioHandle { kNoSoundHandle };
    uint64_t m_promptHandle { kNoSoundHandle };
    bool m_alertWhenReceiveMessage { false };
    bool m_promptVoice { false };
    bool m_muteNotification { false };
    bool m_isOnline { false };
    bool m_isScreenSaving { false };
    std::string m_audioSessionID;
    std::string m_audioMessageID;
    std::shared_ptr<VMChatNotificationWindowController> m_notificationWindowCtr;
    int64_t m_version { 0 };
    std::shared_ptr<VMChatWindowController> m_chatWindowController;
    std::vector<SingleChatWindowRef> m_sigleChatWindows;
    std::shared_ptr<VMCustomEmojiMgr> m_customEmojiMgr;
    std::shared_ptr<VMUserProfileMgr> m_userProfileMgr;
    // The add-on images by URL: "requestID", "filePath" and, once there, "image".
    base::Dictionary m_webAddonImageRequests;
    std::shared_ptr<VMNotificationSettingHelper> m_notifySettingHelper;
    std::string m_downloadCodeSnippetSession;
    std::string m_downloadCodeSnippetMsgId;
    bool m_isHasShowTimedChatBar { false };
    // The pending resume after a wake.
    std::shared_ptr<base::Timer> m_resumeTimer;
    // Pop-out and combine-back animations while they run.
    std::vector<std::shared_ptr<ui::ViewAnimation>> m_windowAnimations;
};
