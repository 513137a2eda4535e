#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "ui/FileWrapper.h"

// A picture message: the picture (or a placeholder while it downloads) at
// most kMaxSide points on its longer side, with where its preview and full
// file are, whether each is downloaded, and the download's progress.
class VMPTIMImageCell : public VMPTBaseTextAttachmentCell, public VMPTFileDownloadProgress {
public:
    static constexpr double kMaxSide = 240;

    static std::shared_ptr<VMPTIMImageCell> initImageCell(ui::ImageRef image);

    const Text& previewPath() const { return m_previewPath; }
    void setPreviewPath(Text path) { m_previewPath = std::move(path); }
    const Text& path() const { return m_path; }
    void setPath(Text path) { m_path = std::move(path); }
    bool isPreviewDownloaded() const { return m_isPreviewDownloaded; }
    void setIsPreviewDownloaded(bool flag) { m_isPreviewDownloaded = flag; }
    bool isMySend() const { return m_isMySend; }
    void setIsMySend(bool flag) { m_isMySend = flag; }
    // fileStatus (from the download progress) is the picture's transfer state
    // (codes of the calling list: 2 upload failed, 4 downloading, 5 opened
    // after a failure, 6 download failed, 8 there).
    // The user clicked the picture before it was downloaded: it opens when it arrives.
    bool clicked() const { return m_clicked; }
    void setClicked(bool flag) { m_clicked = flag; }
    // A picture that offers no menu and takes no click (a source logo).
    bool hasNoMenu() const { return m_hasNoMenu; }
    void setHasNoMenu(bool flag) { m_hasNoMenu = flag; }

protected:
    explicit VMPTIMImageCell(ui::ImageRef image);

private:
    Text m_previewPath;
    Text m_path;
    bool m_isPreviewDownloaded { false };
    bool m_isMySend { false };
    bool m_clicked { false };
    bool m_hasNoMenu { false };
};

// A voice message: its length in seconds, its file, whether it is
// downloaded and whether the user sent it; while it plays, the step of its
// animation (`counter`: 0 at the start, 2 once stopped).
class VMPTIMVoiceCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 200, 40 };

    static std::shared_ptr<VMPTIMVoiceCell> create();

    bool isDownloaded() const { return m_isDownloaded; }
    void setIsDownloaded(bool flag) { m_isDownloaded = flag; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    bool isMe() const { return m_isMe; }
    void setIsMe(bool flag) { m_isMe = flag; }
    uint64_t length() const { return m_length; }
    void setLength(uint64_t seconds) { m_length = seconds; }
    const Text& path() const { return m_path; }
    void setPath(Text path) { m_path = std::move(path); }
    uint64_t counter() const { return m_counter; }
    void setCounter(uint64_t counter) { m_counter = counter; }

protected:
    VMPTIMVoiceCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    bool m_isDownloaded { false };
    int m_type { 0 };
    bool m_isMe { false };
    uint64_t m_length { 0 };
    Text m_path;
    uint64_t m_counter { 0 };
};

// A picture shown from its file (a downloaded image file): the wrapper of
// that file with the message it belongs to and its hover buttons.
class VMPTFileWrapper : public ui::FileWrapper {
public:
    using Text = std::optional<std::string>;

    // Null when the file cannot be read.
    static std::shared_ptr<VMPTFileWrapper> initWithPath(const std::filesystem::path& path);

    const Text& filePath() const { return m_filePath; }
    void setFilePath(Text path) { m_filePath = std::move(path); }
    const Text& messageID() const { return m_messageID; }
    void setMessageID(Text id) { m_messageID = std::move(id); }
    bool isMySend() const { return m_isMySend; }
    void setIsMySend(bool flag) { m_isMySend = flag; }
    int buttonType() const { return m_buttonType; }
    void setButtonType(int type) { m_buttonType = type; }

protected:
    VMPTFileWrapper() = default;

private:
    Text m_filePath;
    Text m_messageID;
    bool m_isMySend { false };
    int m_buttonType { 0 };
};
