/*
 * Builds a chat pane, sets it up for one session and refreshes it as the connection or call status
 * changes. Set-up has two stages: customViewDidLoad wires the views once, then initUI reads the
 * messenger's policies and lays the pane out as a create view, group chat or one-to-one chat.
 * Either stage puts itself off with a delayed retry until its view is ready. Later refreshes come
 * through updateUI and updateUIByChatViewFlag, where the bits of m_iChatViewFlag choose the work.
 * Session, buddy and group are looked up from m_sessionId on every query, so their answers may be
 * null.
 */
#include "chatview/VMChatViewController.h"
#include "chatview/pane/PaneText.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatview/pane/VMChatFrequentErrorView.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMSIPCallHelper.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

constexpr double kRetryDelay = 0.1;
// Dragged file names, as the message list registers for them.
constexpr const char* kFilenamesPboardType = "NSFilenamesPboardType";
// Before 10.10 the platform does not call viewDidLoad.
constexpr int kLastSystemWithoutViewDidLoad = 9;

VMMessengerAdapter* messenger() { return ptmanagers::messengerAdapter().get(); }

using chat_pane::text;

std::string joined(const std::string& first, const std::string& second) { return first + " - " + second; }

} // namespace

// ---- Construction ----

std::shared_ptr<VMChatViewController> VMChatViewController::alloc(VMChatPaneViews views)
{
    // Stores the views only. The flags and the view set-up wait for init(), which create() calls
    // once the shared pointer exists, since performAfterDelay takes its weak owner from self().
    std::shared_ptr<VMChatViewController> pane(new VMChatViewController());
    pane->m_views = std::move(views);
    return pane;
}

std::shared_ptr<VMChatViewController> VMChatViewController::create(VMChatPaneViews views)
{
    auto pane = alloc(std::move(views));
    pane->init();
    return pane;
}

void VMChatViewController::init()
{
    // awakeFromNib does its work only while m_isFirstTimeLoad is set and initUI waits for
    // m_viewDidLoad, so both get their starting values before view() is asked for.
    m_isFirstTimeLoad = true;
    m_viewDidLoad = false;
    m_isFirstOpen = true;
    m_needRequestMore = true;
    m_needRequestMoreWhenFailed = true;
    view();
    initAttribute();
    m_shoudDecodeWhenSomeoneOnline = false;
    m_shouldCheckE2EBar = false;
}

// Delayed steps and observers hold a plain this, so both are cancelled before the members go.
// cleanUp runs only if m_cleanUp is not yet set.
VMChatViewController::~VMChatViewController()
{
    base::RunLoop::main()->cancelPerforms(this);
    m_subscriptions.cancelAll();
    if (!m_cleanUp)
        cleanUp();
}

void VMChatViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    m_viewDidLoad = true;
}

void VMChatViewController::awakeFromNib()
{
    // A second wake-up returns here, which keeps customViewDidLoad from resetting the pane's state
    // and adding its observers twice.
    if (!m_isFirstTimeLoad)
        return;
    m_isFirstTimeLoad = false;
    customViewDidLoad();
}

void VMChatViewController::initAttribute()
{
    m_textAttribute = base::Dictionary();
    m_textAttribute.set("font", base::Value(std::string("system 13")));
    m_textAttribute.set("foregroundColor", base::Value(std::string("black")));
}

