#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/ViewController.h"

class VMChatViewController;
class VMSessionGroupAdapter;

// The group settings page that a group chat pane shows in place of its
// conversation.
//
// Not built yet: nothing makes the page (initWithGroupAdapter answers nil
// unless a maker was put in place); only what the chat pane asks of it.
class VMChatEditingViewController : public ui::ViewController {
public:
    using GroupRef = std::shared_ptr<VMSessionGroupAdapter>;
    using Maker = std::function<std::shared_ptr<VMChatEditingViewController>(const GroupRef&)>;

    // Loads the page for that group; nil while there is no maker.
    static std::shared_ptr<VMChatEditingViewController> initWithGroupAdapter(const GroupRef& group);
    // The maker of the pages (null: none are made), for the code that builds it and for tests.
    static void setMaker(Maker maker);

    virtual void setGroupAdapter(const GroupRef& /*group*/) { }
    // The pane it calls back; not retained.
    virtual void setContainerViewController(const std::weak_ptr<VMChatViewController>& /*pane*/) { }
    virtual void updateUI() { }
    virtual void updateAlertBtnStatus() { }
    virtual bool isTransferAdminDlgVisible() { return false; }
    virtual void showTransferAdminDlg() { }
    virtual void performLeaveGroup() { }
    // Refilters the transfer-admin dialog's list; nil shows everybody.
    virtual void filterDispleyBuddiesWithString(const std::optional<std::string>& /*key*/) { }

protected:
    VMChatEditingViewController() = default;
};
