#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Image.h"

// Participants' pictures for the video tiles and lists: where a user's
// picture lies, the cached picture file of a user, and the image of a path
// within the size limit, else the default avatar.
class VPAvatarImageHelper {
public:
    // The picture at the path once it is downloaded, loads, and is no larger
    // than 4000 x 2500; in every other case the default avatar.
    static ui::ImageRef getAvatarByPath(std::string_view path, bool hasDownloaded);
    // The same tests, null in place of the default avatar.
    static ui::ImageRef getRealAvatarByPath(std::string_view path, bool hasDownloaded);
    // The picture path the meeting's user of that id reports; none when the
    // user or the path is missing.
    static std::optional<std::string> getUserAvatarPathByUser(uint32_t userId);
    // The cached picture file of an identifier: <avatar cache>/avatar_<text>;
    // none for an empty text.
    static std::optional<std::string> getUserAvatarPath(std::string_view text);
    // The cached picture file of the meeting's user of that id, by the user's
    // identifier.
    static std::optional<std::string> getAvatarPathByUserID(uint32_t userId);
    // A file that loads as an image within the size limit.
    static bool isValidImagePath(std::string_view path);
};
