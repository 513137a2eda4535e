/*
 * Turns byte counts into short localized sizes, choosing the largest unit that reaches 1 and the
 * fewest decimals needed, up to two.
 */
#include "settings/record/RecordStorageTexts.h"

#include <cmath>
#include <cstdio>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"

namespace record_storage_texts {
namespace {

bool isWhole(float value) { return std::floor(value) == value; }

std::string sized(const char* format, double value)
{
    return base::stringWithFormat(VPBundleHelper::localizedString(format), { numberText(value) });
}

} // namespace

std::string numberText(double value)
{
    const char* format = "%.2f";
    // Tested as a float, so tiny rounding errors still count as whole: 2 gives "2", 1.5 gives
    // "1.5" and 1.25 gives "1.25".
    if (isWhole(static_cast<float>(value)))
        format = "%.0f";
    else if (isWhole(static_cast<float>(10 * value)))
        format = "%.1f";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string sizeText(int64_t bytes)
{
    const double kb = static_cast<double>(bytes < 0 ? 0 : bytes) / 1024;
    const double mb = kb / 1024;
    const double gb = mb / 1024;
    // 1610612736 bytes is 1.5 GB; 1048575 bytes stays just under 1 MB and is given in KB.
    if (gb >= 1)
        return sized("%@ GB", gb);
    if (mb >= 1)
        return sized("%@ MB", mb);
    if (kb > 0)
        return sized("%@ KB", kb);
    return sized("%@ GB", 0);
}

} // namespace record_storage_texts
