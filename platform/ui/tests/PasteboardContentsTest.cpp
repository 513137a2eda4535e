/*
 * Checks that a snapshot of the general pasteboard can be put back whole after other contents have
 * replaced it.
 */
#include "ui/Pasteboard.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace ui {
namespace {

class PasteboardContentsTest : public base::test::PlatformTest { };

TEST_F(PasteboardContentsTest, SavedContentsComeBackWithEveryItemAndType)
{
    auto* pasteboard = Pasteboard::generalPasteboard();
    pasteboard->writeFilePaths({ "/tmp/a.txt", "/tmp/b.txt" });
    pasteboard->setString("note");
    auto saved = pasteboard->contents();

    pasteboard->clearContents();
    pasteboard->setString("borrowed");
    // Read after the borrowed string is set, so the difference shows that a restore counts as one
    // change, however many items it brings back.
    auto before = pasteboard->changeCount();
    EXPECT_EQ(pasteboard->restoreContents(saved), before + 1);

    EXPECT_EQ(pasteboard->stringForType(), "note");
    EXPECT_EQ(pasteboard->readFilePaths(), (std::vector<std::filesystem::path> { "/tmp/a.txt", "/tmp/b.txt" }));
    EXPECT_EQ(pasteboard->types(), saved.typeOrder);
}

} // namespace
} // namespace ui
