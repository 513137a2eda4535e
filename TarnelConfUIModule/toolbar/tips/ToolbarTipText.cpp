/*
 * Joins the localized text and the shortcut, which goes in parentheses untranslated.
 */
#include "toolbar/tips/ToolbarTipText.h"

#include "VCommonUI/VPBundleHelper.h"

std::string toolbarTipWithShortcut(std::string_view key, std::string_view shortcut)
{
    return VPBundleHelper::localizedString(key) + " (" + std::string(shortcut) + ")";
}
