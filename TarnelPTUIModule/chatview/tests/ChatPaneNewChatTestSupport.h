#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChatPaneTestSupport.h"
#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "chatwindows/VMChatWindowController.h"
#include "ui/TokenField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ptui::test {

// The chat window as host of the create view: a real window, the views the
// recording host supplies, and what the pane asks of it
// ("updateNewChatWithSessionID jid", "updateExistedMUCWithSessionID id",
// "removeSession id type", "closeSearchListWindow").
class NewChatWindowHost final : public VMChatWindowController {
public:
    explicit NewChatWindowHost(std::shared_ptr<RecordingChatWindowHost> views) : m_views(std::move(views)) { }
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    VMChatPaneViews paneViews() override { return m_views->paneViews(); }
    void updateNewChatWithSessionID(const std::string& jid) override { calls.push_back("updateNewChatWithSessionID " + jid); }
    void updateExistedMUCWithSessionID(const std::string& id) override
    {
        calls.push_back("updateExistedMUCWithSessionID " + id);
    }
    void removeSession(const std::string& id, int type) override
    {
        calls.push_back("removeSession " + id + " " + std::to_string(type));
    }
    void closeSearchListWindow() override { calls.push_back("closeSearchListWindow"); }

    std::vector<std::string> calls;

private:
    std::shared_ptr<RecordingChatWindowHost> m_views;
};

} // namespace ptui::test
