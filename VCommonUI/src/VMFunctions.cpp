/*
 * Fetches images by name, through VPBundleHelper or ui::Image, and turns them into templates for
 * the two template variants.
 */
#include "VCommonUI/VMFunctions.h"

#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"

ui::ImageRef VMImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }

ui::ImageRef VMTemplateImage(std::string_view name) { return templatedImage(VMImage(name)); }

ui::ImageRef NSTemplateImage(std::string_view name) { return templatedImage(ui::Image::imageNamed(name)); }
