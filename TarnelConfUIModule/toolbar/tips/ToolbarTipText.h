#pragma once

#include <string>
#include <string_view>

// A toolbar button's tip: its localized text followed by the key shortcut in
// parentheses, e.g. "Invite (⌘I)".
std::string toolbarTipWithShortcut(std::string_view key, std::string_view shortcut);
