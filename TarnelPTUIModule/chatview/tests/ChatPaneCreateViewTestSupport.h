#pragma once

#include <memory>

#include "chatview/VMChatViewController.h"

namespace ptui::test {

// The create view, with the creation of the chat itself left out: it counts
// the calls that would create it.
class CreateViewPane final : public VMChatViewController {
public:
    static std::shared_ptr<CreateViewPane> make()
    {
        std::shared_ptr<CreateViewPane> pane(new CreateViewPane());
        pane->init();
        pane->setSessionId(kAddChatSessionID);
        pane->setIsCreateView(true);
        return pane;
    }
    void createNewChat() override { ++creations; }
    int creations { 0 };
};

} // namespace ptui::test
