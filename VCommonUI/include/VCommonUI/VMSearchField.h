#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ui/Color.h"
#include "ui/SearchField.h"

// The framework's search field: a plain search field whose placeholder has a
// colour of its own.
class VMSearchField : public ui::SearchField {
public:
    static std::shared_ptr<VMSearchField> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMSearchField>(new VMSearchField(frame));
    }

    const ui::ColorRef& placeholderColor() const { return m_placeholderColor; }
    // Sets the placeholder text in that colour (and the field's font).
    void setPlaceholder(const std::string& text, ui::ColorRef color)
    {
        m_placeholderColor = std::move(color);
        setPlaceholderString(text);
    }

protected:
    explicit VMSearchField(const ui::Rect& frame) : ui::SearchField(frame) { }

private:
    ui::ColorRef m_placeholderColor;
};