void VMChatViewController::customViewDidLoad()
{
    // Without a loaded view the step schedules itself again under the same key, so at most one
    // retry is pending. Nothing below has run by then, so the retry starts from the top.
    if (!isViewLoaded()) {
        performAfterDelay("customViewDidLoad", kRetryDelay, &VMChatViewController::customViewDidLoad);
        return;
    }
    // These views may be absent, hence the null test; controls such as m_tabView and m_toLabel are
    // used below without one and must be connected by now.
    for (const ui::ViewRef& hidden : std::initializer_list<ui::ViewRef> {
             m_jumpToProgress, m_inviteView, m_sendFileNotifyView, m_frequentErrorView, m_statusString,
             m_searchContentView, m_isTypingView })
        if (hidden)
            hidden->setHidden(true);
    // Starting state of a tabbed conversation pane. setIsCreateView and setIsTabbedView change it,
    // so they must be called after this step or their values are overwritten.
    m_isCreateView = false;
    m_isTabbedView = true;
    m_isVoiceInHistory = false;
    m_isReloading = false;
    m_cleanUp = false;
    m_showMessageType = kShowConversation;
    if (m_trackingView)
        m_trackingView->setDelegate(asDelegate<VMChatTrackingAreaViewDelegate>());
    if (m_sendFileNotifyView)
        m_sendFileNotifyView->setDelegate(asDelegate<VMChatNotifyViewDelegate>());
    m_memberSearchField->setFocusRingType(ui::FocusRingType::None);
    m_memberSearchField->setPlaceholderString(text("Find a member"));
    setUpMemberList();
    m_toLabel->setStringValue(text("LN_To_32455"));
    m_tabView->selectTabViewItemAtIndex(0);
    setUpHeaderControls();
    setUpActionRowControls();
    m_copyItem->setTitle(text("Copy"));
    for (const ui::ScrollViewRef& scroll : { m_inputScrollView, m_inviteScrollView, m_listScrollView,
                                             m_historyScrollView, m_memberScrollView })
        scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
    if (m_inputTextView) {
        m_inputTextView->setPlaceholderType(0);
        m_inputTextView->setTextContainerInset(ui::Size(5, 5));
    }
    setUpReminders();
    m_animatedImageCells.clear();
    m_allMessageID.clear();
    m_newAddedMarkUnreadMsgArray.clear();
    m_giphyGuid2ReqidDict = base::Dictionary();
    observeViews();
    attachScrollViewControllers();
    // The row is placed with whatever transfer and capture flags hold now. initUI reads the
    // messenger's policies later and places it again through updateInputContainer.
    placeActionRow();
    updateCodeSnippetButtonVisible();
    adjustTextviewSize();
    setAccessibilityDescriptions();
    // On these systems viewDidLoad is not called, so the flag is set by hand; otherwise initUI
    // would retry every 0.1 seconds for ever.
    if (VPPTUtilHelper::sharedHelper()->getSystemVersion() <= kLastSystemWithoutViewDidLoad)
        m_viewDidLoad = true;
}

void VMChatViewController::setUpReminders()
{
    m_newMessageRemindView->setDelegate(asDelegate<VMNewMessageReceivedViewDelegate>());
    m_newMessageRemindView->setHidden(true);
    m_newMessageRemindView->setShowsMoreThanNumber(false);
    m_favoriteMsgRemindView->setDelegate(asDelegate<VMNewMessageReceivedViewDelegate>());
    m_favoriteMsgRemindView->setIsUp(true);
    m_favoriteMsgRemindView->setShowsMoreThanNumber(true);
    m_favoriteMsgRemindView->setHidden(true);
}

void VMChatViewController::setAccessibilityDescriptions()
{
    m_textView->setAccessibilityDescription(text("Message list"));
    m_historyTextView->setAccessibilityDescription(text("Message history list"));
    m_emojiButton->setAccessibilityDescription(text("Emoji"));
    m_searchButton->setAccessibilityDescription(text("Search"));
    m_codeSnippetButton->setAccessibilityDescription(text("LN_Code_Snippet_Button_Title_31934"));
}

// ---- Per-session set-up ----

void VMChatViewController::initUI()
{
    if (!m_viewDidLoad) {
        performAfterDelay("initUI", kRetryDelay, &VMChatViewController::initUI);
        return;
    }
    auto chats = ptmanagers::chatMgr();
    // The state is remembered so that updateUIByChatViewFlag can tell a drop of the connection
    // from being offline all along.
    m_isOnline = chats && chats->isOnline();
    m_historyTextView->setIsHistory(true);
    m_textView->setIsHistory(false);
    m_historyTextView->setSessionID(m_sessionId);
    m_textView->setSessionID(m_sessionId);
    VMMessengerAdapter* adapter = messenger();
    m_isFileTransferDisabled = adapter && adapter->isFileTransferDisabled();
    m_isScreenCaptureEnabled = adapter && adapter->isScreenCaptureEnabled();
    m_isEncrypted = adapter && adapter->getMyE2EOption() == 2;
    if (m_isCreateView) {
        initCreateViewUI();
        return;
    }
    initConversationUI();
    if (isGroupChat())
        initGroupChatUI();
    else
        initOneToOneChatUI();
    // Must follow the group or one-to-one step: the layout depends on m_isEncrypted and
    // m_isVelaRoom, which those steps may change.
    updateInputContainer();
    updateButtonToolTip();
    registerDraggedFiles();
}

