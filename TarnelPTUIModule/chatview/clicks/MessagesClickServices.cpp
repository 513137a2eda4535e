// What the list offers the click paths and their neighbours: its resend
// marks, and mentions handed on to the in-place edit panel.
#include "chatview/VMChatMessagesTextView.h"

#include "VCommonUI/VMPTIMNoticeCells.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/TextStorage.h"

std::shared_ptr<VMPTIMResendCell> VMChatMessagesTextView::getRecsendCellByID(const std::string& messageID,
                                                                             bool removeCell)
{
    const auto& storage = textStorage();
    std::shared_ptr<VMPTIMResendCell> found;
    uint64_t location = 0;
    enumerateCellsOfKind<VMPTIMResendCell>({ 0, storage->length() },
                                           [&](const std::shared_ptr<VMPTIMResendCell>& mark, base::Range range) {
                                               if (mark->messageID() != messageID)
                                                   return true;
                                               found = mark;
                                               location = range.location;
                                               return false;
                                           });
    if (!found || !removeCell)
        return found;
    // The mark and the paragraph end after it.
    removeStringWithRange({ location, 2 });
    return nullptr;
}

void VMChatMessagesTextView::atGroupUser(const base::Dictionary& user)
{
    if (auto box = m_editView ? m_editView->textView() : nullptr)
        box->atGroupUser(user);
}
