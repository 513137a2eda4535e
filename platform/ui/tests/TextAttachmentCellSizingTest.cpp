// A sizing rule for the plain image cells replaces their image's size, leaves
// cells of a subclass alone, and goes again when cleared or when the platform
// state is reset.
#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextAttachmentCellSizing.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class OwnSizeCell final : public TextAttachmentCell {
public:
    OwnSizeCell() : TextAttachmentCell(Image::imageWithSize({ 30, 10 })) { }
};

using TextAttachmentCellSizingTest = test::UITest;

TEST_F(TextAttachmentCellSizingTest, TheRuleSizesPlainCellsOnly)
{
    auto plain = TextAttachmentCell::create(Image::imageWithSize({ 720, 200 }));
    OwnSizeCell own;
    ASSERT_EQ(plain->cellSize(), Size(720, 200));
    setPlainTextAttachmentCellSizing([](const TextAttachmentCell& cell) {
        return Size(cell.image() ? cell.image()->size().width / 2 : 1, 7);
    });
    EXPECT_EQ(plain->cellSize(), Size(360, 7));
    EXPECT_EQ(TextAttachmentCell::create()->cellSize(), Size(1, 7)) << "a plain cell without an image";
    EXPECT_EQ(own.cellSize(), Size(30, 10)) << "a subclass keeps the image's size";

    setPlainTextAttachmentCellSizing(nullptr);
    EXPECT_EQ(plain->cellSize(), Size(720, 200));

    setPlainTextAttachmentCellSizing([](const TextAttachmentCell&) { return Size(1, 1); });
    base::SingletonRegistry::resetAll();
    EXPECT_EQ(plain->cellSize(), Size(720, 200)) << "the platform state reset clears the rule";
}

} // namespace
} // namespace ui
