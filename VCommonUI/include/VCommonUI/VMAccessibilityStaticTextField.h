#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ui/TextField.h"

// A label that screen readers read as static text: not editable, not
// selectable, no border and no background. Its spoken value can differ from
// the text it shows.
class VMAccessibilityStaticTextField : public ui::TextField {
public:
    static std::shared_ptr<VMAccessibilityStaticTextField> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMAccessibilityStaticTextField>(new VMAccessibilityStaticTextField(frame));
    }

    const std::string& accessibilityStringValue() const { return accessibilityValue(); }
    void setAccessibilityStringValue(std::string value) { setAccessibilityValue(std::move(value)); }

protected:
    explicit VMAccessibilityStaticTextField(const ui::Rect& frame)
        : ui::TextField(frame)
    {
        setEditable(false);
        setSelectable(false);
        setBordered(false);
        setDrawsBackground(false);
    }
};
