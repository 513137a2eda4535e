#pragma once

#include <memory>
#include <string>

class VMPTEmojiCell;

namespace built_in_emoji {

// The emoji cell of a built-in emoji: its picture from the shared framework's
// resources, the name it shows and stands for, its index, and its code
// character as its emoji code, so that a copied emoji pastes back as itself.
// Nil for an index outside the table.
std::shared_ptr<VMPTEmojiCell> makeCell(int index, const std::string& name, bool addByPanel);

} // namespace built_in_emoji
