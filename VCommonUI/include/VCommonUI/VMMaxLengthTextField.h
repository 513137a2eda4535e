#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/TextField.h"

// A field that refuses input past `max` characters (counted in UTF-16 units,
// as the platform counts text length), typed or pasted: an edit that would go
// past it is refused whole and the text stays as it was. 0 means no limit.
class VMMaxLengthTextField : public ui::TextField {
public:
    static std::shared_ptr<VMMaxLengthTextField> create(const ui::Rect& frame = {});

    uint64_t max() const { return m_max; }
    void setMax(uint64_t max);
    // The general pasteboard's text, put in as one edit.
    void paste();

protected:
    explicit VMMaxLengthTextField(const ui::Rect& frame);
    bool runCommand(std::string_view selector) override;

private:
    uint64_t m_max { 0 };
};
