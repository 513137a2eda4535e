// Content runs of pictures, voice messages, files, GIFs, code snippets and calls.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/list/AttachmentCells.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "ui/Cursor.h"
#include "ui/Image.h"
#include "ui/RTF.h"

using namespace chat_runs;

namespace {

using MessageRef = VMChatMessagesTextView::MessageRef;

// The error_code overload makes a failed lookup count as "not there" instead of throwing, so a bad
// path cannot stop a run from being built. A missing or empty path gives false without touching
// the disk.
bool fileExists(const std::optional<std::string>& path)
{
    std::error_code error;
    return path && !path->empty() && std::filesystem::exists(*path, error);
}

// The picture of a message: its preview when downloaded, else its file when
// downloaded; null when neither is on disk or loads.
ui::ImageRef pictureOf(const VMMessageAdapter& message)
{
    ui::ImageRef image;
    // The download flag alone is not enough: the file may have been removed since, so each branch
    // also looks on disk before it loads anything.
    if (message.m_isPreviewPicDownloaded && fileExists(message.m_picturePreviewPath))
        image = ui::Image::imageByReferencingFile(*message.m_picturePreviewPath);
    else if (message.m_isFileDownloaded && fileExists(message.m_localFilePath))
        image = ui::Image::imageByReferencingFile(*message.m_localFilePath);
    return image && image->isValid() ? image : nullptr;
}

ui::ImageRef placeholderImage() { return VPBundleHelper::getImageByName("image_placeholder"); }

} // namespace

