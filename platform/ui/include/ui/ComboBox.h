#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/TextField.h"

namespace ui {

class ComboBox;
using ComboBoxRef = std::shared_ptr<ComboBox>;

// What a combo box tells its delegate besides the text field's edits.
class ComboBoxDelegate : public TextFieldDelegate {
public:
    // The user chose an item from the list (before the action goes out).
    virtual void comboBoxSelectionDidChange(ComboBox&) { }
};

// An editable text field with a list of offered values beside it. The text
// may be typed freely or taken from the list: choosing an item from the list
// selects it, puts its value in the field and sends the action. Selecting in
// code puts the value in the field and sends nothing. A user edit of the text
// leaves no item selected; so does a value that no item equals. A delegate
// that is a ComboBoxDelegate also hears of each item the user chooses.
class ComboBox final : public TextField {
public:
    static ComboBoxRef create(const Rect& frame = {});

    const std::vector<std::string>& objectValues() const { return m_items; }
    long numberOfItems() const { return static_cast<long>(m_items.size()); }
    // The item's value, or "" for an index outside the list.
    std::string itemObjectValueAtIndex(long index) const;
    void addItemWithObjectValue(std::string value);
    void addItemsWithObjectValues(const std::vector<std::string>& values);
    void removeAllItems();
    // The first item equal to the value, or -1.
    long indexOfItemWithObjectValue(const std::string& value) const;

    // -1 when none is selected.
    long indexOfSelectedItem() const { return m_selected; }
    // Selects the item and shows its value; an index outside the list selects nothing.
    void selectItemAtIndex(long index);
    // Selects the first equal item; none equal: nothing is selected and the text stays.
    void selectItemWithObjectValue(const std::string& value);
    void deselectItemAtIndex(long index);

    // The user chooses the item from the list: it is selected, its value
    // shown, and the action goes out. An index outside the list does nothing.
    void chooseItemAtIndex(long index);

protected:
    void editDidChange() override;

private:
    explicit ComboBox(const Rect& frame);
    bool holds(long index) const { return index >= 0 && index < numberOfItems(); }

    std::vector<std::string> m_items;
    long m_selected { -1 };
};

} // namespace ui
