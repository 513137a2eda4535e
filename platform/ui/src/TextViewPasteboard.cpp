/*
 * Moves text between a text view and a pasteboard for copy, cut, paste and drops. Reading starts
 * from the types the view accepts, lets the pasteboard pick one, turns its data into an attributed
 * string in contentOfPasteboard and puts that over the selected range. Writing joins the selected
 * ranges and stores them as a plain string, with RTF beside it in a rich view. m_richText decides
 * on both paths how much beyond plain characters is carried, and m_editable guards the paths that
 * change the text.
 */
#include <algorithm>

#include "base/Log.h"
#include "ui/FileWrapper.h"
#include "ui/Pasteboard.h"
#include "ui/RTF.h"
#include "ui/RTFD.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextView.h"

namespace ui {

namespace {

// Data that gives no image and data that gives an invalid one both end as null, so callers have
// one case to test.
ImageRef pictureOf(const base::Bytes& data)
{
    auto image = Image::imageWithData(data);
    return image && image->isValid() ? image : nullptr;
}

// An attachment carrying a file; pictures show as themselves.
AttributedString attachmentForFile(const FileWrapperRef& file)
{
    TextAttachment attachment;
    attachment.fileWrapper = file;
    // The file is read without a null test, so callers pass only wrappers that exist. The cell
    // gets a null picture when the contents are not an image.
    attachment.cell = TextAttachmentCell::create(pictureOf(file->regularFileContents()));
    return AttributedString::withAttachment(std::move(attachment));
}

// A pasted picture: an attachment showing it, carrying its data as an unnamed file.
std::optional<AttributedString> attachmentForPicture(const std::optional<base::Bytes>& data)
{
    // Checked before the wrapper is made: otherwise data that is no picture would still become an
    // attachment, only with a null image in its cell.
    if (!data || !pictureOf(*data))
        return std::nullopt;
    return attachmentForFile(FileWrapper::createRegularFile(*data));
}

// One attachment per readable file; unreadable ones are left out (the file
// wrapper logs why). Nothing when no file could be read.
std::optional<AttributedString> attachmentsForFiles(const std::vector<std::filesystem::path>& paths)
{
    AttributedString text;
    for (const auto& path : paths)
        if (auto file = FileWrapper::createWithPath(path))
            text.append(attachmentForFile(file));
    if (text.empty())
        return std::nullopt;
    return text;
}

// The paths as lines of text, for views that take no attachments.
std::optional<AttributedString> pathsAsText(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> lines;
    for (const auto& path : paths)
        lines.push_back(path.string());
    // Paths "/a" and "/b" become "/a\n/b"; an empty list joins to an empty string and so counts as
    // nothing to insert.
    std::string text = base::componentsJoinedByString(lines, "\n");
    if (text.empty())
        return std::nullopt;
    return AttributedString(std::move(text));
}

} // namespace

std::vector<std::string> TextView::readablePasteboardTypes() const
{
    // Each type listed here has its own branch in contentOfPasteboard, so a new type has to be
    // added in both places.
    if (m_richText)
        return { kPasteboardTypeFileURL, kPasteboardTypeRTFD, kPasteboardTypeRTF, kPasteboardTypePNG, kPasteboardTypeString };
    return { kPasteboardTypeFileURL, kPasteboardTypeString };
}

// The pasteboard's content of one type as text to insert; nullopt (and a log
// line) when it cannot be read.
std::optional<AttributedString> TextView::contentOfPasteboard(const Pasteboard& pasteboard, std::string_view type) const
{
    if (type == kPasteboardTypeFileURL) {
        auto paths = pasteboard.readFilePaths();
        // File paths are the one type besides strings that a plain view takes too: it gets lines
        // of text where a rich view gets attachments.
        auto content = m_richText ? attachmentsForFiles(paths) : pathsAsText(paths);
        if (!content)
            base::Log::warning("ui", "text view: no readable file on the pasteboard");
        return content;
    }
    if (type == kPasteboardTypeRTF && m_richText) {
        auto data = pasteboard.dataForType(kPasteboardTypeRTF);
        std::string error;
        // Missing data and a failed parse both end as nullopt. When there was no data, the reader
        // never ran and the logged error text is empty.
        auto content = data ? RtfReader::read(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), &error)
                            : std::nullopt;
        if (!content)
            base::Log::warning("ui", "text view: unreadable RTF on the pasteboard: " + error);
        return content;
    }
    if (type == kPasteboardTypeRTFD && m_richText) {
        auto data = pasteboard.dataForType(kPasteboardTypeRTFD);
        std::string error;
        auto content = data ? RtfdReader::read(*data, &error) : std::nullopt;
        if (!content)
            base::Log::warning("ui", "text view: unreadable RTFD on the pasteboard: " + error);
        return content;
    }
    if (type == kPasteboardTypePNG && m_richText) {
        auto content = attachmentForPicture(pasteboard.dataForType(kPasteboardTypePNG));
        if (!content)
            base::Log::warning("ui", "text view: unreadable picture on the pasteboard");
        return content;
    }
    if (type == kPasteboardTypeString) {
        if (auto text = pasteboard.stringForType(kPasteboardTypeString))
            return AttributedString(*text);
    }
    // Reached by an unknown type, by a rich type asked of a plain view and by a string type
    // without a string. Nothing is logged on this way out.
    return std::nullopt;
}

