/*
 * Turns messenger data into what a chat list can show: a byte count as text, a contact or group as
 * an image, a message text as a command dictionary. Both contact lookups end in one helper that
 * prefers a picture file and falls back to an image drawn from the name. No state is kept here,
 * and input that yields nothing comes back as nullptr, false or nullopt.
 */
#include "messaging/VMChatCommonAPI.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "VCommonUI/VMPTRoundImageView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/body/ChatCommandText.h"

namespace {

constexpr uint64_t kKilobyte = 1024;
constexpr uint64_t kMegabyte = 1024 * 1024;

// The downloaded picture when there is one, else the avatar drawn from the name.
ui::ImageRef avatarOf(bool downloaded, const std::optional<std::string>& path, const std::string& name,
                      const std::string& jid)
{
    // The flag alone is not enough: a contact marked as downloaded but with a missing or empty
    // path still gets the drawn image.
    if (downloaded && path && !path->empty())
        return VPAvatarLoader::imageWithPath(path);
    return VMPTRoundImageView::generateFixedSizeImageWithName(name, jid);
}

} // namespace

// Computed in single precision, as the lists always showed it.
std::string VMChatCommonAPI::formattedSizeStringWith(uint64_t size)
{
    char text[64];
    // The megabyte limit is inclusive and the kilobyte limit below is not: 1572864 bytes read
    // "1.50MB", while exactly 1024 bytes fall through to the last line and read "1KB".
    if (size >= kMegabyte) {
        std::snprintf(text, sizeof text, "%.2fMB",
                      static_cast<double>(static_cast<float>(size) / static_cast<float>(kMegabyte)));
        return text;
    }
    if (size > kKilobyte) {
        // The cast cuts the fraction off, so 1536 bytes read "1KB" and 1048575 bytes read
        // "1023KB", never "1024KB".
        const auto kilobytes = static_cast<unsigned>(static_cast<float>(size) / static_cast<float>(kKilobyte));
        std::snprintf(text, sizeof text, "%uKB", kilobytes);
        return text;
    }
    // Sizes from 1 to 1024 bytes are shown as "1KB", so only an empty file reads as zero.
    return size == 0 ? "0KB" : "1KB";
}

ui::ImageRef VMChatCommonAPI::getUserAvatarByFriendInfo(const std::shared_ptr<VPFriend>& friendInfo)
{
    if (!friendInfo)
        return nullptr;
    const bool hasPhoto = friendInfo->isPhotoDownloaded() && !friendInfo->photoUrl().value_or("").empty();
    const std::string name = friendInfo->friendName().value_or("");
    // A JID by itself draws nothing here, whereas the lookup by ID passes an empty name on to the
    // drawing.
    if (!hasPhoto && name.empty())
        return nullptr;
    return avatarOf(hasPhoto, friendInfo->photoUrl(), name, friendInfo->JID().value_or(""));
}

ui::ImageRef VMChatCommonAPI::getUserAvatarByID(const std::string& jid)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto buddy = messenger ? messenger->getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return nullptr;
    return avatarOf(buddy->m_isPictureDownloaded, buddy->m_localPicturePath, buddy->m_screenName.value_or(""), jid);
}

ui::ImageRef VMChatCommonAPI::groupIconImage(const std::string& sessionID)
{
    ui::ImageRef icon = ui::Image::imageNamed("GroupIcon");
    if (!icon || icon->isPlaceholder())
        return nullptr;
    return VMPTRoundImageView::generateImageWithIcon(icon, sessionID, icon->size());
}

bool VMChatCommonAPI::isValidImage(const std::string& path)
{
    // With an error code the file check returns false on a failed lookup instead of throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return false;
    return ui::Image::imageWithContentsOfFile(path) != nullptr;
}

std::optional<base::Dictionary> VMChatCommonAPI::commonAppCommandInfoFromInfo(const std::optional<base::Dictionary>& info)
{
    // No dictionary, no text under "string" and an empty text all end in nullopt before any
    // parsing.
    const std::string* text = info ? (*info)["string"].string() : nullptr;
    if (!text || text->empty())
        return std::nullopt;
    const auto command = chat_command::appCommand(*text);
    if (!command)
        return std::nullopt;
    return base::Dictionary { { "type", command->type },
                              { "bodyMessage", command->bodyMessage },
                              { "isPost", command->isPost },
                              { "commandType", command->commandType } };
}

std::optional<std::string> VMChatCommonAPI::getBodyMessageFromString(const std::string& text)
{
    return chat_command::quotedBody(text);
}
