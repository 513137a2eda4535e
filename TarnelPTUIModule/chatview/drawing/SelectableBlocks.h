#pragma once

#include <cstdint>
#include <memory>

class VMPTBaseTextAttachmentCell;
namespace ui {
class TextStorage;
}

namespace chat_drawing {

// The cell of the attachment at a character when it is one of the blocks the
// list selects whole (pictures, files, calls, voice, link previews, snippets,
// integration cards): such a cell shows its own selected look instead of the
// selection highlight. Null for any other character or past the end.
std::shared_ptr<VMPTBaseTextAttachmentCell> selectableBlockAt(const ui::TextStorage& storage, uint64_t index);

} // namespace chat_drawing
