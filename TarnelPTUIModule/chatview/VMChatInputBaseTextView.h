#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Strings.h"
#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/TextView.h"

namespace ui {
class Pasteboard;
}
class VMChatInputTextViewDelegate;

// A view around an input box that follows the box's focus (the edit panel's
// frame): it is told when the box becomes or stops being first responder.
class VMChatInputFocusFollower {
public:
    virtual ~VMChatInputFocusFollower() = default;
    virtual void toBeFirstResponder(bool isFirstResponder) = 0;
};

// The text view under every box in which a chat message is written (the
// input box of a pane, the edit panel of a sent message). Its text is rich
// text whose tokens are attachment cells: mentions, built-in emoji, commands
// and pictures. It turns typed emoji names and emoticons, and pasted emoji
// code characters, into emoji cells; puts a chosen member's mention in place
// of the "@" and key typed; pastes and drops files, strings and rich text by
// its own rules; copies tokens back as text. The owning controller, its
// delegate, reads and sets the flags as it handles the edits.
class VMChatInputBaseTextView : public ui::TextView {
public:
    static constexpr int64_t kNoMention = -1;
    // The paste walk ends at most files at once.
    static constexpr size_t kMaxPastedFiles = 5;
    // The legacy type of a list of file names, read as one address.
    static constexpr const char* kFilenamesPboardType = "NSFilenamesPboardType";

    static std::shared_ptr<VMChatInputBaseTextView> create(const ui::Rect& frame = {});
    ~VMChatInputBaseTextView() override;

    // ---- Flags read and set by the delegate ----
    // The current change comes from a paste or a drop.
    bool isPaste() const { return m_isPaste; }
    void setIsPaste(bool flag) { m_isPaste = flag; }
    // Typed text may hold an emoji name or emoticon to turn into a cell.
    bool shouldParseEmoji() const { return m_shouldParseEmoji; }
    void setShouldParseEmoji(bool flag) { m_shouldParseEmoji = flag; }
    // Text at the start may become a command token.
    bool shouldParseCommand() const { return m_shouldParseCommand; }
    void setShouldParseCommand(bool flag) { m_shouldParseCommand = flag; }
    // Where a mention was started with "@"; kNoMention when none is typed.
    int64_t atLocation() const { return m_atLocation; }
    void setAtLocation(int64_t location) { m_atLocation = location; }
    // The key typed after the "@" (main thread only, like every edit).
    base::Range keyRange() const { return m_keyRange; }
    void setKeyRange(base::Range range) { m_keyRange = range; }
    // A drop is to be sent at once (drops on the message list).
    bool sendImmediately() const { return m_sendImmediately; }
    void setSendImmediately(bool flag) { m_sendImmediately = flag; }

    // ---- Guarded edits: the delegate agrees, one editing group, then didChangeText ----
    bool changeTextInRange(base::Range range, std::string_view text);
    bool changeTextInRange(base::Range range, const ui::AttributedString& text);
    void clearContent();
    // Replaces without asking (the caller asked first), in one editing group,
    // and moves an insertion point at or after the range along with the text;
    // the caller then sends didChangeText.
    void replaceAsked(base::Range range, const ui::AttributedString& text);
    // Puts text in place of the one character (a token) at the location, in
    // the typing attributes, when the delegate agrees; NO when it refuses.
    bool replaceTokenByText(uint64_t location, const std::string& text);
    // Gives a box's whole text one look: the system font of that size, black
    // on white, a paragraph style with that line spacing and no underline;
    // typing goes on in it.
    static void applyUniformStyle(ui::TextView& box, double fontSize, double lineSpacing);
    // Replaces the range with the content when both are given.
    void replaceInputTextViewWithContents(const std::optional<base::Range>& range,
                                          const std::optional<ui::AttributedString>& content);

    // ---- Mentions ----
    // {"name": display name, "jid": JID}: the member's token and a space in
    // place of the "@" and the key.
    void atGroupUser(const base::Dictionary& user);
    // The key typed after the "@" up to the cursor; nil when no mention is typed there.
    std::optional<std::string> getUserNameWhenSelectionChange();

    // ---- Emoji ----
    void parseEmoji();
    void parseEmojiUsingEmojiCode();
    // From the emoji window: {"isFromUnicode": YES, "UnicodeEmoji": text} or
    // {"image": picture, "name": short name, "index": number}.
    void addEmoji(const base::Dictionary& emoji);
    void addUnicodeEmoji(const std::string& emoji);

    // ---- Paste, drop and copy ----
    void appendNewLine();
    // A pasted or dropped file for the delegate: pictures to dragImageWithPath,
    // other files to dragFileWithPath. NO for nil, a missing path, a folder or
    // a delegate that takes no files.
    bool appendURL(const std::optional<std::filesystem::path>& path);
    // A picture by its extension's type (the image type), SVG drawings excepted.
    static bool isPictureFile(const std::filesystem::path& path);
    // NO: let the standard paste or drop run.
    bool privatePaste(const ui::Pasteboard* pasteboard);
    // Appends the range of the text, tokens as the text they stand for;
    // `pictureCounter` names pictures without a file ("0.tiff", "1.tiff" ...).
    void appendStringTo(ui::AttributedString& target, base::Range range, bool isEnd, int& pictureCounter);
    void paste() override;
    void copy() override;
    bool performDragOperation(const ui::DraggingInfo& info) override;

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void awakeFromNib();

protected:
    explicit VMChatInputBaseTextView(const ui::Rect& frame);
    // The delegate as the box's own delegate interface; null for another delegate.
    std::shared_ptr<VMChatInputTextViewDelegate> inputDelegate() const;

private:
    bool replaceEmojiAtCursor(uint64_t cursor);
    void tellFocusFollower(bool isFirstResponder);

    bool m_isPaste { false };
    bool m_shouldParseEmoji { false };
    bool m_shouldParseCommand { false };
    bool m_sendImmediately { false };
    int64_t m_atLocation { kNoMention };
    base::Range m_keyRange { base::kNotFound, 0 };
};
