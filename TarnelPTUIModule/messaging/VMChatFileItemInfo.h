#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VMChatFileItem;

// A file row of the contents pane and of the file search results.
class VMChatFileItemInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMChatFileItemInfo> init()
    {
        return std::shared_ptr<VMChatFileItemInfo>(new VMChatFileItemInfo());
    }

    const std::shared_ptr<VMChatFileItem>& fileItem() const { return m_fileItem; }
    void setFileItem(std::shared_ptr<VMChatFileItem> value) { m_fileItem = std::move(value); }
    // The file is present locally.
    bool isFileExisted() const { return m_isFileExisted; }
    void setIsFileExisted(bool value) { m_isFileExisted = value; }
    int64_t timeStamp() const { return m_timeStamp; }
    void setTimeStamp(int64_t value) { m_timeStamp = value; }
    // 0 the contents of a one-to-one chat; 1 and 2 other places.
    uint64_t locationType() const { return m_locationType; }
    void setLocationType(uint64_t value) { m_locationType = value; }
    // When a download ends: 0 nothing, 1 open the file, 2 open its folder.
    uint64_t downloadType() const { return m_downloadType; }
    void setDownloadType(uint64_t value) { m_downloadType = value; }
    // 2 downloading, 3 not downloaded, 4 downloaded, 6 download failed; 1
    // and 5 are further styles of the file row.
    uint64_t fileStyle() const { return m_fileStyle; }
    void setFileStyle(uint64_t value) { m_fileStyle = value; }
    // The session the pane shows.
    const Text& currentSession() const { return m_currentSession; }
    void setCurrentSession(Text value) { m_currentSession = std::move(value); }
    // The outstanding request for this row.
    const Text& requestID() const { return m_requestID; }
    void setRequestID(Text value) { m_requestID = std::move(value); }
    // The message that carried the file.
    const Text& messageID() const { return m_messageID; }
    void setMessageID(Text value) { m_messageID = std::move(value); }

protected:
    VMChatFileItemInfo() = default;

private:
    std::shared_ptr<VMChatFileItem> m_fileItem;
    bool m_isFileExisted { false };
    int64_t m_timeStamp { 0 };
    uint64_t m_locationType { 1 };
    uint64_t m_downloadType { 0 };
    uint64_t m_fileStyle { 0 };
    Text m_currentSession;
    Text m_requestID;
    Text m_messageID;
};
