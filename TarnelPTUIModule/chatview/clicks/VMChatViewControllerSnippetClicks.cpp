// The click table's rows for voice clips, code snippets and resend marks.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/clicks/ClickSupport.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "messaging/VMChatMgr.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {
// The preview window opens this far above the list's frame on the screen.
constexpr double kPreviewRaise = 20;
} // namespace

bool VMChatViewController::clickVoiceCell(const chat_clicks::CellClick& click)
{
    auto voice = click.as<VMPTIMVoiceCell>();
    if (!voice)
        return false;
    toggleVoice(voice, click.inHistory);
    return true;
}

// A second click on the clip that plays, in the same list, stops it; any
// other click plays the clicked clip from its start once it is downloaded.
void VMChatViewController::toggleVoice(const std::shared_ptr<VMPTIMVoiceCell>& cell, bool inHistory)
{
    const bool playing = isVoiceClockRunning();
    const bool repeat = playing && m_clickedVoiceCell && m_clickedVoiceCell->messageID() == cell->messageID()
                        && m_isVoiceInHistory == inHistory;
    if (playing)
        stopAnimation();
    setClickedVoiceCell(cell, inHistory);
    if (!cell->isDownloaded())
        return;
    if (!repeat)
        return startAnimation();
    if (auto chats = ptmanagers::chatMgr())
        chats->stopAudio();
}

// A snippet whose download could not start asks for it again.
bool VMChatViewController::clickCodeSnippetPlaceholder(const chat_clicks::CellClick& click)
{
    auto placeholder = click.as<VMPTCodeSnippetPlaceholderCell>();
    if (!placeholder)
        return false;
    VMCodeSnippetUploadDownloadMgr* transfers = VMCodeSnippetUploadDownloadMgr::sharedInstance();
    if (placeholder->fileStatus() == 6 && transfers
        && transfers->downloadCodeSnippetZipFile(sessionId(), placeholder->messageID().value_or("")))
        addAnimatedCell(placeholder);
    return true;
}

bool VMChatViewController::clickCodeSnippet(const chat_clicks::CellClick& click)
{
    auto snippet = click.as<VMPTCodeSnippetCell>();
    if (!snippet)
        return false;
    const ui::Point point = click.pointInCell();
    if (snippet->isPointOnTitle(point)) {
        relayoutAttachment(click.list, click.index, true);
        m_textView->redrawVisibleRect();
    } else if (snippet->isPointOnDownload(point)) {
        onCodeSnippetMsgDownloadCellClicked(nullptr);
    } else if (snippet->isPointOnViewMore(point)) {
        showCodePreview(click, *snippet);
    }
    return true;
}

// The preview opens over the list, 20 points up, in screen coordinates.
void VMChatViewController::showCodePreview(const chat_clicks::CellClick& click, const VMPTCodeSnippetCell& cell)
{
    auto scroll = click.list.enclosingScrollView();
    ui::WindowRef window = click.list.window();
    if (!scroll || !window)
        return;
    ui::Rect frame = window->convertRectToScreen(scroll->convertRectToView(scroll->frame(), nullptr));
    frame.origin.y += kPreviewRaise;
    VMCodePreviewWnd::showCodePreviewWithRTFPath(cell.filePath(), cell.fileName(), frame, cell.linesNumber(), sessionId(),
                                                 cell.messageID());
}

bool VMChatViewController::clickResendMark(const chat_clicks::CellClick& click)
{
    auto resend = click.as<VMPTIMResendCell>();
    if (!resend)
        return false;
    const ui::Rect trace = resend->traceRect();
    const ui::Rect mark { click.frame.origin.x + trace.origin.x, click.frame.origin.y, trace.size.width,
                          click.frame.size.height };
    if (ui::rectContainsPoint(mark, click.point) && resend->messageID())
        resendMessageWithMessageID(VMChatViewController::Text(*resend->messageID()));
    return true;
}
