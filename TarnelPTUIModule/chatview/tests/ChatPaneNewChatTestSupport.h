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

// The chat search drop-down (not built yet): shown while opened and not
// cancelled; the row a test selects.
class RecordingSearchMenu final : public VMChatSearchMenuWindowController {
public:
    bool isVisible() override { return visible; }
    void setSearchKey(const std::string& key) override { keys.push_back(key); }
    void relayoutWindow() override { ++relayouts; }
    void setDelegate(const std::shared_ptr<VMChatSearchMenuDelegate>& value) override { delegate = value; }
    void initMenuWithTextFiled(const std::shared_ptr<ui::TextField>& /*field*/) override
    {
        visible = true;
        ++opens;
    }
    void cancelMenu() override { visible = false; }
    std::optional<base::Dictionary> selectedInfo() override { return selected; }
    void moveUp() override { moves.push_back("up"); }
    void moveDown() override { moves.push_back("down"); }

    bool visible { false };
    std::vector<std::string> keys;
    int relayouts { 0 };
    int opens { 0 };
    std::optional<base::Dictionary> selected;
    std::vector<std::string> moves;
    std::weak_ptr<VMChatSearchMenuDelegate> delegate;
};

} // namespace ptui::test
