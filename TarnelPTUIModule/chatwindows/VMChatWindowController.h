#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatwindows/VMChatAddonResponder.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatPaneViews.h"
#include "ui/Image.h"
#include "ui/WindowController.h"

namespace ui {
class Event;
class TextView;
}

class VMChatViewController;
class VMMessageAdapter;
class VMPTBaseTextAttachmentCell;
class VMPTGiphyHeaderCell;
class VPFriend;

// The chat window: the chats list with the open sessions' view controllers.
//
// Not built yet: it makes its sessions' panes and hosts them, and passes the
// mention popup's clicks and the keys it is given to the current session's
// pane; otherwise only what the chat manager and the panes ask of it, doing
// nothing (no window is made; a test gives its stand-in one).
class VMChatWindowController : public ui::WindowController,
                               public VMChatAddonResponder,
                               public VMChatGroupListWindowControllerDelegate {
public:
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using FriendRef = std::shared_ptr<VPFriend>;
    using IDs = std::vector<std::string>;
    using ViewControllerRef = std::shared_ptr<VMChatViewController>;

    // ---- Session panes ----
    // Makes a session's pane (or the create view's), hosted by this window,
    // and keeps it among its session panes.
    ViewControllerRef createViewControllerWithSessionID(const std::string& sessionID, bool isCreateView);
    // Hosts the pane in a tab.
    void addSessionWithViewController(const ViewControllerRef& viewController);
    const std::vector<ViewControllerRef>& sessionViewControllers() const { return m_sessionViewControllers; }
    // The views this window supplies to the panes it makes: the group
    // members' table and the header's presence dot.
    virtual VMChatPaneViews paneViews();
    // Moves that session's pane into a single-chat window at the mouse; back into a tab.
    virtual void popOut(const std::string& /*sessionID*/) { }
    virtual void combine(const std::string& /*sessionID*/) { }

    virtual void cleanUp() { }
    // Shows the tab of the chats with unread messages (the dock icon was clicked).
    virtual void swithToTabInCludeUnreadMessage() { }
    virtual std::string currentSessionID() { return {}; }
    // The view controller of an open session; nil for an empty or unknown ID.
    virtual std::shared_ptr<VMChatViewController> getChatController(const std::string& /*sessionID*/) { return nullptr; }
    virtual void addSession(const std::string& /*sessionID*/, bool /*shouldShow*/) { }
    // "##add_chat##" or "##add_group##".
    virtual void addNewGroupSession(const std::string& /*pseudoSessionID*/) { }
    // Types 0 (closed) and 2 (removed everywhere).
    virtual void removeSession(const std::string& /*sessionID*/, int /*removeType*/) { }
    // The create view's first message goes to the one-to-one chat with that
    // JID, or to the existing group of that ID, which the window opens.
    virtual void updateNewChatWithSessionID(const std::string& /*jid*/) { }
    virtual void updateExistedMUCWithSessionID(const std::string& /*groupID*/) { }
    virtual std::optional<base::Array> getAllChats() { return std::nullopt; }
    virtual bool isViewVisable(const std::string& /*sessionID*/) { return false; }
    // Clears the unread badge of the session's row.
    virtual void cleanCellUnreadMessages(const std::string& /*sessionID*/) { }

    // ---- Forwarded by session to its view controller ----
    virtual void receiveMessage(const MessageRef& /*message*/, const std::string& /*sessionID*/, bool /*shouldScrollToEnd*/,
                                bool /*isUnread*/) { }
    virtual void messageSendFailed(const MessageRef& /*message*/, const std::string& /*sessionID*/) { }
    virtual void updateAttachmentWithMessageID(const std::string& /*messageID*/, const std::string& /*sessionID*/) { }
    virtual void updateFileProgressWithMessageID(const std::string& /*messageID*/, const std::string& /*sessionID*/,
                                                 int64_t /*ratio*/, int64_t /*completeSize*/, int64_t /*speed*/) { }
    virtual void fileUplaodedWithMessageID(const std::string& /*messageID*/, const std::string& /*sessionID*/,
                                           uint32_t /*result*/) { }
    virtual void onE2EMessageStateUpdate(const std::string& /*messageID*/, const std::string& /*sessionID*/,
                                         uint32_t /*newState*/) { }
    virtual void onE2ESessionStateUpdate(const std::string& /*sessionID*/, uint32_t /*newState*/) { }
    virtual void inputStatusChangedWithStatus(uint32_t /*status*/, const std::string& /*sessionID*/) { }
    virtual void addGroupUser(const FriendRef& /*user*/, const std::string& /*sessionID*/) { }
    virtual void removeGroupUser(const std::string& /*jid*/, const std::string& /*sessionID*/) { }
    virtual void stopAnimationWithID(const std::string& /*sessionID*/) { }
    virtual void responseMessage(const std::string& /*text*/, const std::string& /*sessionID*/) { }
    virtual void cleanUpUnreadMessages(const std::string& /*sessionID*/) { }
    virtual void blockedUserUpdate(const std::string& /*jid*/) { }
    // The fold control of a GIF's header was clicked: the current session's pane folds or unfolds it.
    void expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell);
    // A pane sent a message: the session moves up in the window's chat list
    // and is selected, or gets a row (not built yet).
    virtual void updateChatListWhenISendMessage(const std::string& /*sessionID*/) { }

    // ---- The whole window ----
    virtual void setOnline(bool /*online*/) { }
    virtual void updateUI() { }
    virtual void updateSearchResult() { }
    virtual void updateUserInfo(const FriendRef& /*user*/, bool /*isOnlyPreseceChanged*/) { }
    virtual void updateAllContactsPresence() { }
    virtual void updateUIWithSessionID(const std::string& /*sessionID*/) { }
    virtual void updateNodeViewBySessionID(const std::string& /*sessionID*/) { }
    virtual void updateMyStatus() { }
    virtual void beginConnecting() { }
    virtual void addCreatedGroupSession(const std::string& /*groupID*/, const std::string& /*requestID*/,
                                        const std::string& /*creator*/, int32_t /*result*/) { }
    virtual void changeGroupChatNameWithId(const std::string& /*groupID*/, const std::string& /*newName*/) { }
    virtual void onSipCallStatus(int /*status*/) { }
    virtual void noticeSipRegisterResult(int64_t /*result*/) { }
    virtual void updateWindowStatus(int64_t /*status*/) { }
    virtual void addSearchResultFromWeb(const std::vector<FriendRef>& /*rows*/, const std::string& /*key*/) { }
    virtual void synchronizeUnreadMessage(const std::string& /*sessionID*/, int64_t /*count*/,
                                          int64_t /*markUnreadCount*/) { }
    virtual bool performDragOperation(const base::Value& /*info*/, const base::Value& /*additionalInfo*/) { return false; }
    virtual void updateMyInfo(const FriendRef& /*user*/) { }
    virtual void updateMyPersonNote(const std::string& /*note*/) { }
    virtual void saveDraft() { }
    virtual void tryToCloseSynErrorNotification() { }
    virtual std::optional<IDs> visableUserJids() { return std::nullopt; }
    virtual void updateWebHookMessageForURL(const std::string& /*url*/, const ui::ImageRef& /*image*/) { }
    virtual void onCodeSnippetBundleDownloadSuccess() { }
    virtual void onReloadFileContents() { }
    virtual void onQuerySessionFilesResponse(const std::string& /*sessionID*/, const std::string& /*requestID*/,
                                             int32_t /*result*/, const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void onQueryFilesSharedWithMeResponse(const std::string& /*requestID*/, int32_t /*result*/,
                                                  const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void onPublicRoomSearchBackWithCount(uint32_t /*count*/, uint32_t /*fromIndex*/) { }

    // ---- Tabs and the recipient search list, for the input boxes of its panes (not built yet) ----
    virtual void selectPreviewTab() { }
    virtual void selectNextTab() { }
    // Shows the recipient search list under the field, filled with the contacts matching the key.
    virtual void initSearchListWithString(const std::string& /*key*/, const std::shared_ptr<ui::TextView>& /*field*/) { }
    virtual void closeSearchListWindow() { }

    // ---- The mention popup's delegate and the keys, for the current session's pane ----
    // A member clicked in the mention popup goes into the pane's text view 0.1 s later.
    void selectUserInGroupList(const base::Dictionary& entry) override;
    // A key typed while the pane's input box is not focused.
    virtual void retainFocuse(const ui::Event& event);
    // An app card's overflow menu and its actions, for the current session's pane.
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override;
    void sendAddonActionWithInfo(const base::Dictionary& info) override;

protected:
    VMChatWindowController() = default;

private:
    std::vector<ViewControllerRef> m_sessionViewControllers;
};
