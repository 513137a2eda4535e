/*
 * Wraps a vStickerInfo in a shared object, copying a given one or starting from a file id alone.
 */
#include "emoji/VMStickerInfo.h"

std::shared_ptr<VMStickerInfo> VMStickerInfo::initWithStickerInfo(const vStickerInfo& info)
{
    auto sticker = std::shared_ptr<VMStickerInfo>(new VMStickerInfo());
    sticker->m_info = info;
    return sticker;
}

std::shared_ptr<VMStickerInfo> VMStickerInfo::initWithStickerFileId(const std::string& fileId)
{
    vStickerInfo info;
    info._file_id = Qor::CStringT<char>(std::string_view(fileId));
    return initWithStickerInfo(info);
}
