#include "VCommonUI/VMHyperLinkTextFieldExtend.h"

#include "ui/Event.h"
#include "ui/TextMeasurer.h"

VMHyperLinkTextFieldExtendRef VMHyperLinkTextFieldExtend::create(const ui::Rect& frame)
{
    VMHyperLinkTextFieldExtendRef field(new VMHyperLinkTextFieldExtend(frame));
    return field;
}

VMHyperLinkTextFieldExtend::VMHyperLinkTextFieldExtend(const ui::Rect& frame)
    : ui::TextField(frame)
{
    setEditable(false);
    setSelectable(false);
    setBordered(false);
    setBezeled(false);
    setDrawsBackground(false);
}

void VMHyperLinkTextFieldExtend::setLinkedText(const ui::AttributedString& text)
{
    m_text = text;
    m_links.clear();
    setAttributedStringValue(m_text);
}

bool VMHyperLinkTextFieldExtend::addLinkForSubstring(const std::string& substring, const std::string& name)
{
    const std::string& whole = m_text.string();
    const size_t at = substring.empty() ? std::string::npos : whole.find(substring);
    if (at == std::string::npos)
        return false;
    const uint64_t location = base::utf16OffsetFromUtf8(whole, at);
    const base::Range range { location, base::utf16Length(substring) };
    m_text.addAttributes(m_linkAttributes, range);
    m_links.push_back({ name, range });
    setAttributedStringValue(m_text);
    return true;
}

std::string VMHyperLinkTextFieldExtend::linkAtIndex(uint64_t index) const
{
    for (const Link& link : m_links)
        if (link.range.containsLocation(index))
            return link.name;
    return {};
}

// Lines are laid out from the top of the field across its width; within a
// line the text starts where its alignment puts it.
uint64_t VMHyperLinkTextFieldExtend::characterIndexForPoint(ui::Point point) const
{
    const ui::Rect box = bounds();
    const double fromTop = isFlipped() ? point.y - box.origin.y : box.maxY() - point.y;
    auto* measurer = ui::TextMeasurer::shared();
    for (const ui::LineFragment& line : measurer->lineFragments(m_text, { box.size.width, ui::TextMeasurer::kUnbounded })) {
        if (fromTop < line.rect.minY() || fromTop >= line.rect.maxY())
            continue;
        const auto style = m_text.attributesAtIndex(line.characterRange.location).paragraphStyle;
        const ui::TextAlignment aligned = style ? style->alignment() : alignment();
        double start = box.origin.x;
        if (aligned == ui::TextAlignment::Center)
            start += (box.size.width - line.usedWidth) / 2;
        else if (aligned == ui::TextAlignment::Right)
            start += box.size.width - line.usedWidth;
        for (uint64_t length = 1; length <= line.characterRange.length; ++length) {
            const ui::AttributedString prefix = m_text.attributedSubstring({ line.characterRange.location, length });
            if (point.x >= start && point.x < start + measurer->sizeOfString(prefix).width)
                return line.characterRange.location + length - 1;
        }
        return base::kNotFound;
    }
    return base::kNotFound;
}

void VMHyperLinkTextFieldExtend::mouseDown(const ui::Event& event)
{
    const uint64_t index = characterIndexForPoint(convertPointFromView(event.locationInWindow(), nullptr));
    const std::string name = index == base::kNotFound ? std::string() : linkAtIndex(index);
    if (name.empty())
        return;
    m_clickedLink = name;
    sendAction();
}
