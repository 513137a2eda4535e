// The input box's paste, drop and copy: files go to the delegate (at most
// five at once), strings go in as plain text, rich text and pictures are left
// to the standard paste; a copy gives tokens back as the text they stand for.
#include <system_error>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/Log.h"
#include "base/MimeDatabase.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatview/input/InputText.h"
#include "ui/Color.h"
#include "ui/DraggingInfo.h"
#include "ui/FileWrapper.h"
#include "ui/Font.h"
#include "ui/Pasteboard.h"
#include "ui/RTFD.h"
#include "ui/TextStorage.h"
#include "ui/TiffWriter.h"

namespace {

// U+2028 breaks the line without ending the paragraph, unlike "\n".
constexpr const char* kLineSeparator = "\u2028";

// An item that offers rich text or a picture, which the standard paste keeps.
bool offersRichContent(const ui::PasteboardItem& item)
{
    // One rich type among several is enough: an item with both RTF and a plain string counts as
    // rich, so its formatting is not lost to the string.
    for (const char* type : { ui::kPasteboardTypeRTFD, ui::kPasteboardTypeTIFF, ui::kPasteboardTypeRTF })
        if (item.find(type))
            return true;
    return false;
}

// How a copied token reads: red 12-point system text.
ui::TextAttributes tokenTextAttributes()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = ui::Color::redColor();
    return attributes;
}

// The text a token cell stands for; nil for a cell that is no token.
std::optional<std::string> tokenText(const ui::TextAttachmentCell* cell)
{
    // A token whose name, command or code is unset yields "" and not nil. The difference matters
    // to appendStringTo: "" ends the search with nothing added, while nil makes it try the cell as
    // a picture.
    if (const auto* mention = dynamic_cast<const VMPTAtUserCell*>(cell))
        return mention->name().value_or("");
    if (const auto* command = dynamic_cast<const VMPTCommandCell*>(cell))
        return command->command().value_or("");
    if (const auto* emoji = dynamic_cast<const VMPTEmojiCell*>(cell))
        return emoji->emojiCode().value_or("");
    return std::nullopt;
}

// A copy of a picture attachment carrying its file, or the picture as TIFF
// when it carries no named file; nil for a cell without picture.
std::optional<ui::AttributedString> pictureCopy(const ui::TextAttachment& attachment, int& pictureCounter)
{
    // The cell's image decides whether there is anything to copy; an attachment with a file but no
    // image gives nil.
    const ui::ImageRef image = attachment.cell ? attachment.cell->image() : nullptr;
    if (!image)
        return std::nullopt;
    const auto& file = attachment.fileWrapper;
    ui::FileWrapperRef copy;
    // The original bytes are reused only when the wrapper has both contents and a preferred name.
    // Otherwise the image is encoded anew below.
    if (file && !file->regularFileContents().empty() && !file->preferredFilename().empty()) {
        copy = ui::FileWrapper::createRegularFile(file->regularFileContents());
        copy->setPreferredFilename(file->preferredFilename());
        if (!file->filename().empty())
            copy->setFilename(file->filename());
    } else {
        // The counter moves only after a successful write, so names stay consecutive: starting
        // from 0, two unnamed pictures become "0.tiff" and "1.tiff", and one that cannot be
        // encoded uses up no number.
        auto tiff = ui::TiffWriter::write(*image);
        if (!tiff)
            return std::nullopt;
        copy = ui::FileWrapper::createRegularFile(std::move(*tiff));
        copy->setPreferredFilename(std::to_string(pictureCounter++) + ".tiff");
    }
    ui::TextAttachment out;
    out.fileWrapper = copy;
    out.cell = ui::TextAttachmentCell::create(image);
    return ui::AttributedString::withAttachment(std::move(out));
}

} // namespace

bool VMChatInputBaseTextView::isPictureFile(const std::filesystem::path& path)
{
    // The path gives ".png" with its dot, while the lookup takes "png". SVG is ruled out in any
    // letter case before the lookup, so it goes to the delegate as a plain file; without a MIME
    // database nothing counts as a picture.
    std::string extension = path.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    auto* types = base::MimeDatabase::sharedDatabase();
    return types && !base::caseInsensitiveEquals(extension, "svg") && types->extensionConformsToImage(extension);
}

void VMChatInputBaseTextView::appendNewLine() { changeTextInRange(selectedRange(), std::string_view(kLineSeparator)); }

bool VMChatInputBaseTextView::appendURL(const std::optional<std::filesystem::path>& path)
{
    // The error_code overloads keep a path that cannot be examined from throwing; such a path is
    // simply refused. Folders are refused too.
    std::error_code error;
    if (!path || !std::filesystem::exists(*path, error) || std::filesystem::is_directory(*path, error))
        return false;
    // True means that the delegate was given the file, not that text was put into the box. Without
    // a delegate, or with one that takes no files now, nothing happens and the caller gets false.
    auto owner = inputDelegate();
    if (!owner || !owner->takesDroppedFiles())
        return false;
    if (isPictureFile(*path))
        owner->dragImageWithPath(path->string());
    else
        owner->dragFileWithPath(path->string());
    return true;
}

