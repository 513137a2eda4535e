// Rich text with attachments through the flat RTFD stream: text, styles and
// each attachment's file come back in place; damaged streams give an error.
// Pictures as TIFF: a baseline header a reader can follow to the pixels.
#include "ui/RTFD.h"

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"
#include "ui/BitmapImageRep.h"
#include "ui/FileWrapper.h"
#include "ui/RTF.h"
#include "ui/Font.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TiffWriter.h"

namespace ui {
namespace {

class RTFDTest : public base::test::PlatformTest {
protected:
    // Builds a text holding one attachment whose file has the given bytes and preferred name. No
    // cell is set here, so the cells found after reading come from the reader.
    static AttributedString fileAttachment(const base::Bytes& contents, const std::string& name)
    {
        auto wrapper = FileWrapper::createRegularFile(contents);
        wrapper->setPreferredFilename(name);
        TextAttachment attachment;
        attachment.fileWrapper = wrapper;
        return AttributedString::withAttachment(std::move(attachment));
    }
};

TEST_F(RTFDTest, TextAndAttachmentsComeBackInPlace)
{
    auto png = Image::imageWithSize({ 4, 3 })->PNGRepresentation();
    ASSERT_TRUE(png);
    TextAttributes bold;
    bold.font = Font::boldSystemFontOfSize(12);
    // "one " fills indices 0 to 3 and the attachment takes one character at 4; " two " fills 5 to
    // 9, which puts the second attachment at 10.
    AttributedString text("one ", bold);
    text.append(fileAttachment(*png, "0.png"));
    text.append(" two ");
    text.append(fileAttachment({ 'x', 'y' }, "notes.txt"));

    std::string error;
    auto back = RtfdReader::read(RtfdWriter::write(text), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->string(), text.string());
    EXPECT_TRUE(back->attributesAtIndex(0).font->isBold());
    const auto picture = back->attributesAtIndex(4).attachment;
    ASSERT_TRUE(picture && picture->fileWrapper && picture->cell);
    EXPECT_EQ(picture->fileWrapper->preferredFilename(), "0.png");
    EXPECT_EQ(picture->fileWrapper->regularFileContents(), *png);
    // The picture has to be decoded from the file's bytes, since just the PNG data went into the
    // stream.
    ASSERT_TRUE(picture->cell->image());
    EXPECT_EQ(picture->cell->image()->size(), (Size { 4, 3 }));
    const auto file = back->attributesAtIndex(10).attachment;
    ASSERT_TRUE(file && file->fileWrapper);
    EXPECT_EQ(file->fileWrapper->preferredFilename(), "notes.txt");
    EXPECT_FALSE(file->cell->image()) << "a file that is no picture shows no picture";
}

TEST_F(RTFDTest, DamagedStreamsGiveAnError)
{
    const base::Bytes good = RtfdWriter::write(AttributedString("hi"));
    // One byte short, so the last length in the stream promises more than is there.
    base::Bytes cut(good.begin(), good.end() - 1);
    // The four bytes after the mark are the file count, here the largest 32-bit value with no file
    // following.
    base::Bytes manyFiles = { 'r', 't', 'f', 'd', 0xFF, 0xFF, 0xFF, 0xFF };
    // One file whose name claims 0x7FFFFFFF bytes, so a reader has to compare the length with what
    // is left before using it.
    base::Bytes longName = { 'r', 't', 'f', 'd', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F };
    // A well-formed stream with a single empty file named "a", but no TXT.rtf to take the text
    // from.
    base::Bytes noText = { 'r', 't', 'f', 'd', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0 };
    // TXT.rtf is present, but its one byte "x" is no RTF, so the RTF reader's failure has to come
    // through.
    base::Bytes notRtf = { 'r', 't', 'f', 'd', 1, 0, 0, 0, 7, 0, 0, 0, 'T', 'X', 'T', '.', 'r', 't', 'f', 1, 0, 0, 0, 'x' };
    for (const auto& bad : { base::Bytes {}, base::Bytes { 'r', 't', 'f' }, cut, manyFiles, longName, noText, notRtf }) {
        std::string error;
        EXPECT_FALSE(RtfdReader::read(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    // The uncut stream reads, which shows that the missing byte is what made the cut one fail.
    EXPECT_TRUE(RtfdReader::read(good));
}

// The rich-text case that once broke the RTF reader, as the text of a
// stream: the stream reads as the RTF reader reads the case alone.
TEST_F(RTFDTest, TheRichTextFuzzCaseInsideAStreamReadsAsItsText)
{
    const std::string rtf = base::test::fileContents(base::test::fuzzCasesDir() / "rtf-stoi-overflow.bin");
    // The mark, a count of one file, a name length of 7 and the name TXT.rtf; the file's length
    // and bytes follow.
    base::Bytes stream { 'r', 't', 'f', 'd', 1, 0, 0, 0, 7, 0, 0, 0, 'T', 'X', 'T', '.', 'r', 't', 'f' };
    // Lengths are stored as four bytes, lowest first: a size of 300 gives 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        stream.push_back(static_cast<uint8_t>(rtf.size() >> shift));
    stream.insert(stream.end(), rtf.begin(), rtf.end());
    const auto alone = RtfReader::read(rtf);
    const auto inStream = RtfdReader::read(stream);
    ASSERT_EQ(inStream.has_value(), alone.has_value());
    if (alone) {
        EXPECT_EQ(inStream->string(), alone->string());
    }
}

TEST_F(RTFDTest, TiffCarriesTheHeaderAndPixelsOfTheBitmap)
{
    auto bitmap = BitmapImageRep::create(2, 1);
    // Only the right pixel is set, so the left one must come out as four zero bytes.
    bitmap->setColorAt(1, 0, { 10, 20, 30, 40 });
    const base::Bytes tiff = TiffWriter::write(*bitmap);
    ASSERT_GE(tiff.size(), 8u + 8u);
    // "II" marks little-endian order and 42 is TIFF's fixed number, stored lowest byte first.
    EXPECT_EQ(base::Bytes(tiff.begin(), tiff.begin() + 4), (base::Bytes { 'I', 'I', 42, 0 }));
    // The pixel data closes the file: two pixels of four bytes each, in the order red, green,
    // blue, alpha.
    EXPECT_EQ(base::Bytes(tiff.end() - 8, tiff.end()), (base::Bytes { 0, 0, 0, 0, 10, 20, 30, 40 }));
    // The directory follows the 8-byte header directly, so byte 8 is the low byte of its entry
    // count.
    EXPECT_EQ(tiff[8], 11) << "eleven directory entries";
    EXPECT_FALSE(TiffWriter::write(*Image::placeholderNamed("missing", { 4, 4 })));
}

} // namespace
} // namespace ui
