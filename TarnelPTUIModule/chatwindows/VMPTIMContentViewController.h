#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

class VPFriend;

// The main window's contacts-and-chats panel.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VMPTIMContentViewController : public base::Object {
public:
    // The panel's view; nil until it is loaded.
    virtual ui::ViewRef view() { return nullptr; }
    virtual void updateMyInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    // 0 contacts, 1 chats.
    virtual void showTabWithIndex(int /*index*/) { }
    virtual std::optional<std::string> getUsernameByJID(const std::string& /*jid*/) { return std::nullopt; }
    virtual void cleanUp() { }

protected:
    VMPTIMContentViewController() = default;
};
