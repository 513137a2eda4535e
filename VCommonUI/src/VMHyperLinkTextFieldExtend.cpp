/*
 * Shows read-only text in which chosen substrings act as links. The text is set first and links
 * are then registered over it; a click is turned into a character index, then a link name, then
 * the control's action. The attributed text and the link ranges describe the same string, so they
 * have to change together.
 */
#include "VCommonUI/VMHyperLinkTextFieldExtend.h"

#include "LinkAtIndex.h"
#include "ui/Event.h"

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
    // The old ranges index the previous text, so they are dropped with it and links have to be
    // added again after this call.
    m_links.clear();
    setAttributedStringValue(m_text);
}

bool VMHyperLinkTextFieldExtend::addLinkForSubstring(const std::string& substring, const std::string& name)
{
    const std::string& whole = m_text.string();
    // The search stops at the first occurrence. An empty substring is refused because find would
    // report it at 0.
    const size_t at = substring.empty() ? std::string::npos : whole.find(substring);
    if (at == std::string::npos)
        return false;
    // find counts bytes, while ranges count UTF-16 units: in "é link" the word "link" starts at
    // byte 3 but at unit 2.
    const uint64_t location = base::utf16OffsetFromUtf8(whole, at);
    const base::Range range { location, base::utf16Length(substring) };
    m_text.addAttributes(m_linkAttributes, range);
    m_links.push_back({ name, range });
    setAttributedStringValue(m_text);
    return true;
}

std::string VMHyperLinkTextFieldExtend::linkAtIndex(uint64_t index) const
{
    return linkTargetAtIndex(m_links, index, &Link::name);
}

void VMHyperLinkTextFieldExtend::mouseDown(const ui::Event& event)
{
    const uint64_t index = characterIndexForPoint(convertPointFromView(event.locationInWindow(), nullptr));
    const std::string name = index == base::kNotFound ? std::string() : linkAtIndex(index);
    if (name.empty())
        return;
    // Stored before the action goes out, so the name is already in place when the receiver runs.
    m_clickedLink = name;
    sendAction();
}
