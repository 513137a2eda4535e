#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "base/Object.h"

class VMPTGiphyHeaderCell;

// What a GIF message shows: its message, the GIF's ID, the local file of
// its picture, and the header cell that names it.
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
    // 0 not decided, 1 downloading, 2 shown from a valid file, 3 failed.
    int downloadStatus() const { return m_downloadStatus; }
    void setDownloadStatus(int status) { m_downloadStatus = status; }
    // Not retained: the cell holds the data.
    std::shared_ptr<VMPTGiphyHeaderCell> headerCell() const { return m_headerCell.lock(); }
    void setHeaderCell(const std::shared_ptr<VMPTGiphyHeaderCell>& cell) { m_headerCell = cell; }

protected:
    VMPTGiphyData() = default;

private:
    Text m_guid;
    Text m_giphyID;
    Text m_imageLocalPath;
    int m_downloadStatus { 0 };
    std::weak_ptr<VMPTGiphyHeaderCell> m_headerCell;
};

// The line above a GIF: its title, from the GIF's data.
class VMPTGiphyHeaderCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 300, 24 };

    static std::shared_ptr<VMPTGiphyHeaderCell> create();

    const std::shared_ptr<VMPTGiphyData>& giphyData() const { return m_giphyData; }
    void setGiphyData(std::shared_ptr<VMPTGiphyData> data) { m_giphyData = std::move(data); }
    const std::string& title() const { return m_title; }
    // Takes the title from the data: the GIF's ID, or "GIF" without one.
    void updateTitle();

protected:
    VMPTGiphyHeaderCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    std::shared_ptr<VMPTGiphyData> m_giphyData;
    std::string m_title;
};

// The GIF's picture in its run, with the progress of its download.
class VMPTGiphyImageCell : public VMPTBaseTextAttachmentCell, public VMPTDownloadProgress {
public:
    static constexpr ui::Size kSize { 240, 180 };

    static std::shared_ptr<VMPTGiphyImageCell> create();

    // The GIF this placeholder stands for.
    const std::shared_ptr<VMPTGiphyData>& giphyData() const { return m_giphyData; }
    void setGiphyData(std::shared_ptr<VMPTGiphyData> data) { m_giphyData = std::move(data); }

protected:
    VMPTGiphyImageCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    std::shared_ptr<VMPTGiphyData> m_giphyData;
};

// The attachment kind of a GIF picture: it knows the message it shows.
class VMPTGiphyImgAttachment : public base::Object {
public:
    static std::shared_ptr<VMPTGiphyImgAttachment> create();

    const std::optional<std::string>& messageID() const { return m_messageID; }
    void setMessageID(std::optional<std::string> id) { m_messageID = std::move(id); }

protected:
    VMPTGiphyImgAttachment() = default;

private:
    std::optional<std::string> m_messageID;
};
