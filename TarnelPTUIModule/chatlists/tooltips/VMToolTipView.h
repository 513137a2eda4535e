#pragma once

#include <cstdint>
#include <memory>

#include "base/Strings.h"
#include "ui/Color.h"
#include "ui/Forward.h"
#include "ui/View.h"

namespace ui {
class LayoutManager;
class TextContainer;
class TextStorage;
}

// The help tooltip's bubble: a white rounded box with a small arrow pointing
// down from its middle, holding a wrapped text whose last words are a link to
// the help centre. Type 1 is the explanation of a setting the administrator
// configured; no other type has a text.
class VMToolTipView : public ui::View {
public:
    static constexpr uint64_t kAdminConfiguredType = 1;
    static constexpr double kMaxTextWidth = 200;
    static constexpr double kHorizontalPadding = 20;
    static constexpr double kVerticalPadding = 24;
    static constexpr double kArrowHeight = 4;
    static constexpr double kFontSize = 13;
    // The help-centre article on settings the administrator configures.
    static constexpr const char* kAdminSettingsArticleURL = "https://support.vela.us/hc/en-us/articles/360060211131";

    static std::shared_ptr<VMToolTipView> create(const ui::Rect& frame);

    // Builds the text of a type; any other type keeps the text it had.
    void updateTextStorageWithType(uint64_t type);
    // Sizes the text container and the bubble's window to the text: at most
    // 200 points of text, wrapped, in a bubble 20 wider and 24 higher.
    void updateViewSize();
    // A click at a point of the window: on the link, the article opens.
    void mouseDownAt(ui::Point locationInWindow);

    const std::shared_ptr<ui::TextStorage>& textStorage() const { return m_textStorage; }
    const std::shared_ptr<ui::TextContainer>& textContainer() const { return m_textContainer; }
    const ui::ColorRef& bgColor() const { return m_bgColor; }
    void setBgColor(ui::ColorRef color) { m_bgColor = std::move(color); }
    int64_t textHOffset() const { return m_textHOffset; }
    int64_t textVOffset() const { return m_textVOffset; }
    // The link's characters; its location is base::kNotFound without a link.
    base::Range actionRange() const { return m_actionRange; }
    uint64_t curType() const { return m_curType; }
    bool hasText() const;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMToolTipView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void replaceText(const ui::AttributedString& text);
    void drawBubble(ui::GraphicsContext& context) const;

    std::shared_ptr<ui::TextStorage> m_textStorage;
    std::shared_ptr<ui::LayoutManager> m_layoutManager;
    std::shared_ptr<ui::TextContainer> m_textContainer;
    ui::ColorRef m_bgColor;
    int64_t m_textHOffset { 0 };
    int64_t m_textVOffset { 0 };
    base::Range m_actionRange { base::kNotFound, 0 };
    uint64_t m_curType { 0 };
};
