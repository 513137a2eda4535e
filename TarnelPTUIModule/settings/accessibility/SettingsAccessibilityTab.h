#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/TextTable.h"
#include "ui/TextView.h"

class VMSettingWindowController;

// The accessibility pane of the Settings window: three options the meeting
// applies (always show the meeting controls, the size of closed captions with
// a live sample, shortcuts that work while the app is not in front), each
// change announced to the meeting over the bridge, and a read-only table of
// the meeting's keyboard shortcuts.
class SettingsAccessibilityTab : public base::Object {
public:
    // The caption size while nothing is stored, in points.
    static constexpr int kDefaultCaptionFontSize = 16;

    static std::shared_ptr<SettingsAccessibilityTab> create(const std::shared_ptr<VMSettingWindowController>& owner);

    ui::ViewRef view() const { return m_view; }

    void initAccessibilityTab();
    void updateAccessibilityTab();
    void updateAccessibilityButton();
    void updateAccessibilityGlobalShotcutButton();
    void layoutAccessibilityView(double width);
    // The rows of the shortcut table, in order: each maps the localised
    // description to the key combination.
    static std::vector<std::map<std::string, std::string>> getAllShortcuts();
    // Appends one cell (its text and a line break) of `table` to `text`.
    static void addCell(const std::string& string, const ui::TextAttributes& attributes, const ui::TextTableRef& table,
                        long row, long column, ui::AttributedString& text);

    // Actions.
    void onAccessibilityNotAllowAutoHideButtonChecked();
    void onAdjustClosedCaptionFontSize();
    void onAccessibilityEnableGlobalShortsButtonClicked();

    // Controls.
    const ui::ButtonRef& notAutoHideButton() const { return m_notAutoHideButton; }
    const ui::TextFieldRef& notAutoHideLabel() const { return m_notAutoHideLabel; }
    const ui::SliderRef& fontSizeSlider() const { return m_fontSizeSlider; }
    const ui::TextFieldRef& fontSizeSliderTip() const { return m_fontSizeSliderTip; }
    const ui::TextFieldRef& textDemo() const { return m_textDemo; }
    const ui::ImageViewRef& demoBackground() const { return m_demoBackground; }
    const ui::ViewRef& textBackground() const { return m_textBackground; }
    const ui::TextFieldRef& hotkeyTitle() const { return m_hotkeyTitle; }
    const ui::ButtonRef& enableHotKeyButton() const { return m_enableHotKeyButton; }
    const std::shared_ptr<ui::TextView>& hotkeyView() const { return m_hotkeyView; }
    const ui::ScrollViewRef& hotkeyScrollView() const { return m_hotkeyScrollView; }

private:
    SettingsAccessibilityTab() = default;
    void loadControls();
    void setTexts();
    void buildShortcutTable();
    void showCaptionSize(int size);

    std::weak_ptr<VMSettingWindowController> m_owner;
    ui::ViewRef m_view;
    ui::ButtonRef m_notAutoHideButton;
    ui::TextFieldRef m_notAutoHideLabel;
    ui::TextFieldRef m_fontSizeLabel;
    ui::SliderRef m_fontSizeSlider;
    ui::TextFieldRef m_smallLabel;
    ui::TextFieldRef m_largeLabel;
    ui::TextFieldRef m_fontSizeSliderTip;
    ui::ImageViewRef m_demoBackground;
    ui::ViewRef m_textBackground;
    ui::TextFieldRef m_textDemo;
    ui::TextFieldRef m_hotkeyTitle;
    ui::ButtonRef m_enableHotKeyButton;
    ui::ScrollViewRef m_hotkeyScrollView;
    std::shared_ptr<ui::TextView> m_hotkeyView;
};