bool TextView::readSelectionFromPasteboard(const Pasteboard& pasteboard)
{
    auto type = pasteboard.availableTypeFromArray(readablePasteboardTypes());
    // False when the pasteboard has none of the view's types; the type is read only after that
    // test.
    return type && readSelectionFromPasteboard(pasteboard, *type);
}

// Plain strings take the attributes of the text they go into; RTF and
// attachments keep their own.
bool TextView::readSelectionFromPasteboard(const Pasteboard& pasteboard, std::string_view type)
{
    // Paste and drop both pass through here, so this test keeps a read-only view unchanged
    // whichever way the content arrives.
    if (!m_editable)
        return false;
    auto content = contentOfPasteboard(pasteboard, type);
    if (!content)
        return false;
    // A plain view always goes this way, even for file paths, so no attributes reach its text from
    // the pasteboard.
    if (type == kPasteboardTypeString || !m_richText)
        return replaceCharactersInRange(selectedRange(), std::string_view(content->string()));
    return replaceCharactersInRange(selectedRange(), *content);
}

// The selected ranges in order, joined by line feeds.
AttributedString TextView::selectedText() const
{
    AttributedString text;
    for (const auto& range : m_selection) {
        // The break goes in only once there is text before it: ranges over "ab" and "cd" give
        // "ab\ncd", and a lone insertion point gives an empty text.
        if (!text.empty())
            text.append("\n");
        text.append(m_storage->attributedSubstring(range));
    }
    return text;
}

bool TextView::writeSelectionToPasteboard(Pasteboard& pasteboard) const
{
    // Tested before the pasteboard is cleared, so copying with nothing selected leaves the earlier
    // contents in place.
    AttributedString text = selectedText();
    if (text.empty())
        return false;
    pasteboard.clearContents();
    if (m_richText) {
        std::string rtf = RtfWriter::write(text);
        pasteboard.setData(base::Bytes(rtf.begin(), rtf.end()), kPasteboardTypeRTF);
    }
    pasteboard.setString(text.string());
    return true;
}

void TextView::copy() { writeSelectionToPasteboard(*Pasteboard::generalPasteboard()); }

void TextView::cut()
{
    // The text is removed only after the write has reported success; with nothing selected the
    // write returns false and cut changes nothing.
    if (!m_editable || !writeSelectionToPasteboard(*Pasteboard::generalPasteboard()))
        return;
    // A copy is walked, so edits that change m_selection cannot disturb the loop. The last range
    // goes first because deleting {10, 2} leaves {3, 4} where it was, while the other order would
    // shift the later range.
    auto ranges = m_selection;
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range)
        replaceCharactersInRange(*range, "");
}

void TextView::paste() { readSelectionFromPasteboard(*Pasteboard::generalPasteboard()); }

DragOperationMask TextView::draggingEntered(const DraggingInfo& info)
{
    if (!m_editable || !acceptsDraggedTypesOf(info))
        return DragOperation::None;
    // Copy wins whenever the source allows it; any other mask is answered with Generic.
    return info.sourceOperationMask & DragOperation::Copy ? DragOperation::Copy : DragOperation::Generic;
}

bool TextView::performDragOperation(const DraggingInfo& info)
{
    if (!m_editable || !info.pasteboard || !acceptsDraggedTypesOf(info))
        return false;
    Point point = convertPointFromView(info.locationInWindow, nullptr);
    // The selection becomes an empty range at the drop point before the read, which replaces the
    // selected range. Without this step the drop would overwrite whatever was selected before.
    setSelectedRange({ characterIndexForInsertionAtPoint(point), 0 });
    return readSelectionFromPasteboard(*info.pasteboard);
}

} // namespace ui
