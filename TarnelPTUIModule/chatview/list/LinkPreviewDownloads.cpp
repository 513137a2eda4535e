// The pictures and site icons of link previews: where they are kept, their
// downloads through the messenger, and the cell that shows one when it arrives.
#include <filesystem>
#include <string>
#include <system_error>

#include "VCommonUI/VMPTURLPreviewCell.h"
#include "base/NotificationCenter.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/PictureFiles.h"
#include "chatview/list/LinkPreviewInfo.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/QorGUID.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

// Gives the path a picture is to be downloaded to, without creating the file. The name comes from
// a GUID, and the address adds no more than an extension.
VMChatMessagesTextView::Text VMChatMessagesTextView::getImagePathForURL(const std::string& address)
{
    const std::filesystem::path folder = picture_files::pictureFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This check decides, not the error of create_directories, so a folder that already existed is
    // as good as one just made.
    if (!std::filesystem::is_directory(folder, error))
        return std::nullopt;
    return (folder / link_preview::pictureFileName(Qor::QorGUID().GetStr().str(), address)).string();
}

// Settles one picture of a link, the site icon or the large image, writing its path and download
// state into the shared info. m_previewImagesDownloadInfo must already exist, since an accepted
// request is entered there without a check; addLinkPreviewForXMPPMessageID creates it first.
void VMChatMessagesTextView::preparePreviewPicture(VMPTURLPreviewInfo& info, bool isFavicon, const std::string& guid,
                                                   bool shouldDownload)
{
    std::string& path = isFavicon ? info.faviconPath : info.imagePath;
    std::optional<bool>& downloaded = isFavicon ? info.isFaviconDownloaded : info.isImageDownloaded;
    std::error_code error;
    // A remembered path counts only while its file is still on disk; otherwise the picture is
    // requested again under a new path.
    if (!path.empty() && std::filesystem::exists(path, error)) {
        downloaded = true;
        return;
    }
    // Without permission to download, the path and the state stay as they were.
    if (!shouldDownload)
        return;
    downloaded = false;
    const std::string& address = isFavicon ? info.favicon : info.imageURL;
    auto messenger = ptmanagers::messengerAdapter();
    const Text localPath = address.empty() ? std::nullopt : getImagePathForURL(address);
    if (!messenger || !localPath)
        return;
    const Text requestID = isFavicon ? messenger->downloadLinkPreviewFaviconWithURL(address, info.url, localPath)
                                     : messenger->downloadLinkPreviewImageWithURL(address, info.url, localPath);
    if (!requestID || requestID->empty())
        return;
    // The path is stored only once the messenger has returned a request ID, so a refused request
    // leaves the old path. The entry made below lets onLinkPreviewDownloaded get from the request
    // ID back to the link and its message.
    path = *localPath;
    observePreviewDownloads();
    (*m_previewImagesDownloadInfo)[*requestID] = { info.url, guid };
}

// Registers once, however many pictures are requested. The callback holds this view, so the
// observation must not outlive it.
void VMChatMessagesTextView::observePreviewDownloads()
{
    if (m_previewDownloadObservation.empty())
        m_previewDownloadObservation.observe(link_preview::kLinkPreviewDownloaded, nullptr,
                                             [this](const base::Notification& notification) {
                                                 onLinkPreviewDownloaded(notification);
                                             });
}

// Gives the page its own copy of the link owners, so its decisions about previews start from the
// ones made here. Pending downloads are not lent.
void VMChatMessagesTextView::lendLinkPreviewsTo(VMChatMessagesTextView& page) const
{
    page.m_isLargeView = m_isLargeView;
    page.m_link2MSGGuidDict = m_link2MSGGuidDict;
}

// Takes the owners back from the page, replacing the ones here even if the page has none. The
// page's pending downloads are added to those of this view, which must then observe the
// notification itself to hear of them.
void VMChatMessagesTextView::takeLinkPreviewsFrom(VMChatMessagesTextView& page)
{
    m_link2MSGGuidDict = std::move(page.m_link2MSGGuidDict);
    page.m_link2MSGGuidDict.reset();
    if (!page.m_previewImagesDownloadInfo || page.m_previewImagesDownloadInfo->empty())
        return;
    if (!m_previewImagesDownloadInfo)
        m_previewImagesDownloadInfo.emplace();
    // merge moves over the entries whose request ID is not yet known here; an entry with a known
    // ID stays with the page.
    m_previewImagesDownloadInfo->merge(*page.m_previewImagesDownloadInfo);
    observePreviewDownloads();
}

void VMChatMessagesTextView::onLinkPreviewDownloaded(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    const base::Value* requestValue = info ? info->find("requestID") : nullptr;
    const std::string requestID = requestValue && requestValue->isString() ? requestValue->stringValue() : "";
    if (requestID.empty() || !m_previewImagesDownloadInfo)
        return;
    // Requests this view did not make are not in the map and are ignored.
    const auto download = m_previewImagesDownloadInfo->find(requestID);
    if (download == m_previewImagesDownloadInfo->end())
        return;
    const base::Value* result = info->find("result");
    if (result && result->isNumber() && result->intValue() == 0) {
        base::Range range { base::kNotFound, 0 };
        // The entry's messageID holds the XMPP GUID given to preparePreviewPicture, which is also
        // what the preview run is marked with.
        if (auto cell = findPreviewCellWithMessageID(download->second.messageID, &range)) {
            const base::Value* isImage = info->find("isImage");
            // A notification without "isImage" is treated as one about the large picture.
            const bool isFavicon = isImage && !isImage->boolValue();
            cell->imageDownloadForURL(download->second.url, isFavicon);
            // For an icon a redraw is enough, while a picture has its run laid out again, which
            // can move the text below it.
            if (isFavicon) {
                redrawVisibleRect();
            } else {
                const bool followsEnd = shouldAutoScroll();
                layoutManager()->invalidateLayoutForCharacterRange(range);
                if (followsEnd)
                    scrollToEndOfDocument();
            }
        }
    }
    // The entry goes whether the download succeeded, failed or found no cell, as the request is
    // over. When none is left, the observation ends too.
    m_previewImagesDownloadInfo->erase(download);
    if (m_previewImagesDownloadInfo->empty())
        m_previewDownloadObservation.cancelAll();
}
