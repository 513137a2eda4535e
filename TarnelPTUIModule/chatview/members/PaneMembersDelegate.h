#pragma once

#include <memory>
#include <string_view>

#include "ui/SavePanel.h"
#include "ui/SearchField.h"

class VMChatViewController;

// The chat pane as the delegate of its member search field and of the file
// choosers it opens: each call goes to the pane, which the delegate does not
// retain (the field and the panels hold the delegate weakly; the pane owns it).
class PaneMembersDelegate final : public ui::SearchFieldDelegate, public ui::SavePanelDelegate {
public:
    explicit PaneMembersDelegate(std::weak_ptr<VMChatViewController> pane) : m_pane(std::move(pane)) { }

    void controlTextDidChange(ui::TextField& field) override;
    void controlTextDidEndEditing(ui::TextField& field, ui::TextMovement movement) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void panelSelectionDidChange(ui::SavePanel& panel) override;

private:
    std::weak_ptr<VMChatViewController> m_pane;
};
