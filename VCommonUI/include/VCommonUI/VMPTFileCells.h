#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"

// What both file cells show: the file's name, size and local path.
class VMPTFileCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 320, 64 };

    const Text& fileName() const { return m_fileName; }
    void setFileName(Text name) { m_fileName = std::move(name); }
    const Text& filePath() const { return m_filePath; }
    void setFilePath(Text path) { m_filePath = std::move(path); }
    uint64_t realSize() const { return m_realSize; }
    void setRealSize(uint64_t size) { m_realSize = size; }

protected:
    VMPTFileCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    Text m_fileName;
    Text m_filePath;
    uint64_t m_realSize { 0 };
};

// A file the user sent and that is uploaded.
class VMPTSendedFileCell : public VMPTFileCell {
public:
    static std::shared_ptr<VMPTSendedFileCell> create();

protected:
    VMPTSendedFileCell() = default;
};

// A file on its way or received: its transfer status (codes of the calling
// list: 0 sending now, 5 downloaded, 6 failed, 7 transferring, 8 not
// downloaded or missing, 9 waiting to send), an error, the size received,
// the speed and ratio of the transfer, and whether it may be shared.
class VMPTSendFileCell : public VMPTFileCell {
public:
    static std::shared_ptr<VMPTSendFileCell> create();

    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    bool isMySend() const { return m_isMySend; }
    void setIsMySend(bool flag) { m_isMySend = flag; }
    bool isEnableShare() const { return m_isEnableShare; }
    void setIsEnableShare(bool flag) { m_isEnableShare = flag; }
    int64_t fileErrorID() const { return m_fileErrorID; }
    void setFileErrorID(int64_t error) { m_fileErrorID = error; }
    uint64_t receivedSize() const { return m_receivedSize; }
    void setReceivedSize(uint64_t size) { m_receivedSize = size; }
    uint64_t speed() const { return m_speed; }
    void setSpeed(uint64_t speed) { m_speed = speed; }
    uint64_t ratio() const { return m_ratio; }
    void setRatio(uint64_t ratio) { m_ratio = ratio; }

    // Where the cell shows its two action buttons, in its own coordinates:
    // the first (cancel, resume, download or show the file) at the right
    // end, the next (share) left of it; the rest of the cell is its body.
    ui::Rect firstActionRect() const;
    ui::Rect nextActionRect() const;

protected:
    VMPTSendFileCell() = default;

private:
    int m_status { 0 };
    bool m_isMySend { false };
    bool m_isEnableShare { false };
    int64_t m_fileErrorID { 0 };
    uint64_t m_receivedSize { 0 };
    uint64_t m_speed { 0 };
    uint64_t m_ratio { 0 };
};
