#pragma once

#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"

class VMTipWindow;

// Small lookups the status bar's files share: its fonts, colours on the
// 0-255 scale, images and texts.
namespace fitbar {

// "helvetica neue" from system minor version 10 on, else "lucida grande";
// the system font when the named one cannot be made.
ui::FontRef barFont(double size);
ui::ColorRef calibrated(double red, double green, double blue);
ui::ColorRef srgb(double red, double green, double blue);
ui::ImageRef image(std::string_view name);
std::string localized(std::string_view key);
// The look of the bars' tip bubbles: white border, dark translucent bubble,
// an arrow `arrowHeight` points long with round corners beside it.
void applyTipLook(VMTipWindow& tip, double arrowHeight);
// A user's name cut to 20 characters (17 and "..." when longer); empty for none.
std::string shortName(const std::string& name);

} // namespace fitbar
