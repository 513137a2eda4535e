#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "chatlists/VMChatSearchFileInfo.h"

class IVelaFileInterface;
class VMChatFileShareAction;

// One file shared in chats, copied out of the file content manager's file
// object: the manager takes its object back right after, so the item keeps
// everything it shows. What changes while the file is shown (its download
// and pending state, where its download and preview lie) is asked of the
// manager's object each time. The file lists and windows read it.
class VMChatFileItem : public base::Object {
public:
    using Text = std::optional<std::string>;
    using ShareActions = std::vector<std::shared_ptr<VMChatFileShareAction>>;

    // An empty record (no texts, numbers 0) for a null file.
    static std::shared_ptr<VMChatFileItem> initWithFileInfo(IVelaFileInterface* file);

    int32_t fileType() const { return m_fileType; }
    // Where the download and the preview lie, asked of the manager's file;
    // nil when the file is gone or the path is empty.
    Text localPath() const;
    const Text& url() const { return m_url; }
    const Text& fileName() const { return m_fileName; }
    const Text& sessionID() const { return m_sessionID; }
    uint64_t fileSize() const { return m_fileSize; }
    const Text& ownerJID() const { return m_ownerJID; }
    bool isMyFile() const { return m_isMyFile; }
    // Milliseconds since 1970.
    int64_t timeStamp() const { return m_timeStamp; }
    // The same in whole seconds.
    int64_t date() const { return m_timeStamp / 1000; }
    int32_t dateType() const { return m_dateType; }
    const Text& messageID() const { return m_messageID; }
    const Text& webFileID() const { return m_webFileID; }
    Text previewPath() const;

    double index() const { return m_index; }
    void setIndex(double index) { m_index = index; }
    bool isFileDownlaodFailed() const { return m_downloadFailed; }
    void setIsFileDownlaodFailed(bool failed) { m_downloadFailed = failed; }

    // The chats the file was shared into, oldest first as the messenger lists
    // them; the earliest of their times in milliseconds (0 without any).
    const ShareActions& shareActions() const { return m_shareActions; }
    int64_t oldestTimeStmap() const { return m_oldestTimeStamp; }
    // Takes out the first share into chatID; false for an empty ID or none.
    bool removeAction(const std::string& chatID);

    // The time in milliseconds that places the file in a chat's file list:
    // when it was first shared there, else into my own chat, else its
    // earliest share, else its own time. Without a chat, my own file goes by
    // its own time. A group chat's list goes by my own share only.
    int64_t compareTimeStampWithSession(const std::string& sessionID) const;
    int64_t compareTimeStampWithSession(const std::string& sessionID, bool isMuc) const;

    // The search that found the file: its key and where it matched.
    const Text& key() const { return m_key; }
    void setKey(Text key) { m_key = std::move(key); }
    const std::vector<VMChatSearchFileInfo::Match>& matchInfo() const { return m_matchInfo; }
    void setMatchInfo(std::vector<VMChatSearchFileInfo::Match> matchInfo) { m_matchInfo = std::move(matchInfo); }

    // Asked of the manager's file each time. A file gone from the manager is
    // not downloaded and reads as pending for every change, so no row offers
    // an action on it.
    bool isFileDownloaded() const;
    bool isFileDownloading() const;
    bool isPreviewDownloaded() const;
    bool isDeletePending() const;
    bool isRenamePending() const;
    bool isUnsharePending() const;

protected:
    VMChatFileItem() = default;

private:
    void readShareActions(IVelaFileInterface& file);
    // The earliest share into chatID in milliseconds, 0 for none.
    int64_t earliestShareInto(const std::string& chatID) const;
    int64_t ownTimeOrOldestShare() const;
    template <class Answer, class Result>
    Result askFile(Answer answer, Result whenGone) const;

    int32_t m_fileType { 0 };
    Text m_url;
    Text m_fileName;
    Text m_sessionID;
    uint64_t m_fileSize { 0 };
    Text m_ownerJID;
    bool m_isMyFile { false };
    int64_t m_timeStamp { 0 };
    int32_t m_dateType { 0 };
    Text m_messageID;
    Text m_webFileID;
    double m_index { 0 };
    bool m_downloadFailed { false };
    ShareActions m_shareActions;
    int64_t m_oldestTimeStamp { 0 };
    Text m_key;
    std::vector<VMChatSearchFileInfo::Match> m_matchInfo;
};
