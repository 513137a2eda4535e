#pragma once

#include <cstdint>
#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Panel.h"
#include "VCommonUI/VMImageBackgroundButton.h"

class VMAnnotationMgr;
class VMMenuItem;

// The floating palette of annotation tools of one annotation manager: one
// row of buttons (close, Mouse, Select, Text, Draw, Spotlight or Arrow,
// Eraser, Format, Undo, Redo, Clear, Save) that shows the buttons the user's
// role and the drawing component allow, marks the current tool, sizes itself
// to the visible buttons, opens the manager's panels under their buttons and
// can be dragged by any point, buttons included, within the screens.
class VMAnnoToolWindow : public ui::Panel, public VMInvisibleInSharing, public VMMenuDelegate {
public:
    // The buttons' tags.
    static constexpr long kCloseTag = 1;
    static constexpr long kSpotlightTag = 4;
    static constexpr long kEraserTag = 6;
    static constexpr long kMouseTag = 7;
    static constexpr long kSelectTag = 8;
    static constexpr long kTextTag = 9;
    static constexpr long kFormatTag = 10;
    static constexpr long kDrawTag = 11;
    static constexpr long kUndoTag = 12;
    static constexpr long kRedoTag = 13;
    static constexpr long kClearTag = 14;
    static constexpr long kSaveTag = 18;
    // The Clear menu's items.
    static constexpr long kClearAllItemTag = 15;
    static constexpr long kClearMineItemTag = 16;
    static constexpr long kClearOthersItemTag = 17;

    static constexpr double kWidth = 445;
    static constexpr double kHeight = 43;

    static std::shared_ptr<VMAnnoToolWindow> create();

    bool canBecomeKeyWindow() const override { return true; }

    std::shared_ptr<VMAnnotationMgr> annotationMgr() const { return m_annotationMgr.lock(); }
    // Not retained.
    void setAnnotationMgr(const std::weak_ptr<VMAnnotationMgr>& manager) { m_annotationMgr = manager; }

    // Shows the buttons the user may use, marks the current tool and lays
    // the row out again.
    void updateUI();
    // Undo and Redo stay enabled whether or not there is anything to undo.
    void updateRedoUndoButtons();
    void relayoutSubviews();
    // 10 plus each visible button's width plus 2.
    double getRequireWidth() const;

    // The Clear button's menu while it is open, else null.
    std::shared_ptr<VMMenu> clearMenu() const { return m_clearMenu; }
    void closeClearMenu();
    void requestCloseMenu(VMMenu& menu) override;

    // A button's frame on the screen; the zero rectangle when it is missing or hidden.
    ui::Rect buttonFrameOfTag(long tag) const;
    ui::Rect clearButtonFrame() const { return buttonFrameOfTag(kClearTag); }
    ui::Rect spotlightButtonFrame() const { return buttonFrameOfTag(kSpotlightTag); }
    ui::Rect shapeButtonFrame() const { return buttonFrameOfTag(kDrawTag); }
    ui::Rect colorButtonFrame() const { return buttonFrameOfTag(kFormatTag); }
    // The button with that tag; null when none.
    std::shared_ptr<VMImageBackgroundButton> buttonWithTag(long tag) const;

    // Whether the last press ended within 10 points of where it began.
    bool triggerClick() const { return m_triggerClick; }
    static bool isMacOSLionOrLater();

    // Presses anywhere on the window, buttons included, drag it.
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    // The buttons' actions.
    void onCloseButtonClicked();
    void onMouseToolClicked();
    void onPickerToolClicked();
    void onTextToolClicked();
    void onShapeButtonClicked();
    void onSpotlighterToolClicked();
    void onEraserToolClicked();
    void onColorToolClicked();
    void onUndoButtonClicked();
    void onRedoButtonClicked();
    void onClearButtonClicked();
    void onSaveButtonClicked();
    void onMenuAction(VMMenuItem& item);

    // Cuts the manager link, closes the menu, unbinds the buttons and closes.
    void cleanUp();

protected:
    VMAnnoToolWindow();

private:
    void initSubviews();
    void updateVisibility(VMAnnotationMgr& manager);
    void resetToolLooks();
    void markTool(int32_t toolType);
    void showPanelUnderButton(const std::shared_ptr<ui::Window>& panel, long tag);
    std::shared_ptr<VMMenu> getClearMenu(bool withoutViewers);
    void popUpClearMenu(bool withoutViewers);
    // Starts the tool unless it is the current one.
    void startToolUnlessCurrent(int32_t toolType);
    void closePanelsExcept(int32_t tag);
    ui::Point screenLocation(const ui::Event& event) const;
    // Whether the user sends a share (the presenter's buttons and choices).
    static bool isUserSending();

    std::weak_ptr<VMAnnotationMgr> m_annotationMgr;
    ui::Point m_startPoint;
    ui::Point m_downPoint;
    bool m_triggerClick { false };
    std::shared_ptr<VMMenu> m_clearMenu;
};
