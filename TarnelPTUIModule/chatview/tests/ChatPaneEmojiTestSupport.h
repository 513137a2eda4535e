#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/VMChatEmojiListView.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMSysEmojiMgr.h"
#include "messaging/VMChatMgr.h"
#include "ui/Font.h"
#include "ui/FontManager.h"
#include "ui/Window.h"

namespace ptui::test {

// The emoji font check: the strings the test says the font draws, and how often it was asked.
class CoveringSysEmojiMgr final : public VMSysEmojiMgr {
public:
    bool isInEmojiFont(const std::string& text) override
    {
        ++asked;
        return covered.count(text) > 0;
    }
    std::set<std::string> covered;
    int asked { 0 };
};

// The picker as far as the pane uses it: a real window (content a
// VMChatEmojiListView, 300 points wide) that becomes a child of the window it
// is shown over; it serves the current session's pane of the chat window it
// was attached to, and records what it was told.
class RecordingEmojiPicker final : public VMChatEmojiWindowController {
public:
    static constexpr double kWidth = 300;

    static std::shared_ptr<RecordingEmojiPicker> create()
    {
        return std::shared_ptr<RecordingEmojiPicker>(new RecordingEmojiPicker());
    }
    void loadWindow() override
    {
        auto window = ui::Window::create(ui::Rect(0, 0, kWidth, 200), ui::WindowStyle::Titled);
        window->setContentView(std::make_shared<VMChatEmojiListView>(ui::Rect(0, 0, kWidth, 200)));
        setWindow(window);
    }
    std::shared_ptr<VMChatViewController> chatViewController() override
    {
        auto host = std::dynamic_pointer_cast<RecordingChatWindowHost>(attached.lock());
        if (!host)
            return nullptr;
        for (const auto& pane : host->sessionViewControllers())
            if (pane->sessionId() == host->current)
                return pane;
        return nullptr;
    }
    void attached2ChatWindowController(const std::shared_ptr<ui::WindowController>& host) override
    {
        attached = host;
    }
    void setIsFromEditView(bool value) override { calls.push_back(value ? "fromEdit YES" : "fromEdit NO"); }
    void setIsCustomEmojiEnabled(bool value) override { customEmojiEnabled = value; }
    void showAsChildWindow(const ui::WindowRef& parent) override
    {
        calls.push_back("show");
        if (parent)
            parent->addChildWindow(window(), ui::WindowOrderingMode::Above);
        window()->makeKeyAndOrderFront();
    }
    void close() override
    {
        calls.push_back("close");
        if (auto parent = window()->parentWindow())
            parent->removeChildWindow(window().get());
        window()->orderOut();
    }
    void schedule2CloseEmojiWnd() override { calls.push_back("schedule close"); }
    void cancel2CloseEmojiWnd() override { calls.push_back("cancel close"); }
    std::shared_ptr<VMSysEmojiMgr> sysEmojiMgr() override { return fonts; }

    VMChatEmojiListView& content() { return dynamic_cast<VMChatEmojiListView&>(*window()->contentView()); }

    std::weak_ptr<ui::WindowController> attached;
    std::vector<std::string> calls;
    bool customEmojiEnabled { false };
    std::shared_ptr<CoveringSysEmojiMgr> fonts = std::make_shared<CoveringSysEmojiMgr>();

private:
    RecordingEmojiPicker() = default;
};

// The chat with Bob in the chat window, the custom-emoji manager made with
// the recording picker, and the emoji font registered for the process.
class ChatPaneEmojiTest : public ChatPaneDesktopTest {
protected:
    void SetUp() override
    {
        ChatPaneDesktopTest::SetUp();
        ptmanagers::chatMgr()->setCustomEmojiMgr(emoji);
        ASSERT_TRUE(ui::FontManager::sharedFontManager()->registerFont(VMChatViewController::kEmojiFontName,
                                                                       ui::Font::Face::SansRegular));
    }
    void TearDown() override
    {
        if (auto window = picker().window())
            window->orderOut();
        ChatPaneDesktopTest::TearDown();
    }
    RecordingEmojiPicker& picker() { return *m_picker; }
    // The emoji font's size on the character at the index; 0 for another font.
    static double emojiFontSize(const ui::AttributedString& text, uint64_t index)
    {
        const ui::FontRef font = text.attributesAtIndex(index).font;
        return font && font->fontName() == VMChatViewController::kEmojiFontName ? font->pointSize() : 0;
    }

    std::shared_ptr<RecordingEmojiPicker> m_picker = RecordingEmojiPicker::create();
    std::shared_ptr<VMCustomEmojiMgr> emoji = VMCustomEmojiMgr::create({ [picker = m_picker] { return picker; } });
};

} // namespace ptui::test
