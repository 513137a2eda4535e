#pragma once

#include <memory>

#include "core/VPLoader.h"
#include "core/root/VPLoaderFactory.h"
#include "messaging/VMChatMgr.h"

namespace ptui::test {

// A module root whose chat manager is the one given (a recording chat
// manager while the real one is not built), made by the real root with a
// factory that answers only that member; set as the shared root. The test
// sets the shared root back to null when it ends.
class ChatMgrRootStandIn final : public VPLoaderFactory {
public:
    static void install(std::shared_ptr<VMChatMgr> chatMgr)
    {
        auto factory = std::make_shared<ChatMgrRootStandIn>();
        factory->m_chatMgr = std::move(chatMgr);
        VPLoader::setSharedInstance(VPLoader::create(factory));
    }

    std::shared_ptr<VMChatMgr> createChatMgr() override { return m_chatMgr; }
    std::shared_ptr<VMChatMgr> createUserNotificationChatMgr() override { return m_chatMgr; }

private:
    std::shared_ptr<VMChatMgr> m_chatMgr;
};

} // namespace ptui::test
