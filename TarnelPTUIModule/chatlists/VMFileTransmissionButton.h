#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/Cursor.h"

// The small text button of the file views: a plain title that shows the
// cursor it is given while the pointer is over it.
class VMFileTransmissionButton : public ui::Button {
public:
    static std::shared_ptr<VMFileTransmissionButton> create(const ui::Rect& frame, const std::string& title = {});

    const ui::CursorRef& cursor() const { return m_cursor; }
    void setCursor(ui::CursorRef cursor);
    void resetCursorRects() override;

protected:
    explicit VMFileTransmissionButton(const ui::Rect& frame) : ui::Button(frame) { }

private:
    ui::CursorRef m_cursor;
};