int VMChatMessagesTextView::buttonTypeForMessage(const MessageRef& message)
{
    // An end-to-end encrypted message gets the same button type as a list where sharing is
    // disabled, whatever the list setting is.
    return isDisableShare() || message->isE2EMessage ? 1 : 3;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromImageOrAudioMessage(const MessageRef& message)
{
    // A null message reads as type 0, so the next check also serves as the null check. That holds
    // only while isPictureType is false for 0; otherwise the code below would dereference null.
    const int32_t type = message ? message->m_msgType : 0;
    if (!isPictureType(type) && type != 2)
        return {};
    auto session = getChatSession();
    ui::TextAttachment attachment;
    std::shared_ptr<VMPTFileWrapper> wrapper;
    // Only a type 6 message whose file is really on disk is tried as a file wrapper. When this
    // yields no wrapper, the message still gets an ordinary image cell below.
    if (type == 6 && message->m_isFileDownloaded && fileExists(message->m_localFilePath))
        wrapper = pictureFileWrapper(*message, isOutgoingForMessage(message), buttonTypeForMessage(message));
    if (wrapper) {
        attachment.fileWrapper = wrapper;
    } else if (isPictureType(type)) {
        ui::ImageRef image = pictureOf(*message);
        // Nothing usable is on disk, so the placeholder stands in. Type 6 is left out of the
        // automatic download here because it has its own request just below.
        if (!image) {
            image = placeholderImage();
            if (type != 6 && session)
                session->checkAutoDownloadForMessage(message->m_msgID);
        }
        // This does not depend on the image found above: a type 6 message that shows its preview
        // still asks for the full file until m_isFileDownloaded is set.
        if (type == 6 && !message->m_isFileDownloaded && session)
            session->downloadFileForMessage(message->m_msgID, std::nullopt);
        auto cell = VMPTIMImageCell::initImageCell(image);
        cell->setMessageID(message->m_msgID);
        cell->setPreviewPath(message->m_picturePreviewPath);
        cell->setPath(message->m_localFilePath);
        cell->setIsDownloaded(message->m_isFileDownloaded);
        cell->setIsPreviewDownloaded(message->m_isPreviewPicDownloaded);
        cell->setIsMySend(isOutgoingForMessage(message));
        cell->setButtonType(buttonTypeForMessage(message));
        attachment = cell->attachment();
    } else {
        auto cell = VMPTIMVoiceCell::create();
        cell->setIsDownloaded(message->m_isFileDownloaded);
        // Building the run is what triggers the download, so each rebuild of a voice message that
        // is not yet downloaded asks the session again.
        if (!message->m_isFileDownloaded && session)
            session->checkAutoDownloadForMessage(message->m_msgID);
        cell->setType(2);
        cell->setIsMe(isOutgoingForMessage(message));
        cell->setMessageID(message->m_msgID);
        cell->setLength(message->m_audioLength);
        cell->setPath(message->m_localFilePath);
        // The delegate gets the cell once its ID, length and path are set and before the
        // attachment is taken from it, so it works on a complete cell.
        if (auto delegate = listDelegate())
            delegate->updateCurrentVoiceCell(cell);
        attachment = cell->attachment();
    }
    // The hand cursor goes on the attachment only; the paragraph end appended below has the
    // ordinary text attributes.
    ui::TextAttributes pointing;
    pointing.cursor = ui::Cursor::pointingHandCursor();
    // The wrapper branch has no cell to give to attachmentRun, so the run is put together here
    // from the attachment, which all three branches fill.
    Run run = Run::withAttachment(attachment, pointing);
    run.append(kParagraphEnd, textAttribute());
    markRun(run, message->m_msgID, type == 2 ? kVoice : kPicture);
    return run;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromFileMessage(const MessageRef& message)
{
    if (!message || message->m_msgType != 10)
        return {};
    const bool mine = isOutgoingForMessage(message);
    std::shared_ptr<VMPTBaseTextAttachmentCell> shown;
    // Only an own file that has finished uploading gets the sent cell. An own file still on its
    // way and every incoming file share the other cell, which shows its state through a status
    // number.
    if (mine && message->m_isFileUploaded) {
        auto cell = VMPTSendedFileCell::create();
        cell->setMessageID(message->m_msgID);
        cell->setFileName(message->m_fileName);
        cell->setFilePath(message->m_localFilePath);
        cell->setRealSize(message->m_fileSize);
        shown = cell;
    } else {
        auto cell = VMPTSendFileCell::create();
        cell->setMessageID(message->m_msgID);
        cell->setFileName(message->m_fileName);
        cell->setRealSize(message->m_fileSize);
        cell->setFilePath(message->m_localFilePath);
        cell->setIsEnableShare(!isDisableShare() && !message->isE2EMessage);
        if (mine) {
            // For an own file the status depends on m_sendRightNow alone; the download fields are
            // not looked at.
            cell->setStatus(message->m_sendRightNow ? 0 : 9);
            cell->setIsMySend(true);
        } else if (message->m_isFileDownloaded) {
            // The flag says the file was downloaded, but it may since have been moved or deleted.
            // Present gives status 5; gone gives status 8 together with error 100.
            if (fileExists(message->m_localFilePath)) {
                cell->setStatus(5);
            } else {
                cell->setFileErrorID(100);
                cell->setStatus(8);
            }
        } else if (message->m_uploadTransferredSize != 0) {
            // For an incoming file the fields named for uploads hold the receiving progress: the
            // transferred size becomes the received size, and m_uploadPercentage is passed on as
            // the speed.
            cell->setStatus(7);
            cell->setReceivedSize(message->m_uploadTransferredSize);
            cell->setSpeed(message->m_uploadPercentage);
        } else {
            // Nothing has been received yet, so the path set above is taken back. This state
            // shares status 8 with a vanished file, but without an error ID.
            cell->setFilePath(std::nullopt);
            cell->setStatus(8);
        }
        shown = cell;
    }
    Run run = attachmentRun(shown);
    markRun(run, message->m_msgID, kFile);
    return run;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromGiphyMessage(const MessageRef& message)
{
    auto session = getChatSession();
    // The session must still know the message under this ID; a message it cannot find gives an
    // empty run, and insertMessage then adds nothing.
    if (!message || !session || !session->getMessageByXMPPGuid(message->m_msgID))
        return {};
    auto data = VMPTGiphyData::create();
    data->setGuid(message->m_msgID);
    data->setGiphyID(message->m_giphyID);
    // The delegate is asked to fill the data only when there is a GIF ID to look up.
    if (message->m_giphyID && !message->m_giphyID->empty())
        if (auto delegate = listDelegate())
            delegate->updateGiphyCellContent(data);
    // This check has to follow the delegate call, which may have supplied a local path. The
    // placeholder is used only when the path is still missing or empty.
    if (!data->imageLocalPath() || data->imageLocalPath()->empty())
        data->setImageLocalPath(VPBundleHelper::resBundlePathForResource("image_placeholder", "png"));
    auto header = VMPTGiphyHeaderCell::create();
    header->setGiphyData(data);
    data->setHeaderCell(header);
    // The title is updated only after the header has its data and the data knows its header.
    header->updateTitle();
    Run run = attachmentRun(header);
    run.append(giphyImgAttributedString(header, message->m_msgID));
    run.append(giphyLogoAttributedString(header, message->m_msgID));
    // Header, picture and logo are joined first and marked together, so the three pieces count as
    // one GIF run with one message ID.
    markRun(run, message->m_msgID, kGiphy);
    return run;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromCodeSnippetMessage(const MessageRef& message)
{
    if (!message || message->m_msgType != 13)
        return {};
    VMCodeSnippetUploadDownloadMgr* manager = VMCodeSnippetUploadDownloadMgr::sharedInstance();
    const std::string sessionID = m_sessionID.value_or("");
    const std::string messageID = message->m_msgID.value_or("");
    // Without a manager there is no file information, and the message goes the same way as a
    // snippet that has not been downloaded.
    const auto info = manager ? manager->getCodeSnippetFileDict(sessionID, messageID) : std::nullopt;
    std::shared_ptr<VMPTBaseTextAttachmentCell> shown = codeSnippetCell(info, message->m_msgID,
                                                                        isNeedShowCodeSnippetCellDownloadTip());
    // No cell could be made from what is stored, so the download is started here and a placeholder
    // is shown meanwhile.
    if (!shown) {
        const bool started = manager && manager->downloadCodeSnippetZipFile(sessionID, messageID);
        auto cell = VMPTCodeSnippetPlaceholderCell::initImageCell(placeholderImage());
        cell->setMessageID(message->m_msgID);
        // Status 6 is set when the download did not start, which includes having no manager. With
        // a started download the cell keeps the status it was created with.
        if (!started)
            cell->setFileStatus(6);
        cell->setIsMySend(isOutgoingForMessage(message));
        cell->setButtonType(0);
        shown = cell;
    }
    Run run = attachmentRun(shown);
    markRun(run, message->m_msgID, kCodeSnippet);
    return run;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromCallMessage(const MessageRef& message)
{
    if (!message)
        return {};
    auto cell = VMPTMissCallCell::initImageCell(VPBundleHelper::getImageByName("Incoming_call_icon"));
    const int32_t type = message->m_msgType;
    cell->setIsDeclined(type == 52);
    // Types 52, 51 and 50 have their own texts; whatever else arrives, such as type 53 from
    // contentStringFromMessage, gets the incoming call text.
    cell->setMessage(VPBundleHelper::localizedString(type == 52   ? "Incoming Call - Declined"
                                                     : type == 51 ? "LN_Call_Accepted_35364"
                                                     : type == 50 ? "Missed Call"
                                                                  : "LN_Call_Incoming_35364"));
    cell->setTime(message->m_timeStamp);
    auto history = ptmanagers::callHistoryHelper();
    const auto meeting = history ? history->getCallHistoryMeetingIDByID(message->m_msgID) : std::nullopt;
    // The cell gets a meeting address only if the call history has a meeting ID for this message;
    // otherwise the address stays unset.
    if (meeting && !meeting->empty())
        cell->setUrl(getMeetingUrlWithNum(meeting));
    Run run = attachmentRun(cell);
    markRun(run, message->m_msgID, kCall);
    return run;
}