void VMChatViewController::initCreateViewUI()
{
    m_encrypedImageView->setHidden(true);
    m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width, 0);
    if (m_inputTextView)
        m_inputTextView->setPlaceholderType(1);
    updateInputContainer();
}

void VMChatViewController::initConversationUI()
{
    if (m_inputTextView)
        m_inputTextView->setPlaceholderType(0);
    auto session = getChatSession();
    const auto draft = session ? session->getmessageDraft() : std::nullopt;
    if (m_inputTextView && !chat_pane::isEmpty(draft))
        m_inputTextView->setSavedString(*draft);
    VMMessengerAdapter* adapter = messenger();
    m_isShowContentsOption = adapter && adapter->isShowContentsOption();
    // Encryption hides both buttons whatever the option says; Contents also goes when file
    // transfer is disabled.
    m_searchButton->setHidden(!m_isShowContentsOption || m_isEncrypted);
    m_contentsButton->setHidden(!m_isShowContentsOption || m_isFileTransferDisabled || m_isEncrypted);
    registerDraggedFiles();
    // Runs after the two lines that set the buttons because it can only hide them, never show
    // them; in the other order they could come back.
    initUIPSO();
    updateDragButtonImage();
}

void VMChatViewController::registerDraggedFiles()
{
    if (m_isFileTransferDisabled)
        m_textView->unregisterDraggedTypes();
    else
        m_textView->registerForDraggedTypes({ kFilenamesPboardType });
}

void VMChatViewController::initGroupChatUI()
{
    VMMessengerAdapter* adapter = messenger();
    m_textView->setIsGroup(true);
    if (adapter)
        adapter->refreshGroupInfo(m_sessionId);
    // Encryption can come from the group itself when initUI found none in the account's option.
    // The Contents button was shown or hidden before this was known, so it is hidden now.
    if (!m_isEncrypted && isE2EGroup()) {
        m_isEncrypted = true;
        m_contentsButton->setHidden(true);
    }
    updateGroupUserList();
    const double width = m_mainSplitView->bounds().size.width;
    if (adapter && adapter->isGroupMemberHidden(m_sessionId)) {
        m_mainSplitView->setPosition(width, 0);
    } else {
        // 160 is the width of the member list: in a pane 800 wide the divider goes to 640. The
        // Members button is turned on first because updateTableViewLocation does nothing while it
        // is off.
        m_mainSplitView->setPosition(width - 160, 0);
        m_membersButton->setOn(true);
        updateTableViewLocation();
    }
    m_isHideList = !m_membersButton->isOn();
    m_phoneCallButton->setHidden(true);
}

