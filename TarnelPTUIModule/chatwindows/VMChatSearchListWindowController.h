#pragma once

#include <memory>
#include <optional>

#include "base/Value.h"
#include "ui/WindowController.h"

class VPFriend;

// The recipient search list under the new-chat recipient field: the
// contacts that match the key typed.
//
// Not built yet: nothing creates it, so sharedWindowController() answers
// nil; a test may put its own in place (setSharedWindowControllerForTesting).
class VMChatSearchListWindowController : public ui::WindowController {
public:
    static VMChatSearchListWindowController* sharedWindowController();
    static void setSharedWindowControllerForTesting(std::shared_ptr<VMChatSearchListWindowController> list);

    // The selected entry; nil when none is.
    virtual std::optional<base::Dictionary> getSelectedUserInfo() { return std::nullopt; }
    virtual void selectNextUser() { }
    virtual void selectPreviousUser() { }
    // A contact shown in the list changed.
    virtual void updateContact(const std::shared_ptr<VPFriend>& /*user*/) { }

protected:
    VMChatSearchListWindowController() = default;
};
