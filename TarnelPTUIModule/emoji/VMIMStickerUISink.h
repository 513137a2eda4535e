#pragma once

#include "business/IPrivateStickerMgr.h"

// The callback object the messenger's private-sticker manager reports to; it
// hands each report to the chat manager's custom-emoji manager.
//
// Not built yet: the reports arrive with the custom emoji (see DECLARED.txt);
// until then the object is only registered and unregistered.
class VMIMStickerUISink : public ns_vela_messager::PrivateStickerUICallBack {
public:
    VMIMStickerUISink() = default;
    ~VMIMStickerUISink() override = default;
    VMIMStickerUISink(const VMIMStickerUISink&) = delete;
    VMIMStickerUISink& operator=(const VMIMStickerUISink&) = delete;
};

// Tells the custom-emoji manager (when there is a chat manager) that the
// sticker sink goes, then clears the sticker manager's callback object (when
// the module's sink, its pre-meeting interface and the manager exist).
void unregister_sticker_ui_sink();