void VMChatViewController::initOneToOneChatUI()
{
    m_membersButton->setHidden(true);
    // With Members hidden, Contents is placed from the right edge of the header: 600 wide, with a
    // button of 80, gives x = 600 - 80 - 48 = 472. Members still supplies the y.
    const ui::Rect contents = m_contentsButton->frame();
    const double headerWidth = m_trackingView ? m_trackingView->frame().size.width : view()->frame().size.width;
    m_contentsButton->setFrameOrigin(
        ui::Point(headerWidth - contents.size.width - 48, m_membersButton->frame().origin.y));
    updateToRobotUI();
    userBlockedUpdate();
    VMMessengerAdapter* adapter = messenger();
    if (!m_isBlocked && !m_isRobot && adapter) {
        m_isVelaRoom = adapter->isVelaRoomContact(m_sessionId);
        auto peer = getBuddyInfo();
        if (!m_isVelaRoom && peer) {
            VMPTIMContentViewController* panel = getIMViewController();
            if (panel && panel->hasLargeGroup() && peer->m_jID)
                adapter->subBuddyTempPresence({ *peer->m_jID });
            if (!chat_pane::isEmpty(peer->m_jID) && !adapter->isMyContact(peer->m_jID))
                m_hasGetPresence = adapter->getBuddiesPresence({ *peer->m_jID }, true);
            initEncryptionWithPeer(*peer);
            auto phone = ptmanagers::sipCallHelper();
            // The call button needs three things: a SIP helper, a registered SIP account and a
            // phone number for this peer. This line is not reached for a blocked, robot or Vela
            // room peer.
            m_phoneCallButton->setHidden(!(phone && phone->isSIPRegistered() && !chat_pane::isEmpty(peer->sipPhoneNumber)));
        }
    }
    m_mainSplitView->setPosition(m_mainSplitView->bounds().size.width, 0);
}

// The caller must have made sure that a messenger exists, as adapter is used without a null test.
void VMChatViewController::initEncryptionWithPeer(const VMBuddyAdapter& peer)
{
    VMMessengerAdapter* adapter = messenger();
    if (m_isEncrypted) {
        m_encrypedImageView->setToolTip(text("Chat encryption has been enabled for your account."));
        return;
    }
    // Any answer but 2 leaves the chat unencrypted. With 2 the chat becomes encrypted and the
    // tooltip names the peer, or an empty name if there is none.
    if (adapter->checkE2EAbility(static_cast<int32_t>(adapter->getMyE2EOption()), peer.m_jID) != 2)
        return;
    m_isEncrypted = true;
    m_encrypedImageView->setToolTip(base::stringWithFormat(
        text("Chat encryption has been enabled according to %@'s account policy."), { peer.m_screenName.value_or("") }));
}

void VMChatViewController::setIsCreateView(bool isCreateView)
{
    if (m_trackingView)
        m_trackingView->setHidden(isCreateView);
    m_inviteView->setHidden(!isCreateView);
    m_isCreateView = isCreateView;
    if (m_inputTextView)
        m_inputTextView->setPlaceholderType(1);
    m_codeSnippetButton->setEnabled(!isCreateView);
    m_codeSnippetButton->setAlphaValue(isCreateView ? 0.25 : 1.0);
}

void VMChatViewController::setIsTabbedView(bool isTabbedView)
{
    m_isTabbedView = isTabbedView;
    if (isGroupChat())
        return;
    if (m_statusImage)
        m_statusImage->setHidden(isTabbedView);
    if (m_statusString)
        m_statusString->setHidden(isTabbedView);
    if (!isTabbedView)
        updateSingleChatOnlineStatus();
}

void VMChatViewController::setGroupEditingViewController(std::shared_ptr<VMChatEditingViewController> panel)
{
    m_groupEditingViewController = std::move(panel);
}

// ---- Queries ----

std::shared_ptr<VMMessageSessionAdapter> VMChatViewController::getChatSession()
{
    return messenger() ? messenger()->getSessionByID(m_sessionId) : nullptr;
}

std::shared_ptr<VMBuddyAdapter> VMChatViewController::getBuddyInfo()
{
    return messenger() ? messenger()->getBuddyByJID(m_sessionId) : nullptr;
}

std::shared_ptr<VMBuddyAdapter> VMChatViewController::getMyInfo() { return messenger() ? messenger()->getMyself() : nullptr; }

std::string VMChatViewController::getMyJID() { return messenger() ? messenger()->getMySelfJID() : std::string(); }

VMPTIMContentViewController* VMChatViewController::getIMViewController()
{
    auto main = ptmanagers::mainWindowController();
    return main ? main->IMContentViewController() : nullptr;
}

bool VMChatViewController::isGroupChat()
{
    auto session = getChatSession();
    return session && session->isGroup();
}

bool VMChatViewController::isRoom()
{
    auto group = messenger() ? messenger()->getGroupByID(m_sessionId) : nullptr;
    return group && group->isRoom();
}

