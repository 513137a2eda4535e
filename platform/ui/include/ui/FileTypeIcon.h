#pragma once

#include <string_view>

#include "ui/Image.h"

namespace ui {

// The desktop's icon for files of an extension ("pdf", without its dot), as
// the platform's workspace hands it out: the icon theme's icon of the MIME
// type the extension stands for, else the theme's generic file icon, else a
// placeholder named after the extension; kFileTypeIconSize points. Null for
// an empty extension.
inline constexpr Size kFileTypeIconSize { 32, 32 };
ImageRef iconForFileType(std::string_view extension);

} // namespace ui
