/*
 * Checks the simulated annotation object in two ways: saving a snapshot as a real file, and
 * reading back tool and font settings. The snapshot test works in a temporary folder and looks at
 * the file, the remembered path and the recorded call. The settings test goes through the module's
 * interface, where getters fill reference arguments and some also return whether there was a
 * value.
 */
#include "sim/SimAnnotation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "qorlib/QorStringConvert.h"
#include "sim/SimTemporaryFolder.h"
#include "sim/test/BusinessTest.h"
#include "ui/BitmapImageRep.h"

namespace sim {
namespace {

class SimAnnotationTest : public test::BusinessTest {
protected:
    // The tests save through one call of this and read lastSnapshotPath() through another, so both
    // must reach the same object.
    SimAnnotation& annotation() { return confApp().annotation(nullptr); }
};

// A file that cannot be opened gives an empty vector, so a missing picture shows up as a failed
// decode in the caller.
std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text mode.
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// The picture lands at the path the module names, as a PNG image; a path
// that is not whole UTF-32LE text writes nothing.
TEST_F(SimAnnotationTest, SaveSnapshotWritesAPictureOnlyAtAWholeUtf32Path)
{
    SimTemporaryFolder folder("sim-annotation");
    const std::string path = (folder.path() / "Whiteboard[1].png").string();

    annotation().SaveSnapshot(qor_utf8_to_utf32le(path));
    EXPECT_TRUE(ui::BitmapImageRep::imageRepWithData(fileBytes(path))) << "a PNG picture is written";
    EXPECT_EQ(annotation().lastSnapshotPath(), path);
    EXPECT_EQ(calls().last(&IQorAnnotationAPI::SaveSnapshot).arguments, std::tuple(qor_utf8_to_utf32le(path)));

    // A second file name, so that the picture saved above cannot be mistaken for a result of the
    // refused call.
    const std::string other = (folder.path() / "Screenshot[1].png").string();
    std::vector<uint8_t> unterminated = qor_utf8_to_utf32le(other);
    // Four bytes are one UTF-32 unit, the last one. The length stays a multiple of four, so the
    // path must be refused for its missing end and not for a broken unit.
    unterminated.resize(unterminated.size() - 4);
    annotation().SaveSnapshot(unterminated);
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(annotation().lastSnapshotPath(), path);
}

// What the module sets is what it reads back; a tool never coloured has no colour.
TEST_F(SimAnnotationTest, ToolsColoursWidthsAndFontAreAnsweredBack)
{
    IQorAnnotationAPI& api = annotation();
    api.SetToolType(14);
    api.SetToolColor(14, 0x7996F6);
    EXPECT_EQ(api.SetToolLineWidth(14, 8), 1);
    // The refused width must not replace the 8 set before it, which GetToolLineWidth reads back
    // below.
    EXPECT_EQ(api.SetToolLineWidth(14, 0), 0) << "a width of 0 is refused";
    api.SetTextFont(IQorAnnotationAPI::QorString(""), 36, 0xFF, 1, 0.4f);

    int32_t type = 0;
    EXPECT_TRUE(api.GetToolType(type));
    EXPECT_EQ(type, 14);
    int64_t color = 0;
    EXPECT_TRUE(api.GetToolColor(14, color));
    EXPECT_EQ(color, 0x7996F6);
    // Tool 1 was never given a colour, so the getter returns false instead of reporting a default.
    EXPECT_FALSE(api.GetToolColor(1, color));
    int32_t width = 0;
    EXPECT_TRUE(api.GetToolLineWidth(14, width));
    EXPECT_EQ(width, 8);
    IQorAnnotationAPI::QorString name;
    int32_t size = 0;
    int32_t italic = 0;
    float weight = 0;
    api.GetTextFont(name, size, color, italic, weight);
    EXPECT_EQ(size, 36);
    EXPECT_EQ(color, 0xFF);
    EXPECT_EQ(italic, 1);
    // Exact comparison works for this float because the value is stored and returned without
    // arithmetic.
    EXPECT_EQ(weight, 0.4f);
}

} // namespace
} // namespace sim
