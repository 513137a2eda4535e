#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The presenter's remote-control window: the participants who may be given
// control of the share, who holds it, and the grant, revoke, auto-accept and
// stop buttons (which call the remote-control manager).
//
// Not built yet: what the remote-control manager asks is declared and does
// nothing; nothing creates the window (the manager makes one only through a
// maker it is given).
class VMRemoteControlWindowController : public base::Object {
public:
    // The entries ("VMREMOTE_USERNAME", "VMREMOTE_USERID") of everyone who
    // may control, and those shown now.
    const base::Array& userlistArray() const { return m_userlistArray; }
    void setUserlistArray(base::Array entries) { m_userlistArray = std::move(entries); }
    const base::Array& showUserArray() const { return m_showUserArray; }
    void setShowUserArray(base::Array entries) { m_showUserArray = std::move(entries); }

    virtual ui::WindowRef window() const { return nullptr; }
    virtual float getshowWindowWidth() const { return 0; }
    // Says who controls the share.
    virtual std::shared_ptr<ui::TextField> controllerTextField() const { return nullptr; }
    virtual std::shared_ptr<ui::TableView> userListTableView() const { return nullptr; }
    virtual void setIsBeingControled(bool /*controlled*/) { }
    virtual void updateUI() { }
    virtual void updateWindowFrameWhileUserJoin(uint32_t /*userId*/, const std::string& /*name*/) { }
    virtual void updateWindowFrameWhileUserLeft(uint32_t /*userId*/, const std::string& /*name*/) { }
    virtual void userNameChange(uint32_t /*userId*/, const std::string& /*name*/) { }
    virtual void close() { }
    // Asked by the floating toolbar: whether the pointer is on the list (a
    // click there keeps it open), and its place under the toolbar's button
    // (screen coordinates) on that screen.
    virtual bool isMouseOnMenu() const { return false; }
    virtual void updateWindowFrame(const ui::Rect& /*anchor*/, const std::shared_ptr<ui::Screen>& /*screen*/) { }
    virtual void cleanUp() { }

protected:
    VMRemoteControlWindowController() = default;

private:
    base::Array m_userlistArray;
    base::Array m_showUserArray;
};
