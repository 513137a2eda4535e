/*
 * Applies one set of window attributes and makes plain labels, keeping no state between calls.
 */
#include "chatlists/notices/NoticeWindowStyle.h"

#include "ui/Color.h"

namespace chat_notices {

void styleNoticeWindow(ui::Window& window, int level)
{
    // Goes with the clear background below: an opaque window would not let what is behind it show
    // through.
    window.setOpaque(false);
    window.setBackgroundColor(ui::Color::clearColor());
    window.setAlphaValue(1.0);
    window.setMovable(false);
    window.setLevel(level);
    window.setReleasedWhenClosed(false);
}

ui::TextFieldRef noticeLabel(const ui::Rect& frame, const ui::FontRef& font, bool wraps)
{
    ui::TextFieldRef label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    label->setFont(font);
    label->setWraps(wraps);
    return label;
}

} // namespace chat_notices
