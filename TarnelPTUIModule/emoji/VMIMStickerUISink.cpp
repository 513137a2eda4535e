#include "emoji/VMIMStickerUISink.h"

#include "TNPTUI/CTNPTUI.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "messaging/VMChatMgr.h"

void unregister_sticker_ui_sink()
{
    if (auto chat = ptmanagers::chatMgr())
        if (auto emoji = chat->customEmojiMgr())
            emoji->onUnregistered();
    CTNPTUI* sink = get_ptui();
    ITNPTAppAPI* api = sink ? sink->GetPTAppAPI() : nullptr;
    if (IPrivateStickerMgr* stickers = api ? api->GetPrivateStickerMgr() : nullptr)
        stickers->SetUISink(nullptr);
}
