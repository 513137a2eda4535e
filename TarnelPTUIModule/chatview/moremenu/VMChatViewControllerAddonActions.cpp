// The action of an app card's button or overflow menu item: a message or a
// command to the app sent, text put into the input box, or an HTTP request
// to the app's server.
#include "chatview/VMChatViewController.h"

#include "chatview/moremenu/AddonRequests.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatCommonAPI.h"
#include "ui/TextStorage.h"

namespace addon_actions {

// What a command does ("commandType").
constexpr int32_t kSendCommand = 0;
constexpr int32_t kCopyCommand = 1;
// The kind of its text ("type"): a command addressed to the app; -1 and
// anything above kLastType are refused.
constexpr int32_t kAppCommandType = 2;
constexpr int32_t kLastType = 3;

// Replaces the box's whole text when it accepts the change.
bool replaceText(ui::TextView& box, const std::string& text)
{
    const base::Range all { 0, box.textStorage()->length() };
    if (!box.shouldChangeTextInRange(all, text))
        return false;
    box.textStorage()->beginEditing();
    box.textStorage()->replaceCharactersInRange(all, text);
    box.textStorage()->endEditing();
    box.didChangeText();
    return true;
}

} // namespace addon_actions

void VMChatViewController::sendAddonActionWithInfo(const base::Dictionary& info)
{
    using namespace addon_actions;
    const std::optional<base::Dictionary> command = VMChatCommonAPI::commonAppCommandInfoFromInfo(info);
    if (!command)
        return;
    const std::string body = (*command)["bodyMessage"].stringValue();
    const int32_t type = (*command)["type"].intValue();
    if (body.empty() || type == -1 || type > kLastType)
        return;
    switch ((*command)["commandType"].intValue()) {
    case kSendCommand:
        if (type == kAppCommandType) {
            if (auto session = getChatSession())
                session->sendAddonMessage(body, info["jid"].stringValue());
        } else {
            sendMessageWithType(kSendText, std::nullopt, ui::AttributedString(body));
        }
        break;
    case kCopyCommand:
        if (m_inputTextView && replaceText(*m_inputTextView, body) && type == kAppCommandType)
            parseFirstWordAsCommand();
        break;
    default: {
        const base::Value& isPost = (*command)["isPost"];
        const auto request = isPost.isNull() ? std::nullopt : addon_requests::requestFor(body, isPost.boolValue());
        if (!request)
            return;
        addon_requests::send(*request);
        break;
    }
    }
    makeInputBoxFirstResponder();
}
