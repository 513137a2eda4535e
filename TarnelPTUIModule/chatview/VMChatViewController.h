#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "base/Date.h"
#include "base/Notification.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "base/Value.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatview/receive/MessageIDIndex.h"
#include "chatview/send/VMChatSendInfo.h"
#include "chatwindows/VMChatHistoryBackgroundViewDelegate.h"
#include "chatwindows/VMChatNotifyViewDelegate.h"
#include "chatwindows/VMChatPaneViews.h"
#include "chatwindows/VMChatTrackingAreaViewDelegate.h"
#include "ui/AttributedString.h"
#include "ui/DraggingInfo.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"
#include "ui/SplitView.h"
#include "ui/TabView.h"
#include "ui/TableView.h"
#include "ui/TextStorage.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/WindowController.h"

class VMBuddyAdapter;
class VMChatButton;
class VMChatEditingViewController;
class VMChatEmojiWindowController;
class VMChatFrequentErrorView;
class VMChatGroupListInfo;
class PaneMembersDelegate;
class VMChatGroupListItemView;
class VMChatGroupListWindowController;
class VMChatGroupContentViewController;
class VMChatHistoryBackgroundView;
class VMChatInputBaseTextView;
class VMChatInputTextView;
class VMChatInviteTextView;
class VMChatMessagesTextView;
class VMChatMessagesTextViewDelegate;
class VMChatNotifyView;
class VMChatPushOnPushOffButton;
class VMChatSearchResultViewCtrl;
class VMChatTrackingAreaView;
class VMChatTokenSearchField;
class VMChatWindowController;
class VMChatWindowLeftDownView;
class VMButton;
class VMIMActionButton;
class VMIMChatHistoryButton;
class VMIMImageButton;
class VMIsTypingView;
class VMMessageAdapter;
class VMMessageSessionAdapter;
class VMMessengerAdapter;
class VMPTCheckEnterView;
class VMPTIMContentViewController;
class VMPTBaseTextAttachmentCell;
class VMPTIMImageCell;

class VMPTCodeSnippetCell;
class VMPTGiphyData;
class VMPTGiphyHeaderCell;
class VMPTIMVoiceCell;
class VMPTSendFileCell;
class VMPTStatusImage;
class VMPTUserTableView;
class VMScreenShotItem;
class VPFriend;
struct MessageExtension_s;
namespace chat_send {
struct FlattenedText;
}
namespace chat_menus {
struct AttachmentItems;
}
namespace chat_clicks {
struct CellClick;
}
class GroupNotifySettingMenu;
class VMSessionGroupAdapter;

// The pane of one chat: a one-to-one chat (session ID = the peer's JID), a
// group chat or channel (the group's ID), or the create view of a new chat
// ("##add_chat##" / "##add_group##"). It holds the header, the message list,
// the input area, the side pane (members or contents) and the notice bar over
// the list, and is hosted either as a tab of the chat window or alone in a
// single-chat window (`fatherWindow`, not retained). The chat window makes it
// (createViewControllerWithSessionID); the chat manager routes the session's
// messaging events to it.
//
// Operations of later work (input behaviour, sending, history pages, jumps,
// unread marks, headers, members, attachments, encryption, menus, rich
// messages) are no-ops for now, each marked where it is declared.
class VMChatViewController : public ui::ViewController,
                             public ui::SplitViewDelegate,
                             public VMChatLoadingInfoViewCtrlDelegate,
                             public VMChatNotifyViewDelegate,
                             public VMChatTrackingAreaViewDelegate,
                             public VMChatHistoryBackgroundViewDelegate,
                             public VMNewMessageReceivedViewDelegate,
                             public VMChatInputTextViewDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate,
                             public ui::MenuDelegate,
                             public VMChatAlertWindowControllerDelegate {
public:
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using IDs = std::vector<std::string>;
    using Text = std::optional<std::string>;

    // Pending refresh flags that updateUIByChatViewFlag applies and clears.
    static constexpr uint64_t kReloadMessagesFlag = 1;
    static constexpr uint64_t kCheckConnectionFlag = 2;
    static constexpr uint64_t kReloadContentsFlag = 4;
    static constexpr uint64_t kRefreshCodeSnippetsFlag = 8;

    // What the list area shows (`showMessageType`).
    static constexpr uint64_t kShowConversation = 0;
    static constexpr uint64_t kShowHistoryPages = 1;
    static constexpr uint64_t kShowJumpTo = 2;

    // Input container statuses the pane sets.
    static constexpr uint64_t kInputNormal = 0;
    static constexpr uint64_t kInputVelaRoom = 6;
    static constexpr uint64_t kInputBlocked = 7;

    // Notice bar types.
    static constexpr uint64_t kNoticeLoading = 7;
    static constexpr uint64_t kNoticeCannotLoad = 8;
    static constexpr uint64_t kNoticeDecryptGeneric = 13;
    static constexpr uint64_t kNoticeDecryptNamed = 14;
    static constexpr double kNoticeHeight = 36;

    // Pseudo session IDs of the create view.
    static constexpr const char* kAddChatSessionID = "##add_chat##";
    static constexpr const char* kAddGroupSessionID = "##add_group##";

    // alloc + init: loads the pane's views (the chat window's `views` among
    // them) and sets the initial flags.
    static std::shared_ptr<VMChatViewController> create(VMChatPaneViews views = {});
    // The two steps of create: the pane without its views, then init, which
    // sets the initial flags and loads the views.
    static std::shared_ptr<VMChatViewController> alloc(VMChatPaneViews views = {});
    void init();
    ~VMChatViewController() override;

    // ---- Construction and set-up ----
    void loadView() override;
    void viewDidLoad() override;
    void awakeFromNib();
    void customViewDidLoad();
    void initAttribute();
    // Per-session set-up once the session ID and the create-view flag are set.
    virtual void initUI();
    virtual void setIsCreateView(bool isCreateView);
    virtual void setIsTabbedView(bool isTabbedView);

    // ---- Properties ----
    virtual std::string sessionId() { return m_sessionId.value_or(""); }
    const Text& sessionIdText() const { return m_sessionId; }
    void setSessionId(Text sessionId) { m_sessionId = std::move(sessionId); }
    // Not retained.
    std::shared_ptr<ui::WindowController> fatherWindow() const { return m_fatherWindow.lock(); }
    void setFatherWindow(const std::shared_ptr<ui::WindowController>& window) { m_fatherWindow = window; }
    // The hosting window when it is the tabbed chat window; nil otherwise.
    std::shared_ptr<VMChatWindowController> chatWindowHost() const;
    // Whether that chat window shows the pane's session in its tab.
    bool chatWindowShowsPane();
    const std::shared_ptr<VMChatMessagesTextView>& textView() const { return m_textView; }
    const std::shared_ptr<VMChatInputTextView>& inputTextView() const { return m_inputTextView; }
    const base::Dictionary& textAttribute() const { return m_textAttribute; }
    const Text& lastMessageSenderId() const { return m_lastMessageSenderId; }
    void setLastMessageSenderId(Text sender) { m_lastMessageSenderId = std::move(sender); }
    const Text& createName() const { return m_createName; }
    void setCreateName(Text name) { m_createName = std::move(name); }
    const Text& inviteSearchKey() const { return m_inviteSearchKey; }
    void setInviteSearchKey(Text key) { m_inviteSearchKey = std::move(key); }
    virtual std::string syncRequestID() { return m_syncRequestID.value_or(""); }
    void setSyncRequestID(Text requestID) { m_syncRequestID = std::move(requestID); }
    const Text& jumpToRequestID() const { return m_jumpToRequestID; }
    void setJumpToRequestID(Text requestID) { m_jumpToRequestID = std::move(requestID); }
    const Text& createMUCRequestID() const { return m_createMUCRequestID; }
    void setCreateMUCRequestID(Text requestID) { m_createMUCRequestID = std::move(requestID); }
    const std::optional<base::Date>& jumpToDate() const { return m_jumpToDate; }
    void setJumpToDate(std::optional<base::Date> date) { m_jumpToDate = date; }
    const Text& atMeMessageID() const { return m_atMeMessageID; }
    void setAtMeMessageID(Text messageID) { m_atMeMessageID = std::move(messageID); }
    const base::Dictionary& paraDictOfCreateChat() const { return m_paraDictOfCreateChat; }
    void setParaDictOfCreateChat(base::Dictionary info) { m_paraDictOfCreateChat = std::move(info); }
    const std::shared_ptr<VMChatEditingViewController>& groupEditingViewController() const { return m_groupEditingViewController; }
    void setGroupEditingViewController(std::shared_ptr<VMChatEditingViewController> panel);
    const std::vector<MessageRef>& dirtyMessages() const { return m_dirtyMessages; }
    void setDirtyMessages(std::vector<MessageRef> messages) { m_dirtyMessages = std::move(messages); }
    int64_t lastFileError() const { return m_lastFileError; }
    void setLastFileError(int64_t error) { m_lastFileError = error; }
    base::Range inviteRange() const { return m_inviteRange; }
    void setInviteRange(base::Range range) { m_inviteRange = range; }
    bool isCreating() const { return m_isCreating; }
    void setIsCreating(bool creating) { m_isCreating = creating; }
    bool commandHandling() const { return m_commandHandling; }
    void setCommandHandling(bool handling) { m_commandHandling = handling; }
    bool completePosting() const { return m_completePosting; }
    void setCompletePosting(bool posting) { m_completePosting = posting; }
    virtual uint64_t iChatViewFlag() { return m_iChatViewFlag; }
    virtual void setIChatViewFlag(uint64_t flag) { m_iChatViewFlag = flag; }
    bool isOnline() const { return m_isOnline; }
    void setIsOnline(bool online) { m_isOnline = online; }
    bool isTabbedView() const { return m_isTabbedView; }
    bool isCreateView() const { return m_isCreateView; }
    bool isEncrypted() const { return m_isEncrypted; }

    // ---- Queries ----
    std::shared_ptr<VMMessageSessionAdapter> getChatSession();
    std::shared_ptr<VMBuddyAdapter> getBuddyInfo();
    std::shared_ptr<VMBuddyAdapter> getMyInfo();
    std::string getMyJID();
    VMPTIMContentViewController* getIMViewController();
    virtual bool isGroupChat();
    bool isRoom();
    bool isE2EGroup();
    bool isRemoved() override;
    uint64_t messageCount() const { return m_allMessageID.size(); }
    // The title of the window or tab.
    std::string windowName();

    // ---- Refresh entry points ----
    virtual void updateUI();
    virtual void updateUIByChatViewFlag();
    virtual void checkMessageInfo();
    void initFirstResponder();
    void makeCreateViewFirstResponder();
    virtual void cleanDataBeforeClose();

    // ---- Edition hooks ----
    void initUIPSO();
    bool isDisableShare();

    // ---- Teardown ----
    virtual void cleanUp();

    // ---- Layout ----
    void updateInputContainer();
    void showNotificationWithType(uint64_t type, const Text& name, bool autoHide, double seconds);
    void closeNotifyView() override;
    void notifyViewSizeShouldChange();
    virtual void adjustListView();
    void updateTableViewLocation();
    void adjustLocation() override;
    void updateButtonToolTip();
    void menuWillOpen();
    virtual void updateWindowStatus(int64_t status);

    // ---- Split views ----
    double constrainMinCoordinate(ui::SplitView& splitView, double proposedMinimum, long dividerIndex) override;
    double constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long dividerIndex) override;
    bool shouldHideDividerAtIndex(ui::SplitView&, long) override { return true; }
    bool canCollapseSubview(ui::SplitView& splitView, ui::View& subview) override;
    bool shouldAdjustSizeOfSubview(ui::SplitView& splitView, ui::View& subview) override;
    void splitViewDidResizeSubviews(ui::SplitView& splitView) override;

    // ---- Pop-out and window ----
    void updateDragButtonImage();
    void onPopOut();
    void updateDragButtonState();
    void shouldShowPopButton(bool show) override;
    void onCloseCurrentSession() override;
    void setPTWindowHidden(bool hidden);
    void onHideChatWndMenuClicked(ui::MenuItem& item);

    // ---- Layout observers ----
    void boundsDidChange(const base::Notification& notification);
    void groupListBoundsDidChange(const base::Notification& notification);
    void jumpToBoundsDidChange(const base::Notification& notification);
    void leftviewFrameDidChagne(const base::Notification& notification);
    void checkCurrentVisibleView();
    void updateDisplayInLowerOS();
    void updateSelectedView();
    void closeProfileWindowWhenTextViewBoundsChanged();

    // ---- Receiving messages and the reminder ----
    virtual void receiveMessage(const MessageRef& message, bool shouldScrollToEnd, bool isUnread);
    virtual void messageSendFailed(const MessageRef& message);
    virtual void onMessageRevoked(const base::Notification& notification);
    virtual void cleanUpUnreadMessages();
    virtual void updateUnreadMessages(int64_t count);
    virtual void tryToCloseSynErrorNotification();
    // ---- History paging and resynchronisation ----
    virtual void onSyncMessagesBack(const base::Notification& notification);
    virtual void offline();
    // Whether the newest page was asked for again after a reconnection.
    bool reqestNewPageAfterOnlineAgain() override;

    // ==== Receiving messages, the new-message reminder and history paging ====
    using MessageList = std::vector<MessageRef>;
    // The type of the pane's own local notices (and of the timed-chat separator).
    static constexpr int32_t kLocalNoticeType = 100;
    // ---- Receiving ----
    void onFileMessageDeleted(const base::Notification& notification);
    // Removes the message from the live list (and the history list while it shows).
    void deleteMessageWithID(const std::string& messageID);
    void removeMessageIDInMessagesArray(const std::string& messageID);
    // The live list's message IDs, in list order.
    const MessageIDIndex& allMessageID() const { return m_allMessageID; }
    // A message of the pane's own for its list, never sent: "temp_N" from the
    // pane's counter, in the pane's session.
    MessageRef makeLocalMessage(int32_t type, const std::string& body, base::Date time);
    // The timed-chat separator a list shows on top: a local notice with no
    // text, dated at the 1970 epoch.
    MessageRef makeTimedChatSeparator();
    virtual void updateDateStringAfterOneDayPast(const std::string& day);
    void hideFrequentErrorView();
    // ---- The reminder pill ----
    void updateNewMessageReminder();
    void checkRemindInfoView();
    void checkAtMeNotification();
    void newMessageReceivedViewClicked(VMNewMessageReceivedView& reminder) override;
    // ---- History paging and fresh pages ----
    // YES when a page was asked for or applied.
    bool scrollToShowMoreMessages();
    void timeOutOfSyncMessage();
    // Puts an older page (oldest first) in front, leaving what is in view where it was.
    void updateMessagesAfterSync(const MessageList& page);
    // Applies a first or fresh newest page; always YES.
    bool reloadMessages(const MessageList& page);
    void cleanAllMessages();
    bool reloadChatSessionMsgByOutdated();
    void addTimedChatMessage();
    void removeTimedChatMessage();
    // ---- Later work these steps call: no-ops until then ----

    // ==== Sending text messages and edits (chatview/send/) ====
    // Message types of sendMessageWithType.
    static constexpr int kSendText = 0;
    static constexpr int kSendPicture = 1;
    static constexpr int kSendPNGPicture = 5;
    static constexpr int kSendGIFPicture = 6;
    static constexpr int kSendFile = 10;
    static constexpr int kSendGiphy = 12;
    static constexpr int kSendCodeSnippet = 13;
    // The longest text the send action accepts, in UTF-16 units.
    static constexpr uint64_t kMaxTextLength = 4096;
    // The notices that refuse a send.
    static constexpr const char* kOfflineNotice = "You can not send message in offline status.";
    static constexpr const char* kNotMemberNotice = "You cannot send a message as you are not a member of this group.";
    static constexpr const char* kTooLongNotice =
        "The message is too long, please split it into multiple messages and then try it again.";
    // The Return key of the input box; the chat window once a chat was created.
    void onSendMessage();
    // Flattens and sends the text, or saves an edit; the new message's ID, or nil.
    std::optional<std::string> EditOrSendTextMessageWithInfo(VMChatSendInfo& info);
    // Routes a message by type: 0 text, 1/5/6 pictures and 10 files by path,
    // 12 a GIF (attrString's string is its ID), 13 a code snippet's file.
    void sendMessageWithType(int type, const Text& body, const std::optional<ui::AttributedString>& attrString);
    void sendCodeSnippetMessage(const Text& filePath, const Text& mainFilePath);
    virtual void responseMessage(const std::string& text);
    void resendMessageWithMessageID(const Text& messageID);
    virtual void keyBindingFailedWithMessages(const IDs& messageIDs);
    virtual void saveDraft();
    virtual void cleanDraft();
    ui::TextStorageRef getInputContent();
    void setInputContent(const ui::AttributedString& content);
    std::string getInputStringValue();
    // Turns a shown message's emoji records and mentions back into tokens.
    void checkAtListAndEmojisForMessage(const MessageRef& message, ui::AttributedString& text);
    void checkAtListAndEmojisForMessage(const VMMessageAdapter& message, ui::AttributedString& text);
    // The display name of a mentioned JID in a group chat; "##@EVERYONE##" is "all".
    std::optional<std::string> getNameByFriendID(const std::string& friendID);
    // The robot commands of the session; nil when there are none.
    std::optional<IDs> commandsArray();
    bool parseFirstWordAsCommand();
    bool parseCommandForPaste();
    bool parseCommandCell();
    void onRetryOperation();
    void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) override;
    void adjustTextviewSize();
    // YES when sends are end-to-end: an encrypted session with a person.
    bool isE2ESend() const { return m_isEncrypted && !m_isRobot; }
    // ---- Pictures and files (built with the picture and file sending) ----
    // Sends a picture (1, 5, 6) or file (10) by path: size limit and preview.
    void sendFileMessageWithType(int type, const std::string& path);
    // Sends a picture the user put into the text, at the send action's split.
    void sendPictureInText(const ui::TextAttachment& attachment);
    // A JPEG preview of at most 360 pixels of a picture file; nil for none.
    std::optional<base::Bytes> getPicPreviewDateWithPath(const std::string& path);
    // ---- Later work the sending steps call: no-ops until then ----
    // The session's robot commands, command text to the robot's JID.
    const std::map<std::string, std::string>& robotCmdDict() const { return m_robotCmdDict; }

    // ==== The input box: keys, triggers, typing attributes; the member table (chatview/input/) ====
    // Text delegate of the input box (inputTextView) and of the create
    // view's recipient box (the invite text view).
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    bool shouldChangeTextInRange(ui::TextView& textView, base::Range range,
                                 const std::optional<std::string>& replacement) override;
    void textDidChange(ui::TextView& textView) override;
    void textViewDidChangeSelection(ui::TextView& textView, base::Range oldSelection) override;
    std::vector<std::string> completions(ui::TextView& textView, std::vector<std::string> proposed,
                                         base::Range partialWord, long& index) override;
    // Files pasted or dropped into the input box come to the pane.
    bool takesDroppedFiles() override { return true; }
    bool shouldCheckCommand() const { return m_shouldCheckCommand; }
    // The input box's text is drawn at this size; emoji fonts apply up to this many characters.
    static constexpr double kInputFontSize = 13;
    static constexpr uint64_t kEmojiFontMaxLength = 499;
    static constexpr uint64_t kEmojiInTextFontSize = 22;
    // Typing statuses sent to the peer: typing, and stopped typing 2 s after the last change.
    static constexpr int64_t kInputStatusTyping = 3;
    static constexpr int64_t kInputStatusStopped = 1;
    // ---- The member table ----
    static constexpr double kMemberRowHeight = 30;
    long numberOfRowsInTableView(ui::TableView& tableView) override;
    ui::ViewRef viewForTableColumn(ui::TableView& tableView, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kMemberRowHeight; }
    // Member rows are never selected.
    bool shouldSelectRow(ui::TableView&, long) override { return false; }
    // The table's action: opens the chat with the clicked member ("FriendDoubleClick").
    void clicked(long clickedRow);
    // The table's double action does nothing: a single click already opens the chat.
    void doubleClicked() { }
    // ---- Non-contiguous layout of the message and history lists ----
    virtual void enableNoncontiguous();
    virtual void disableNoncontiguous();
    // ---- Steps of the input handling ----
    bool doRecipientBoxCommand(std::string_view selector);
    bool doInputBoxCommand(std::string_view selector);
    bool deleteBackwardInInputBox();
    bool enterInInputBox(VMChatGroupListWindowController* popup, bool popupShown, const ui::WindowRef& window);
    bool performOnInputBox(std::string_view selector);
    static bool isShiftHeld();
    bool startsMention(base::Range range);
    void styleInputText();
    void recipientKeyChanged();
    // After a delay on the main run loop, while the pane lives.
    void afterDelay(const char* key, double delay, std::function<void()> step);
    // ---- Later work the input steps call: no-ops until then ----

    // ---- Operations of later work: no-ops until then ----
    // Redraws one message of the live list.
    virtual void updateMessageInTextView(const MessageRef& message, bool shouldUpdateHead);
    // Later work that this pane's own steps call.

    // ---- Views (outlets) ----
    const ui::SplitViewRef& mainSplitView() const { return m_mainSplitView; }
    const ui::SplitViewRef& chatContentSplitView() const { return m_chatContentSplitView; }
    const ui::ViewRef& leftView() const { return m_leftView; }
    const ui::ViewRef& lefContainerView() const { return m_lefContainerView; }
    const ui::ViewRef& userListContainerView() const { return m_userListContainerView; }
    const ui::TabViewRef& tabView() const { return m_tabView; }
    const ui::TabViewRef& mainTabView() const { return m_mainTabView; }
    const ui::TabViewRef& contentTabView() const { return m_contentTabView; }
    const std::shared_ptr<VMChatMessagesTextView>& historyTextView() const { return m_historyTextView; }
    const std::shared_ptr<VMChatHistoryBackgroundView>& historyContentView() const { return m_historyContentView; }
    const std::shared_ptr<VMChatWindowLeftDownView>& inputTextViewContainer() const { return m_inputTextViewContainer; }
    const std::shared_ptr<VMChatTrackingAreaView>& trackingView() const { return m_trackingView; }
    const std::shared_ptr<VMChatNotifyView>& sendFileNotifyView() const { return m_sendFileNotifyView; }
    const std::shared_ptr<VMNewMessageReceivedView>& newMessageRemindView() const { return m_newMessageRemindView; }
    const std::shared_ptr<VMNewMessageReceivedView>& favoriteMsgRemindView() const { return m_favoriteMsgRemindView; }
    const std::shared_ptr<VMChatFrequentErrorView>& frequentErrorView() const { return m_frequentErrorView; }
    const std::shared_ptr<VMIsTypingView>& isTypingView() const { return m_isTypingView; }
    const ui::ScrollViewRef& listScrollView() const { return m_listScrollView; }
    const ui::ScrollViewRef& historyScrollView() const { return m_historyScrollView; }
    const ui::ScrollViewRef& inputScrollView() const { return m_inputScrollView; }
    const ui::ScrollViewRef& memberScrollView() const { return m_memberScrollView; }
    const std::shared_ptr<VMIMImageButton>& dragButton() const { return m_dragButton; }
    const std::shared_ptr<VMIMImageButton>& searchButton() const { return m_searchButton; }
    const std::shared_ptr<VMPTCheckEnterView>& emojiButton() const { return m_emojiButton; }
    const std::shared_ptr<VMIMActionButton>& screenCaptureButton() const { return m_screenCaptureButton; }
    const std::shared_ptr<VMButton>& screenCaptureBtnMenu() const { return m_screenCaptureBtnMenu; }
    const std::shared_ptr<VMIMActionButton>& sendPictureButton() const { return m_sendPictureButton; }
    const std::shared_ptr<VMIMActionButton>& sendFileButton() const { return m_sendFileButton; }
    const std::shared_ptr<VMIMActionButton>& codeSnippetButton() const { return m_codeSnippetButton; }
    const std::shared_ptr<VMChatPushOnPushOffButton>& membersButton() const { return m_membersButton; }
    const std::shared_ptr<VMChatPushOnPushOffButton>& contentsButton() const { return m_contentsButton; }
    const ui::ImageViewRef& encrypedImageView() const { return m_encrypedImageView; }
    const std::shared_ptr<VMChatButton>& returnToMeeting() const { return m_returnToMeeting; }
    const std::shared_ptr<VMChatButton>& moreButton() const { return m_moreButton; }
    const std::shared_ptr<VMIMImageButton>& startVideoButton() const { return m_startVideoButton; }
    const std::shared_ptr<VMButton>& phoneCallButton() const { return m_phoneCallButton; }

    // ---- State read by the pane's other parts and tests ----
    uint64_t showMessageType() const { return m_showMessageType; }
    void setShowMessageType(uint64_t type) { m_showMessageType = type; }
    uint64_t e2eNotiType() const { return m_e2eNotiType; }
    void setE2eNotiType(uint64_t type) { m_e2eNotiType = type; }
    int64_t confStatus() const { return m_confStatus; }
    uint64_t unreadMessage() const { return m_unreadMessage; }
    void setUnreadMessage(uint64_t count) { m_unreadMessage = count; }
    bool viewDidLoadFlag() const { return m_viewDidLoad; }
    bool isCleanedUp() const { return m_cleanUp; }
    bool isHideList() const { return m_isHideList; }
    bool isVelaRoom() const { return m_isVelaRoom; }
    bool isRobot() const { return m_isRobot; }
    void setIsRobot(bool robot) { m_isRobot = robot; }
    bool isBlocked() const { return m_isBlocked; }
    void setIsBlocked(bool blocked) { m_isBlocked = blocked; }
    bool isFileTransferDisabled() const { return m_isFileTransferDisabled; }
    bool isScreenCaptureEnabled() const { return m_isScreenCaptureEnabled; }

    // ==== Message menu and session menus (chatview/menus/) ====
    // The message the live list's selection stands in: nil while the history
    // pages are shown, or when the selection is not one range inside the text
    // of a message run.
    MessageRef getSelectMessage();
    // ---- The message menu (the hover buttons' menu and the lists' right-click menu) ----
    // Rebuilds it for {"textView": the list, "showShare": BOOL} and the list's selection.
    void updateTextViewMenuWithInfo(const base::Dictionary& info);
    // Keeps only the copy item; then, for the live list, the mark-unread, edit and delete items when due.
    void removeAllAddedMenuInTextView(const VMChatMessagesTextView* list);
    void updateMenuShowShareMenu(bool share, bool file, bool emoji, bool join, bool fromCell, bool snippet);
    void updateEditMenu();
    void updateDeleteMenu();
    void updateMarkUnreadMenu();
    bool shouldAddEditMenu();
    bool isSupportMarkUnread(const MessageRef& message);
    // YES when the session's group is a channel whose admin I am.
    bool amIAdmin();
    // The list's hover buttons: rebuild for the list, then pop up at its more
    // button (text, GIF, call) or its picture more button (pictures, files, snippets).
    void showTextMoreMenuInfo(VMChatMessagesTextView& list);
    void showImageMoreMenuInfo(VMChatMessagesTextView& list);
    // Pops the message menu up 5 points below the button's lower-left corner.
    void showMoreMenuForButton(const ui::View* button);
    // The lists' right-click menu: the message menu as last rebuilt, marked for the list.
    std::shared_ptr<ui::Menu> menuForEvent(ui::TextView& textView, std::shared_ptr<ui::Menu> proposed,
                                           const ui::Event& event, uint64_t charIndex) override;
    const ui::MenuRef& chatMenu() const { return m_chatMenu; }
    // The pane becomes the delegate of both message lists.
    void attachListDelegate();
    // ---- The session menus: the header's More menu and the chat list row's menu ----
    void initMenu();
    const ui::MenuRef& getMyMenu();
    const ui::MenuRef& moreMenu() const { return m_moreMenu; }
    // Adds or removes the mark-all-read item in both menus by the session's unread counts.
    void updateMarkAllMsgReadMenuItem();
    // As the row menu's delegate: the shared tool tip closes when the menu opens.
    void menuWillOpen(ui::Menu& menu) override;
    // The session items' command (session More menu actions).
    void onMoreMenuClicked(ui::MenuItem& item);
    // The copy item's command: copies the selection of the list the item serves.
    void onMenuCopy(ui::MenuItem& item);
    // The share item's command (attachment transfers).
    void onMenuShareWith(ui::MenuItem& item);

    // ==== Sending pictures, files and screenshots (chatview/files/) ====
    // Notice bar types: unsupported format (folders), file too large.
    static constexpr uint64_t kNoticeUnsupportedFormat = 3;
    static constexpr uint64_t kNoticeFileTooLarge = 4;
    // The create view's pending files: {"path": full path, "isImage": BOOL}.
    using PendingFiles = std::vector<base::Dictionary>;
    // ---- The buttons ----
    void onSendPicture(ui::Control& sender);
    void onSendFile(ui::Control& sender);
    // Act only for the pane's own screenshot button / its menu button.
    void onScreenCapture(ui::Control& sender);
    void onScreenCaptureMenuBtn(ui::Control& sender);
    // ---- Screenshots ----
    virtual void startScreenshot();
    void screenshotWithSystemApp(bool restoreWindows);
    virtual void screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& item);
    // ---- Pictures and files ----
    void convertImageAndSend(const ui::ImageRef& image, bool isGIF);
    // A picture file sent unchanged, its type by extension; nothing without one.
    void sendFileWithPath(const std::string& path);
    void sendFileWithPath(const std::string& path, bool isImage);
    void sendFiles(const PendingFiles& files);
    const PendingFiles& sendFiles() const { return m_sendFilesArray; }
    void sendParaDictOfCreateView(const std::optional<base::Dictionary>& info);
    // ---- Drops and pastes ----
    bool performDragOperation(const ui::DraggingInfo& info, const ui::View* view);
    void dragImageWithPath(const std::string& path) override;
    void dragFileWithPath(const std::string& path) override;
    // {"isDirectory": BOOL, "fileName": names}: notice 3 or 4 for 10 s.
    void showSendFoldErrorInfo(const base::Dictionary& info) override;

    // ==== Message actions: the message menu's and session menus' commands (chatview/actions/) ====
    // The menu item is the sender; the file commands take the list from its
    // represented object (YES the live list, NO the history list).
    void onMenuOpenFile(ui::MenuItem& item);
    void onMenuOpenInFinder(ui::MenuItem& item);
    void onMenuSaveAs(ui::MenuItem& item);
    void onMenuAdd2Emoji(ui::MenuItem& item);
    void onMenuJoinMeeting(ui::MenuItem& item);
    // These act on the live list's selected message; the sender is ignored.
    void onMenuEditMessage(ui::MenuItem& item);
    void onMenuDelete(ui::MenuItem& item);
    void onMenuMarkUnread(ui::MenuItem& item);
    void onMenuMarkAllRead(ui::MenuItem& item);
    // No menu of the pane holds it; any sender (or none) may call it.
    void onMenuRevokeMessage(const base::Object* sender = nullptr);
    // The messenger's answer to an edit: {"result": BOOL, "xmppGuid": string}.
    virtual void editMessageBack(const base::Dictionary& userInfo);
    // GUIDs of the messages marked or unmarked unread from this pane's menu.
    const std::vector<std::string>& newAddedMarkUnreadMsgArray() const { return m_newAddedMarkUnreadMsgArray; }
    // ---- Other work the actions call: declared here until it is built ----

    // ==== File cells: clicks, downloads into the Downloads folder, sharing (chatview/filecells/) ====
    // A click on a file cell of `list` at `cellFrame` (the list's click table hands it over).
    void onSendFileCellClicked(VMChatMessagesTextView& list, const std::shared_ptr<VMPTSendFileCell>& cell,
                               const ui::Rect& cellFrame);
    // Opens the share window for the file of a message of this chat; nothing
    // without the messenger, the message or its file record.
    void shareFileWithMessageID(const std::string& messageID);

    // ==== Animated cells: download spinners and voice playback (chatview/animation/) ====
    // A picture, code-snippet placeholder or GIF cell whose file starts to
    // download: it animates until removeAniatedCellByID with its message.
    void addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell);
    // The download of a message ended: its cells (in either list) stop animating.
    void removeAniatedCellByID(const std::string& messageID);
    // Progress of a message's download, in percent, for its animating cells.
    void resetAnimatedCellWaitNumberByID(const std::string& messageID, int64_t ratio);
    // The download clock: one tick every 0.03 s while any cell animates.
    void startImageAnimation();
    void stopImageAnimation();
    void onImageTimer();
    // The voice clock of the clicked voice cell (`clickedVoiceCell`): plays
    // its message and steps its animation every 0.3 s until stopAnimation.
    virtual void startAnimation();
    virtual void stopAnimation();
    void onTimer();
    // Whether an animating cell lies in the visible part of the shown list:
    // picture and GIF cells when `images`, else voice cells.
    bool hasAnimationInVisableRect(bool images);
    // The session became active or inactive: the pane's own spinners follow.
    void startAnimationIfNeed();
    void stopAnimationIfNeed();
    const std::shared_ptr<VMPTIMVoiceCell>& clickedVoiceCell() const { return m_clickedVoiceCell; }
    void setClickedVoiceCell(std::shared_ptr<VMPTIMVoiceCell> cell, bool inHistory);
    bool isVoiceClockRunning() const { return m_timer != nullptr; }
    bool isDownloadClockRunning() const { return m_downloadImageAnimationTimer != nullptr; }
    // ==== Attachment transfers: progress, results, time-outs, webhook pictures (chatview/transfers/) ====
    // Notice bar types of an upload's end, shown for 4 s.
    static constexpr uint64_t kNoticeFileSent = 1;
    static constexpr uint64_t kNoticeFileNotSent = 2;
    static constexpr double kFileNoticeSeconds = 4;
    // A transfer of the message ended: its cells in the live list (and the
    // history list while it shows) follow; a code snippet asks for its files.
    virtual void updateAttachmentWithMessageID(const std::string& messageID);
    // One list's cell of the message follows the message; YES when a cell
    // was updated. shouldOpen lets a clicked picture open once it is there.
    bool updateAttachmentWithMessageID(const std::string& messageID, VMChatMessagesTextView& list, bool shouldOpen);
    // Progress of a transfer as the messenger reports it.
    virtual void updateFileProgressWithMessageID(const std::string& messageID, int64_t ratio, int64_t completeSize,
                                                 int64_t speed);
    // An upload ended with that result (0: success).
    virtual void fileUplaodedWithMessageID(const std::string& messageID, uint32_t result);
    // A transfer timed out: it is cancelled and its cells show the failure.
    virtual void fileActionTimeOutWithMessageID(const std::string& messageID, bool isDownload);
    // Marks the cell of the run at the range as failed by time-out.
    void updateUIAtRangeWhenTimeout(base::Range range, VMChatMessagesTextView& list, bool isDownload,
                                    const std::string& messageID);
    // A list rebuilt the voice run of the clip last clicked: the new cell takes its place.
    void updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& cell);
    // A webhook card's picture arrived: every card of that URL shows it.
    virtual void updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image);
    // YES when the user sent the message.
    bool isOutgoingForMessage(const MessageRef& message);
    // ---- Later work these steps call: no-ops until then ----

    // ==== Clicks on attachments, links and avatars (chatview/clicks/) ====
    // As text delegate of both message lists: a click on a cell that did not
    // track the mouse itself (the click table), a click on a link, and the
    // tool tip of a character.
    void clickedOnCell(ui::TextView& textView, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                       const ui::Rect& cellFrame, uint64_t charIndex) override;
    // YES when the link was taken: by the business layer, or, refused there,
    // opened (http, https, mailto) or dropped here.
    bool clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t charIndex) override;
    // Shows a sender header's tool tip through the shared tooltip; always nil,
    // so that the lists never show a tool tip of their own.
    std::optional<std::string> willDisplayToolTip(ui::TextView& textView, std::optional<std::string> proposed,
                                                  uint64_t charIndex) override;
    // A press in a list that no cell took: a click on a sender's avatar in the
    // live list opens the chat with that sender.
    void textViewMouseDown(VMChatMessagesTextView& list);
    // The pointer entered an avatar of the live list: the profile card opens
    // 0.5 s later if it is still there.
    void schedule2OpenUserProfileWnd();
    void try2OpenUserProfileWnd();
    // A contact changed: its row in the member search results follows.
    void updateUserInSearchResult(const std::shared_ptr<VPFriend>& user);
    // ---- Later work the clicks call ----

    // ==== GIF messages (chatview/giphy/) ====
    // Download states of a GIF's data.
    static constexpr int kGiphyUndecided = 0;
    static constexpr int kGiphyDownloading = 1;
    static constexpr int kGiphyShown = 2;
    static constexpr int kGiphyFailed = 3;
    // Sends a GIF picked in the GIF picker, with the body for clients that
    // cannot show it; in the create view it is kept until the chat exists.
    void sendGiphyMessageWithBody(const std::string& body, const std::string& giphyID);
    // Fills a new GIF run's data from the messenger: its picture when a file
    // is there, else a download is asked for.
    void updateGiphyCellContent(const std::shared_ptr<VMPTGiphyData>& data);
    // Asks again for a GIF whose download failed; YES when a request started.
    virtual bool downloadGiphy(const std::shared_ptr<VMPTGiphyData>& data);
    // Asks the messenger for the GIF's big picture (its small one when it
    // has no big one) for the run of that message; YES when a request started.
    bool downloadGiphy(const std::string& giphyID, const std::string& messageID);
    // A GIF download of this session ended ("kIM_GiphyDownloaded", through the GIF manager).
    void onGiphyDownloaded(const base::Notification& notification);
    // The run of the message shows what is on disk for the GIF; YES when it has a header.
    bool updateGiphyAttachmentContent(const std::string& giphyID, const std::string& messageID);
    // The run of a GIF message in the live list ({kNotFound, 0} for an empty
    // ID) and its header cell, when it has one.
    base::Range findGiphyCellByGuid(const std::string& messageID, std::shared_ptr<VMPTGiphyHeaderCell>* cell);
    // The header's fold control of the GIF of that message (the chat windows call it).
    void expandOrCollapsedGiphyImg(const std::string& messageID);
    // YES when an image can be loaded from the file at the path.
    static bool isValidImage(const std::string& path);
    // The local file of a GIF, the big one first; nil without the messenger.
    virtual std::optional<std::string> giphyImgPathByGiphyID(const Text& giphyID);
    // Pending GIF downloads: request ID to the message of the run that waits.
    const base::Dictionary& giphyGuid2ReqidDict() const { return m_giphyGuid2ReqidDict; }

    // ==== Code-snippet messages (chatview/snippets/) ====
    // The user default (and notification) of the code-snippet button.
    static constexpr const char* kShowCodeSnippetSetting = "kVPSettingShowCodeSnippet";
    // The button shows while the editor can be used and the user wants it;
    // when it hides, the editor window closes.
    void updateCodeSnippetButtonVisible();
    // The button: a new snippet of this chat in the editor, the editor
    // add-on fetched first when it is missing.
    virtual void onCodeSnippetBtnClicked();
    // Edits a snippet message in the editor (the add-on fetched first when missing).
    virtual void onCodeSnippetEdit(const MessageRef& message);
    // The add-on download tip of a snippet was clicked.
    virtual void onCodeSnippetMsgDownloadCellClicked(const base::Object* sender);
    // A snippet's files arrived or timed out ("kIM_NotifyCodeSnippetDownloadCompletionResult").
    void onCodeSnippetDownloadCompletionResult(const base::Notification& notification);
    // Once the add-on is installed (kRefreshCodeSnippetsFlag), the snippets
    // of the list show without their download tip.
    virtual void refreshAllCodeSnippetMsg();
    // The editor produced a snippet archive for this chat: it is sent (in
    // the create view once the chat exists).
    void onSendCodeSnippet(const std::string& filePath);

    // ==== End-to-end encrypted messages (chatview/e2e/) ====
    // The notice over the list that tells why messages stay encrypted: shown
    // the first time an undecrypted message is in view, switched to the
    // generic one when a message waiting for its key comes into view, closed
    // (for good) once none is in view.
    void checkE2EPromotedBar();
    // The live list redrew an encrypted run: visible-range decoding may start.
    void resetE2EBarCheckValue() { m_shouldCheckE2EBar = true; }
    // Asks the messenger to decrypt the messages in view that are not already
    // decrypting, then checks the notice.
    void decodeVisableUndecodedMessages();
    // Asks to decrypt every encrypted message the live list collected, once.
    void decodeAllMessages();
    // Asks the messenger for each message in order; a message it takes at
    // once is redrawn at once, the others when it reports their state.
    void decodeMessages(const IDs& messageIDs);
    // A press on a waiting encrypted run of the live list asks to decrypt it.
    void checkE2EDecode();
    // The messenger reports a new state of an encrypted message: its run in
    // the live list is redrawn from the message (the state itself is not used).
    virtual void updateE2EMessageStatus(const std::string& messageID, uint32_t state);
    // The chat's encryption state changed: the pane is refreshed.
    virtual void updateE2EStatus(uint32_t state);
    // A local notice that end-to-end chat with the contact can start now
    // (only in an encrypted chat).
    void addEncryptionInfo();
    bool shouldCheckE2EBar() const { return m_shouldCheckE2EBar; }
    // Set when the notice first shows: the first contact or member then
    // becoming available triggers one visible-range decoding and clears it.
    bool shoudDecodeWhenSomeoneOnline() const { return m_shoudDecodeWhenSomeoneOnline; }

    // ==== Group members and group settings (chatview/members/) ====
    using MemberRef = std::shared_ptr<VMChatGroupListInfo>;
    using Members = std::vector<MemberRef>;
    // All presence of a group is asked up to this many members (when the company directory is a large group).
    static constexpr size_t kTempPresenceMaxMembers = 80;
    // The member search field shows from this many members on.
    static constexpr size_t kMemberSearchMinMembers = 13;
    // The side pane's width with the member page and with the contents page.
    static constexpr double kMembersPageWidth = 160;
    static constexpr double kContentsPageWidth = 284;
    // The most files the file choosers take at once.
    static constexpr long kMaxChosenFiles = 5;
    // All members, sorted by name (case ignored); the search hits in that order.
    const Members& allMembers() const { return m_allMembers; }
    const Members& searchNumbers() const { return m_searchNumbers; }
    bool isSearchMember() const { return m_isSearchMember; }
    // The member list as given, for tests of what reads it.
    void setAllMembers(Members members) { m_allMembers = std::move(members); }
    void setSearchNumbers(Members rows) { m_searchNumbers = std::move(rows); }
    void setIsSearchMember(bool searching) { m_isSearchMember = searching; }
    bool hasGetPresence() const { return m_hasGetPresence; }
    bool isDisturb() const { return m_isDisturb; }
    bool isAddBuddy() const { return m_isAddBuddy; }
    void setIsAddBuddy(bool adding) { m_isAddBuddy = adding; }
    const std::shared_ptr<VMChatGroupContentViewController>& contentViewController() const { return m_contentViewController; }
    const ui::SearchFieldRef& memberSearchField() const { return m_memberSearchField; }
    const std::shared_ptr<VMPTUserTableView>& tableView() const { return m_tableView; }
    const ui::ImageViewRef& disturbView() const { return m_disturbView; }
    // ---- The member list ----
    void updateGroupUserList();
    void updateGroupChatUI();
    virtual void updateAllContactsPresence();
    virtual void updateGroupUser(const std::shared_ptr<VPFriend>& user, bool isOnlyPreseceChanged);
    virtual void addGroupUser(const std::shared_ptr<VPFriend>& user);
    virtual void removeGroupUser(const std::string& jid);
    void updateMemberButtonTitle();
    // ---- The side pane's pages ----
    void membersButtonClicked();
    void contentsButtonClicked();
    void showGroupUserList();
    // ---- The members in view: vCards and presence, 0.5 s after the last request ----
    virtual void tryToUpdateVisableBuddiesVCard();
    std::optional<IDs> updateVisableBuddiesVCard();
    virtual std::optional<IDs> visableUserJids();
    // ---- Inviting and the More menu ----
    void inviteOther();
    void onInvite();
    void onEditGroup();
    // ---- The group settings page (the main tab view's item 2) ----
    std::shared_ptr<VMChatEditingViewController> editingViewController();
    void resignGroupEditingIfNeeded();
    bool showGroupInContactsList();
    void setShowGroupInContactsList(bool show);
    bool allowOutsideOrgJoin();
    void setAllowOutsideOrgJoin(bool allow);
    void refreshGroupInfo();
    // The group's member IDs; nil outside a group or without members.
    std::optional<IDs> getGroupUserIDsArray();
    // The picture of a message's sender for the lists' headers.
    ui::ImageRef getImageByFriendID(const std::string& jid);
    // The directory's answer to the More menu's add-contact request.
    void searchBuddyByKeyReturn(const std::string& key, const std::vector<std::shared_ptr<VPFriend>>& results);
    // ---- The member search field (the pane is its delegate) ----
    void initMemberSearchNodesWithKey(const Text& key);
    void cancelSearch();
    void controlTextDidChange(ui::TextField& field);
    void controlTextDidEndEditing(ui::TextField& field);
    // YES when the command was handled.
    bool control(ui::TextField& field, std::string_view selector);
    // ---- File choosers, contents and notifications ----
    // The chooser's OK button takes 1 to kMaxChosenFiles items.
    void panelSelectionDidChange(ui::SavePanel& panel);
    virtual void onQueryFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs, int64_t timeStamp);
    // The user's own files are not listed by the pane: nothing to do.
    virtual void onQueryMyFilesResponse(const std::string& /*requestID*/, int32_t /*result*/, const IDs& /*fileIDs*/,
                                        int64_t /*timeStamp*/) { }
    // 2: the group's notifications are off (the mark shows).
    virtual void onGroupNotificationChanged(int64_t value);

    // ==== One-to-one header: presence, blocking, calls, meetings and typing (chatview/header/) ====
    // A person's avatar: the downloaded photo when it loads, else one drawn
    // from the name, else the default avatar; nil for nil.
    ui::ImageRef getImageWithFriendInfo(const std::shared_ptr<VPFriend>& friendInfo);
    // The types of the chat alert sheet the header asks with.
    static constexpr int64_t kAlertGroupVideo = VMChatAlertWindowController::kGroupVideo;
    static constexpr int64_t kAlertGroupScreenShare = VMChatAlertWindowController::kGroupScreenShare;
    static constexpr int64_t kAlertInviteGroup = VMChatAlertWindowController::kInviteGroup;
    static constexpr int64_t kAlertDeleteContact = VMChatAlertWindowController::kDeleteContact;
    static constexpr int64_t kAlertBlockContact = VMChatAlertWindowController::kBlockContact;
    // The contact's typing report: 3 typing; the line goes 10 s after the last one.
    static constexpr uint32_t kPeerTyping = 3;
    static constexpr double kTypingLineSeconds = 10;
    // Space between the header's buttons.
    static constexpr double kHeaderButtonGap = 4;
    // Posted to dial a number ("wparam") through the phone.
    static constexpr const char* kDialInMeetingNotification = "kNoti_PT_Dial_In_Meeting";
    // ---- Presence and the header's state ----
    // The presence word and dot (the dot is nil unless the chat window supplies one).
    const ui::TextFieldRef& statusString() const { return m_statusString; }
    const std::shared_ptr<VMPTStatusImage>& statusImage() const { return m_statusImage; }
    // The whole one-to-one header: presence request, encryption, phone, avatar, title.
    virtual void updateSingleChatUI();
    // The presence dot and word of the contact.
    void updateSingleChatOnlineStatus();
    // Reads the block state again and switches the header; the new state.
    virtual bool userBlockedUpdate();
    // The header of a robot contact.
    void updateToRobotUI();
    // Lays the visible header buttons out left to right, kHeaderButtonGap apart.
    void updateMeetingButton();
    // ---- Blocking and deleting ----
    // Asks to block the contact (alert type 10).
    void showBlockAlert();
    // Unblocks a blocked contact, blocks any other.
    void unblockUser();
    // Asks to delete the contact (alert type 7).
    void deleteContact();
    // ---- Meetings and calls ----
    // The meeting button: invite the group, unblock, block a robot, or meet the contact.
    void onReturnToMeeting();
    // Start with video / without video, after the phone's warning when a call is going on.
    void onStartVideo();
    void startVideoByChatSession();
    void onStartMeetingWithoutVideo();
    void startMeetingWithoutVideoByChatSession();
    // The phone button: dials the contact's phone number.
    void onSipCall();
    // A phone call started (NO) or ended (YES) elsewhere.
    virtual void updateSipCallButton(bool enabled);
    // The phone's registration result: non-zero hides the phone button.
    virtual void noticeSipRegisterResult(int64_t result);
    // ---- Typing and contact changes ----
    // The contact's typing report.
    virtual void inputStatusChangedWithStatus(uint32_t status);
    void hideTypingView();
    // Tells the contact of the user's typing: 3 typing, 1 stopped (one-to-one chats).
    void updateInputStatus(int64_t status);
    // A contact's picture or name changed: its message headers follow.
    virtual void updateHeaderInfoWithFriendInfo(const std::shared_ptr<VPFriend>& user);
    // The contact's e-mail; nil without messenger or contact.
    std::optional<std::string> getEmailByID(const std::string& jid);
    // ---- The shared chat alert sheet ----
    // Shows the sheet of that type (title and content override its texts) with
    // the pane as its delegate, on the pane's window; its confirmation comes
    // back through onAlertConfirmed.
    void showChatAlertWithType(int64_t type, const Text& title = std::nullopt, const Text& content = std::nullopt);

    // ==== Link previews (chatview/linkpreview/) ====
    // The crawler described the links of a message of this chat ("sessionID",
    // "msgID", "array"): with previews on, the live list builds its preview again.
    virtual void onCrawlURLsBack(const base::Notification& notification);
    // The live list forgets the links owned by messages older than those it shows.
    void removeUnusedLink2MSGItems();

    // ==== Mention popup and input focus (chatview/mention/) ====
    // Fills the mention popup with everybody and the members matching the key
    // typed after "@" in the view (the input box or the edit panel's box), and
    // shows it under the key or keeps it where it is; nil key or nobody to
    // list: closes it. YES while the popup is open.
    bool initGroupListWithString(const Text& key, const std::shared_ptr<VMChatInputBaseTextView>& view);
    // Puts the popup under the key typed in the view and shows it over the
    // pane's window.
    void showGroupListWindowForView(const std::shared_ptr<VMChatInputBaseTextView>& view);
    // A member chosen in the popup goes into the view 0.1 s later; the popup closes now.
    void selectUserInGroupList(const base::Dictionary& entry);
    // The chosen member into the view the popup serves: the edit panel (through
    // the live list) or the input box.
    void atGroupUser(const base::Dictionary& entry);
    // A key typed while the input box is not focused focuses it, and a plain
    // character goes into it.
    virtual void retainFocuse(const ui::Event& event);

    // ==== Chat history pages, clearing history and chat alerts (chatview/history/) ====
    // Messages of a history page; the most stored messages the pages load.
    static constexpr int64_t kHistoryPageSize = 50;
    static constexpr uint32_t kHistoryLoadCount = 1000;
    // A message of this type never shows in the history list.
    static constexpr int32_t kHiddenHistoryType = 99;
    // The local notice left in a one-to-one chat whose history was cleared.
    static constexpr int32_t kHistoryClearedNoticeType = 24;
    // Loads the session's stored messages and shows the newest page.
    void loadHistory();
    // Fills the history list with one page (1 the newest); a page past the
    // oldest shows nothing.
    void showHistoryAtPage(int64_t page);
    // Adds one message to the history list (nothing for nil or a hidden one).
    void addMessageToHistory(const MessageRef& message);
    // Enables the page buttons and writes the page label ("1 / N" the oldest page).
    void updatePageButton();
    // The page buttons: oldest, older, newer, newest page.
    void onTopPage();
    void onPreviewPage();
    void onNextPage();
    void onEndPage();
    // Closes the history pages or the jump view: the conversation shows again.
    void onCloseHistory();
    // Asks to clear the chat history (alert type 0).
    void onClearHistory();
    // The shared alert's confirm button: ignored unless sent by the alert.
    void onAlertConfirmed(const base::Object* sender) override;
    // What a confirmed alert of that type does; nothing for other types.
    void onAlertClickedWithType(int64_t type);
    const std::vector<MessageRef>& historyMessages() const { return m_historyMessages; }
    int64_t pageCount() const { return m_pageCount; }
    int64_t currentpage() const { return m_currentpage; }
    bool isFirstHistoryMessage() const { return m_isFirstHistoryMessage; }
    const ui::TextFieldRef& pageInfo() const { return m_pageInfo; }
    const std::shared_ptr<VMIMChatHistoryButton>& topButton() const { return m_topButton; }
    const std::shared_ptr<VMIMChatHistoryButton>& previewButton() const { return m_previewButton; }
    const std::shared_ptr<VMIMChatHistoryButton>& nextButton() const { return m_nextButton; }
    const std::shared_ptr<VMIMChatHistoryButton>& endButton() const { return m_endButton; }
    const std::shared_ptr<VMChatButton>& cleanHistoryButton() const { return m_cleanHistoryButton; }
    const std::shared_ptr<VMChatButton>& closeButton() const { return m_closeButton; }

    // ==== Messages marked unread and their reminder (chatview/markunread/) ====
    // A mark above the view or an unresolvable one is counted on the pill 0.5 s
    // after a change or a scroll; marks in view are cleared 1.0 s after one,
    // except those the user set here since the pane was last activated.
    static constexpr double kMarkReminderDelay = 0.5;
    static constexpr double kMarkCleanDelay = 1.0;
    // A marked message longer than this is brought into view by its first character.
    static constexpr uint64_t kMarkScrollWholeLength = 256;
    // The context asked around a marked message that is not loaded.
    static constexpr int32_t kMarkContextSize = 20;
    // The session's unread or mark state changed ("kIM_ChatSessionUnreadUpdate").
    void onSessionMarkUnreadUpdate(const base::Notification& notification);
    // The chat window made this session current (YES) or left it (NO).
    virtual void sessionActiveChanged(bool active);
    // A mark was set or cleared by this pane: the session list and the reminder follow.
    virtual void markUnreadOrReadChanged();
    void schedule2UpdateMarkUnreadReminderView();
    void schedule2CleanVisibleAreaMarkUnreadMsg();
    // Clears the marks of the messages in view of the list.
    void cleanVisibleAreaMarkUnreadMsg(VMChatMessagesTextView& list);
    // A marked message was seen in the jump view.
    void unmarkUnreadInHistoryViewByXmpp(const std::string& guid);
    void updateMarkUnreadReminderView();
    // Shows the mark pill with the count, its right edge kept.
    void updateFavoriteMsgRemindView(uint64_t count);
    // A click on the mark pill: the newest mark at or above the view comes into view.
    void jump2LatestMarkUnreadMessage();
    void jump2MarkUnreadMessage(const MessageRef& message);
    void jumpToUnloadMsg(const MessageRef& message);
    // Asks the context around the marked message of that server time (ms) and opens the jump view.
    void jumpToSearchUnreadMsg(uint64_t serverTime);
    // The jump view finished without showing the marked message; only a nil sender acts.
    void onJumpToSearchMarkUnreadMsg(const base::Object* sender = nullptr);
    // YES when the newest mark is at or after the last message in view.
    bool isNeedScroll2BottomByMarkUnread();
    // The marks the session cannot resolve to a message.
    uint64_t invalidMarkUnreadMsgCount();
    // Drops the unresolvable marks, marking the others again.
    void filterInvalidMarkUnreadMsg();
    uint64_t searchMarkUnreadMsgSvrSideTime() const { return m_searchMarkUnreadMsgSvrSideTime; }

    // ==== New chats and the chat search (chatview/newchat/, chatview/search/) ====
    // Group type of the groups the create view makes.
    static constexpr int32_t kNewChatGroupType = 80;
    // ---- The create view ----
    // The recipient being typed: the text from the last token (or the start)
    // up to the caret, kept as inviteRange; nil unless the selection is a
    // caret after the start.
    virtual std::optional<std::string> getInviteUserNameWhenSelectionChange();
    // The directory search of the recipient being typed, then the chat
    // search of the search field's tokens.
    virtual void startSearch();
    // A contact chosen from the recipient list ({"name", "jid"}) replaces the
    // recipient being typed with its token; the list closes.
    virtual void selectUserInSearchList(const base::Dictionary& user);
    // The JIDs of the recipients' tokens, in order, without the user and
    // repeats; sets createName for a group. Nil outside the create view or
    // with an empty recipient box.
    std::optional<IDs> getInvitedUserInfo();
    // Sending in the create view: a group for two or more recipients, the
    // one-to-one chat for one.
    virtual void createNewChat();
    // The create view's close button.
    void onCloseCreate();
    const std::shared_ptr<VMChatInviteTextView>& inviteTextView() const { return m_inviteTextView; }
    // ---- The chat search ----
    // The header's search button: the search strip with its field in the header's place.
    void onSearch();
    void addTokenSearchField();
    const std::shared_ptr<ui::ViewController>& tokenSearchViewController() const { return m_tokenSearchViewController; }
    const std::shared_ptr<VMChatSearchResultViewCtrl>& searchResultViewCtrl() const { return m_searchResultViewCtrl; }
    const ui::ViewRef& searchContentView() const { return m_searchContentView; }
    // What the search field tells the pane.
    void tokenFieldTextDidChange(VMChatTokenSearchField& field);
    void tokenFieldTextDidEndEditing(VMChatTokenSearchField& field);
    // Nothing to do when the field takes the focus.
    void tokenFieldBecomeFirstResponder(VMChatTokenSearchField& /*field*/) { }
    void tokenFieldDidCleanText(VMChatTokenSearchField& field);
    // Escape, Enter, Up and Down of the field; YES when handled.
    bool tokenField(VMChatTokenSearchField& field, std::string_view selector);
    // A row of the drop-down was clicked.
    void selectSearchInfo(const base::Dictionary& entry);
    // Leaves the search when its results show: back to the header strip and the conversation.
    void cancelSearchView();

    // ==== Emoji picker and emoji fonts (chatview/emoji/) ====
    // The font emoji are drawn in, and its size for a message of emoji only
    // (kEmojiInTextFontSize for emoji among text).
    static constexpr const char* kEmojiFontName = "Apple color emoji";
    static constexpr double kEmojiOnlyFontSize = 30;
    // A message longer than this is never taken as emoji only.
    static constexpr uint64_t kEmojiOnlyMaxLength = 199;
    // The picker sits this far above its button, and this far inside the screen's edges.
    static constexpr double kEmojiWndAboveSender = 21;
    static constexpr double kEmojiWndScreenMargin = 4;
    // The emoji button's click: brings this pane's open picker to the key
    // window, else opens it here (or, while another pane's picker is open,
    // asks it to close).
    void toggleEmojView(ui::View* sender);
    // The mouse entered / left an emoji button (the pane's own or the edit panel's).
    void viewEntered(ui::View* sender);
    void viewExited(ui::View* sender);
    // Opens the picker over `sender` in the conversation view; the edit
    // panel's button opens it for the panel.
    void showEmojiWnd(ui::View* sender);
    // Closes this pane's open picker 0.8 s later (the picker's own delay).
    void closeEmojiWnd(ui::View* sender);
    // Closes this pane's open picker at once (the host window closes).
    virtual void try2CloseEmojiWnd();
    // Places this pane's open picker again over the emoji button (the host window resized).
    virtual void try2UpdateEmojiWndPosition();
    // The picker's origin on the screen and its pointer's x from its left
    // edge, so that it sits centred above `sender` and on the host's screen;
    // NO without a picker, a host window or a sender in a view.
    bool emojiWndOrigin(ui::Point& origin, double& angleLocation, ui::View* sender);
    // The emoji button's frame on the screen; zero while it is hidden.
    virtual ui::Rect emojiButtonFrame();
    // A pick of the picker: to the edit panel when "isFromEdit" is YES, else to the input box.
    void addEmoji(const base::Dictionary& emoji);
    // The messenger refused a custom emoji: a local notice tells why when it is known.
    void onSendEmojiFailed(const base::Object* ignored = nullptr);
    // Whether the emoji font draws the whole string (the picker's system emoji manager decides).
    bool isInEmojiFont(const std::string& text);
    // YES for what is never drawn as an emoji: the empty string, one ASCII,
    // whitespace or newline character, " ", "*", "#" and the digits.
    static bool isFilterEmojiString(std::string_view text);
    // The emoji of a text being edited in the emoji font of that size.
    void changeEmojchangeEmojiStringFont(ui::TextStorage& text, uint64_t fontSize);
    // The same at kEmojiInTextFontSize (a restored draft, the edit panel).
    void changeEmojiStringFontOnEditor(ui::TextStorage& text) override;
    // The emoji of a message of the list: larger when the message is emoji
    // only, custom emoji cells told so.
    void changeEmojiStringFont(ui::AttributedString& text);

    // ==== In-place edit panel (chatview/editpanel/) ====
    // After a scroll to the end: the live list's panel follows its message.
    void updateEditViewLocation();
    // After the live list's text was rebuilt: the message under edit is marked again.
    void resetEditView();

    // ==== Jump to a message (chatview/jump/) ====
    // The messages a batch asks for at an edge, and how long a batch may take.
    static constexpr int32_t kJumpBatchSize = 20;
    static constexpr double kJumpTimeOutSeconds = 60;
    // The scroll view's room in the history area at rest and while a batch
    // loads (the spinner's gap above or below the list).
    static constexpr double kJumpRestRoom = 36;
    static constexpr double kJumpLoadingRoom = 63;
    static constexpr double kJumpSpinnerGap = 27;
    // Opens the jump view for a request already made; date: seconds since 1970 (nil: none).
    virtual void jumpToHistoryWithRequestID(const std::string& requestID, const base::Value& date);
    // A batch of the jump view arrived ("kIM_MessageContext_back").
    void onJumpToMessagesBack(const base::Notification& notification);
    // The history list's scroll view was scrolled past its top / its end:
    // the jump view asks for 20 older / newer messages.
    void scrolledToTheTop(const ui::View& scrollView);
    void scrolledToTheEnd(const ui::View& scrollView);
    // A batch did not come in time.
    void loadingJumpToMessageTimeout();
    // Keeps the jump view's copy of a message current after its attachment changed.
    virtual void updateJumpToMessageWithMessageID(const std::string& messageID);
    // Puts the timed-chat separator on top of the jump view.
    void addJumpToTimedChatMessage();
    // Everything the jump view shows, oldest first.
    const std::vector<MessageRef>& allJumpToMessages() const { return m_allJumpToMessages; }
    const std::shared_ptr<VMChatLoadingInfoViewCtrl>& messageLoadingInfo() const { return m_messageLoadingInfo; }
    const ui::ProgressIndicatorRef& jumpToProgress() const { return m_jumpToProgress; }
    // The page buttons row of the history area; hidden in the jump view.
    const ui::ViewRef& historyActionView() const { return m_historyActionView; }

    // ==== Session More menu actions and add-on actions (chatview/moremenu/) ====
    // Tells the messenger whether this group's member list is hidden; the
    // live list's scroll view then re-reads its clip view.
    void updateHideGroupMenu();
    // Pops up the overflow menu of an app card of the live list: an
    // integration card's actions after its first, or a card's buttons it
    // does not show itself. Other cells, or cells not in the list: nothing.
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell);
    // An overflow menu item: its represented object {"string", "jid"} is carried out.
    void onAddonMenuClicked(ui::MenuItem& item);
    // Carries out an app action {"string": command, "jid": the app's JID}:
    // sends a message or an app command, puts text into the input box, or
    // makes an HTTP request (http and https only; failures are logged).
    void sendAddonActionWithInfo(const base::Dictionary& info);

