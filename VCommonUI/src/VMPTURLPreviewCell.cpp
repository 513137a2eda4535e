/*
 * Holds a list of link previews and keeps the cell as high as they need together. A new list and
 * each download report lead to updateSize, while imageOf reads a picture from disk only when
 * asked.
 */
#include "VCommonUI/VMPTURLPreviewCell.h"

#include <filesystem>
#include <system_error>

std::shared_ptr<VMPTURLPreviewCell> VMPTURLPreviewCell::create()
{
    return std::shared_ptr<VMPTURLPreviewCell>(new VMPTURLPreviewCell());
}

void VMPTURLPreviewCell::setPreviewInfos(std::vector<VMPTURLPreviewInfoRef> infos)
{
    m_previewInfos = std::move(infos);
    updateSize();
}

void VMPTURLPreviewCell::imageDownloadForURL(const std::string& url, bool isFavicon)
{
    // The loop does not stop at the first match, as the same link may be listed more than once.
    for (const VMPTURLPreviewInfoRef& info : m_previewInfos) {
        if (info && info->url == url)
            (isFavicon ? info->isFaviconDownloaded : info->isImageDownloaded) = true;
    }
    updateSize();
}

ui::ImageRef VMPTURLPreviewCell::imageOf(const VMPTURLPreviewInfo& info, bool isFavicon)
{
    const bool downloaded = (isFavicon ? info.isFaviconDownloaded : info.isImageDownloaded).value_or(false);
    const std::string& path = isFavicon ? info.faviconPath : info.imagePath;
    std::error_code error;
    // With the error code, a failed file lookup returns false instead of throwing.
    if (!downloaded || path.empty() || !std::filesystem::is_regular_file(path, error))
        return nullptr;
    ui::ImageRef image = ui::Image::imageByReferencingFile(path);
    return image && image->isValid() ? image : nullptr;
}

// Each link takes its text lines; a link whose picture is there also takes the picture's height.
void VMPTURLPreviewCell::updateSize()
{
    double height = 0;
    for (const VMPTURLPreviewInfoRef& info : m_previewInfos) {
        if (!info)
            continue;
        height += kLinkHeight;
        // Favicons add no height. Two links, one with its picture, take twice kLinkHeight plus
        // kPictureHeight.
        if (info->isImageDownloaded.value_or(false) && !info->imagePath.empty())
            height += kPictureHeight;
    }
    setCellSize({ kWidth, height });
}
