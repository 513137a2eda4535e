/*
 * Passes a lookup by image name on to the bundle helper.
 */
#include "video/VPConfImageHelper.h"

#include "VCommonUI/VPBundleHelper.h"

ui::ImageRef VPConfImageHelper::getConfImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }
