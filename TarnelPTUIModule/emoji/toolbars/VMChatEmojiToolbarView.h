/*
 * Fixes the tags that tie the bar's buttons, its menu items and the picker window's controller
 * together, and holds the small state behind them. Bars come from create, since the constructor is
 * protected and builds no buttons. Callers switch pages with setBtnSelectedWithTag and modes with
 * updateEditMode, and setCustomEmojiBtnEnabled tells the bar which optional pages to offer.
 */
#pragma once

#include <memory>

#include "ui/Menu.h"
#include "ui/View.h"

class VMButton;
class VMChatEmojiWindowController;
class VMSkinToneButton;

// The emoji picker's toolbar: three page buttons (product emoji 100, custom
// emoji 101, GIFs 102), the custom emoji's Edit menu (103), the edit mode's
// Cancel (104) and Delete Selected (105), and the skin-tone control. It only
// changes its own buttons; every choice goes to the picker window's
// controller as a tag.
class VMChatEmojiToolbarView : public ui::View, public ui::MenuDelegate {
public:
    static constexpr long kEmojiTag = 100;
    static constexpr long kCustomEmojiTag = 101;
    static constexpr long kGiphyTag = 102;
    static constexpr long kEditTag = 103;
    static constexpr long kCancelTag = 104;
    static constexpr long kDeleteTag = 105;
    static constexpr long kSkinToneTag = 106;
    // The loops that change modes and clean up run from kEmojiTag to this tag, so a button tagged
    // outside 100 to 106 would be missed by both.
    static constexpr long kLastButtonTag = kSkinToneTag;
    static constexpr long kUploadMenuTag = 200;
    static constexpr long kDeleteMenuTag = 201;

    static std::shared_ptr<VMChatEmojiToolbarView> create(const ui::Rect& frame);
    ~VMChatEmojiToolbarView() override;

    bool isFlipped() const override { return true; }
    void buttonClicked(VMButton& sender);
    void setBtnSelectedWithTag(long tag);
    void updateEditMode(bool editable);
    void updateDeleteBtnText(long count);
    void setCustomEmojiBtnEnabled(bool customEnabled, bool giphyEnabled);
    void updateBtnPostion();
    void popupEditMenu();
    void onSettingMenuClicked(ui::MenuItem& item);
    bool isEditMode() const { return m_isCanEditable; }
    bool isMenuVisible() const { return m_isMenuVisible; }
    long currentBtnTag() const { return m_currentBtnTag; }
    ui::MenuRef settingMenu() const { return m_settingMenu; }
    std::shared_ptr<VMSkinToneButton> skinToneBtn() const { return m_skinToneBtn; }
    void menuWillOpen(ui::Menu& menu) override;
    void menuDidClose(ui::Menu& menu) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMChatEmojiToolbarView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initButtons();
    void initPageButtons();
    void initEditButton();
    void initCancelButton();
    void initDeleteButton();
    void initMenu();
    std::shared_ptr<VMButton> button(long tag);
    void showPage(long tag);
    void placeDeleteButton();
    std::shared_ptr<VMChatEmojiWindowController> pickerController() const;

    bool m_isCanEditable { false };
    // Null until the Edit menu is first opened, and again after cleanUp.
    ui::MenuRef m_settingMenu;
    bool m_isMenuVisible { false };
    // Governs Edit as well, which belongs to the custom emoji page.
    bool m_isCustomEmojiBtnEnabled { false };
    bool m_isGiphyEmojiBtnEnabled { false };
    // Keeps its value during edit mode, so that Cancel can return to the page.
    long m_currentBtnTag { kEmojiTag };
    // Null where skin tones are not supported, and after cleanUp.
    std::shared_ptr<VMSkinToneButton> m_skinToneBtn;
};
