#include "chatview/search/PaneSearchDelegate.h"

#include "chatview/VMChatViewController.h"

void PaneSearchDelegate::tokenFieldTextDidChange(VMChatTokenSearchField& field)
{
    if (auto pane = m_pane.lock())
        pane->tokenFieldTextDidChange(field);
}

void PaneSearchDelegate::tokenFieldTextDidEndEditing(VMChatTokenSearchField& field)
{
    if (auto pane = m_pane.lock())
        pane->tokenFieldTextDidEndEditing(field);
}

void PaneSearchDelegate::tokenFieldBecomeFirstResponder(VMChatTokenSearchField& field)
{
    if (auto pane = m_pane.lock())
        pane->tokenFieldBecomeFirstResponder(field);
}

void PaneSearchDelegate::tokenFieldDidCleanText(VMChatTokenSearchField& field)
{
    if (auto pane = m_pane.lock())
        pane->tokenFieldDidCleanText(field);
}

bool PaneSearchDelegate::tokenField(VMChatTokenSearchField& field, std::string_view selector)
{
    auto pane = m_pane.lock();
    return pane && pane->tokenField(field, selector);
}

void PaneSearchDelegate::selectSearchInfo(const base::Dictionary& entry)
{
    if (auto pane = m_pane.lock())
        pane->selectSearchInfo(entry);
}

void PaneSearchDelegate::startSearch()
{
    if (auto pane = m_pane.lock())
        pane->startSearch();
}
