// The input box's draft: its content as stored with the session and back,
// and the pictures it saves so that the draft can name their files.
#include <system_error>

#include "VCommonUI/VMPTTokenCells.h"
#include "chatview/PictureFiles.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/inputbox/InputDraft.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/Color.h"
#include "ui/FileWrapper.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextStorage.h"

namespace {

constexpr double kInputDraftFontSize = 13;
constexpr double kInputDraftScrollBand = 20;

// The error_code overload keeps a failing lookup from throwing; an empty path, a missing file and
// a directory all give false.
bool inputDraftFileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The cell's image wins over the attachment's own. Pictures restored by tokenOfElement get no cell
// there, so their image is set on the attachment itself.
ui::ImageRef inputDraftPicture(const ui::TextAttachment& attachment)
{
    if (attachment.cell && attachment.cell->image())
        return attachment.cell->image();
    return attachment.image;
}

// How every restored draft looks: the box's own font and colours.
ui::TextAttributes inputDraftLook()
{
    ui::TextAttributes look;
    look.font = ui::Font::systemFontOfSize(kInputDraftFontSize);
    look.foregroundColor = ui::Color::blackColor();
    look.backgroundColor = ui::Color::whiteColor();
    look.paragraphStyle = ui::ParagraphStyle::defaultParagraphStyle();
    look.underlineStyle = 0;
    return look;
}

} // namespace

std::string VMChatInputTextView::getSavedString()
{
    // An empty box gives an empty string and skips the draft writer.
    if (textStorage()->length() == 0)
        return {};
    return input_draft::write(draftElements());
}

// Walks the attribute runs and cuts the content at attachments; end marks where the last
// attachment run stopped. For "hi ", a mention and " ok" (7 characters), the run at 3 first yields
// Text for {0, 3}, then the mention; end becomes 4, and the tail {4, 3} is added after the loop.
// Runs that differ just in font are not split.
std::vector<input_draft::Element> VMChatInputTextView::draftElements()
{
    using Element = input_draft::Element;
    std::vector<Element> elements;
    const ui::AttributedString text = textStorage()->attributedString();
    uint64_t end = 0;
    for (const auto& run : text.runs()) {
        if (!run.attributes.attachment)
            continue;
        if (run.range.location > end)
            elements.push_back({ Element::Kind::Text,
                                 text.attributedSubstring({ end, run.range.location - end }).string(), {}, 0 });
        // Moved on even when the attachment yields no element, so the character that stands for it
        // does not end up in the text.
        end = run.range.location + run.range.length;
        const ui::TextAttachment& attachment = *run.attributes.attachment;
        const ui::TextAttachmentCell* cell = attachment.cell.get();
        // Each character of the run is a token of its own.
        for (uint64_t i = 0; i < run.range.length; ++i) {
            // Mentions and emoji are tested before pictures, since pictureElement takes nearly
            // anything that has an image and would store them as files.
            if (const auto* mention = dynamic_cast<const VMPTAtUserCell*>(cell))
                elements.push_back(
                    { Element::Kind::At, mention->name().value_or(""), mention->jid().value_or(""), 0 });
            else if (const auto* emoji = dynamic_cast<const VMPTEmojiCell*>(cell))
                elements.push_back({ Element::Kind::Emoji, {}, {}, emoji->index() });
            else if (auto picture = pictureElement(attachment))
                elements.push_back(std::move(*picture));
        }
    }
    if (end < text.length())
        elements.push_back({ Element::Kind::Text, text.attributedSubstring({ end, text.length() - end }).string(), {},
                             0 });
    return elements;
}

// A picture is kept as its file; one without a file is saved first.
std::optional<input_draft::Element> VMChatInputTextView::pictureElement(const ui::TextAttachment& attachment)
{
    const ui::ImageRef image = inputDraftPicture(attachment);
    // Command tokens are left out of the draft even when they have an image.
    if (!image || dynamic_cast<const VMPTCommandCell*>(attachment.cell.get()))
        return std::nullopt;
    std::string path = attachment.fileWrapper ? attachment.fileWrapper->filename() : std::string();
    if (!inputDraftFileExists(path)) {
        const auto saved = saveImage(image);
        path = saved ? saved->string() : std::string();
    }
    // Checked again because saving may have failed, which leaves the path empty; the picture is
    // then dropped and the rest of the draft kept.
    if (!inputDraftFileExists(path))
        return std::nullopt;
    return input_draft::Element { input_draft::Element::Kind::File, path, {}, 0 };
}

