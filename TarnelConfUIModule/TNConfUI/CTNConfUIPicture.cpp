// The in-meeting sink's user picture (slot 43): the participant's picture,
// or the telephone, room-system or default image, encoded as BMP.
#include "TNConfUI/CTNConfUI.h"

#include <cstring>

#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "ui/BitmapImageRep.h"
#include "video/VPAvatarImageHelper.h"
#include "video/VPConfImageHelper.h"

namespace {

ui::ImageRef pictureOfUser(IQorUser& user)
{
    if (user.IsPureCallInUser())
        return VPConfImageHelper::getConfImage("avatar_phone");
    if (user.IsH323User())
        return VPConfImageHelper::getConfImage("avatar_h323");
    std::string path = user.GetBigPicturePath().str();
    if (path.empty())
        path = user.GetPicturePath().str();
    ui::ImageRef image = path.empty() ? nullptr : VPAvatarImageHelper::getAvatarByPath(path, user.IsPictureDownloaded());
    return image ? image : VPConfImageHelper::getConfImage("Avatar_Default");
}

} // namespace

// `size` carries the buffer's capacity in and the full byte count out; the
// bytes are copied only when they fit, so a null or short buffer gets
// nothing and a first call can learn the size.
int CTNConfUI::GetUserPicture(uint32_t userId, uint8_t* buffer, uint32_t* size)
{
    if (isLeaving())
        return 1;
    IQorUser* user = m_pConfMgrAPI ? m_pConfMgrAPI->GetUserById(userId) : nullptr;
    if (!user || !size)
        return 1;
    ui::ImageRef image = pictureOfUser(*user);
    ui::BitmapImageRepRef bitmap = image && image->isValid() ? image->bitmap() : nullptr;
    const auto bytes = bitmap ? bitmap->representationUsingType(ui::BitmapImageRep::FileType::BMP) : std::nullopt;
    if (!bytes)
        return 1;
    const uint32_t capacity = *size;
    *size = static_cast<uint32_t>(bytes->size());
    if (buffer && bytes->size() <= capacity)
        std::memcpy(buffer, bytes->data(), bytes->size());
    return 0;
}
