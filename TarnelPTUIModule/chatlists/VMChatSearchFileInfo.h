#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

struct FileSearchResult_s;

// One file a file search found: its web ID, the key searched and where in
// the file the key matched.
//
// Only what the search results carry so far; the file lists complete it.
class VMChatSearchFileInfo : public base::Object {
public:
    struct Match {
        int32_t kind { 0 };
        std::vector<int64_t> positions;
        std::string text;
    };

    static std::shared_ptr<VMChatSearchFileInfo> initWithFileContent(const FileSearchResult_s& content);

    const std::string& webFileID() const { return m_webFileID; }
    const std::string& searchKey() const { return m_searchKey; }
    const std::vector<Match>& matches() const { return m_matches; }

protected:
    VMChatSearchFileInfo() = default;

private:
    std::string m_webFileID;
    std::string m_searchKey;
    std::vector<Match> m_matches;
};
