#include "chatlists/VMChatFileItem.h"

#include "business/IVelaFileInterface.h"

std::shared_ptr<VMChatFileItem> VMChatFileItem::initWithFileInfo(IVelaFileInterface* file)
{
    if (!file)
        return nullptr;
    auto item = std::shared_ptr<VMChatFileItem>(new VMChatFileItem());
    item->m_fileType = file->GetFileType();
    item->m_localPath = file->GetLocalPath().str();
    item->m_url = file->GetURL().str();
    item->m_fileName = file->GetFileName().str();
    item->m_sessionID = file->GetSessionID().str();
    item->m_fileSize = file->GetFileSize();
    item->m_ownerJID = file->GetOwnerJID().str();
    item->m_timeStamp = file->GetTimeStamp();
    item->m_messageID = file->GetMessageID().str();
    item->m_webFileID = file->GetWebFileID().str();
    item->m_previewPath = file->GetPreviewPath().str();
    return item;
}
