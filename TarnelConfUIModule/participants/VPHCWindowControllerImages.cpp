// The avatars the participants panel hands to its rows, cached by picture
// path, screen name or one of the two fixed images.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/VMUserHelper.h"
#include "video/VPAvatarImageHelper.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kPlistDefaultAvatarSize = 26;
constexpr const char* kPlistRoomSystemAvatar = "hostcontrol_avatar_h323";
constexpr const char* kPlistTelephoneAvatar = "hostcontrol_avatar_phone";

// Each side falls back on its own, so 40 x 0 becomes 40 x 26; a negative side is treated like
// zero.
ui::Size plistAvatarSize(ui::Size size)
{
    return { size.width > 0 ? size.width : kPlistDefaultAvatarSize, size.height > 0 ? size.height : kPlistDefaultAvatarSize };
}

} // namespace

// Runs make only when the key has no entry yet, so callers can pass the costly loading or drawing
// as a callback.
ui::ImageRef VPHCWindowController::cachedAvatar(const std::string& key, const std::function<ui::ImageRef()>& make)
{
    if (auto found = m_avatarDictionary.find(key); found != m_avatarDictionary.end())
        return found->second;
    auto image = make();
    // A null image is not stored, so a failed attempt is made again on the next request for the
    // same key.
    if (image)
        m_avatarDictionary[key] = image;
    return image;
}

ui::ImageRef VPHCWindowController::roundAvatar(const std::string& key, const ui::ImageRef& icon, const std::string& name, ui::Size size)
{
    // Capturing by reference works because cachedAvatar calls the lambda before it returns and
    // does not keep it.
    return cachedAvatar(key, [&] { return VMPTRoundImageView::generateImageWithIcon(icon, name, size); });
}

ui::ImageRef VPHCWindowController::getDisplayAvatarByUserId(uint32_t userId, ui::Size constrainSize)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    if (!user)
        return nullptr;
    const ui::Size size = plistAvatarSize(constrainSize);
    // The two fixed images are chosen before picture and name are read, so they win even for a
    // user who has both.
    if (user->IsH323User())
        return roundAvatar(kPlistRoomSystemAvatar, VPConfImageHelper::getConfImage(kPlistRoomSystemAvatar), "", size);
    if (user->IsPureCallInUser())
        return roundAvatar(kPlistTelephoneAvatar, VPConfImageHelper::getConfImage(kPlistTelephoneAvatar), "", size);
    const std::string name = user->GetScreenName().str();
    const std::string path = user->GetPicturePath().str();
    ui::ImageRef image;
    if (!path.empty()) {
        const bool downloaded = user->IsPictureDownloaded();
        image = cachedAvatar(path, [&] { return VPAvatarImageHelper::getAvatarByPath(path, downloaded); });
    }
    // Reached when there is no path or the picture gave no image. As that failure is not cached,
    // later calls try the picture again before falling back to the name.
    if (!image && !name.empty())
        image = roundAvatar(name, nullptr, name, size);
    return image;
}

ui::ImageRef VPHCWindowController::getDisplayAvatarByJid(const std::string& jid, ui::Size constrainSize)
{
    auto* users = VMUserHelper::sharedHelper();
    IVelaQABuddy* attendee = users ? users->getWebinarUserByJid(jid) : nullptr;
    if (!attendee)
        return nullptr;
    // Null here means no user has that id, or no image could be made for the user; the attendee's
    // own screen name is then the last resort.
    if (auto image = getDisplayAvatarByUserId(attendee->GetUserId(), constrainSize))
        return image;
    const std::string name = attendee->GetScreenName().str();
    return name.empty() ? nullptr : roundAvatar(name, nullptr, name, plistAvatarSize(constrainSize));
}
