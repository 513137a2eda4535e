#pragma once

#include <memory>
#include <string>

#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "VCommonUI/VMButton.h"

class VMMenuItem;
using VMMenuItemRef = std::shared_ptr<VMMenuItem>;

// One row of the module's popup menu: an optional 16-point image (a check
// mark), a title, an optional right-aligned shortcut text and an optional
// arrow, or a grey separator rule. Its parts are subviews found by tag; the
// item takes every click on itself and acts on mouse-up only.
class VMMenuItem : public VMButton {
public:
    enum SubviewTag { kImageTag = 1, kTitleTag = 2, kShortcutTag = 3, kArrowTag = 4 };
    static constexpr double kItemWidth = 100;
    static constexpr double kItemHeight = 22;
    static constexpr double kSeparatorHeight = 10;
    static constexpr double kSeparatorWidth = 24;
    static constexpr double kMenuFontSize = 12;

    static VMMenuItemRef initWithTitle(std::string title);
    static VMMenuItemRef initWithTitle(std::string title, ui::ImageRef image, ui::ImageRef hoverImage);
    static VMMenuItemRef separatorItem();

    bool hasSeperatorLine() const { return m_hasSeperatorLine; }
    void setHasSeperatorLine(bool flag) { m_hasSeperatorLine = flag; }
    bool isSeperatorLine() const { return m_isSeperatorLine; }
    bool enable() const { return m_enable; }
    // Disabling also greys the title; enabling again keeps whatever colour it has.
    void setEnable(bool enable);
    const base::Value& extraInfo() const { return m_extraInfo; }
    void setExtraInfo(base::Value info) { m_extraInfo = std::move(info); }
    bool shouldIndent() const { return m_shouldIndent; }
    void setShouldIndent(bool flag) { m_shouldIndent = flag; }

    // The title field's colour, font or attributed text; null is ignored.
    void setTitleColor(ui::ColorRef color);
    void setTitleFont(ui::FontRef font);
    void setAttributeTitle(const ui::AttributedString* title);
    // A right-aligned shortcut text (nothing for a null text), in the font
    // and colour given or the menu defaults; the field shows exactly when it
    // holds text.
    void setShortcut(const std::string* shortcut, ui::FontRef font, ui::ColorRef color);
    void setAttribuleShortcut(const ui::AttributedString* shortcut);
    bool isHasShortcut() const;

    bool canBecomeKeyView() override;
    bool acceptsFirstResponder() override { return canBecomeKeyView(); }
    // The width the item needs (the argument is not used).
    float calculateWidth(bool hasImage);
    // Places the parts in the item's bounds (the argument is not used).
    void relayout(bool hasImage);
    // Whether the application's current event lies over the item.
    bool isMouseHoverd() const;

    // What assistive technology reads: the description set on the item, else its title.
    std::string accessibilityDescription() const;
    std::string accessibilityRoleDescription() const { return "menu item"; }

    void cleanUp() override;
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    ui::ImageViewRef imageView() const;
    ui::TextFieldRef titleField() const;
    ui::TextFieldRef shortcutField() const;
    ui::ImageViewRef arrowView() const;

protected:
    VMMenuItem(const ui::Rect& frame, bool separator);
    // The item acts on mouse-up itself; the button's own click is not sent.
    void mouseUpInside(ui::Point) override { }

private:
    void buildSubviews(const ui::ImageRef& image);
    static ui::TextFieldRef makeLabel(const ui::Rect& frame, long tag, uint32_t mask);

    bool m_hasSeperatorLine { false };
    bool m_isSeperatorLine { false };
    bool m_enable { true };
    base::Value m_extraInfo;
    bool m_shouldIndent { false };
};
