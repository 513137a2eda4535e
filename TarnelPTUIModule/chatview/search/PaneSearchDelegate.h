#pragma once

#include <memory>
#include <string_view>

#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatwindows/VMChatTokenSearchField.h"

class VMChatViewController;

// The chat pane as the delegate of its search field and of the search
// drop-down: each call goes to the pane, which the delegate does not retain
// (the field and the drop-down hold the delegate weakly; the pane owns it).
class PaneSearchDelegate final : public VMChatTokenSearchFieldDelegate, public VMChatSearchMenuDelegate {
public:
    explicit PaneSearchDelegate(std::weak_ptr<VMChatViewController> pane) : m_pane(std::move(pane)) { }

    void tokenFieldTextDidChange(VMChatTokenSearchField& field) override;
    void tokenFieldTextDidEndEditing(VMChatTokenSearchField& field) override;
    void tokenFieldBecomeFirstResponder(VMChatTokenSearchField& field) override;
    void tokenFieldDidCleanText(VMChatTokenSearchField& field) override;
    bool tokenField(VMChatTokenSearchField& field, std::string_view selector) override;
    void startSearch() override;
    void selectSearchInfo(const base::Dictionary& entry) override;

private:
    std::weak_ptr<VMChatViewController> m_pane;
};
