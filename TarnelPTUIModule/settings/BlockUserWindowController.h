#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/WindowController.h"

class BlockedUsersView;

// The sheet listing the blocked users, opened from the notifications tab's
// "Manage Blocked Users..." button: the user unblocks the selected one. It
// lives until its window closes and follows the messenger's block-list
// changes meanwhile.
class BlockUserWindowController : public ui::WindowController {
public:
    static std::shared_ptr<BlockUserWindowController> initWithWindowNibName();
    ~BlockUserWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;
    void initBlockUsersData();
    void blockedUserUpdate();
    void unblockClicked();
    void doneClicked();
    virtual void cleanUp();

    const std::shared_ptr<BlockedUsersView>& contentView() const { return m_contentView; }

protected:
    BlockUserWindowController() = default;

private:
    std::shared_ptr<BlockedUsersView> m_contentView;
    base::Subscriptions m_subscriptions;
};
