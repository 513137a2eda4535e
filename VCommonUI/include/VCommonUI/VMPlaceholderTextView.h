#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextView.h"

class VMPlaceholderTextView;
using VMPlaceholderTextViewRef = std::shared_ptr<VMPlaceholderTextView>;

// A text view that shows a hint in its own font and colour where the text
// goes while it holds no text.
class VMPlaceholderTextView : public ui::TextView {
public:
    static VMPlaceholderTextViewRef create(const ui::Rect& frame = {});

    const std::string& placeholderString() const { return m_placeholder; }
    void setPlaceholderString(std::string text);
    const ui::FontRef& placeholderFont() const { return m_placeholderFont; }
    void setPlaceholderFont(ui::FontRef font);
    const ui::ColorRef& placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(ui::ColorRef color);
    // Whether the hint shows now: a hint is set and the text is empty.
    bool isShowingPlaceholder() const { return !m_placeholder.empty() && string().empty(); }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPlaceholderTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }

private:
    std::string m_placeholder;
    ui::FontRef m_placeholderFont;
    ui::ColorRef m_placeholderColor { ui::Color::grayColor() };
};
