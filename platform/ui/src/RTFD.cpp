/*
 * Packs attributed text and its attached files into one flat byte stream and unpacks it again. The
 * stream holds a signature, a file count and then each file as name length, name, data length and
 * data, with the RTF text first. Attachments are matched to the text by order alone: the writer
 * emits one file per attachment character and the reader gives the files out in the same sequence.
 * Reading parses the whole stream before the text is touched, and any failure yields no text plus
 * a reason.
 */
#include "ui/RTFD.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "ui/FileWrapper.h"
#include "ui/Image.h"
#include "ui/RTF.h"
#include "ui/TextAttachmentCell.h"

namespace ui {

namespace {

constexpr std::string_view kSignature = "rtfd";
constexpr std::string_view kTextName = "TXT.rtf";
constexpr uint32_t kMaximumNameLength = 255;

struct FlatFile {
    std::string name;
    base::Bytes data;
};

// The low byte goes first whatever the machine's own order: 258 becomes 02 01 00 00.
// FlatReader::uint32 reverses this.
void appendUInt32(base::Bytes& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendFile(base::Bytes& out, std::string_view name, const base::Bytes& data)
{
    appendUInt32(out, static_cast<uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    appendUInt32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

// Reads the flat stream front to back; every length is checked against what is left.
class FlatReader {
public:
    explicit FlatReader(const base::Bytes& data) : m_data(data) { }

    std::optional<uint32_t> uint32()
    {
        // The offset never passes the size, so this subtraction cannot wrap. Comparing with the
        // remainder also avoids adding an untrusted length to the offset.
        if (m_data.size() - m_offset < 4)
            return std::nullopt;
        uint32_t value = 0;
        // Starting at the highest byte rebuilds the value: 02 01 00 00 gives 258.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_data[m_offset + static_cast<size_t>(i)];
        m_offset += 4;
        return value;
    }

    std::optional<base::Bytes> bytes(uint32_t length)
    {
        if (m_data.size() - m_offset < length)
            return std::nullopt;
        base::Bytes out(m_data.begin() + static_cast<std::ptrdiff_t>(m_offset),
                        m_data.begin() + static_cast<std::ptrdiff_t>(m_offset + length));
        m_offset += length;
        return out;
    }

private:
    // Only a reference is held, so the bytes must outlive the reader.
    const base::Bytes& m_data;
    size_t m_offset { 0 };
};

std::optional<std::vector<FlatFile>> readFiles(const base::Bytes& data, std::string& error)
{
    FlatReader reader(data);
    auto signature = reader.bytes(static_cast<uint32_t>(kSignature.size()));
    if (!signature || std::string_view(reinterpret_cast<const char*>(signature->data()), signature->size()) != kSignature) {
        error = "no RTFD signature";
        return std::nullopt;
    }
    auto count = reader.uint32();
    // The count includes the text itself, so zero is invalid. The upper limit is checked before
    // any file is read.
    if (!count || *count == 0 || *count > RtfdReader::kMaximumFiles) {
        error = "bad file count";
        return std::nullopt;
    }
    std::vector<FlatFile> files;
    for (uint32_t i = 0; i < *count; ++i) {
        auto nameLength = reader.uint32();
        // Each step runs only if the one before succeeded, so a single test of the contents covers
        // a short length, an overlong name and missing data.
        auto name = nameLength && *nameLength <= kMaximumNameLength ? reader.bytes(*nameLength) : std::nullopt;
        auto dataLength = name ? reader.uint32() : std::nullopt;
        auto contents = dataLength ? reader.bytes(*dataLength) : std::nullopt;
        if (!contents) {
            error = "file " + std::to_string(i) + " is cut short or badly named";
            return std::nullopt;
        }
        files.push_back({ std::string(name->begin(), name->end()), std::move(*contents) });
    }
    // A first file exists because the count was at least 1. Bytes after the last counted file are
    // ignored.
    if (files.front().name != kTextName) {
        error = "the first file is not the text";
        return std::nullopt;
    }
    return files;
}

AttributedString withFile(const FlatFile& file, TextAttributes attributes)
{
    auto wrapper = FileWrapper::createRegularFile(file.data);
    wrapper->setPreferredFilename(file.name);
    auto picture = Image::imageWithData(file.data);
    TextAttachment attachment;
    attachment.fileWrapper = wrapper;
    // The bytes stay in the wrapper whether or not they decode as an image; without a valid
    // picture the cell is created with null.
    attachment.cell = TextAttachmentCell::create(picture && picture->isValid() ? picture : nullptr);
    return AttributedString::withAttachment(std::move(attachment), std::move(attributes));
}

} // namespace

base::Bytes RtfdWriter::write(const AttributedString& text)
{
    std::vector<FlatFile> files;
    for (const auto& run : text.runs()) {
        if (!run.attributes.attachment || !run.attributes.attachment->fileWrapper)
            continue;
        const auto& wrapper = run.attributes.attachment->fileWrapper;
        std::string name = wrapper->preferredFilename().empty() ? wrapper->filename() : wrapper->preferredFilename();
        // One run can cover several attachment characters with equal attributes. A run of length 3
        // writes the file three times, since the reader uses up one file per character.
        for (uint64_t i = 0; i < run.range.length; ++i)
            files.push_back({ name.empty() ? "Attachment" : name, wrapper->regularFileContents() });
    }
    const std::string rtf = RtfWriter::write(text);
    base::Bytes out(kSignature.begin(), kSignature.end());
    // The extra one is the RTF text, which is written ahead of the attachments.
    appendUInt32(out, static_cast<uint32_t>(files.size() + 1));
    appendFile(out, kTextName, base::Bytes(rtf.begin(), rtf.end()));
    for (const auto& file : files)
        appendFile(out, file.name, file.data);
    return out;
}

std::optional<AttributedString> RtfdReader::read(const base::Bytes& data, std::string* error)
{
    std::string why;
    // A failure in either stage leaves its message in the same string, and the RTF parser runs
    // only when the container was readable.
    auto files = readFiles(data, why);
    auto text = files ? RtfReader::read(std::string_view(reinterpret_cast<const char*>(files->front().data.data()),
                                                         files->front().data.size()),
                                        &why)
                      : std::nullopt;
    if (!text) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    // Each attachment character takes the next file; characters past the
    // last file stay plain characters.
    AttributedString out;
    // File 0 is the text, so attachments begin at 1.
    size_t next = 1;
    // Positions are counted in UTF-16 units, the same indexes used below to cut substrings and
    // look up attributes.
    const std::u16string units = base::utf8ToUtf16(text->string());
    uint64_t plainStart = 0;
    for (uint64_t i = 0; i < units.size(); ++i) {
        if (units[i] != kAttachmentCharacter || next >= files->size())
            continue;
        // Plain text before the attachment is copied first. With an attachment character at index
        // 1 of 3, units 0 to 1 go out, then the file, and plainStart becomes 2 for the tail.
        out.append(text->attributedSubstring({ plainStart, i - plainStart }));
        out.append(withFile((*files)[next++], text->attributesAtIndex(i)));
        plainStart = i + 1;
    }
    out.append(text->attributedSubstring({ plainStart, units.size() - plainStart }));
    return out;
}

} // namespace ui
