#pragma once

#include "ui/TextField.h"

class VMMultiLineTextField;
using VMMultiLineTextFieldRef = std::shared_ptr<VMMultiLineTextField>;

// A text field whose text wraps by word onto as many lines as its height
// holds, the last visible line truncated; it draws a border only when asked.
class VMMultiLineTextField : public ui::TextField {
public:
    static VMMultiLineTextFieldRef create(const ui::Rect& frame = {});

    bool drawsBorder() const { return m_drawsBorder; }
    void setDrawsBorder(bool draws);
    // The number of lines the text takes at the field's width.
    uint32_t numberOfLines() const;

protected:
    explicit VMMultiLineTextField(const ui::Rect& frame);

private:
    bool m_drawsBorder { false };
};
