#include "VCommonUI/VMFunctions.h"

#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"

ui::ImageRef VMImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }

ui::ImageRef VMTemplateImage(std::string_view name) { return templatedImage(VMImage(name)); }