protected:
    VMChatViewController() = default;
    // The pane as a delegate of its views and split views; not retained by them.
    template <class Delegate>
    std::shared_ptr<Delegate> asDelegate()
    {
        return std::shared_ptr<Delegate>(self<VMChatViewController>(), static_cast<Delegate*>(this));
    }

    // ---- Views (outlets) ----
    ui::SplitViewRef m_mainSplitView;
    ui::SplitViewRef m_chatContentSplitView;
    ui::ViewRef m_leftView;
    ui::ViewRef m_lefContainerView;
    ui::ViewRef m_userListContainerView;
    ui::TabViewRef m_tabView;
    ui::TabViewRef m_mainTabView;
    ui::TabViewRef m_contentTabView;
    std::shared_ptr<VMChatMessagesTextView> m_textView;
    std::shared_ptr<VMChatMessagesTextView> m_historyTextView;
    std::shared_ptr<VMChatHistoryBackgroundView> m_historyContentView;
    ui::ViewRef m_historyActionView;
    ui::ViewRef m_searchContentView;
    ui::ViewRef m_inviteView;
    ui::TextFieldRef m_pageInfo;
    std::shared_ptr<VMIMChatHistoryButton> m_topButton;
    std::shared_ptr<VMIMChatHistoryButton> m_previewButton;
    std::shared_ptr<VMIMChatHistoryButton> m_nextButton;
    std::shared_ptr<VMIMChatHistoryButton> m_endButton;
    std::shared_ptr<VMChatWindowLeftDownView> m_inputTextViewContainer;
    std::shared_ptr<VMChatInputTextView> m_inputTextView;
    std::shared_ptr<VMChatInviteTextView> m_inviteTextView;
    ui::TextFieldRef m_toLabel;
    std::shared_ptr<VMChatTrackingAreaView> m_trackingView;
    std::shared_ptr<VMPTStatusImage> m_statusImage;
    ui::TextFieldRef m_statusString;
    ui::ImageViewRef m_disturbView;
    ui::ImageViewRef m_encrypedImageView;
    std::shared_ptr<VMChatButton> m_returnToMeeting;
    std::shared_ptr<VMChatButton> m_moreButton;
    std::shared_ptr<VMChatButton> m_closeButton;
    std::shared_ptr<VMChatButton> m_cleanHistoryButton;
    std::shared_ptr<VMIMImageButton> m_startVideoButton;
    std::shared_ptr<VMIMImageButton> m_dragButton;
    std::shared_ptr<VMIMImageButton> m_searchButton;
    std::shared_ptr<VMIMImageButton> m_closeCreateButton;
    std::shared_ptr<VMIMImageButton> m_uploadFileButton;
    std::shared_ptr<VMButton> m_phoneCallButton;
    std::shared_ptr<VMIMActionButton> m_screenCaptureButton;
    std::shared_ptr<VMIMActionButton> m_sendPictureButton;
    std::shared_ptr<VMIMActionButton> m_sendFileButton;
    std::shared_ptr<VMIMActionButton> m_codeSnippetButton;
    std::shared_ptr<VMButton> m_screenCaptureBtnMenu;
    std::shared_ptr<VMPTCheckEnterView> m_emojiButton;
    std::shared_ptr<VMChatPushOnPushOffButton> m_membersButton;
    std::shared_ptr<VMChatPushOnPushOffButton> m_contentsButton;
    ui::SearchFieldRef m_memberSearchField;
    std::shared_ptr<VMPTUserTableView> m_tableView;
    std::shared_ptr<VMChatNotifyView> m_sendFileNotifyView;
    std::shared_ptr<VMChatFrequentErrorView> m_frequentErrorView;
    std::shared_ptr<VMNewMessageReceivedView> m_newMessageRemindView;
    std::shared_ptr<VMNewMessageReceivedView> m_favoriteMsgRemindView;
    std::shared_ptr<VMIsTypingView> m_isTypingView;
    ui::ProgressIndicatorRef m_jumpToProgress;
    ui::MenuRef m_chatMenu;
    // Passes the lists' questions to the pane (see PaneListDelegate).
    std::shared_ptr<VMChatMessagesTextViewDelegate> m_listDelegate;
    ui::MenuItemRef m_copyItem;
    // The scroll views the interface file puts around the lists and boxes.
    ui::ScrollViewRef m_listScrollView;
    ui::ScrollViewRef m_historyScrollView;
    ui::ScrollViewRef m_inputScrollView;
    ui::ScrollViewRef m_inviteScrollView;
    ui::ScrollViewRef m_memberScrollView;

    // ---- Other objects ----
    std::weak_ptr<ui::WindowController> m_fatherWindow;
    Text m_sessionId;
    base::Dictionary m_textAttribute;
    Text m_lastMessageSenderId;
    std::shared_ptr<VMChatGroupContentViewController> m_contentViewController;
    std::shared_ptr<VMChatEditingViewController> m_groupEditingViewController;
    std::shared_ptr<ui::ViewController> m_tokenSearchViewController;
    std::shared_ptr<VMChatSearchResultViewCtrl> m_searchResultViewCtrl;
    std::shared_ptr<VMChatLoadingInfoViewCtrl> m_messageLoadingInfo;
    ui::MenuRef m_moreMenu;
    ui::MenuRef m_myMenu;
    ui::MenuRef m_screenCatpureMenu;
    // Removes the header's mouse-moved monitor; empty when none is installed.
    std::function<void()> m_mouseMoveEventMonitor;
    std::shared_ptr<base::Timer> m_timer;
    std::shared_ptr<base::Timer> m_downloadImageAnimationTimer;
    std::shared_ptr<VMPTIMVoiceCell> m_clickedVoiceCell;
    ui::ImageRef m_singleChatImage;
    base::Dictionary m_paraDictOfCreateChat;
    Text m_createName;
    Text m_inviteSearchKey;
    base::Range m_inviteRange;
    Text m_syncRequestID;
    Text m_jumpToRequestID;
    Text m_createMUCRequestID;
    Text m_atMeMessageID;
    Text m_timedChatMsgID;
    std::optional<base::Date> m_jumpToDate;
    MessageIDIndex m_allMessageID;
    std::vector<MessageRef> m_allJumpToMessages;
    std::vector<MessageRef> m_historyMessages;
    std::vector<std::shared_ptr<VMChatGroupListInfo>> m_allMembers;
    std::vector<std::shared_ptr<VMChatGroupListInfo>> m_searchNumbers;
    PendingFiles m_sendFilesArray;
    std::vector<MessageRef> m_dirtyMessages;
    std::vector<std::shared_ptr<VMPTBaseTextAttachmentCell>> m_animatedImageCells;
    std::vector<std::string> m_newAddedMarkUnreadMsgArray;
    base::Dictionary m_giphyGuid2ReqidDict;
    std::map<std::string, std::string> m_robotCmdDict;

    // ---- Numbers ----
    uint64_t m_showMessageType { kShowConversation };
    uint64_t m_iChatViewFlag { 0 };
    int64_t m_confStatus { 0 };
    uint64_t m_e2eNotiType { 0 };
    uint64_t m_unreadMessage { 0 };
    int64_t m_tmpMessageCount { 0 };
    int64_t m_pageCount { 0 };
    int64_t m_currentpage { 0 };
    int64_t m_lastFileError { 0 };
    uint64_t m_searchMarkUnreadMsgSvrSideTime { 0 };

    // ---- Flags ----
    bool m_isFirstTimeLoad { false };
    bool m_viewDidLoad { false };
    bool m_isFirstOpen { false };
    bool m_needRequestMore { false };
    bool m_needRequestMoreWhenFailed { false };
    bool m_shoudDecodeWhenSomeoneOnline { false };
    bool m_shouldCheckE2EBar { false };
    bool m_isCreateView { false };
    bool m_isTabbedView { false };
    bool m_isVoiceInHistory { false };
    bool m_isReloading { false };
    bool m_cleanUp { false };
    bool m_isOnline { false };
    bool m_isFileTransferDisabled { false };
    bool m_isScreenCaptureEnabled { false };
    bool m_isShowContentsOption { false };
    bool m_isEncrypted { false };
    bool m_hasGetPresence { false };
    bool m_isVelaRoom { false };
    bool m_isRobot { false };
    bool m_isBlocked { false };
    bool m_isHideList { false };
    bool m_isSearchMember { false };
    bool m_isCreating { false };
    bool m_isJumpTop { false };
    bool m_isFirstHistoryMessage { false };
    bool m_isDisturb { false };
    bool m_isAddBuddy { false };
    bool m_commandHandling { false };
    bool m_completePosting { false };
    bool m_shouldCheckCommand { false };

    // Observers of the pane's views and of the messaging notifications.
    base::Subscriptions m_subscriptions;

