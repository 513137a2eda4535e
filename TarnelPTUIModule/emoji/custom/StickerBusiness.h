#pragma once

#include "TNPTUI/CTNPTUI.h"
#include "business/FileContentMgr.h"
#include "business/IPrivateStickerMgr.h"
#include "business/ITNPTAppAPI.h"

// The business layer's objects the custom emoji use, each nil while the
// module's sink, its pre-meeting interface or the object itself is missing.
namespace sticker_business {

inline ITNPTAppAPI* ptAppAPI()
{
    CTNPTUI* sink = get_ptui();
    return sink ? sink->GetPTAppAPI() : nullptr;
}

inline IPrivateStickerMgr* stickerMgr()
{
    ITNPTAppAPI* api = ptAppAPI();
    return api ? api->GetPrivateStickerMgr() : nullptr;
}

inline FileContentMgr* fileContentMgr()
{
    ITNPTAppAPI* api = ptAppAPI();
    return api ? api->GetFileContentMgr() : nullptr;
}

} // namespace sticker_business
