// What the message menu offers for each kind of attachment, and the file it names.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "base/test/PlatformTest.h"
#include "chatview/menus/MenuItems.h"
#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

namespace ptui::test {
namespace {

using chat_menus::AttachmentItems;

// Fixture holding one path that exists on disk and one that does not, because the offer to open a
// file depends on that and not only on what the cell says.
class MenuItemsTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        base::test::PlatformTest::SetUp();
        file = (tempDir() / "a.png").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // it, so the picture is on disk before a case asks for it.
        std::ofstream(file) << "picture";
    }

public:
    // Public because the case lambdas reach it through a MenuItemsTest reference. The test body
    // belongs to a derived class, and C++ bars it from protected members through a reference to
    // the base.
    std::shared_ptr<VMPTFileWrapper> wrapper(const std::string& path)
    {
        auto made = VMPTFileWrapper::initWithPath(path);
        made->setFilename(path);
        made->setFilePath(path);
        made->setMessageID("m1");
        return made;
    }
    std::string file;
    std::string missing = "/nonexistent/a.png";
};

// F E S J K as a string, e.g. "F-S--".
std::string flags(const AttachmentItems& items)
{
    // Every item has a fixed place and leaves a dash when absent, so a failure shows which one
    // differs: file and share alone give "F-S--".
    return std::string(items.file ? "F" : "-") + (items.emoji ? "E" : "-") + (items.share ? "S" : "-")
        + (items.join ? "J" : "-") + (items.snippet ? "K" : "-");
}

TEST_F(MenuItemsTest, EachKindOfAttachmentOffersItsItems)
{
    // Flags of nullopt mean that no items come back at all, which is not the same as "-----", a
    // result that offers nothing. namesFile is compared only when there are items.
    struct Case {
        const char* name;
        std::function<ui::TextAttachment(MenuItemsTest&)> attachment;
        std::optional<std::string> flags;
        bool namesFile;
    };
    // Path and download flag vary separately because the file item needs both: an existing file
    // marked downloaded gives "F-S--", while dropping either condition gives "--S--". The path is
    // named in all three cases.
    auto picture = [](const std::string& path, bool downloaded) {
        auto cell = VMPTIMImageCell::initImageCell(nullptr);
        cell->setPath(path);
        cell->setMessageID("m1");
        cell->setIsDownloaded(downloaded);
        return cell->attachment();
    };
    // Here the status decides, with the same existing file each time: 5 gives file and share, 3
    // gives share alone, 0 and 2 give nothing. The file is still named at every stage.
    auto upload = [](const std::string& path, int status) {
        auto cell = VMPTSendFileCell::create();
        cell->setFilePath(path);
        cell->setMessageID("m1");
        cell->setStatus(status);
        return cell->attachment();
    };
    const Case cases[] = {
        { "a GIF with its file", [](MenuItemsTest& t) {
              // The wrapper is put on the attachment, not on the cell. The next case leaves it out
              // and gets the same flags, so for a GIF the wrapper decides only whether a file is
              // named.
              ui::TextAttachment gif = VMPTGiphyImageCell::create()->attachment();
              gif.fileWrapper = t.wrapper(t.file);
              return gif;
          }, "FE---", true },
        { "a GIF without its file", [](MenuItemsTest&) { return VMPTGiphyImageCell::create()->attachment(); }, "FE---", false },
        { "a call", [](MenuItemsTest&) { return VMPTMissCallCell::initImageCell(nullptr)->attachment(); }, "---J-", false },
        { "a downloaded picture", [&](MenuItemsTest& t) { return picture(t.file, true); }, "F-S--", true },
        { "a picture not downloaded", [&](MenuItemsTest& t) { return picture(t.file, false); }, "--S--", true },
        { "a picture whose file is gone", [&](MenuItemsTest& t) { return picture(t.missing, true); }, "--S--", true },
        { "an uploaded file", [&](MenuItemsTest& t) { return upload(t.file, 5); }, "F-S--", true },
        { "a file on its way", [&](MenuItemsTest& t) { return upload(t.file, 2); }, "-----", true },
        { "a file waiting", [&](MenuItemsTest& t) { return upload(t.file, 0); }, "-----", true },
        { "a file at another stage", [&](MenuItemsTest& t) { return upload(t.file, 3); }, "--S--", true },
        { "a sent file", [](MenuItemsTest& t) {
              auto cell = VMPTSendedFileCell::create();
              cell->setFilePath(t.file);
              cell->setMessageID("m1");
              return cell->attachment();
          }, "F-S--", true },
        { "a picture shown from its file", [](MenuItemsTest& t) {
              ui::TextAttachment shown;
              shown.fileWrapper = t.wrapper(t.file);
              return shown;
          }, "F-S--", true },
        { "a picture attachment without its file's wrapper", [](MenuItemsTest&) {
              // The reverse of the case above, which has a wrapper and no cell: a plain cell
              // without a wrapper yields no items.
              return ui::TextAttachment { .cell = ui::TextAttachmentCell::create(ui::Image::placeholderNamed("picture", { 4, 4 })) };
          }, std::nullopt, false },
        { "a code snippet", [](MenuItemsTest&) {
              auto cell = VMPTCodeSnippetCell::create();
              cell->setMessageID("m1");
              return cell->attachment();
          }, "--S-K", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = chat_menus::itemsForAttachment(c.attachment(*this));
        // Stops the test on a mismatch, so that past the next check both optionals are known to
        // hold a value and can be dereferenced.
        ASSERT_EQ(items.has_value(), c.flags.has_value());
        if (!items)
            continue;
        EXPECT_EQ(flags(*items), *c.flags);
        // Compares only whether a path is named, not which one.
        EXPECT_EQ(items->filePath.has_value(), c.namesFile);
    }
}

} // namespace
} // namespace ptui::test
