/*
 * Turns a value into an avatar image: null stays null, an image passes through unchanged, and
 * other values are read as text for VPAvatarLoader, with null when it yields no image.
 */
#include "messaging/VPFriendAvatarTransformer.h"

#include "core/VPAvatarLoader.h"
#include "ui/Image.h"

std::shared_ptr<VPFriendAvatarTransformer> VPFriendAvatarTransformer::create()
{
    return std::shared_ptr<VPFriendAvatarTransformer>(new VPFriendAvatarTransformer());
}

base::Value VPFriendAvatarTransformer::transformedValue(const base::Value& value) const
{
    if (value.isNull())
        return base::Value::null();
    if (value.objectAs<ui::Image>())
        return value;
    ui::ImageRef image = VPAvatarLoader::normalImage(value.stringValue());
    return image ? base::Value(image) : base::Value::null();
}
