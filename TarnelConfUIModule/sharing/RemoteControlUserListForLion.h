#pragma once

#include <memory>

#include "ui/ViewController.h"

// The view of the remote-support participant list window: a scrolling table
// of the participants who can be asked for support. Its view is made at
// once; the table is reached through the tableView outlet, which the view
// keeps.
class RemoteControlUserListForLion : public ui::ViewController {
public:
    static std::shared_ptr<RemoteControlUserListForLion> create();

    std::shared_ptr<ui::TableView> tableView() const { return m_tableView.lock(); }
    void loadView() override;

protected:
    RemoteControlUserListForLion() = default;

private:
    std::weak_ptr<ui::TableView> m_tableView;
};
