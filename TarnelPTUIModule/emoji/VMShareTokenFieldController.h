#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/ViewController.h"

class VMChatFileItem;
class VMShareTokenFieldController;
class VPFriend;

// What the destination picker tells its owner.
class VMShareTokenFieldControllerDelegate {
public:
    // A destination was chosen, or the chosen ones were cleared.
    virtual void shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController& controller) = 0;

protected:
    ~VMShareTokenFieldControllerDelegate() = default;
};

// The picker of the chats a file is shared into: a token field with a
// completion list of contacts and group chats, optionally extended by a
// directory search, embedded by the windows that share files.
//
// Not built yet: create() makes none (the "Share a File" window then offers
// no destination) unless a test put its own maker in place.
class VMShareTokenFieldController : public ui::ViewController {
public:
    using Maker = std::function<std::shared_ptr<VMShareTokenFieldController>()>;

    // alloc + init; nil until the picker is built.
    static std::shared_ptr<VMShareTokenFieldController> create();
    static void setMakerForTesting(Maker maker);

    // Not retained.
    virtual void setDelegate(VMShareTokenFieldControllerDelegate* /*delegate*/) { }
    // The file being shared.
    virtual void setReferenceFile(const std::shared_ptr<VMChatFileItem>& /*file*/) { }
    // YES offers a directory search of the server.
    virtual void setWantsWebSearch(bool /*wants*/) { }
    // No tokens, the completion list closed, the chosen destinations forgotten.
    virtual void initial() { }
    // The token field, to make first responder.
    virtual ui::ViewRef tokenView() { return nullptr; }
    // The chosen destinations: dictionaries of a contact or a group chat,
    // each with its "JID".
    virtual base::Array selections() { return {}; }
    // Directory results, taken while the key still equals the typed text.
    virtual void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& /*rows*/,
                                        const std::string& /*key*/)
    {
    }
    // Replaces the contact's record in the completion list while it is shown.
    virtual void updateUserInfo(const std::shared_ptr<VPFriend>& /*user*/) { }

protected:
    VMShareTokenFieldController() = default;
};
