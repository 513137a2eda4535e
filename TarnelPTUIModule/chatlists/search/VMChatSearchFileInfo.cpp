#include "chatlists/VMChatSearchFileInfo.h"

#include "business/MessengerUIRecords.h"

std::shared_ptr<VMChatSearchFileInfo> VMChatSearchFileInfo::initWithFileContent(const FileSearchResult_s& content)
{
    auto info = std::shared_ptr<VMChatSearchFileInfo>(new VMChatSearchFileInfo());
    info->m_webFileID = content.webFileID.str();
    info->m_searchKey = content.searchKey.str();
    for (const FileSearchMatch_s& match : content.matches)
        info->m_matches.push_back({ match.kind, match.positions, match.text.str() });
    return info;
}
