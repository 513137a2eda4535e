#pragma once

#include <string>
#include <string_view>

#include "ui/Forward.h"
#include "ui/Image.h"

#include "VCommonUI/VPBundleHelper.h"

// Short forms the controls' code uses for its resources
// (VMLocalized, the localized text of a key, is VPBundleHelper's).
// The resource image of that name (a named placeholder without artwork).
ui::ImageRef VMImage(std::string_view name);
// The same image as a template image.
ui::ImageRef VMTemplateImage(std::string_view name);
// The system's image of that name (ui::ImageName) as a template image.
ui::ImageRef NSTemplateImage(std::string_view name);
