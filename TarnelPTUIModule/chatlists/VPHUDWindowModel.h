#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Image.h"

// What one pop-up shows and does: a title (empty: the long-text layout
// without a title), a description, a picture (a contact's avatar or an icon
// of the tip's kind), how long it stays, and what a click on it sends to
// whom. A chat message of the pre-meeting chat has one pop-up per friend.
class VPHUDWindowModel : public base::Object {
public:
    // Sent to the target on a click, with the friend id (nil when empty).
    using Action = std::function<void(const std::shared_ptr<base::Object>& target,
                                      const std::optional<std::string>& friendId)>;

    static std::shared_ptr<VPHUDWindowModel> create() { return std::shared_ptr<VPHUDWindowModel>(new VPHUDWindowModel()); }
    ~VPHUDWindowModel() override { cleanUp(); }

    // Drops the texts, the picture's path, the target and the action.
    void cleanUp();
    // The display time: fadeoutSeconds, or 5 s when that is 0 or less.
    double displaySeconds() const;

    std::string friendId;
    std::string title;
    std::string desc;
    // The avatar's file path, or the resource icon's path ("" when the
    // resource folder has no artwork for it).
    std::string photoUrl;
    // The resource icon itself (a named placeholder without artwork); null for an avatar.
    ui::ImageRef photo;
    bool photoIsAvatar { false };
    // Held.
    std::shared_ptr<base::Object> target;
    Action action;
    bool isLongDesc { false };
    // Presence notices are dropped while the manager ignores normal messages.
    bool isPresenceChangeMessage { false };
    bool isPTChatMessage { false };
    float fadeoutSeconds { 0 };

protected:
    VPHUDWindowModel() = default;
};
