#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/StatusBar.h"

// The meeting's item in the system status bar. Only the item itself is built
// here: it shows the product's icon while added; its menu is not built yet, so
// closeMenu has nothing to close.
class VMStatusBarMenuMgr : public base::Object {
public:
    static std::shared_ptr<VMStatusBarMenuMgr> create();
    ~VMStatusBarMenuMgr() override;

    // Puts the item in the status bar unless it is there.
    void addStatusMenu();
    // Takes the item out of the status bar.
    void removeStatusMenu();
    bool isItemExist() const { return m_statusItem != nullptr; }
    const ui::StatusItemRef& statusItem() const { return m_statusItem; }
    void closeMenu() { }
    void cleanUp() { removeStatusMenu(); }

protected:
    VMStatusBarMenuMgr() = default;

private:
    ui::StatusItemRef m_statusItem;
};