bool VMChatInputBaseTextView::privatePaste(const ui::Pasteboard* pasteboard)
{
    if (!pasteboard)
        return false;
    // Set before any text goes in, because the delegate reads it during the edit: it picks the
    // paste handling for emoji codes and commands, and textDidChange clears it afterwards.
    m_isPaste = true;
    const std::vector<ui::PasteboardItem> items = pasteboard->pasteboardItems();
    const std::vector<std::filesystem::path> files = pasteboard->readFilePaths();
    // Equal counts are taken to mean that every item is a file: three items with three paths all
    // go to the delegate. Two items with one path are mixed and go through the loop below. An
    // empty pasteboard also matches, 0 to 0, and ends as handled with no change.
    if (files.size() == items.size()) {
        // Too many files are refused as a whole, not cut to the limit. The answer is still true,
        // which keeps the standard paste from taking them instead.
        if (files.size() > kMaxPastedFiles) {
            base::Log::info("chat", "paste: " + std::to_string(files.size()) + " files are more than the box takes at once");
            return true;
        }
        for (const auto& file : files)
            appendURL(file);
        return true;
    }
    // Only a lone rich item is left to the standard paste. Among several items, each is reduced to
    // its string or file by the loop.
    if (items.size() == 1 && offersRichContent(items.front()))
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        bool handled = false;
        bool inserted = false;
        // The item's own order of types decides: the first non-empty string or file entry wins and
        // ends the search, so an item offering both is not put in twice.
        for (const std::string& type : items[i].types()) {
            auto value = items[i].stringForType(type);
            if (!value || value->empty())
                continue;
            if (type == ui::kPasteboardTypeString) {
                changeTextInRange(selectedRange(), std::string_view(*value));
                handled = inserted = true;
            } else if (type == ui::kPasteboardTypeFileURL || type == kFilenamesPboardType) {
                auto path = ui::pathOfFileURL(*value);
                // A value that does not parse as a file URL is tried as a plain path. The item
                // counts as handled even if the file is refused; only the line break after it is
                // then left out.
                inserted = appendURL(path ? path : std::optional<std::filesystem::path>(*value));
                handled = true;
            }
            if (handled)
                break;
        }
        if (!handled)
            return false;
        // Breaks go between items and not after the last: three strings get two separators.
        if (inserted && i + 1 < items.size())
            appendNewLine();
    }
    return true;
}

void VMChatInputBaseTextView::paste()
{
    if (!privatePaste(ui::Pasteboard::generalPasteboard()))
        ui::TextView::paste();
}

// A drop takes the same route as a paste, paste mark included; false from privatePaste hands it to
// the standard text view.
bool VMChatInputBaseTextView::performDragOperation(const ui::DraggingInfo& info)
{
    if (privatePaste(info.pasteboard))
        return true;
    return ui::TextView::performDragOperation(info);
}

void VMChatInputBaseTextView::appendStringTo(ui::AttributedString& target, base::Range range, bool isEnd,
                                             int& pictureCounter)
{
    const ui::TextStorageRef& storage = textStorage();
    range = chat_input::clampedRange(range, storage->length());
    // Storage ranges count UTF-16 units, so the text is converted once to let text[index] line up
    // with them.
    const std::u16string text = base::utf8ToUtf16(storage->string());
    uint64_t index = range.location;
    while (index < range.location + range.length) {
        base::Range run;
        const ui::TextAttributes attributes = storage->attributesAtIndex(index, &run);
        // An attribute run can reach past the selection on both sides. For range {2, 5} and run
        // {0, 4}, the copy starts at index 2 and runEnd is min(4, 7) = 4, so {2, 2} is taken and
        // the next run begins at 4.
        const uint64_t runEnd = std::min(run.location + run.length, range.location + range.length);
        if (!attributes.attachment) {
            target.append(storage->attributedSubstring({ index, runEnd - index }));
            index = runEnd;
            continue;
        }
        // A run with an attachment is walked unit by unit, since it may also hold ordinary
        // characters, which are copied as they are. An attachment that is neither token nor
        // picture is left out.
        for (; index < runEnd; ++index) {
            if (text[index] != ui::kAttachmentCharacter) {
                target.append(storage->attributedSubstring({ index, 1 }));
            } else if (auto token = tokenText(attributes.attachment->cell.get())) {
                target.append(*token, tokenTextAttributes());
            } else if (auto picture = pictureCopy(*attributes.attachment, pictureCounter)) {
                target.append(*picture);
            }
        }
    }
    // Separate selections are joined by a line break, which the last one does not get.
    if (!isEnd)
        target.append("\n", tokenTextAttributes());
}

void VMChatInputBaseTextView::copy()
{
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    if (!pasteboard)
        return;
    // The types are declared before the data is set, richest first, so that a receiver can choose
    // between RTFD and the plain string.
    pasteboard->declareTypes({ ui::kPasteboardTypeRTFD, ui::kPasteboardTypeString });
    ui::AttributedString copied;
    // One counter serves all the selected ranges; restarting it for each would give two pictures
    // the name "0.tiff".
    int pictureCounter = 0;
    const auto& ranges = selectedRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
        appendStringTo(copied, ranges[i], i + 1 == ranges.size(), pictureCounter);
    pasteboard->setString(copied.string(), ui::kPasteboardTypeString);
    ui::TextAttributes paragraph;
    // A default paragraph style replaces the box's own line spacing in the rich copy. The plain
    // string is unaffected, so it can be set earlier.
    paragraph.paragraphStyle = ui::ParagraphStyle();
    copied.addAttributes(paragraph, { 0, copied.length() });
    pasteboard->setData(ui::RtfdWriter::write(copied), ui::kPasteboardTypeRTFD);
}
