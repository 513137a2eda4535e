#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VPFriend;

// The contacts' profile cards.
//
// Not built yet: only what the chat manager asks of it, doing nothing.
class VMUserProfileMgr : public base::Object {
public:
    virtual void try2UpdateProfileInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void closeProfileWindow() { }
    virtual bool isProfileWndVisible() { return false; }
    // Closes the card shown for that JID (any card for nil) 0.3 s later.
    virtual void try2CloseProfileWnd(const std::optional<std::string>& /*jid*/) { }
    virtual void cleanUp() { }
    // Shows the contact's card beside an avatar (screen coordinates) on that screen.
    virtual void showProfileWindowOnAvatarRect(const ui::Rect& /*avatarRect*/, const std::optional<std::string>& /*profileJid*/,
                                               const std::shared_ptr<ui::Screen>& /*screen*/)
    {
    }

protected:
    VMUserProfileMgr() = default;
};