bool VMChatViewController::isE2EGroup()
{
    // This test also guards the line that follows: a group chat has a session, so getChatSession()
    // can be used directly there.
    if (!isGroupChat())
        return false;
    auto group = getChatSession()->getSessionGroup();
    return group && group->isForceE2E();
}

bool VMChatViewController::isRemoved()
{
    auto session = getChatSession();
    auto group = session ? session->getSessionGroup() : nullptr;
    // A count of 0 is not taken as removal, so a group with an empty member list is not reported
    // as one the user has left.
    return group && group->getBuddyCount() > 0 && !group->amIInGroup();
}

// The title is built from left to right: for a blocked peer with everything filled in it reads
// "name - email (Blocked) - status". "Vela Chat" stands in when there is no messenger or no buddy.
std::string VMChatViewController::windowName()
{
    VMMessengerAdapter* adapter = messenger();
    if (!adapter)
        return "Vela Chat";
    if (isGroupChat())
        return groupChatName();
    auto buddy = getBuddyInfo();
    if (!buddy)
        return "Vela Chat";
    if (adapter->isVelaRoomContact(m_sessionId)) {
        const std::string name = !chat_pane::isEmpty(buddy->m_screenName) ? *buddy->m_screenName
                                 : !chat_pane::isEmpty(buddy->m_email)    ? *buddy->m_email
                                                               : "Vela Chat";
        return joined(text("Vela Room"), name);
    }
    std::string title = oneToOneName(*buddy);
    if (adapter->isUserBlocked(m_sessionId))
        title += " (" + text("Blocked") + ")";
    if (!chat_pane::isEmpty(buddy->statusString))
        title = joined(title, *buddy->statusString);
    return title;
}

std::string VMChatViewController::groupChatName()
{
    const std::string prefix = text("Group Chat");
    auto group = messenger()->getGroupByID(m_sessionId);
    if (!group)
        return prefix;
    // Only a missing group name is replaced by the member list; an empty one is kept. The list
    // needs a named first member: Ann, a nameless member and Bob give "Ann, Bob".
    std::optional<std::string> name = group->m_gName;
    if (!name) {
        // The first member's name, then ", name" for every further member that has one.
        const auto& buddies = group->getBuddies();
        if (!buddies.empty() && buddies.front() && buddies.front()->m_screenName) {
            name = *buddies.front()->m_screenName;
            for (size_t i = 1; i < buddies.size(); ++i)
                if (buddies[i] && buddies[i]->m_screenName)
                    *name += ", " + *buddies[i]->m_screenName;
        }
    }
    return joined(prefix, name.value_or("(null)"));
}

std::string VMChatViewController::oneToOneName(const VMBuddyAdapter& buddy)
{
    const bool hasName = !chat_pane::isEmpty(buddy.m_screenName);
    const bool hasEmail = !chat_pane::isEmpty(buddy.m_email);
    if (hasName && hasEmail)
        return joined(*buddy.m_screenName, *buddy.m_email);
    if (hasName)
        return *buddy.m_screenName;
    if (hasEmail)
        return *buddy.m_email;
    return "Vela Chat";
}

// ---- Refresh entry points ----

void VMChatViewController::updateUI()
{
    if (isGroupChat()) {
        updateGroupChatUI();
        editingViewController();
    } else {
        updateSingleChatUI();
    }
    // The flag is read here without being cleared, so the check runs on each updateUI while the
    // bit stays set.
    if (m_iChatViewFlag & kCheckConnectionFlag) {
        reqestNewPageAfterOnlineAgain();
        refreshGroupInfo();
    }
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    updateWindowStatus(app ? app->getCallStatus() : 0);
}

