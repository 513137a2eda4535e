#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "annotation/panels/VMAnnoPanel.h"
#include "annotation/panels/VMAnnoPanelDelegates.h"
#include "meetingwindow/VMMenu.h"

class VMColorButton;
class VMLineButton;
class VMFontTextStyleButton;
class VMFontSizeButton;
class VMColorPanel;
using VMColorPanelRef = std::shared_ptr<VMColorPanel>;

// The format panel of the annotation tools: sixteen colour swatches, four
// line widths, and bold, italic and a size menu for text. A colour or line
// pick goes to the colour delegate and closes the panel; a style or size
// change goes to the font delegate and hides it. The panel remembers the
// line-width index itself (the drawing component is never asked for it).
class VMColorPanel : public VMAnnoPanel, public VMMenuDelegate {
public:
    // The palette: 0x00BBGGRR, each swatch's tag, in creation order (four
    // rows of four from the bottom left).
    static constexpr std::array<uint32_t, 16> kPalette { 0x00CC89, 0x00FF00, 0x367200, 0xFFFFFF, 0xFFA500, 0xFF0000,
                                                         0x572100, 0x959595, 0x7996F6, 0x8C00EC, 0x8F2792, 0x000000,
                                                         0x00FFFF, 0x0066FF, 0x0000FF, 0x133960 };
    static constexpr long kLineButtonTag = 100;
    static constexpr long kBoldTag = 0;
    static constexpr long kItalicTag = 1;
    static constexpr long kSizeTag = 2;

    static VMColorPanelRef create();

    std::shared_ptr<VMColorPanelDelegate> colorDelegate() const { return m_colorDelegate.lock(); }
    // Not retained.
    void setColorDelegate(const std::weak_ptr<VMColorPanelDelegate>& delegate) { m_colorDelegate = delegate; }
    std::shared_ptr<VMFontPanelDelegate> fontPanelDelegate() const { return m_fontPanelDelegate.lock(); }
    // Not retained.
    void setFontPanelDelegate(const std::weak_ptr<VMFontPanelDelegate>& delegate) { m_fontPanelDelegate = delegate; }
    int32_t lineWidthIndex() const { return m_lineWidthIndex; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    int64_t fontSize() const { return m_fontSize; }
    const VMMenuRef& fontSizeMenu() const { return m_fontSizeMenu; }
    const std::shared_ptr<VMFontSizeButton>& sizeButton() const { return m_sizeButton; }
    std::shared_ptr<VMFontTextStyleButton> styleButton(long tag) const;

    // Marks the line button of the index, then takes the text style from the
    // font delegate.
    void updateUIWithLineWidth();

    void onColorSelected(VMColorButton& sender);
    void onLineSelected(VMLineButton& sender);
    void onBoldSelected(ui::Button& sender);
    void onItalicSelected(ui::Button& sender);
    void onFontSizeSelected(ui::Button& sender);
    void onFontSizeMenuAction(VMMenuItem& item);
    VMMenuRef getFontSizeMenu();
    void closeFontSizeMenu();
    void requestCloseMenu(VMMenu& menu) override;
    // Closes the size menu first unless the pointer is on it.
    void orderOut() override;
    void cleanUp();

protected:
    VMColorPanel();

private:
    static constexpr double kColumns = 4;
    double columnWidth() const { return (frame().size.width - 10) / kColumns; }
    void initColors();
    void initLineWidth();
    void initFontStyle();
    bool addButtonWithColor(const ui::ColorRef& color, const ui::Rect& frame, long tag);
    bool addButtonWithLineWidth(int32_t lineWidth, const ui::Rect& frame, long tag);
    void addLabel(const char* key, double y, bool truncates);
    void onStyleSelected(ui::Button& sender, bool& style);
    template <class Button>
    void eachButton(const std::function<void(Button&)>& action) const;

    std::weak_ptr<VMColorPanelDelegate> m_colorDelegate;
    std::weak_ptr<VMFontPanelDelegate> m_fontPanelDelegate;
    int32_t m_lineWidthIndex { 1 };
    bool m_bold { false };
    bool m_italic { false };
    int64_t m_fontSize { 24 };
    VMMenuRef m_fontSizeMenu;
    std::shared_ptr<VMFontSizeButton> m_sizeButton;
};
