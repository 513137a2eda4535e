/*
 * Sorts the sequences of a text into emoji and other text, keeping no state of its own.
 * `isNotAnEmoji` first drops plain characters, then the caller's `Coverage` tells whether the font
 * draws the rest. `emojiFontRanges` walks the whole text and collects ranges, while `isEmojiOnly`
 * gives up at the first sequence that fails. Custom emoji are attachment characters in the text,
 * so `emojiCellAt` knows them by their cell and not by the font.
 */
#include "chatview/emoji/EmojiText.h"

#include <string>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/ComposedCharacters.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "messaging/VMChatMgr.h"
#include "ui/TextAttachmentCell.h"

namespace chat_emoji {

namespace {

constexpr std::string_view kAttachmentSequence = "\xEF\xBF\xBC"; // U+FFFC

bool isBlankCharacter(char32_t character)
{
    return character == 0x2028 || character == 0x2029
        || base::CharacterSet::whitespaceAndNewlineCharacterSet().contains(character);
}

// One UTF-16 unit: a character of the basic plane.
bool isSingleCharacter(base::Range range) { return range.length == 1; }

} // namespace

bool isNotAnEmoji(std::string_view text)
{
    if (text.empty())
        return true;
    // Judges single UTF-16 units only. The keycap "1" + U+FE0F + U+20E3 has three units, so it
    // passes as a possible emoji, while a bare "1" is filtered out here.
    if (base::utf16Length(text) == 1) {
        const char32_t character = base::decodeUtf8(text, 0).codePoint;
        if (character < 128 || isBlankCharacter(character))
            return true;
    }
    if (text == " " || text == "*" || text == "#")
        return true;
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

void appendJoined(std::vector<base::Range>& ranges, base::Range range)
{
    // Looks at the last range alone, so ranges must come in text order: {0,2} then {2,2} gives
    // {0,4}, and {5,2} after that starts a new one.
    if (!ranges.empty() && ranges.back().max() == range.location)
        ranges.back().length += range.length;
    else
        ranges.push_back(range);
}

std::vector<base::Range> emojiFontRanges(std::string_view text, const Coverage& covered)
{
    std::vector<base::Range> ranges;
    base::enumerateComposedCharacterSequences(text, [&](std::string_view sequence, base::Range range) {
        if (!isNotAnEmoji(sequence) && covered(sequence))
            appendJoined(ranges, range);
        return true;
    });
    return ranges;
}

bool isEmojiOnly(const ui::AttributedString& text, const Coverage& covered, uint64_t maxLength)
{
    if (text.length() > maxLength)
        return false;
    // Stays true when no sequence speaks against it, so an empty text or one of blanks alone
    // counts as emoji only.
    bool only = true;
    base::enumerateComposedCharacterSequences(text.string(), [&](std::string_view sequence, base::Range range) {
        if (isSingleCharacter(range)) {
            const char32_t character = base::decodeUtf8(sequence, 0).codePoint;
            if (isBlankCharacter(character))
                return true;
            // Visible ASCII (33 to 126) settles the answer without asking the font, which may
            // cover digits and signs too.
            if (character > 32 && character < 127) {
                only = false;
                return false;
            }
        }
        // U+FFFC gets past `isNotAnEmoji`, so a custom emoji is accepted by its cell; an
        // attachment with another kind of cell is left to `covered`.
        const bool emoji = (sequence == " " || !isNotAnEmoji(sequence))
            && (emojiCellAt(text, sequence, range) != nullptr || covered(sequence));
        only = emoji;
        return emoji;
    });
    return only;
}

std::shared_ptr<VMPTEmojiCell> emojiCellAt(const ui::AttributedString& text, std::string_view sequence,
                                           base::Range range)
{
    if (sequence != kAttachmentSequence)
        return nullptr;
    // `range` counts UTF-16 units of the whole text, so its location can be used directly as the
    // index of the attributes.
    const auto attachment = text.attributesAtIndex(range.location).attachment;
    return attachment ? std::dynamic_pointer_cast<VMPTEmojiCell>(attachment->cell) : nullptr;
}

} // namespace chat_emoji
