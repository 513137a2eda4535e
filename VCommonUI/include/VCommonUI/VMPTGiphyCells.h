#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "base/Object.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"

class VMPTFileWrapper;
class VMPTGiphyHeaderCell;
class VMPTGiphyImgAttachment;

// What a GIF message shows: its message, the GIF's ID, the local file of
// its picture, the GIF's web page, size and title, and the cells of its run.
class VMPTGiphyData : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMPTGiphyData> create();

    const Text& guid() const { return m_guid; }
    void setGuid(Text guid) { m_guid = std::move(guid); }
    const Text& giphyID() const { return m_giphyID; }
    void setGiphyID(Text id) { m_giphyID = std::move(id); }
    const Text& imageLocalPath() const { return m_imageLocalPath; }
    void setImageLocalPath(Text path) { m_imageLocalPath = std::move(path); }
    // The GIF's web page.
    const Text& giphyUrl() const { return m_giphyUrl; }
    void setGiphyUrl(Text url) { m_giphyUrl = std::move(url); }
    // The size of the shown file, in bytes.
    uint64_t size() const { return m_size; }
    void setSize(uint64_t size) { m_size = size; }
    // The title of the header.
    const Text& giphyString() const { return m_giphyString; }
    void setGiphyString(Text title) { m_giphyString = std::move(title); }
    // 0 not decided, 1 downloading, 2 shown from a valid file, 3 failed.
    int downloadStatus() const { return m_downloadStatus; }
    void setDownloadStatus(int status) { m_downloadStatus = status; }
    // Not retained: the cell holds the data.
    std::shared_ptr<VMPTGiphyHeaderCell> headerCell() const { return m_headerCell.lock(); }
    void setHeaderCell(const std::shared_ptr<VMPTGiphyHeaderCell>& cell) { m_headerCell = cell; }
    // The picture of the run while it shows one.
    const std::shared_ptr<VMPTGiphyImgAttachment>& imgCell() const { return m_imgCell; }
    void setImgCell(std::shared_ptr<VMPTGiphyImgAttachment> cell) { m_imgCell = std::move(cell); }

protected:
    VMPTGiphyData() = default;

private:
    Text m_guid;
    Text m_giphyID;
    Text m_imageLocalPath;
    Text m_giphyUrl;
    Text m_giphyString;
    uint64_t m_size { 0 };
    int m_downloadStatus { 0 };
    std::weak_ptr<VMPTGiphyHeaderCell> m_headerCell;
    std::shared_ptr<VMPTGiphyImgAttachment> m_imgCell;
};

// The line above a GIF: its title, from the GIF's data, and the control
// that folds the picture away.
class VMPTGiphyHeaderCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 300, 24 };

    static std::shared_ptr<VMPTGiphyHeaderCell> create();

    const std::shared_ptr<VMPTGiphyData>& giphyData() const { return m_giphyData; }
    void setGiphyData(std::shared_ptr<VMPTGiphyData> data) { m_giphyData = std::move(data); }
    const std::string& title() const { return m_title; }
    // Takes the title from the data: its title, else the GIF's ID, else "GIF".
    void updateTitle();
    // The picture is folded away: the control shows it can be unfolded.
    bool isCollapsed() const { return m_isCollapsed; }
    void setIsCollapsed(bool flag) { m_isCollapsed = flag; }

protected:
    VMPTGiphyHeaderCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    std::shared_ptr<VMPTGiphyData> m_giphyData;
    std::string m_title;
    bool m_isCollapsed { false };
};

// The placeholder of a GIF's picture, with the progress of its download.
class VMPTGiphyImageCell : public VMPTBaseTextAttachmentCell, public VMPTDownloadProgress {
public:
    static constexpr ui::Size kSize { 240, 180 };

    static std::shared_ptr<VMPTGiphyImageCell> create();
    // A placeholder drawing that image.
    static std::shared_ptr<VMPTGiphyImageCell> initImageCell(ui::ImageRef image);

    // The GIF this placeholder stands for.
    const std::shared_ptr<VMPTGiphyData>& giphyData() const { return m_giphyData; }
    void setGiphyData(std::shared_ptr<VMPTGiphyData> data) { m_giphyData = std::move(data); }

protected:
    explicit VMPTGiphyImageCell(ui::ImageRef image = {}) : VMPTBaseTextAttachmentCell(kSize, std::move(image)) { }

private:
    std::shared_ptr<VMPTGiphyData> m_giphyData;
};

// The attachment of a GIF's picture: the file its data names, wrapped so
// that the list knows the message it belongs to.
class VMPTGiphyImgAttachment : public base::Object {
public:
    static std::shared_ptr<VMPTGiphyImgAttachment> create();

    const std::optional<std::string>& messageID() const { return m_messageID; }
    void setMessageID(std::optional<std::string> id) { m_messageID = std::move(id); }
    // Not retained: the data holds its picture (imgCell).
    std::shared_ptr<VMPTGiphyData> giphyData() const { return m_giphyData.lock(); }
    void setGiphyData(const std::shared_ptr<VMPTGiphyData>& data) { m_giphyData = data; }
    // Wraps the data's picture file again; no wrapper when it cannot be read.
    void updateImage();
    const std::shared_ptr<VMPTFileWrapper>& fileWrapper() const { return m_fileWrapper; }
    // The attachment that shows the picture.
    ui::TextAttachment attachment() const;

protected:
    VMPTGiphyImgAttachment() = default;

private:
    std::optional<std::string> m_messageID;
    std::weak_ptr<VMPTGiphyData> m_giphyData;
    std::shared_ptr<VMPTFileWrapper> m_fileWrapper;
};