private:
    void buildViewTree();
    void buildHeader();
    void buildLeftColumn();
    void buildInputArea();
    void buildSidePane();
    void setUpHeaderControls();
    void setUpActionRowControls();
    void setUpReminders();
    void observeViews();
    void attachScrollViewControllers();
    void setAccessibilityDescriptions();
    void placeActionRow();
    // initUI's steps.
    void initCreateViewUI();
    void initConversationUI();
    void initGroupChatUI();
    void initOneToOneChatUI();
    void initEncryptionWithPeer(const VMBuddyAdapter& peer);
    void registerDraggedFiles();
    // updateInputContainer's steps.
    bool hidesActionRowForPeer();
    void placeInputScrollView();
    // The session kind's title parts.
    std::string groupChatName();
    std::string oneToOneName(const VMBuddyAdapter& buddy);
    // After a delay on the main run loop; cancelled by key before re-arming.
    void performAfterDelay(const char* key, double delay, void (VMChatViewController::*step)());
    void cancelPerform(const char* key);
    bool isPaneVisible();
    bool isWindowMainOrKey();
    // The list the pane shows: the history list while history pages or a
    // jump are shown, else the live list.
    VMChatMessagesTextView& shownList();
    void releaseSubviewControllers();
    void detachControls();

    // ---- Receiving and paging ----
    bool isShownInMainWindow();
    void showUnreadCount();
    void removeDeliveredNotifications();
    std::string messageIDForGuid(const std::string& guid);
    void addLocalNotice(const std::string& text);
    static void redateDayLines(VMChatMessagesTextView* list, const std::string& day);
    bool isPointingToMention() const;
    static base::Range visibleCharacterRange(VMChatMessagesTextView& list);
    static bool isMentionSeen(VMChatMessagesTextView& list, base::Range mention);
    void endMentionMode();
    void armSyncTimeOut();
    bool isNoticeShown(uint64_t type) const;
    void endLoadingNotice();
    static MessageList messagesOfAnswer(const base::Notification& notification);
    double insertedTextHeight(uint64_t characters);
    void keepInPlace(const ui::Rect& visible, double inserted);
    void resetListMouseState();
    void rebuildList(const MessageList& page);
    void takeIn(const MessageList& page);
    void dropImageAnimations();
    void refreshSessionList();
    MessageList requestNewestPage(VMMessageSessionAdapter& session);
    void reflectListScrollView();

    // ---- Sending text messages and edits ----
    bool sendToRobotWithPrefix(VMMessageSessionAdapter& session);
    bool sendCommandCell(VMMessageSessionAdapter& session, const std::optional<ui::TextAttachment>& first);
    const char* sendRefusal(VMMessengerAdapter& adapter, VMMessageSessionAdapter& session);
    // The notice key refusing anything sent to the session now: offline, or a
    // group the user is not a member of; nil when it may go.
    const char* membershipRefusal(VMMessengerAdapter& adapter, VMMessageSessionAdapter& session) const;
    // Every send road takes a temporary number for its refusal notice, shown
    // or not; a refusal (localized when asked) comes at the end of the live
    // list, never unread. YES when it refused.
    bool showRefusalNotice(const char* refusal, bool localized = false);
    void splitAndSend(const ui::AttributedString& input);
    void sendTextSegment(const ui::AttributedString& input, int64_t from, int64_t to);
    void clearInputBox();
    void saveEdit(const VMChatSendInfo& info, const chat_send::FlattenedText& flat, const std::vector<std::string>& urls);
    std::optional<std::string> sendFlattenedText(const VMChatSendInfo& info, const chat_send::FlattenedText& flat,
                                                 const std::vector<std::string>& urls);
    MessageExtension_s* makeStyleList(const chat_send::FlattenedText& flat);
    void requestLinkPreviews(const MessageRef& message, std::vector<std::string> urls);
    void showFrequentErrorView();
    void keepRefusedText(const VMChatSendInfo& info);
    void makeInputBoxFirstResponder();
    void scheduleCommandCell(const std::string& command);
    void showEmojiTokens(const VMMessageAdapter& message, ui::AttributedString& text);
    bool showMentionTokens(const VMMessageAdapter& message, ui::AttributedString& text);
    void remindOfMention(const VMMessageAdapter& message, bool mentionedMe);
    // Set while the send action sends a text segment: a refused one goes back into the box.
    bool m_keepRefusedText { false };
    // ---- Sending pictures, files and screenshots ----
    void bindSendButtons();
    void picturesChosen(const std::vector<std::filesystem::path>& paths);
    void filesChosen(const std::vector<std::filesystem::path>& paths);
    void sendChosenPicture(const std::filesystem::path& path);
    void insertScreenshot(const ui::ImageRef& image);
    void insertIntoInputBox(const ui::TextAttachment& attachment);
    void showPaneWindows();
    ui::WindowRef paneWindow();

    // ---- Message menu and session menus ----
    using MenuAction = void (VMChatViewController::*)(ui::MenuItem&);
    ui::MenuItemRef messageMenuItem(const char* key, long tag, MenuAction action, const char* selector);
    void restrictShareAndEmoji(chat_menus::AttachmentItems& items);
    void setUpMessageMenu();
    void addSessionItem(const char* key, long tag, bool rowMenuOnly = false);
    void addSessionSeparator();
    void addGroupSessionItems(VMSessionGroupAdapter& group);
    void addOneToOneSessionItems();
    void addBlockedOrRobotSessionItems();
    // The notification submenus of the session menus' notifications items.
    std::vector<std::shared_ptr<GroupNotifySettingMenu>> m_groupNotifyMenus;

    VMChatPaneViews m_views;
    // The left column's full frame while the notice bar is shown on it.
    double m_noticeHeight { 0 };

    // ---- File cells (chatview/filecells/) ----
    // The cell of the same message in the other list: the history list's
    // while it is shown, for a click in the live list; the live list's, for
    // a click in the history list.
    std::shared_ptr<VMPTSendFileCell> twinFileCell(const VMChatMessagesTextView& list, const VMPTSendFileCell& cell);
    void onFileCellFirstAction(VMChatMessagesTextView& list, VMPTSendFileCell& cell, VMPTSendFileCell* twin);
    // Each answers whether the shown list is to be redrawn.
    bool onFileCellShareAction(const VMPTSendFileCell& cell);
    bool onFileCellBodyClicked(VMPTSendFileCell& cell, VMPTSendFileCell* twin);
    // The share window for the message's file when the messenger has a record of it.
    void openShareWindow(VMMessengerAdapter& messenger, const VMMessageAdapter& message);

    // ==== Animated cells (chatview/animation/) ====
    // Held by the download clock's tick while it walks the animated cells.
    std::mutex m_animatedImageCellsLock;
    // Stops a playing voice message's animation and its sound.
    void stopPlayingVoice();
    // Starts or stops the notice bar's spinner and the jump progress where they show.
    void runPaneSpinners(bool run);

    // ==== Attachment transfers (chatview/transfers/) ====
    // The branches of a list's update by the kind of cell; the index is the
    // attachment character of the message's run.
    bool updatePictureCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                           VMPTIMImageCell& cell, bool shouldOpen);
    bool updateCodeSnippetCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                               bool wasPlaceholder);
    bool updateFileCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                        VMPTSendFileCell& cell);
    void updateUploadedFileCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                                VMPTSendFileCell& cell);
    void updateReceivedFileCell(VMChatMessagesTextView& list, const MessageRef& message, VMPTSendFileCell& cell);
    // The chat bubble that tells of an upload's end while the pane is not shown.
    void popUploadBubble(const MessageRef& message);
    // Lays the attachment character out again; followEnd keeps the live list at its end when it follows it.
    void relayoutAttachment(VMChatMessagesTextView& list, uint64_t index, bool followEnd);
    // The last step of an update that changed a cell: YES.
    bool finishAttachmentUpdate(const std::string& messageID);

    // ==== Clicks on attachments, links and avatars (chatview/clicks/) ====
    bool isHistoryList(const ui::TextView& list) const;
    // The live list or the history list.
    bool isMessageList(const ui::TextView& view) const;
    bool passesMouseDownGuard(const ui::TextView& view) const;
    // The click table's rows; each answers YES when the cell is of its kind
    // (and list), which ends the click whether or not the row acted.
    bool clickVoiceCell(const chat_clicks::CellClick& click);
    bool clickCodeSnippetPlaceholder(const chat_clicks::CellClick& click);
    bool clickCodeSnippet(const chat_clicks::CellClick& click);
    bool clickResendMark(const chat_clicks::CellClick& click);
    bool clickMention(const chat_clicks::CellClick& click);
    bool clickEmoji(const chat_clicks::CellClick& click);
    bool clickPicture(const chat_clicks::CellClick& click);
    bool clickGiphy(const chat_clicks::CellClick& click);
    bool clickSentFile(const chat_clicks::CellClick& click);
    bool clickFileInTransfer(const chat_clicks::CellClick& click);
    bool clickSenderHeader(const chat_clicks::CellClick& click);
    void clickFileWrapper(const chat_clicks::CellClick& click);
    void toggleVoice(const std::shared_ptr<VMPTIMVoiceCell>& cell, bool inHistory);
    void showCodePreview(const chat_clicks::CellClick& click, const VMPTCodeSnippetCell& cell);
    void appendToInputBox(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell);
    void postFriendDoubleClick(const std::string& jid);
    void watchHeaderToolTip(const ui::Rect& screenRect);

    // ==== End-to-end encrypted messages (chatview/e2e/) ====
    // The contact a one-to-one chat's notice names: its screen name, else its e-mail.
    std::optional<std::string> e2eNoticeName();
    // The message ID of the waiting encrypted run under the live list's last press.
    std::optional<std::string> encryptedMessageIDUnderMouse();

    // ==== One-to-one header (chatview/header/) ====
    void bindHeaderButtons();
    // The steps of userBlockedUpdate.
    void showBlockedHeader(const VMBuddyAdapter& peer);
    void showUnblockedHeader(const VMBuddyAdapter& peer);
    // The presence dot and word, from the contact.
    void showPresence(const VMBuddyAdapter& peer);
    void showSingleChatAvatar(const VMBuddyAdapter& peer);
    // Enables the phone button, alpha 1.0, or disables it, alpha 0.25.
    void setPhoneButtonEnabled(bool enabled);
    // Asks the phone's warning before a meeting, then runs the step (at once when no call is going on).
    void startMeetingAfterPhoneWarning(void (VMChatViewController::*step)());
    void setWindowTitleToName();

    // ==== GIF messages (chatview/giphy/) ====
    // Puts the GIF's file (the big one first) into the data; which one it is.
    enum class GiphyFile { None, Small, Big };
    static GiphyFile showGiphyFile(VMPTGiphyData& data, const base::Dictionary& info);
    // ==== Code-snippet messages (chatview/snippets/) ====
    // Observes the code-snippet setting and the snippet downloads' completions.
    void observeCodeSnippets();
    // Remembers this chat (and the message, for an edit) and asks for the editor add-on.
    void requestCodeSnippetAddon(const std::string& messageID);
    // ==== Group members and group settings (chatview/members/) ====
    static MemberRef makeMember(const std::shared_ptr<VPFriend>& user, bool isAdmin);
    const Members& shownMembers() const { return m_isSearchMember ? m_searchNumbers : m_allMembers; }
    void sortMembers();
    void askMembersPresence(VMMessengerAdapter& adapter, const VMSessionGroupAdapter& group);
    void copyPresence(VMMessengerAdapter& adapter, const Members& members);
    void insertMember(const std::shared_ptr<VPFriend>& user);
    void removeMember(const std::string& jid);
    void showRemovedFromGroup();
    void updateTransferAdminDialog();
    VMChatGroupListItemView* memberRowView(long row);
    long enteredMemberRow();
    void enterMemberRow(long row);
    bool doMemberSearchCommand(std::string_view selector);
    void openSidePage(long page, double width);
    void switchSidePage(VMChatPushOnPushOffButton& other, long page, double width);
    // Wires the member table, the member search field and the side pane's buttons.
    void setUpMemberList();
    // The pane as delegate of the member search field and of its file choosers.
    std::shared_ptr<PaneMembersDelegate> m_membersDelegate;
    void makeContentsPage();
    void updateContentsPage();

    // ==== Mention popup and input focus (chatview/mention/) ====
    // The popup's entries for the key: everybody first when the key fits, then
    // the matching members in the messenger's order.
    base::Array mentionEntriesForKey(const std::string& key);
    base::Dictionary mentionEntryOfMember(const std::shared_ptr<VPFriend>& member);
    // The picture the member's row of the member table shows; nil when none.
    ui::ImageRef memberRowImage(const std::string& jid);
    void closeMentionPopup();
    // The members' avatars drawn for the popup since it was last shown
    // anew, by JID: typing on at the same "@" draws none again.
    std::map<std::string, ui::ImageRef> m_mentionAvatars;

    // ==== Jump to a message (chatview/jump/) ====
    // Gives the history area back to the history pages: the scroll view at
    // their geometry (y 36, the area's height - 72), no jump messages, the page
    // buttons shown, the spinner stopped and hidden.
    void closeJumpView();
    // Puts the history list's scroll view at y with the area's height less
    // `room` (its x and width stay).
    void placeHistoryScrollView(double y, double room);
    // The history pages' geometry, from the pane's making on and after every jump.
    void placeHistoryPagesScrollView();
    void observeJumps();
    // Loads the placeholder and puts it over the history list, the pane its delegate.
    void makeMessageLoadingInfo();
    void showMessageLoadingInfo(int64_t type);
    void hideJumpSpinner();
    // Arms loadingJumpToMessageTimeout, replacing one that is pending.
    void armJumpTimeOut();
    // Asks for a batch at the top (older) or the end (newer) of the jump view.
    void requestJumpBatch(const ui::View& scrollView, bool isTop);
    // The batch's messages the session knows, oldest first.
    MessageList resolveJumpBatch(const base::Array& guids);
    // Merges a batch into the jump messages; NO when it brings nothing new.
    bool mergeJumpBatch(const MessageList& batch);
    void rebuildJumpView();
    // A batch that shows nothing: "No content" (or "Loading error" when it
    // failed), the marked-unread jump finished, the separator on top.
    void showEmptyJumpBatch(bool failed);

    // ==== Messages marked unread (chatview/markunread/) ====
    // The session's mark list, newest first; empty when none.
    std::vector<int64_t> markUnreadTimes(VMMessageSessionAdapter& session);
    // The first (or last) message in view of the live list; nil when none.
    MessageRef visibleEdgeMessage(bool isFirst);
    // The newest mark at or above the first message in view gets into view (or the newest when the list is empty).
    void jumpToMarkAtOrBefore(VMMessageSessionAdapter& session, int64_t serverTime);
    bool isNewAddedMark(const Text& guid) const;
    // The delayed clean runs over the live list.
    void cleanLiveListMarkUnreadMsg();
    void observeMarkUnread();

    // ==== New chats and the chat search (chatview/newchat/, chatview/search/) ====
    void bindNewChatAndSearchButtons();
    // The name of a group of these recipients' first two names.
    std::string newGroupName(const IDs& names, size_t recipients);
    void createGroupChat(IDs recipients);
    void takeCreateGroupAnswer(const std::optional<base::Dictionary>& answer);
    // Back to the header strip and the conversation; the results page is emptied.
    void leaveSearch();
    // The search field, when the pane made one.
    std::shared_ptr<VMChatTokenSearchField> tokenSearchField() const;
    // The plain text under the caret of the field, for the drop-down (scope All).
    std::optional<std::string> searchKeyUnderCaret(VMChatTokenSearchField& field);
    void offerSearchMenu(VMChatTokenSearchField& field);
    // The search request of the field's tokens for its scope.
    base::Dictionary searchInfoWithTokens(VMChatTokenSearchField& field, base::Array tokens);
    bool makeSearchResultPage();
    bool searchResultsShown() const;
    // Forwards the search field's and the drop-down's calls; the pane owns it.
    const std::shared_ptr<class PaneSearchDelegate>& searchDelegate();
    std::shared_ptr<PaneSearchDelegate> m_searchDelegate;

    // ==== Emoji picker and emoji fonts (chatview/emoji/) ====
    // Wires the emoji button's click, entry and exit.
    void bindEmojiButton();
    void onEmojiButtonClicked(ui::Control& sender);
    // The picker while it shows and serves this pane's session; nil otherwise.
    std::shared_ptr<VMChatEmojiWindowController> emojiWndOfThisPane();
    // Whether this pane's chat may take custom emoji from a picker opened by `sender`.
    bool isCustomEmojiAllowed(const ui::View* sender);
    // Whether the emoji font draws the sequence: asked only of what is not
    // filtered out, through the one system emoji manager looked up per text.
    std::function<bool(std::string_view sequence)> emojiFontCoverage();

    // ==== Session More menu actions and add-on actions (chatview/moremenu/) ====
    // The More menu's "Add to Contacts List": a directory search for a
    // person with an e-mail address, else the request and its notice.
    void addPartnerToContacts();
    // The More menu's "Clear History": the stored messages, the live list
    // and the chats list's last-message line, without a question.
    void clearHistoryNow();
    // Pops up an app card's overflow menu at the pointer.
    void popUpAddonMenu(const ui::MenuRef& menu, bool asContextMenu);
    // An overflow menu item of that title carrying the action, when there is one.
    ui::MenuItemRef addonMenuItem(const std::string& title, const std::optional<base::Dictionary>& action);

    // ==== Chat history pages, clearing history and chat alerts (chatview/history/) ====
    // Binds the history area's buttons: close, clear, and the page buttons.
    void bindHistoryButtons();
    // Makes the page current, shows it, and scrolls the history list to its end or beginning.
    void turnToHistoryPage(int64_t page, bool toEnd);
    // The confirmed alerts' steps.
    void clearHistory();
    void emptyListsAfterClearing();
    void startGroupMeetingWithAll(bool withVideo);
    void inviteAllMembers();
    void removeContactAfterAlert();
    void blockContactUnlessBlocked();
};
