#pragma once

#include <memory>

#include "base/Value.h"

class VMPTBaseTextAttachmentCell;

// What the chat windows answer for an app card in the pane of their current
// session: the card's overflow menu (More) and an action button's command.
// Both windows hand them to that pane; by default nothing is done.
class VMChatAddonResponder {
public:
    virtual ~VMChatAddonResponder() = default;

    // Pops up the card's overflow menu; a null cell is ignored.
    virtual void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& /*cell*/) { }
    // Carries out an app action: {"string": the command, "jid": the signed-in
    // user's JID, or "" when the card has none}.
    virtual void sendAddonActionWithInfo(const base::Dictionary& /*info*/) { }
};
