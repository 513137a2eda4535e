#pragma once

#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace chat_notices {

// The look the chat's notice windows (the new-message bubble, the message
// pop-ups) share: transparent around what their content draws, the content
// itself fully opaque, kept where they are put, at `level`, and kept when
// closed so that they can be shown again.
void styleNoticeWindow(ui::Window& window, int level);

// A label of a notice window, in `font`, wrapping onto more lines or not.
ui::TextFieldRef noticeLabel(const ui::Rect& frame, const ui::FontRef& font, bool wraps = false);

} // namespace chat_notices
