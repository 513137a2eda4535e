#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "ChatPaneNewChatTestSupport.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "ui/TextStorage.h"

namespace ptui::test {

// Appends a recipient token of that name and JID to the create view's box.
inline void addRecipientToken(VMChatInviteTextView& box, const std::string& name, const std::string& jid)
{
    auto token = VMChatInviteCell::create();
    token->setName(name);
    token->setJid(jid);
    box.textStorage()->appendAttributedString(token->attachmentString());
}

// The create view as the chat window makes it and hosts it in a tab, with
// one recipient (Ann) in its box: each time the view goes on creating the
// chat, it asks the window to open the chat with her.
class CreateViewForAnn {
public:
    static constexpr const char* kAnn = "ann@x";

    explicit CreateViewForAnn(std::shared_ptr<RecordingChatWindowHost> views)
        : window(std::make_shared<NewChatWindowHost>(std::move(views)))
        , pane(window->createViewControllerWithSessionID(VMChatViewController::kAddChatSessionID, true))
    {
        window->addSessionWithViewController(pane);
        addRecipientToken(*pane->inviteTextView(), "Ann", kAnn);
    }
    ~CreateViewForAnn() { pane->cleanUp(); }
    CreateViewForAnn(const CreateViewForAnn&) = delete;
    CreateViewForAnn& operator=(const CreateViewForAnn&) = delete;

    // How often the view went on creating the chat.
    long creations() const
    {
        return std::count(window->calls.begin(), window->calls.end(), std::string("updateNewChatWithSessionID ") + kAnn);
    }

    std::shared_ptr<NewChatWindowHost> window;
    std::shared_ptr<VMChatViewController> pane;
};

} // namespace ptui::test
