#pragma once

namespace ui {

enum class TextBlockValueType { Absolute, Percentage };

// A block that paragraphs sit in, carried by their paragraph style: its content
// width limits the width the paragraphs lay out in. The width is absolute
// (points) or a percentage of the container's width; zero means no limit.
// A value: two blocks with the same width are the same block.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(double contentWidth, TextBlockValueType type) : m_contentWidth(contentWidth), m_valueType(type) { }

    double contentWidth() const { return m_contentWidth; }
    TextBlockValueType contentWidthValueType() const { return m_valueType; }
    void setContentWidth(double width, TextBlockValueType type)
    {
        m_contentWidth = width;
        m_valueType = type;
    }

    // The width the block's paragraphs lay out in, inside a container that
    // wide: never wider than the container.
    double widthInContainer(double containerWidth) const;

    bool operator==(const TextBlock&) const = default;

private:
    double m_contentWidth { 0 };
    TextBlockValueType m_valueType { TextBlockValueType::Absolute };
};

} // namespace ui
