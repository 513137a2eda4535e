#pragma once

#include <memory>

#include "ui/TextView.h"

// The Dial In tab's information text. Its text is a table whose every cell
// ends with a line break; copying it gives the selected text without the
// table and without the blank lines its empty cells leave, as plain string
// and as rich text in the system font of size 14.
class VMAudioTelInfoTextView : public ui::TextView {
public:
    static std::shared_ptr<VMAudioTelInfoTextView> create(const ui::Rect& frame);

    void copy() override;

protected:
    explicit VMAudioTelInfoTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
