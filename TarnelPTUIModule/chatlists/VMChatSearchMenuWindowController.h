#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

// What the chat search drop-down tells the controller it serves.
class VMChatSearchMenuDelegate {
public:
    virtual ~VMChatSearchMenuDelegate() = default;
    // A clicked row's entry ({"name", "jid", "isGroup"}; the plain-text row has no "jid").
    virtual void selectSearchInfo(const base::Dictionary& /*entry*/) { }
};

// The drop-down under the chat search field: a row for the text typed, then
// the contacts and groups that match it.
//
// Not built yet: nothing creates it, so sharedController() answers nil; a
// test may put its own in place (setSharedControllerForTesting).
class VMChatSearchMenuWindowController : public ui::WindowController {
public:
    static VMChatSearchMenuWindowController* sharedController();
    static void setSharedControllerForTesting(std::shared_ptr<VMChatSearchMenuWindowController> menu);

    // Its window is loaded and on screen.
    virtual bool isVisible() { return isWindowLoaded() && window()->isVisible(); }
    virtual void setSearchKey(const std::string& /*key*/) { }
    // Sizes and places the window again after the key changed.
    virtual void relayoutWindow() { }
    virtual void setDelegate(const std::shared_ptr<VMChatSearchMenuDelegate>& /*delegate*/) { }
    // Opens under the field.
    virtual void initMenuWithTextFiled(const std::shared_ptr<ui::TextField>& /*field*/) { }
    virtual void cancelMenu() { }
    // The selected row's entry; nil when none is.
    virtual std::optional<base::Dictionary> selectedInfo() { return std::nullopt; }
    virtual void moveUp() { }
    virtual void moveDown() { }

protected:
    VMChatSearchMenuWindowController() = default;
};
