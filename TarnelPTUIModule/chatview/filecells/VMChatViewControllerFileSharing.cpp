/*
 * Opens the sharing window for a file message of this chat, either from a menu item of a message
 * list or from the share action on a file cell. Both routes look the message up in the chat
 * session by its ID and end in openShareWindow, which fills the window controller and shows it. A
 * missing messenger, session or message ends either route before that controller is touched.
 */
#include "chatview/VMChatViewController.h"

#include <memory>
#include <string>

#include "VCommonUI/VMPTFileCells.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "chatview/filecells/FileCellStatus.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/MenuItem.h"

namespace {

// The user's end-to-end encryption is forced on: no file leaves a chat by sharing.
constexpr int64_t kFileShareE2EForced = 2;

} // namespace

void VMChatViewController::onMenuShareWith(ui::MenuItem& item)
{
    const VMChatMessagesTextView* list = chat_actions::listOfMenuItem(item, m_textView, m_historyTextView);
    if (list)
        shareFileWithMessageID(list->selectedFileMessageID().value_or(""));
}

void VMChatViewController::shareFileWithMessageID(const std::string& messageID)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || messageID.empty())
        return;
    auto session = getChatSession();
    if (auto message = session ? session->getMessageByID(messageID) : nullptr)
        openShareWindow(*messenger, *message);
}

// The status test comes first, so a cell that is neither downloaded nor waiting for download
// answers true and opens nothing, even without a messenger. False means that the messenger or the
// message is missing, or that end-to-end encryption is forced.
bool VMChatViewController::onFileCellShareAction(const VMPTSendFileCell& cell)
{
    auto messenger = ptmanagers::messengerAdapter();
    const int state = cell.status();
    if (state != file_cell_status::kDownloaded && state != file_cell_status::kNotDownloaded)
        return true;
    if (!messenger || messenger->getMyE2EOption() == kFileShareE2EForced)
        return false;
    auto session = getChatSession();
    auto message = session ? session->getMessageByID(cell.messageID()) : nullptr;
    if (!message)
        return false;
    // openShareWindow reports nothing back, so true says that the message was found, not that a
    // window appeared.
    openShareWindow(*messenger, *message);
    return true;
}

void VMChatViewController::openShareWindow(VMMessengerAdapter& messenger, const VMMessageAdapter& message)
{
    auto file = messenger.getFIleWithMessageID(message.m_XMPPGuid, m_sessionId);
    VMFileSharingWindowController* window = VMFileSharingWindowController::defaultWindowController();
    if (!file || !window)
        return;
    // The controller is fetched, not created, for each share; reset() has to run before the
    // setters so that nothing of an earlier share is mixed with this file.
    window->reset();
    window->setFile(file);
    window->setForwardFileMessage(true);
    window->setMessageID(message.m_XMPPGuid);
    window->setSessionID(m_sessionId);
    window->showWindow(static_cast<const ui::ViewController*>(this));
}
