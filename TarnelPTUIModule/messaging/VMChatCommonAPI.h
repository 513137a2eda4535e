#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/Image.h"

class VPFriend;

// What the chat views share: byte sizes as short text, contact avatars, the
// image-file check, and the commands of app messages' action buttons.
class VMChatCommonAPI {
public:
    // "0KB", "1KB" up to 1,024 bytes, whole KB below 1 MB, else "%.2fMB".
    static std::string formattedSizeStringWith(uint64_t size);
    // The downloaded photo, else an avatar drawn from the name; nil without a name.
    static ui::ImageRef getUserAvatarByFriendInfo(const std::shared_ptr<VPFriend>& friendInfo);
    // The same for the messenger's contact of that JID; nil without one.
    static ui::ImageRef getUserAvatarByID(const std::string& jid);
    // The group picture ("GroupIcon") drawn with the session's ID; nil when the picture is missing.
    static ui::ImageRef groupIconImage(const std::string& sessionID);
    // A non-empty path of a file that loads as an image.
    static bool isValidImage(const std::string& path);
    // info["string"] read as a button's command: {"type", "bodyMessage",
    // "isPost", "commandType"}; nil when it is none.
    static std::optional<base::Dictionary> commonAppCommandInfoFromInfo(const std::optional<base::Dictionary>& info);
    static std::optional<std::string> getBodyMessageFromString(const std::string& text);
};
