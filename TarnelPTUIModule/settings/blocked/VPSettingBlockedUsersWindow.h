#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/Panel.h"

class BlockedUsersView;

// The Settings window's own blocked-users sheet, opened from the General tab.
// It lives with the Settings window and follows the messenger's block-list
// changes throughout; it holds a list only between initData and cleanUpData.
class VPSettingBlockedUsersWindow : public ui::Panel {
public:
    static std::shared_ptr<VPSettingBlockedUsersWindow> create();
    ~VPSettingBlockedUsersWindow() override;

    void awakeFromNib();
    void initData();
    void cleanUpData();
    void blockedUserUpdate();
    void unblock();
    void done();
    // Marks a window the shared-screen protection makes ignore the mouse.
    void invisibleInSharing() { }

    const std::shared_ptr<BlockedUsersView>& blockedUsersView() const { return m_view; }

private:
    VPSettingBlockedUsersWindow();

    std::shared_ptr<BlockedUsersView> m_view;
    base::Subscriptions m_subscriptions;
};