// Appends the draft to what the box already holds. A draft that cannot be read changes nothing,
// and an element that gives no token is skipped without losing the others.
void VMChatInputTextView::setSavedString(const std::string& draft)
{
    const auto elements = input_draft::read(draft);
    if (!elements)
        return;
    ui::AttributedString content;
    for (const auto& element : *elements) {
        if (element.kind == input_draft::Element::Kind::Text)
            content.append(element.text);
        else if (auto token = tokenOfElement(element))
            content.append(*token);
    }
    auto storage = textStorage();
    storage->beginEditing();
    storage->appendAttributedString(content);
    // The look covers the whole storage, including text from before the draft. It goes on before
    // the delegate's turn, as it would otherwise overwrite the emoji fonts set there.
    storage->addAttributes(inputDraftLook(), { 0, storage->length() });
    if (auto owner = inputDelegate())
        owner->changeEmojiStringFontOnEditor(*storage);
    storage->endEditing();
    setSelectedRange({ storage->length(), 0 });
    // The closure holds a bare this, so m_delayed must not run it once the view is gone.
    m_delayed.afterDelay(kScrollAfterDraftDelay, [this] { scrollAfterSetDraft(); });
}

// Reverse of draftElements for the non-text kinds; text has the default result, as setSavedString
// appends it directly.
std::optional<ui::AttributedString> VMChatInputTextView::tokenOfElement(const input_draft::Element& element)
{
    switch (element.kind) {
    case input_draft::Element::Kind::At: {
        auto mention = VMPTAtUserCell::create();
        mention->setName(element.text);
        mention->setJid(element.jid);
        return mention->attachmentString();
    }
    case input_draft::Element::Kind::Emoji: {
        // The draft holds just the index, so the short name is looked up again; an index without
        // an entry gives no token.
        const built_in_emoji::Entry* entry = built_in_emoji::entry(element.index);
        auto emoji = entry ? built_in_emoji::makeCell(entry->index, entry->shortName, false) : nullptr;
        return emoji ? std::optional(emoji->attachmentString()) : std::nullopt;
    }
    case input_draft::Element::Kind::File: {
        // A picture that is gone since the draft was saved is left out.
        auto file = inputDraftFileExists(element.text) ? ui::FileWrapper::createWithPath(element.text) : nullptr;
        if (!file)
            return std::nullopt;
        // The full path goes in as the filename because pictureElement reads it back as a path at
        // the next save. The preferred name is the last path component alone.
        file->setFilename(element.text);
        file->setPreferredFilename(std::filesystem::path(element.text).filename().string());
        ui::TextAttachment attachment;
        attachment.fileWrapper = file;
        attachment.image = ui::Image::imageWithData(file->regularFileContents());
        return ui::AttributedString::withAttachment(std::move(attachment));
    }
    default: return std::nullopt;
    }
}

// The result is empty when there is no bitmap, or when encoding or writing fails. The count is
// zeroed before the first return, so a caller can read it in those cases too.
std::optional<std::filesystem::path> VMChatInputTextView::saveImage(const ui::ImageRef& image, int* encodings)
{
    auto bitmap = image ? image->bitmap() : nullptr;
    if (encodings)
        *encodings = 0;
    if (!bitmap)
        return std::nullopt;
    const auto data = picture_files::jpegNearTarget(*bitmap, encodings);
    return data ? picture_files::writeNewPicture(*data, false) : std::nullopt;
}

void VMChatInputTextView::scrollAfterSetDraft()
{
    const ui::Size size = frame().size;
    // Asks for the last 20 units of the height at full width: a 300 by 120 frame gives the
    // rectangle (0, 100, 300, 20).
    scrollRectToVisible(ui::Rect(0, size.height - kInputDraftScrollBand, size.width, kInputDraftScrollBand));
}
