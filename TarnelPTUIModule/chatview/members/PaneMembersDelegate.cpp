#include "chatview/members/PaneMembersDelegate.h"

#include "chatview/VMChatViewController.h"

void PaneMembersDelegate::controlTextDidChange(ui::TextField& field)
{
    if (auto pane = m_pane.lock())
        pane->controlTextDidChange(field);
}

void PaneMembersDelegate::controlTextDidEndEditing(ui::TextField& field, ui::TextMovement /*movement*/)
{
    if (auto pane = m_pane.lock())
        pane->controlTextDidEndEditing(field);
}

bool PaneMembersDelegate::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    auto pane = m_pane.lock();
    return pane && pane->control(field, selector);
}

void PaneMembersDelegate::panelSelectionDidChange(ui::SavePanel& panel)
{
    if (auto pane = m_pane.lock())
        pane->panelSelectionDidChange(panel);
}
