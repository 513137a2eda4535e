// The pane's routing of every message it sends, by message type.
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

// Makes empty and missing text the same, so later steps meet just one form of "no text".
std::optional<std::string> textOrNil(const std::optional<std::string>& text)
{
    return text && !text->empty() ? text : std::nullopt;
}

} // namespace

// In the create view this only starts the new chat; the message passed in is not sent by this
// call. Types without a case below are ignored.
void VMChatViewController::sendMessageWithType(int type, const Text& body,
                                               const std::optional<ui::AttributedString>& attrString)
{
    if (m_isCreateView) {
        createNewChat();
        return;
    }
    // The chat list is told before the adapter and session are checked, so it is updated even if
    // nothing can be sent.
    if (m_isTabbedView) {
        if (auto window = chatWindowHost())
            window->updateChatListWhenISendMessage(sessionId());
    }
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter || !getChatSession())
        return;
    switch (type) {
    case kSendText: {
        // isEdit keeps its default of false, so this road ends in a send and not in saveEdit. The
        // returned message ID is not used.
        VMChatSendInfo info;
        info.body = textOrNil(body);
        if (attrString && !attrString->empty())
            info.attrString = attrString;
        EditOrSendTextMessageWithInfo(info);
        break;
    }
    // For these types the body is a path, and without one nothing happens.
    case kSendPicture:
    case kSendPNGPicture:
    case kSendGIFPicture:
    case kSendFile:
        if (body)
            sendFileMessageWithType(type, *body);
        break;
    case kSendGiphy:
        adapter->sendMessageForGiphy(m_sessionId, body,
                                     attrString ? std::optional<std::string>(attrString->string()) : std::nullopt);
        break;
    case kSendCodeSnippet:
        adapter->sendCodeSnippetMsg(m_sessionId, body, isE2ESend());
        break;
    default:
        break;
    }
}

// The main file's path is not needed: the snippet's file holds it all.
void VMChatViewController::sendCodeSnippetMessage(const Text& filePath, const Text& /*mainFilePath*/)
{
    // Goes through the common routing so that the create view and chat list steps apply to
    // snippets too.
    sendMessageWithType(kSendCodeSnippet, filePath, std::nullopt);
}
