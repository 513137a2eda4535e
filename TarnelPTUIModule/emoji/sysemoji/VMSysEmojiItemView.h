#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

// One cell of the system emoji grid: the emoji (or, for a name beginning
// with "vm_", the product's picture of that name) centred on a white rounded
// square that turns grey-blue under the pointer.
class VMSysEmojiItemView : public ui::View {
public:
    static constexpr double kSize = 34;

    static std::shared_ptr<VMSysEmojiItemView> create(const ui::Rect& frame = ui::Rect(0, 0, kSize, kSize));

    bool isFlipped() const override { return true; }
    bool isHovered() const { return m_isHovered; }
    void setIsHovered(bool hovered);
    const std::string& emojiUnicodeString() const { return m_emojiUnicodeString; }
    void setEmojiUnicodeString(std::string text);
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() { m_emojiUnicodeString.clear(); }

protected:
    explicit VMSysEmojiItemView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void drawPicture(const ui::Size& size);
    void drawEmojiText(const ui::Size& size);

    std::string m_emojiUnicodeString;
    bool m_isHovered { false };
};
