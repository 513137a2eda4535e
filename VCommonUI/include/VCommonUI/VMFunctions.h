#pragma once

#include <string>
#include <string_view>

#include "ui/Forward.h"
#include "ui/Image.h"

#include "VCommonUI/VPBundleHelper.h"

// Short forms the controls' code uses for its resources and identifiers
// (VMLocalized, the localized text of a key, is VPBundleHelper's).
// The resource image of that name; null when there is none.
ui::ImageRef VMImage(std::string_view name);
// The same image as a template image; null when there is none.
ui::ImageRef VMTemplateImage(std::string_view name);
// Gives a view the identifier "<owner>.<name>" unless it has one already,
// so that automation finds controls by a stable name; answers the view's
// identifier. Nothing happens to a null view (the answer is empty).
std::string VMAutoIdentifier(ui::View* view, std::string_view owner, std::string_view name);
