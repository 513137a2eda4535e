#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"

struct FileSearchResult_s;

// One file a file search found: its web ID, the key searched and where in
// the file the key matched. Only match elements with text and at least one
// valid range are kept; the file rows highlight those ranges.
class VMChatSearchFileInfo : public base::Object {
public:
    struct Match {
        int32_t type { 0 };
        std::string content;
        std::vector<base::Range> positions;
    };

    static std::shared_ptr<VMChatSearchFileInfo> initWithFileContent(const FileSearchResult_s& content);

    const std::string& webFileID() const { return m_webFileID; }
    const std::string& searchKey() const { return m_searchKey; }
    const std::vector<Match>& matchInfo() const { return m_matches; }

protected:
    VMChatSearchFileInfo() = default;

private:
    std::string m_webFileID;
    std::string m_searchKey;
    std::vector<Match> m_matches;
};
