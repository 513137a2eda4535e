// Avatars the header and the member list show for a person.
#include "chatview/VMChatViewController.h"

#include <string>

#include "VCommonUI/VMPTRoundImageView.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VPFriend.h"

// The downloaded photo when it loads; else the initials of the name; else
// the default avatar.
ui::ImageRef VMChatViewController::getImageWithFriendInfo(const std::shared_ptr<VPFriend>& friendInfo)
{
    if (!friendInfo)
        return nullptr;
    const std::string path = friendInfo->photoUrl().value_or("");
    if (friendInfo->isPhotoDownloaded() && !path.empty()) {
        if (ui::ImageRef photo = VPAvatarLoader::imageWithPath(path))
            return photo;
    }
    const std::string name = friendInfo->friendName().value_or("");
    if (!name.empty())
        return VMPTRoundImageView::generateFixedSizeImageWithName(name, friendInfo->JID().value_or(""));
    return VPAvatarLoader::normalImage(friendInfo->photoUrl());
}
