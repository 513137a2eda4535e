/*
 * Keeps a list of strings beside a text field and remembers the selected index, with -1 for none.
 * Selecting an item copies it into the field's text; chooseItemAtIndex does the same and then
 * tells the delegate and sends the action. Editing the text drops the selection.
 */
#include "ui/ComboBox.h"

#include <algorithm>

namespace ui {

ComboBoxRef ComboBox::create(const Rect& frame) { return ComboBoxRef(new ComboBox(frame)); }

ComboBox::ComboBox(const Rect& frame)
    : TextField(frame)
{
}

std::string ComboBox::itemObjectValueAtIndex(long index) const
{
    return holds(index) ? m_items[static_cast<size_t>(index)] : std::string();
}

// Appending leaves existing indexes as they were, so the selection stays valid.
void ComboBox::addItemWithObjectValue(std::string value) { m_items.push_back(std::move(value)); }

void ComboBox::addItemsWithObjectValues(const std::vector<std::string>& values)
{
    m_items.insert(m_items.end(), values.begin(), values.end());
}

void ComboBox::removeAllItems()
{
    m_items.clear();
    // The old index would point at nothing in the emptied list. The field's text is left as it
    // was.
    m_selected = -1;
}

// With duplicates the first match wins.
long ComboBox::indexOfItemWithObjectValue(const std::string& value) const
{
    auto found = std::find(m_items.begin(), m_items.end(), value);
    return found == m_items.end() ? -1 : static_cast<long>(found - m_items.begin());
}

void ComboBox::selectItemAtIndex(long index)
{
    if (!holds(index))
        return;
    m_selected = index;
    setStringValue(m_items[static_cast<size_t>(index)]);
}

void ComboBox::selectItemWithObjectValue(const std::string& value)
{
    const long index = indexOfItemWithObjectValue(value);
    // An unknown value clears the selection but not the text.
    if (index < 0)
        m_selected = -1;
    else
        selectItemAtIndex(index);
}

void ComboBox::deselectItemAtIndex(long index)
{
    if (index == m_selected)
        m_selected = -1;
}

void ComboBox::chooseItemAtIndex(long index)
{
    if (!holds(index) || !isEnabled())
        return;
    // Selection and text change before the delegate and the action run, so both see the new
    // choice.
    selectItemAtIndex(index);
    if (auto listener = std::dynamic_pointer_cast<ComboBoxDelegate>(delegate()))
        listener->comboBoxSelectionDidChange(*this);
    sendAction();
}

void ComboBox::editDidChange() { m_selected = -1; }

} // namespace ui
