// Code-snippet messages: the snippet button of the input row, opening the
// editor (the add-on fetched first when missing), a snippet's files
// arriving, re-rendering once the add-on is installed, and sending.
#include <memory>
#include <string>

#include "VCommonUI/VMChatPaneControls.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/VMDownloadMgr.h"
#include "messaging/VMChatMgr.h"
#include "ui/BindAction.h"

namespace {

// The stored setting alone; whether the editor is enabled at all is a separate check in
// updateCodeSnippetButtonVisible, and both must hold for the button to show.
bool wantsCodeSnippetButton()
{
    return base::UserDefaults::standardUserDefaults()->boolForKey(VMChatViewController::kShowCodeSnippetSetting);
}

bool isCodeSnippetAddonInstalled() { return VMDownloadMgr::isInstalledForType(VMDownloadMgr::kCodeSnippetAddon); }

// Null when there is no editor manager, so both callers test the result before showing a window.
std::shared_ptr<VMCodeEditorWnd> codeEditorWindow()
{
    VMCodeEditMgr* editors = VMCodeEditMgr::sharedInstance();
    return editors ? editors->codeEditorWindow() : nullptr;
}

} // namespace

void VMChatViewController::observeCodeSnippets()
{
    ui::bindAction(m_codeSnippetButton, self<VMChatViewController>(), &VMChatViewController::onCodeSnippetBtnClicked,
                   "onCodeSnippetBtnClicked:");
    // Both callbacks capture this without owning it, so these registrations must end before the
    // controller does.
    m_subscriptions.observe(kShowCodeSnippetSetting, nullptr,
                            [this](const base::Notification&) { updateCodeSnippetButtonVisible(); });
    m_subscriptions.observe(VMCodeSnippetUploadDownloadMgr::kDownloadCompletionNotification, nullptr,
                            [this](const base::Notification& note) { onCodeSnippetDownloadCompletionResult(note); });
}

// ---- The button ----

void VMChatViewController::updateCodeSnippetButtonVisible()
{
    const bool shown = VMCodeEditMgr::isCodeEditorEnabled() && wantsCodeSnippetButton();
    // A chat whose action row is hidden (meeting room, robot, blocked) keeps the button hidden.
    if (m_codeSnippetButton)
        m_codeSnippetButton->setHidden(!shown || hidesActionRowForPeer());
    // This looks at shown only, not at the peer: a chat that merely hides its action row leaves an
    // open editor alone, while turning off the feature or the setting closes the editor window of
    // the shared manager.
    if (!shown)
        if (VMCodeEditMgr* editors = VMCodeEditMgr::sharedInstance())
            editors->closeCodeEditorWindow();
}

// Both IDs are stored before the check starts, so they are already in place for whatever the check
// leads to. The button passes an empty message ID, an edit passes the message's own.
void VMChatViewController::requestCodeSnippetAddon(const std::string& messageID)
{
    if (auto chats = ptmanagers::chatMgr()) {
        chats->setDownloadCodeSnippetSession(sessionId());
        chats->setDownloadCodeSnippetMsgId(messageID);
    }
    if (auto downloads = ptmanagers::downloadMgr())
        downloads->checkUpdateForType(VMDownloadMgr::kCodeSnippetAddon);
}

void VMChatViewController::onCodeSnippetBtnClicked()
{
    if (!isCodeSnippetAddonInstalled()) {
        requestCodeSnippetAddon(std::string());
        return;
    }
    if (auto editor = codeEditorWindow())
        editor->showWindowOnAboveWindow(paneWindow(), sessionId(), true);
    // The setting can still be off here, because the download cell in a message also leads to this
    // method. Opening the editor that way turns the button on.
    if (wantsCodeSnippetButton())
        return;
    // Every chat pane shows its button from now on.
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(true, kShowCodeSnippetSetting);
    defaults->synchronize();
    // Posted after the setting is stored: the notification carries no value, and observers such as
    // updateCodeSnippetButtonVisible read the setting again.
    base::NotificationCenter::defaultCenter()->post(kShowCodeSnippetSetting);
}

void VMChatViewController::onCodeSnippetEdit(const MessageRef& message)
{
    if (!message || message->m_msgType != kSendCodeSnippet)
        return;
    const std::string messageID = message->m_msgID.value_or("");
    if (!isCodeSnippetAddonInstalled()) {
        requestCodeSnippetAddon(messageID);
        return;
    }
    if (auto editor = codeEditorWindow())
        editor->showEditWindowOnAboveWindow(paneWindow(), sessionId(), messageID);
}

// Takes the same route as the button, so it fetches the add-on when that is missing and otherwise
// opens the editor.
void VMChatViewController::onCodeSnippetMsgDownloadCellClicked(const base::Object* /*sender*/)
{
    if (VMCodeEditMgr::isCodeEditorEnabled())
        onCodeSnippetBtnClicked();
}

// ---- A snippet's files ----

void VMChatViewController::onCodeSnippetDownloadCompletionResult(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    // Without user info the session ID stays empty and the method returns, so info is dereferenced
    // below only when it is present. Results for other chats stop here too.
    const std::string sessionID = info ? (*info)["sessionID"].stringValue() : std::string();
    if (sessionID.empty() || sessionID != sessionId())
        return;
    const std::string messageID = (*info)["messageID"].stringValue();
    const base::Value* result = info->find("result");
    // Done before the result is judged, as the animated cell has to go on success and on failure
    // alike.
    removeAniatedCellByID(messageID);
    VMCodeSnippetUploadDownloadMgr* snippets = VMCodeSnippetUploadDownloadMgr::sharedInstance();
    // Success needs a numeric result of 0, the files ready and a text view. A missing or
    // non-numeric result, or a 0 without ready files, ends in the timeout handling below.
    if (result && result->isNumber() && result->longLongValue() == 0 && snippets
        && snippets->isCodeSnippetFilesReady(sessionID, messageID) && m_textView) {
        updateAttachmentWithMessageID(messageID, *m_textView, true);
        if (m_showMessageType != kShowConversation && m_historyTextView)
            updateAttachmentWithMessageID(messageID, *m_historyTextView, false);
        return;
    }
    fileActionTimeOutWithMessageID(messageID, true);
}

void VMChatViewController::refreshAllCodeSnippetMsg()
{
    if (!(m_iChatViewFlag & kRefreshCodeSnippetsFlag))
        return;
    // Cleared before the remaining checks, so a call that finds the add-on missing still uses up
    // the request; later calls return at once until the flag is set again.
    m_iChatViewFlag &= ~kRefreshCodeSnippetsFlag;
    auto session = getChatSession();
    if (!VMCodeEditMgr::isCodeEditorEnabled() || !isCodeSnippetAddonInstalled() || !session || !m_textView)
        return;
    for (const std::string& messageID : m_allMessageID)
        if (session->getMessageTypeByID(messageID) == kSendCodeSnippet)
            m_textView->refreshCodeSnippetMsgItem(messageID);
}

// ---- Sending ----

void VMChatViewController::onSendCodeSnippet(const std::string& filePath)
{
    // In the create view the path is handed over in the dictionary, which must be set before
    // createNewChat because that call takes no arguments. An empty path goes on to the ordinary
    // send, even in the create view.
    if (m_isCreateView && !filePath.empty()) {
        setParaDictOfCreateChat(base::Dictionary { { "Type", int64_t(2) }, { "CodeFilePath", filePath } });
        createNewChat();
        return;
    }
    sendMessageWithType(kSendCodeSnippet, filePath, std::nullopt);
}