void VMChatViewController::updateUIByChatViewFlag()
{
    if (m_iChatViewFlag & (kReloadMessagesFlag | kCheckConnectionFlag)) {
        auto chats = ptmanagers::chatMgr();
        const bool online = chats && chats->isOnline();
        if (online != m_isOnline && !online)
            offline();
        // Old messages are dropped only over a good connection, so that the list is not emptied
        // while new ones cannot be fetched.
        if ((m_iChatViewFlag & kReloadMessagesFlag) && messenger() && messenger()->isConnectionGood())
            cleanAllMessages();
        // The reload bit is cleared only when the page request answers true; otherwise it stays
        // and the next call tries again. The connection bit is not cleared here.
        if (reqestNewPageAfterOnlineAgain())
            m_iChatViewFlag &= ~kReloadMessagesFlag;
    }
    if (m_iChatViewFlag & kReloadContentsFlag) {
        if (m_contentViewController) {
            m_contentViewController->cleanAllData();
            // A hidden contents list is emptied but not reloaded at this point. The bit is cleared
            // even without a controller, as there is then nothing to reload.
            if (m_contentViewController->isVisable())
                m_contentViewController->reloadCurrentTypeData();
        }
        m_iChatViewFlag &= ~kReloadContentsFlag;
    }
    if (m_iChatViewFlag & kRefreshCodeSnippetsFlag)
        refreshAllCodeSnippetMsg();
}

void VMChatViewController::checkMessageInfo()
{
    if (m_textView && m_textView->shouldAutoScroll())
        cleanUpUnreadMessages();
    if (isGroupChat()) {
        checkAtMeNotification();
        checkRemindInfoView();
    }
}

void VMChatViewController::initFirstResponder()
{
    auto host = fatherWindow();
    ui::WindowRef window = host ? host->window() : nullptr;
    if (!window)
        return;
    if (m_inputTextView && !m_inputScrollView->isHidden())
        window->makeFirstResponder(m_inputTextView);
    else
        window->makeFirstResponder(m_textView);
}

void VMChatViewController::makeCreateViewFirstResponder()
{
    auto host = fatherWindow();
    ui::WindowRef window = host ? host->window() : nullptr;
    if (m_isCreateView && window && m_inviteTextView)
        window->makeFirstResponder(m_inviteTextView);
}

std::shared_ptr<VMChatWindowController> VMChatViewController::chatWindowHost() const
{
    // Null when the host is a window of another kind, such as a single-chat window, so callers
    // must test the answer before popping out or closing tabs.
    return std::dynamic_pointer_cast<VMChatWindowController>(fatherWindow());
}

void VMChatViewController::cleanDataBeforeClose()
{
    if (m_isTypingView)
        m_isTypingView->setHidden(true);
    stopPlayingVoice();
}

void VMChatViewController::updateMessageInTextView(const MessageRef& message, bool shouldUpdateHead)
{
    if (m_textView && message)
        m_textView->updateMessage(message, shouldUpdateHead);
}

// ---- Edition hooks: the edition's variants are the ones in force ----

void VMChatViewController::initUIPSO()
{
    // Returns early when the helper reports async as available, leaving the buttons as
    // initConversationUI set them. A missing helper counts as not available and hides both.
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (app && app->isAsyncAvaiable())
        return;
    m_contentsButton->setHidden(true);
    m_searchButton->setHidden(true);
}

bool VMChatViewController::isDisableShare()
{
    // One reason is enough to turn sharing off: the account's encryption option 2, disabled
    // transfers, an encrypted chat, or async not being available. A missing app helper also
    // disables it, while a missing messenger alone does not.
    VMMessengerAdapter* adapter = messenger();
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return (adapter && adapter->getMyE2EOption() == 2) || m_isFileTransferDisabled || m_isEncrypted
           || !(app && app->isAsyncAvaiable());
}

// ---- Delayed steps ----

void VMChatViewController::performAfterDelay(const char* key, double delay, void (VMChatViewController::*step)())
{
    // A new request replaces the waiting one with the same key, so repeated calls push the step
    // back instead of queuing it. The step calls through a plain this, which is why the destructor
    // cancels what is left.
    cancelPerform(key);
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    base::RunLoop::main()->performAfterDelay(owner, key, base::Value(), delay, [this, step] { (this->*step)(); });
}

void VMChatViewController::cancelPerform(const char* key)
{
    base::RunLoop::main()->cancelPerforms(this, key, base::Value());
}
