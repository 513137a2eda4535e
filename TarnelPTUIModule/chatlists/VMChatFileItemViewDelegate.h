#pragma once

#include <string>

// What a shared file's row or tile may tell the list that owns it; every
// operation is optional (a list that does not derive from this is told
// nothing).
class VMChatFileItemViewDelegate {
public:
    // The user confirmed deleting the file.
    virtual void deleteFileByFileID(const std::string& /*webFileID*/, bool /*isImage*/) { }
    // The file was taken out of the list's chat.
    virtual void unsharedFile(const std::string& /*webFileID*/, bool /*isImage*/) { }
    // The last share of someone else's file was taken back from its row.
    virtual void relayoutViewWithDeletedFile(const std::string& /*webFileID*/) { }

protected:
    ~VMChatFileItemViewDelegate() = default;
};
