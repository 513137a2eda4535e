#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class IVelaFileInterface;

// One file shared in chats, copied out of the file content manager's file
// object: the manager takes its object back right after, so the item keeps
// everything it shows. The file lists and windows read it.
class VMChatFileItem : public base::Object {
public:
    using Text = std::optional<std::string>;

    // Nil for a null file.
    static std::shared_ptr<VMChatFileItem> initWithFileInfo(IVelaFileInterface* file);

    int32_t fileType() const { return m_fileType; }
    const Text& localPath() const { return m_localPath; }
    const Text& url() const { return m_url; }
    const Text& fileName() const { return m_fileName; }
    const Text& sessionID() const { return m_sessionID; }
    uint64_t fileSize() const { return m_fileSize; }
    const Text& ownerJID() const { return m_ownerJID; }
    // Milliseconds since 1970.
    int64_t timeStamp() const { return m_timeStamp; }
    const Text& messageID() const { return m_messageID; }
    const Text& webFileID() const { return m_webFileID; }
    const Text& previewPath() const { return m_previewPath; }

protected:
    VMChatFileItem() = default;

private:
    int32_t m_fileType { 0 };
    Text m_localPath;
    Text m_url;
    Text m_fileName;
    Text m_sessionID;
    uint64_t m_fileSize { 0 };
    Text m_ownerJID;
    int64_t m_timeStamp { 0 };
    Text m_messageID;
    Text m_webFileID;
    Text m_previewPath;
};
