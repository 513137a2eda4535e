/*
 * Lets tests compare a popup menu as a list of strings and fetch an item by its tag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"

namespace confui::test {

using Entries = std::vector<std::string>;

// A popup menu as the user reads it: "-" for a separator, "[x] " before a
// checked title, "(off) " before a disabled one.
inline Entries menuEntries(const std::shared_ptr<VMMenu>& menu)
{
    Entries entries;
    if (!menu)
        return entries;
    for (const auto& view : menu->itemArray()) {
        auto item = std::dynamic_pointer_cast<VMMenuItem>(view);
        // Views that aren't menu items leave no entry, so indexes can differ from itemArray().
        if (!item)
            continue;
        if (item->isSeperatorLine()) {
            entries.push_back("-");
            continue;
        }
        std::string entry = item->enable() ? "" : "(off) ";
        // The on state counts as checked only if the item has an image. A disabled, checked "Mute"
        // reads "(off) [x] Mute".
        if (item->normalImage() && item->state() == ui::ControlState::On)
            entry += "[x] ";
        entries.push_back(entry + item->title());
    }
    return entries;
}

// The first match wins; separators are passed over even if their tag matches, and a null menu
// finds nothing.
inline std::shared_ptr<VMMenuItem> menuItemWithTag(const std::shared_ptr<VMMenu>& menu, long tag)
{
    for (const auto& view : menu ? menu->itemArray() : std::vector<ui::ViewRef> {})
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && !item->isSeperatorLine() && item->tag() == tag)
            return item;
    return nullptr;
}

} // namespace confui::test
