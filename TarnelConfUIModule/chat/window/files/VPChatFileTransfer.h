#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/Geometry.h"

class VMPTSendFileCell;
class VPChatInMeeting;
class VPChatInMeetingWindowCtrl;
namespace ui {
class TextAttachmentCell;
}

// The file side of the chat window: sending a file to the chosen recipient
// from the open panel or by dropping it on the input, a line per file
// message whose cell follows the transfer as the conference reports it, and
// the cell's actions (cancel, resume, download, open, show in the file
// manager).
class VPChatFileTransfer {
public:
    // Cell statuses the window sets and reads.
    enum Status : int { Sending = 0, UploadFailed = 2, Downloading = 4, Downloaded = 5, DownloadFailed = 6,
                        PartlyReceived = 7, NotDownloaded = 8, SendingStopped = 9 };
    // The cell's error when its local file is gone.
    static constexpr int64_t kFileMissingError = 100;
    static constexpr double kErrorSeconds = 5;
    static constexpr double kFolderErrorSeconds = 10;

    explicit VPChatFileTransfer(VPChatInMeetingWindowCtrl& owner) : m_owner(owner) { }

    void sendFile();
    void dragFileWithPath(const std::string& path);
    void showDictionaryErrorInfo(const std::string& name);
    bool canSendFile() const;
    void addFileMessage(const std::shared_ptr<VPChatInMeeting>& message);
    void fileUplaodedWithMessageID(const std::string& messageId, int32_t result);
    bool updateAttachmentWithMessageID(const std::string& messageId);
    std::shared_ptr<VMPTSendFileCell> findCellWithMessageID(const std::string& messageId) const;
    void updateFileProgressWithMessageID(const std::string& messageId, int32_t ratio, int32_t completeSize, int32_t speed);
    void fileStateChangeWithMessageID(const std::string& messageId);
    // A click on a file cell of the message list; NO for other cells.
    bool clickedOnCell(const std::shared_ptr<ui::TextAttachmentCell>& cell, const ui::Rect& cellFrame, ui::Point point);
    int32_t lastFileError() const { return m_lastFileError; }

private:
    void uploadPath(const std::string& path, bool spoken);
    void showUploadError(uint32_t code, bool spoken);
    std::shared_ptr<ui::TextAttachmentCell> makeCell(const VPChatInMeeting& message) const;
    void takeUploadResult(uint64_t index, VMPTSendFileCell& cell);
    void replaceAttachment(uint64_t index, const std::shared_ptr<ui::TextAttachmentCell>& cell);
    // The index of the cell's attachment character, from the index kept for
    // its message when it still holds the cell, else by walking the list.
    std::optional<uint64_t> locate(const std::string& messageId, bool sendingOnly) const;
    std::optional<uint64_t> walkFor(const std::string& messageId, bool sendingOnly) const;
    void firstAction(VMPTSendFileCell& cell);
    void secondAction(VMPTSendFileCell& cell);
    void download(VMPTSendFileCell& cell);
    void redrawList(bool onlyWhenVisible) const;

    VPChatInMeetingWindowCtrl& m_owner;
    int32_t m_lastFileError { 0 };
    // Where the first file line of each message id was appended.
    std::unordered_map<std::string, uint64_t> m_lineIndex;
};
