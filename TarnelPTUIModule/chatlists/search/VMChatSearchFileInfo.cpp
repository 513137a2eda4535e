/*
 * Copies one file search result into an object of its own, keeping only matches that have text and
 * at least one usable range.
 */
#include "chatlists/VMChatSearchFileInfo.h"

#include "business/MessengerUIRecords.h"
#include "chatlists/search/SearchHitRanges.h"

std::shared_ptr<VMChatSearchFileInfo> VMChatSearchFileInfo::initWithFileContent(const FileSearchResult_s& content)
{
    auto info = std::shared_ptr<VMChatSearchFileInfo>(new VMChatSearchFileInfo());
    info->m_webFileID = content.webFileID.str();
    info->m_searchKey = content.searchKey.str();
    for (const FileSearchMatch_s& match : content.matches) {
        if (match.text.IsEmpty() || match.positions.empty())
            continue;
        std::vector<base::Range> ranges = searchHitRanges(match.positions);
        // Positions may be given yet all be invalid, so the ranges are tested again after
        // conversion.
        if (!ranges.empty())
            info->m_matches.push_back({ match.kind, match.text.str(), std::move(ranges) });
    }
    return info;
}
