#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "VCommonUI/VPBundleHelper.h"
#include "core/FillPlaceholders.h"

// A poll text made from a format: the format is localized first, then each
// "%@" or "%d" takes the next value in order and "%%" reads as one "%"
// ("%d of %d (%d%%) voted").
inline std::string pollText(std::string_view format, std::initializer_list<std::string> values)
{
    const std::string filled = fillPlaceholders(VPBundleHelper::localizedString(std::string(format)), values);
    std::string out;
    for (size_t i = 0; i < filled.size(); ++i) {
        out += filled[i];
        if (filled[i] == '%' && i + 1 < filled.size() && filled[i + 1] == '%')
            ++i;
    }
    return out;
}
