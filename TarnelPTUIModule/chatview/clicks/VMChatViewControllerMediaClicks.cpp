// The click table's rows for pictures, GIFs and files.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "chatview/clicks/ClickSupport.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "ui/Workspace.h"

// A picture opens when its file is here; otherwise its download starts and
// it opens once the file arrives (clicked).
bool VMChatViewController::clickPicture(const chat_clicks::CellClick& click)
{
    auto picture = click.as<VMPTIMImageCell>();
    if (!picture)
        return false;
    if (picture->hasNoMenu())
        return true;
    const std::string path = picture->path().value_or("");
    if (picture->isDownloaded() && chat_actions::isExistingFile(path)) {
        ui::Workspace::sharedWorkspace()->openFile(path);
        if (picture->fileStatus() == 6) {
            picture->setFileStatus(5);
            click.list.redrawVisibleRect();
        }
        return true;
    }
    if (picture->fileStatus() == 4 || picture->isDownloaded())
        return true;
    if (auto session = getChatSession())
        session->downloadFileForMessage(picture->messageID(), std::nullopt);
    picture->setClicked(true);
    addAnimatedCell(picture);
    return true;
}

// A GIF placeholder of the live list whose download failed asks for it again.
bool VMChatViewController::clickGiphy(const chat_clicks::CellClick& click)
{
    auto giphy = click.as<VMPTGiphyImageCell>();
    if (!giphy || click.inHistory)
        return false;
    const auto& data = giphy->giphyData();
    if (data && data->downloadStatus() == 3 && downloadGiphy(data)) {
        data->setDownloadStatus(1);
        addAnimatedCell(giphy);
    }
    return true;
}

// A file the user sent is shown in the file manager.
bool VMChatViewController::clickSentFile(const chat_clicks::CellClick& click)
{
    auto sent = click.as<VMPTSendedFileCell>();
    if (!sent)
        return false;
    const std::string path = sent->filePath().value_or("");
    if (chat_actions::isExistingFile(path))
        ui::Workspace::sharedWorkspace()->selectFile(path);
    return true;
}

bool VMChatViewController::clickFileInTransfer(const chat_clicks::CellClick& click)
{
    auto file = click.as<VMPTSendFileCell>();
    if (!file)
        return false;
    if (ptmanagers::messengerAdapter())
        onSendFileCellClicked(click.list, file, click.frame);
    return true;
}
