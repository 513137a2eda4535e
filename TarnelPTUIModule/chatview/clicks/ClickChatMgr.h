#pragma once

#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"

namespace chat_clicks {

// The chat manager of the module; null while there is none.
inline VMChatMgr* chatManager()
{
    VPLoader* loader = VPLoader::sharedInstance();
    return loader ? loader->chatMgr() : nullptr;
}

} // namespace chat_clicks
