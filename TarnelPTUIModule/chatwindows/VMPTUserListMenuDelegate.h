#pragma once

#include <memory>

#include "base/Value.h"
#include "ui/Forward.h"

// What a contact list's delegate may add to it: the menu of a right-clicked
// row. A delegate without it gives its list no context menu.
class VMPTUserListMenuDelegate {
public:
    virtual ~VMPTUserListMenuDelegate() = default;
    // `info` holds "sender" (the list view) and "row" (the clicked row).
    virtual std::shared_ptr<ui::Menu> getOutlineViewMenu(const base::Dictionary& info) = 0;
};
