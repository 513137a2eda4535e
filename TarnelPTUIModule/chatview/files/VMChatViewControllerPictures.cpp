// The chat pane's picture and file sends: the size limit, the preview
// thumbnail, re-encoding into the picture folder, pictures inside the text.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/Log.h"
#include "base/Value.h"
#include "chatview/VMChatViewController.h"
#include "chatview/PictureFiles.h"
#include "chatview/send/TextFlattening.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/FileWrapper.h"
#include "ui/ImageEncoding.h"
#include "ui/ImageSource.h"

namespace {

// The longer side of the preview is bounded by this many pixels; together with the low JPEG
// quality it keeps the bytes sent along with a picture few.
constexpr int kPreviewMaxPixels = 360;
constexpr float kPreviewCompressionFactor = 0.4f;

} // namespace

// Last step of a picture or file send: checks the size, builds the preview and hands everything to
// the messenger. The limit here covers the three picture types only; other types go on without a
// size test.
void VMChatViewController::sendFileMessageWithType(int type, const std::string& path)
{
    const bool isPicture = type == kSendPicture || type == kSendPNGPicture || type == kSendGIFPicture;
    if (isPicture && picture_files::fileSizeAt(path) > picture_files::kMaxPictureBytes) {
        addLocalNotice(picture_files::kPictureTooLargeNotice);
        return;
    }
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    base::Dictionary info { { "groupID", base::Value(sessionId()) },
                            { "filePath", base::Value(path) },
                            { "isE2E", base::Value(isE2ESend()) },
                            { "messageType", base::Value(int32_t(type)) } };
    std::optional<base::Bytes> preview;
    // A GIF goes without a preview. A preview that cannot be made does not stop the send either;
    // the adapter then gets a null pointer and length 0.
    if (type == kSendPicture || type == kSendPNGPicture)
        preview = getPicPreviewDateWithPath(path);
    // The pointer leads into the local preview, so those bytes last only until this function
    // returns.
    adapter->sendFileWithFileInfo(info, preview ? preview->data() : nullptr, preview ? int32_t(preview->size()) : 0);
}

std::optional<base::Bytes> VMChatViewController::getPicPreviewDateWithPath(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    auto source = ui::ImageSource::imageSourceWithURL(path);
    // Each stage may fail and yields null for the next, so an unreadable picture ends as no
    // preview instead of an error.
    auto thumbnail = source ? source->thumbnailWithMaxPixelSize(kPreviewMaxPixels, true) : nullptr;
    return thumbnail ? ui::JPEGRepresentation(*thumbnail, kPreviewCompressionFactor) : std::nullopt;
}

void VMChatViewController::convertImageAndSend(const ui::ImageRef& image, bool isGIF)
{
    auto bitmap = image ? image->bitmap() : nullptr;
    if (!bitmap)
        return;
    // Only the JPEG branch lowers the quality to get near the target size; a GIF is encoded once,
    // whatever its size.
    auto data = isGIF ? ui::GIFRepresentation(*bitmap) : picture_files::jpegNearTarget(*bitmap);
    // A failed encoding and a failed write both end as an empty path, so the one test below covers
    // them and no message is sent for a file that was not stored.
    const auto path = data ? picture_files::writeNewPicture(*data, isGIF) : std::nullopt;
    if (!path) {
        base::Log::error("chat", "cannot store a picture to send in " + picture_files::pictureFolder().string());
        return;
    }
    sendMessageWithType(isGIF ? kSendGIFPicture : kSendPicture, path->string(), std::nullopt);
}

// A picture without a file behind it (a screenshot, a pasted image) is
// re-encoded; a PNG or GIF file that is still there goes unchanged.
void VMChatViewController::sendPictureInText(const ui::TextAttachment& attachment)
{
    const ui::ImageRef image = chat_send::attachmentImage(attachment);
    const auto& wrapper = attachment.fileWrapper;
    // Without a preferred name there is no extension to judge by, so the picture is stored as a
    // JPEG.
    if (!wrapper || wrapper->preferredFilename().empty()) {
        convertImageAndSend(image, false);
        return;
    }
    // The type comes from the preferred name, while the existence test uses the full file name.
    // For example, "a.png" whose file is gone is re-encoded as JPEG, and "a.gif" whose file is
    // gone is re-encoded as GIF.
    const int32_t type = picture_files::pictureTypeOfPath(wrapper->preferredFilename()).value_or(kSendPicture);
    std::error_code error;
    const bool fileThere = !wrapper->filename().empty() && std::filesystem::exists(wrapper->filename(), error);
    if (fileThere && (type == kSendPNGPicture || type == kSendGIFPicture))
        sendMessageWithType(type, wrapper->filename(), std::nullopt);
    else
        convertImageAndSend(image ? image : ui::Image::imageWithData(wrapper->regularFileContents()), type == kSendGIFPicture);
}
