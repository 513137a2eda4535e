// The click table of the message lists: a click on an attachment cell that
// did not track the mouse itself goes to the first row of its kind.
#include "chatview/VMChatViewController.h"

#include <iterator>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "chatview/clicks/ClickSupport.h"
#include "ui/TextStorage.h"
#include "ui/Workspace.h"

bool VMChatViewController::isHistoryList(const ui::TextView& list) const
{
    return m_historyTextView && &list == static_cast<const ui::TextView*>(m_historyTextView.get());
}

bool VMChatViewController::isMessageList(const ui::TextView& view) const
{
    return (m_textView && &view == static_cast<const ui::TextView*>(m_textView.get())) || isHistoryList(view);
}

// A click or link in one of the two lists counts only when the press began in
// that list (a drag that started elsewhere and ended here does not).
bool VMChatViewController::passesMouseDownGuard(const ui::TextView& view) const
{
    const auto* chat = dynamic_cast<const VMChatTextView*>(&view);
    return !isMessageList(view) || (chat && chat->isMouseDown());
}

void VMChatViewController::clickedOnCell(ui::TextView& textView, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                                         const ui::Rect& cellFrame, uint64_t charIndex)
{
    auto* list = dynamic_cast<VMChatMessagesTextView*>(&textView);
    if (!list || !cell || !passesMouseDownGuard(*list))
        return;
    // The list must not also report this press as a plain mouse-down.
    list->setShouldDoMouseDown(false);
    const chat_clicks::CellClick click { *list, cell, cellFrame, charIndex, isHistoryList(*list), list->locationInView() };
    using Row = bool (VMChatViewController::*)(const chat_clicks::CellClick&);
    // The first row of the cell's kind ends the click, whether or not it acted.
    static constexpr Row kRows[] = {
        &VMChatViewController::clickVoiceCell,   &VMChatViewController::clickCodeSnippetPlaceholder,
        &VMChatViewController::clickCodeSnippet, &VMChatViewController::clickResendMark,
        &VMChatViewController::clickMention,     &VMChatViewController::clickEmoji,
        &VMChatViewController::clickPicture,     &VMChatViewController::clickGiphy,
        &VMChatViewController::clickSentFile,    &VMChatViewController::clickFileInTransfer,
        &VMChatViewController::clickSenderHeader,
    };
    for (Row row : kRows)
        if ((this->*row)(click))
            return;
    clickFileWrapper(click);
}

// Any other cell: the file it shows opens with its default application.
void VMChatViewController::clickFileWrapper(const chat_clicks::CellClick& click)
{
    const auto& storage = click.list.textStorage();
    if (click.index >= storage->length())
        return;
    const auto attachment = storage->attributesAtIndex(click.index).attachment;
    auto wrapper = attachment ? std::dynamic_pointer_cast<VMPTFileWrapper>(attachment->fileWrapper) : nullptr;
    const std::string path = wrapper ? wrapper->filePath().value_or("") : std::string();
    if (chat_actions::isExistingFile(path))
        ui::Workspace::sharedWorkspace()->openFile(path);
}
