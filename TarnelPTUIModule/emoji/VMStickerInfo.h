#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "business/IPrivateStickerMgr.h"

// One of the messenger's sticker records (a custom emoji), held by value so
// that the picker's records and the requests keep their own copy.
class VMStickerInfo : public base::Object {
public:
    static std::shared_ptr<VMStickerInfo> initWithStickerInfo(const vStickerInfo& info);
    // A record with the id as file id, no uploading path and status 0.
    static std::shared_ptr<VMStickerInfo> initWithStickerFileId(const std::string& fileId);

    std::string fileId() const { return m_info._file_id.str(); }
    vStickerInfo stickerInfo() const { return m_info; }
    void setStickerInfo(const vStickerInfo& info) { m_info = info; }

protected:
    VMStickerInfo() = default;

private:
    vStickerInfo m_info;
};
