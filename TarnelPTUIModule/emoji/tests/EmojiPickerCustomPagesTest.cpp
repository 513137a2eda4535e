// The running client's picker on its custom emoji: which of its three pages
// shows, and the sync page's progress.
#include <gtest/gtest.h>

#include "business/IPrivateStickerMgr.h"
#include "emoji/tests/CustomEmojiTestSupport.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "ui/ProgressIndicator.h"

namespace ptui::test {
namespace {

// The picker is shown as a child of a key window, and the page is read from the controller itself.
// Calls to GetPrivateStickers are the sign that the page was chosen afresh, since a new choice may
// land on the same page.
class EmojiPickerCustomPagesTest : public CustomEmojiTest {
protected:
    using Picker = VMChatEmojiWindowController;

    void SetUp() override
    {
        CustomEmojiTest::SetUp();
        parent = makeWindow(ui::Rect(200, 200, 700, 500));
        parent->makeKeyAndOrderFront();
        picker().showAsChildWindow(parent);
    }
    static Picker& picker() { return *manager()->emojiWindowController(); }
    static long page() { return picker().selectedPage(); }
    static double progress() { return picker().syncProgressIndicator()->doubleValue(); }
    // A listed custom emoji with its picture.
    void addListed(const std::string& id)
    {
        // The picture is written before the emoji that names it is added, and pending run loop
        // work is then carried out so that a test can check the page straight after the call.
        list().addCustomEmoji(writePicture(id + ".png"), sticker(id), base::Date::dateWithTimeIntervalSince1970(1));
        runLoop().runPending();
    }
    // Stickers of the store whose pictures are being downloaded.
    void addDownloading(int count)
    {
        // Ids start at D0 on every call, so a second call with 2 names D0 and D1 again rather than
        // two further stickers.
        for (int i = 0; i < count; ++i) {
            const std::string id = "D" + std::to_string(i);
            addSticker(id, 100 + i);
            manager()->try2RequestDownload(sticker(id));
        }
    }
    size_t storeLookups() { return calls().count(&IPrivateStickerMgr::GetPrivateStickers); }

    ui::WindowRef parent;
};

TEST_F(EmojiPickerCustomPagesTest, TheSavedEmojiButtonShowsTheGridTheSyncPageOrTheEmptyPage)
{
    struct Case {
        const char* name;
        bool listed;
        int downloading;
        long page;
    };
    const Case cases[] = {
        { "nothing", false, 0, Picker::kPageCustomEmpty },
        { "pictures on their way", false, 2, Picker::kPageCustomSync },
        { "emoji listed", true, 2, Picker::kPageCustomGrid },
    };
    // The cases share one picker and one store, so each starts from what the one before left and
    // their order matters. In the last one downloads have been requested too, and the listed emoji
    // outranks them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addDownloading(c.downloading);
        if (c.listed)
            addListed("L1");
        picker().toolbar()->setBtnSelectedWithTag(VMChatEmojiToolbarView::kCustomEmojiTag);
        EXPECT_EQ(page(), c.page);
    }
}

TEST_F(EmojiPickerCustomPagesTest, TheSyncPageShowsTheShareDownloadedAndMovesOnWhenAllAreThere)
{
    addDownloading(2);
    picker().buttonClicked(VMChatEmojiToolbarView::kCustomEmojiTag);
    ASSERT_EQ(page(), Picker::kPageCustomSync);
    struct Case {
        uint64_t downloaded;
        double shown;
    };
    // The expected values fit the percentage downloaded minus one, with a floor of 5: 20 of 40
    // gives 50 - 1 = 49, 39 gives 97.5 - 1 = 96.5, and 1 gives 2.5 - 1 = 1.5, which is raised to
    // 5.
    for (const Case& c : { Case { 1, 5 }, Case { 20, 49 }, Case { 39, 96.5 } }) {
        picker().updateSyncServerProgress(40, c.downloaded, 1);
        EXPECT_DOUBLE_EQ(progress(), c.shown) << c.downloaded;
        EXPECT_EQ(page(), Picker::kPageCustomSync);
    }
    const size_t before = storeLookups();
    picker().updateSyncServerProgress(40, 40, 0);
    EXPECT_GT(storeLookups(), before) << "all there: the page is chosen again";
}

TEST_F(EmojiPickerCustomPagesTest, AFailedDownloadWithNoneLeftShowsTheGridOrTheEmptyPage)
{
    addDownloading(2);
    picker().buttonClicked(VMChatEmojiToolbarView::kCustomEmojiTag);
    ASSERT_EQ(page(), Picker::kPageCustomSync);
    picker().updateSyncServerProgressWhenDownloadFailed(2, 0, 1);
    EXPECT_EQ(page(), Picker::kPageCustomSync) << "others are still coming";
    // The last argument decides: with 1 the sync page stayed, with 0 the wait is over, and as
    // nothing is listed the empty page follows.
    picker().updateSyncServerProgressWhenDownloadFailed(2, 0, 0);
    EXPECT_EQ(page(), Picker::kPageCustomEmpty);

    addListed("L1");
    EXPECT_EQ(page(), Picker::kPageCustomGrid) << "a new emoji on the empty page shows the grid";
    // Listing L1 moved the picker to the grid, so the sync page is forced back to try the same
    // ending with an emoji listed.
    picker().updateCustomEmojiUI(Picker::kCustomUISync);
    ASSERT_EQ(page(), Picker::kPageCustomSync) << "one of two expected";
    picker().updateSyncServerProgressWhenDownloadFailed(2, 1, 0);
    EXPECT_EQ(page(), Picker::kPageCustomGrid);
}

TEST_F(EmojiPickerCustomPagesTest, TheSyncPageLooksAgainEveryThirtySecondsOnlyWhileItShows)
{
    addDownloading(1);
    picker().buttonClicked(VMChatEmojiToolbarView::kCustomEmojiTag);
    ASSERT_EQ(page(), Picker::kPageCustomSync);
    const size_t before = storeLookups();
    // 29.9 seconds stop just short of the interval, and another 0.2 bring the clock to 30.1, just
    // past it.
    advance(29.9);
    EXPECT_EQ(storeLookups(), before);
    advance(0.2);
    EXPECT_GT(storeLookups(), before);

    picker().buttonClicked(VMChatEmojiToolbarView::kGiphyTag);
    // Counted after the click, so that lookups made by the switch itself do not matter. The 61
    // seconds that follow would hold two more intervals.
    const size_t elsewhere = storeLookups();
    advance(61);
    EXPECT_EQ(storeLookups(), elsewhere) << "another page shows: no more looks";
}

} // namespace
} // namespace ptui::test
