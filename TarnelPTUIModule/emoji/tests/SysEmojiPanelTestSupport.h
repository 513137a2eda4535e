#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PTManagers.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMSysEmojiMgr.h"
#include "emoji/sysemoji/VMEmojiView.h"
#include "emoji/tests/EmojiTableTestSupport.h"
#include "messaging/VMChatMgr.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace ptui::test {

// The picker as its system page and its toolbar use it: a window that holds
// what the test puts in it, the system emoji manager the test made, and a
// record of what the page and the toolbar told it.
class PanelRecordingPicker final : public VMChatEmojiWindowController {
public:
    static std::shared_ptr<PanelRecordingPicker> create()
    {
        return std::shared_ptr<PanelRecordingPicker>(new PanelRecordingPicker());
    }
    void loadWindow() override
    {
        auto window = ui::Window::create(ui::Rect(300, 300, 320, 440), ui::WindowStyle::Titled);
        window->setContentView(ui::View::create(ui::Rect(0, 0, 320, 440)));
        setWindow(window);
    }
    std::shared_ptr<VMSysEmojiMgr> sysEmojiMgr() override { return manager; }
    void clickedUnicodeEmojiItem(const std::string& emoji) override { inserted.push_back(emoji); }
    void buttonClicked(long tag) override { clicked.push_back(tag); }
    void customEmojiUIEditTypeChanged() override { ++editTypeChanges; }
    std::optional<bool> isNeedShowDeleteMenuItem() override { return offersDelete; }

    std::shared_ptr<VMSysEmojiMgr> manager;
    std::vector<std::string> inserted;
    std::vector<long> clicked;
    int editTypeChanges { 0 };
    std::optional<bool> offersDelete;

private:
    PanelRecordingPicker() = default;
};


// The emoji table's fixture with the custom-emoji manager made with the
// recording picker. showPanel makes the system emoji manager with the font
// the test chose and puts its page into the picker's window.
class SysEmojiPanelTest : public EmojiTableTest {
protected:
    static constexpr double kPanelWidth = 300;
    static constexpr double kPanelHeight = 380;

    void SetUp() override
    {
        EmojiTableTest::SetUp();
        ptmanagers::chatMgr()->setCustomEmojiMgr(emoji);
        // The running client's picker, gone with its manager, saved its
        // page's favourites on the way out: the test starts from none saved.
        runLoop().runPending();
        defaults().removeObjectForKey(VMEmojiUnicodeData::kFavoriteArrayKey);
    }
    void TearDown() override
    {
        if (manager)
            manager->cleanUp();
        if (auto window = picker().window())
            window->orderOut();
        ptmanagers::chatMgr()->setCustomEmojiMgr(nullptr);
        EmojiTableTest::TearDown();
    }
    PanelRecordingPicker& picker() { return *m_picker; }
    ui::WindowRef window() { return picker().window(); }
    std::shared_ptr<VMEmojiView> showPanel(double height = kPanelHeight)
    {
        manager = VMSysEmojiMgr::create();
        picker().manager = manager;
        auto view = manager->getUnicodeEmojiView(ui::Rect(0, 0, kPanelWidth, height));
        window()->contentView()->addSubview(view);
        window()->makeKeyAndOrderFront();
        view->emojiOutlineView()->tile();
        return view;
    }
    VMOutlineView& outline() { return *manager->emojiOutlineView(); }
    // The section title of a header row; empty for a grid row.
    std::string headerTitle(ui::OutlineView& list, long row)
    {
        auto node = std::dynamic_pointer_cast<ui::TreeNode>(list.itemAtRow(row));
        const std::string* title = node ? node->representedObject().string() : nullptr;
        return title ? *title : std::string();
    }
    static std::string category(size_t index) { return localized(VMEmojiUnicodeData::categoryKeys()[index]); }

    std::shared_ptr<PanelRecordingPicker> m_picker = PanelRecordingPicker::create();
    std::shared_ptr<VMCustomEmojiMgr> emoji = VMCustomEmojiMgr::create({ [picker = m_picker] { return picker; } });
    std::shared_ptr<VMSysEmojiMgr> manager;
};

} // namespace ptui::test
