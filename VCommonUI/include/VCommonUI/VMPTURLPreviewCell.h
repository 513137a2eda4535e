#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTURLPreviewInfo.h"
#include "ui/Image.h"

// The preview of the links of a text message, shown under it: for each link
// its site, title and description with the site icon, and its picture once
// downloaded. The cell grows by a picture's height when one arrives.
class VMPTURLPreviewCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr double kWidth = 360;
    static constexpr double kLinkHeight = 64;
    static constexpr double kPictureHeight = 120;

    static std::shared_ptr<VMPTURLPreviewCell> create();

    // The message the preview belongs to.
    const Text& jid() const { return m_jid; }
    void setJid(Text guid) { m_jid = std::move(guid); }
    const std::vector<VMPTURLPreviewInfoRef>& previewInfos() const { return m_previewInfos; }
    void setPreviewInfos(std::vector<VMPTURLPreviewInfoRef> infos);
    // The picture (or the icon) of a link arrived: every info of that link
    // counts it downloaded and the cell takes its new size.
    void imageDownloadForURL(const std::string& url, bool isFavicon);
    // An info's picture or icon, read from its file once downloaded; null before.
    static ui::ImageRef imageOf(const VMPTURLPreviewInfo& info, bool isFavicon);

protected:
    VMPTURLPreviewCell() : VMPTBaseTextAttachmentCell({ kWidth, 0 }) { }

private:
    void updateSize();

    Text m_jid;
    std::vector<VMPTURLPreviewInfoRef> m_previewInfos;
};
