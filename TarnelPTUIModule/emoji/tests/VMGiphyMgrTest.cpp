// The GIF page of the running client's picker: trending GIFs, searches, the
// messenger's replies, the downloads and the sending of a picked GIF.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "emoji/tests/EmojiPickerTestSupport.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"

namespace ptui::test {
namespace {

// The helpers work the picker through its own controls, then play the messenger's part with
// listReply and downloaded. Nothing arrives by itself: a test gets a list or a finished picture
// just when it sends one. What came of it is read back from the grid, from the manager's state and
// from the recorded messenger calls.
class VMGiphyMgrTest : public EmojiPickerTest {
protected:
    // The records the grid shows, in order.
    static std::vector<std::shared_ptr<VMGiphyEmojiItemData>> shown()
    {
        std::vector<std::shared_ptr<VMGiphyEmojiItemData>> records;
        // Null results are kept in the list, so shown()[i] stays the grid's item i.
        for (const auto& object : gifGrid().content())
            records.push_back(object.objectAs<VMGiphyEmojiItemData>());
        return records;
    }
    static bool showsPlaceholders()
    {
        const auto records = shown();
        // The count is checked first because an empty grid would otherwise pass the loop below. A
        // placeholder is a record without GIF information, and the grid holds as many of them as
        // downloads may run at once.
        if (records.size() != VMGiphyMgr::kMaxDownloads)
            return false;
        for (const auto& record : records)
            if (!record || record->giphyInfo())
                return false;
        return true;
    }
    // Goes through the toolbar button, so calling it again while the page is open is the same as
    // pressing the selected button once more. The tests call openPicker first.
    void openGifPage() { picker().toolbar()->setBtnSelectedWithTag(VMChatEmojiToolbarView::kGiphyTag); }
    // Return in the search field holding the text, as the field hands it to its delegate.
    void search(const std::string& text)
    {
        auto field = picker().giphySearchField();
        field->setStringValue(text);
        // The delegate is called directly, so neither a key event nor keyboard focus is needed.
        picker().doCommandBySelector(*field, "insertNewline:");
    }
    void clearSearch()
    {
        auto field = picker().giphySearchField();
        field->setStringValue("");
        // Emptying the field reaches the manager as a text change, not as Return. The two paths
        // differ: this one brings the trending GIFs back, while Return in an empty field sends
        // nothing.
        picker().controlTextDidChange(*field);
    }
    // Read it right after the list request it is meant for, since it names the messenger's latest
    // one.
    std::string lastRequest() { return messenger().lastRequestId().str(); }
    // Searches and answers with the eight GIFs.
    void showEightFound()
    {
        openPicker();
        openGifPage();
        search("cats");
        listReply(lastRequest(), eightIDs());
        // A failed ASSERT leaves just this helper, and the calling test runs on. From here the
        // first four small pictures are downloading and the other twelve downloads wait.
        ASSERT_EQ(gifs().gifsArray().size(), size_t(kGifs));
    }
    // Finishes the oldest running download with its picture on disk.
    std::string finishOldest(int32_t result = 0)
    {
        // front() needs at least one running download, so the caller must know that something is
        // still under way.
        const std::string request = gifs().downloadingRequestIDs().front();
        const auto asked = downloadsAsked();
        // Downloads end in the order asked: the oldest running one is the
        // first of the last `running` asked.
        const size_t running = gifs().downloadingRequestIDs().size();
        // Example: after "gif0 small" has ended, five downloads were asked and four are running,
        // so the index is 5 - 4 = 1, which is "gif1 small".
        const std::string what = asked.at(asked.size() - running);
        // "gif4 big" gives the id "gif4", and the digits after its first three characters give
        // picture number 4.
        const std::string id = what.substr(0, what.find(' '));
        const bool big = what.find("big") != std::string::npos;
        const std::string path = picturePath(std::stoi(id.substr(3)), big);
        // The file has to exist before the reply that names it. It is written for a failed result
        // as well, so in the failure test the result code keeps the picture out, not a missing
        // file.
        writePicture(path);
        downloaded(request, id, path, result);
        // The description is returned so that a test can compare the order of finishing with the
        // order of asking.
        return what;
    }
};

TEST_F(VMGiphyMgrTest, ACompleteTrendingCacheShowsAtOnceWithoutRequestsAndOpeningAgainDoesNothing)
{
    cacheTrending(true);
    openPicker();
    openGifPage();

    EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), 0u);
    EXPECT_EQ(calls().count(&IVelaMessenger::DownloadGiphy), 0u) << "both pictures are there";
    const auto first = shown();
    ASSERT_EQ(first.size(), size_t(kGifs));
    for (int i = 0; i < kGifs; ++i) {
        EXPECT_EQ(first[i]->giphyInfo()->gifID(), gifID(i));
        EXPECT_EQ(first[i]->downloadStatus(), 2u);
        EXPECT_TRUE(first[i]->itemImage() && first[i]->itemImage()->isValid());
    }
    EXPECT_EQ(gifs().requestID(), std::string()) << "the list came from the cache";

    // Just the difference counts here, so cancels made while the page was first opened do not
    // matter.
    const size_t cancels = calls().count(&IVelaMessenger::CancelGiphyDownload);
    openGifPage();
    // Shared pointers are compared, so this holds only if the record objects themselves stayed. A
    // list rebuilt with equal content would fail.
    EXPECT_EQ(shown(), first) << "the same records stay";
    EXPECT_EQ(calls().count(&IVelaMessenger::CancelGiphyDownload), cancels);
    EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), 0u);
}

TEST_F(VMGiphyMgrTest, WithoutACompleteCacheTheTrendingGifsAreAskedForWhilePlaceholdersSpin)
{
    struct Case {
        const char* name;
        bool cached;
        bool onDisk;
    };
    // Both cases run against one manager. The uncached one comes first, because the list stored
    // for the second would still be there for it, and the request count is compared with the value
    // taken at the start of the turn.
    for (const Case& c : { Case { "nothing cached", false, false }, Case { "cached, pictures missing", true, false } }) {
        SCOPED_TRACE(c.name);
        if (c.cached)
            cacheTrending(c.onDisk);
        const size_t before = calls().count(&IVelaMessenger::GetTrendingGiphy);
        gifs().initDefaultHotEmojis();
        if (!c.cached) {
            EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), before + 1);
            EXPECT_EQ(calls().last(&IVelaMessenger::GetTrendingGiphy).arg<0>().count, 8);
            EXPECT_TRUE(showsPlaceholders());
            EXPECT_EQ(gifs().requestID(), lastRequest());
        } else {
            EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), before) << "the cached ids are shown";
            // The whole list of downloads is compared, so this also shows that the placeholder
            // case before it asked for none. It ends at four because no download has finished to
            // make room.
            EXPECT_EQ(downloadsAsked(), (std::vector<std::string> { "gif0 small", "gif1 small", "gif2 small", "gif3 small" }))
                << "and their pictures fetched";
        }
        EXPECT_TRUE(gifs().isDefaultView());
    }
}

TEST_F(VMGiphyMgrTest, TheSameSearchIsSentOnceUntilTheFieldIsEmptied)
{
    openPicker();
    openGifPage();
    search("cats");
    // The text equals the last one searched, so the manager sends nothing and the first request
    // stays the current one.
    search("cats");
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchGiphy), 1u);
    const auto request = calls().last(&IVelaMessenger::SearchGiphy).arg<0>();
    EXPECT_EQ(request.searchText.str(), "cats");
    EXPECT_EQ(request.count, 8);
    EXPECT_EQ(request.sessionID.str(), "giphyPanel");
    EXPECT_TRUE(showsPlaceholders());
    EXPECT_FALSE(gifs().isDefaultView());

    // Emptying the field resets the remembered text. Without that reset the next "cats" would
    // count as a repeat and no second request would go out.
    clearSearch();
    EXPECT_EQ(gifs().lastKey(), std::nullopt) << "an empty field brings the trending GIFs back";
    search("cats");
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchGiphy), 2u);

    search("");
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchGiphy), 2u) << "Return in an empty field searches nothing";
}

TEST_F(VMGiphyMgrTest, RepliesShowTheGridAnErrorOrNothingMatchedAndOthersAreIgnored)
{
    struct Case {
        const char* name;
        int32_t result;
        std::vector<std::string> ids;
        const char* error; // nil: the grid shows
    };
    // The result code decides first and the list second: 1000 and 5 give different words although
    // both come with no ids, and 0 with an empty list gives the third message. The good reply
    // stands last, so it also shows that the grid comes back after an error, and it leaves two
    // GIFs for the check after the loop.
    const Case cases[] = {
        { "network failure", 1000, {}, "LN_Giphy_Net_Error_23623" },
        { "server failure", 5, {}, "LN_Giphy_Server_Error_23623" },
        { "nothing matched", 0, {}, "LN_Giphy_No_Matched_23623" },
        { "found", 0, { "gif0", "gif1" }, nullptr },
    };
    openPicker();
    openGifPage();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text changes on every turn ("text 0", "text 1" and so on) because a repeated search
        // is not sent and would leave no new request to answer.
        search("text " + std::to_string(n++));
        listReply(lastRequest(), c.ids, c.result);
        auto error = picker().giphyErrorTextField();
        if (c.error) {
            EXPECT_FALSE(error->isHidden());
            EXPECT_EQ(error->stringValue(), VPBundleHelper::localizedString(c.error));
            EXPECT_NE(error->stringValue(), c.error) << "the words are in the string table";
            EXPECT_TRUE(gifGrid().enclosingScrollView()->isHidden());
            EXPECT_FALSE(picker().isGiphyNormalView());
        } else {
            EXPECT_TRUE(picker().isGiphyNormalView());
            ASSERT_EQ(shown().size(), 2u);
            EXPECT_EQ(shown()[1]->giphyInfo()->gifID(), "gif1");
        }
    }

    const auto before = shown();
    // The reply carries eight GIFs while two are shown, so accepting it by mistake would change
    // the grid.
    listReply("req-other", eightIDs());
    EXPECT_EQ(shown(), before) << "a reply to another request is ignored";
}

TEST_F(VMGiphyMgrTest, DownloadsRunSmallThenBigFirstHalfFirstFourAtATime)
{
    showEightFound();
    std::vector<std::string> finished;
    // Eight GIFs with a small and a big picture make sixteen downloads. One ends per turn, and the
    // asserts before it check that the limit holds and that the queue has not run dry early.
    for (int i = 0; i < 2 * kGifs; ++i) {
        ASSERT_LE(gifs().downloadingRequestIDs().size(), VMGiphyMgr::kMaxDownloads);
        ASSERT_FALSE(gifs().downloadingRequestIDs().empty()) << "after " << i;
        finished.push_back(finishOldest());
    }
    EXPECT_TRUE(gifs().downloadingRequestIDs().empty());
    // The first four GIFs get both sizes before the last four get any. When "gif0 small" ends, its
    // place goes to "gif0 big", not to "gif4 small".
    const std::vector<std::string> expected {
        "gif0 small", "gif1 small", "gif2 small", "gif3 small", "gif0 big", "gif1 big", "gif2 big", "gif3 big",
        "gif4 small", "gif5 small", "gif6 small", "gif7 small", "gif4 big", "gif5 big", "gif6 big", "gif7 big",
    };
    EXPECT_EQ(downloadsAsked(), expected);
    // The same order is expected for finishing because finishOldest ends the oldest running
    // download first.
    EXPECT_EQ(finished, expected);
    EXPECT_EQ(calls().last(&IVelaMessenger::DownloadGiphy).arg<0>().url.str(), "https://media.example/gif7/big.gif");
}

TEST_F(VMGiphyMgrTest, AFailedDownloadGivesItsPlaceToTheNextAndIsNotAskedAgain)
{
    showEightFound();
    // These four are the small pictures of gif0 to gif3. Each failure has to free its place, or
    // the queue would stop with nothing running.
    for (int i = 0; i < 4; ++i)
        finishOldest(1);
    EXPECT_EQ(gifs().downloadingRequestIDs().size(), VMGiphyMgr::kMaxDownloads)
        << "four failures leave four downloads running, not none";
    const auto asked = downloadsAsked();
    // The first four entries are the small pictures asked at the start. Exactly four more follow,
    // so none of the failed ones was asked a second time.
    EXPECT_EQ(std::vector<std::string>(asked.begin() + 4, asked.end()),
              (std::vector<std::string> { "gif0 big", "gif1 big", "gif2 big", "gif3 big" }));
    EXPECT_FALSE(shown()[0]->itemImage()) << "the failed picture is not shown";
}

TEST_F(VMGiphyMgrTest, PicturesFinishingCloseTogetherReloadTheGridOnce)
{
    showEightFound();
    const auto before = shown();
    finishOldest();
    // The pictures end at 0 and 0.1 seconds. The check at 0.25 is 0.15 after the second and finds
    // the old grid; the one at 0.31 is 0.21 after it and finds the new one. A wait counted from
    // the first picture would need to be longer than 0.25 to pass the first check.
    runLoop().advance(0.1);
    finishOldest();
    runLoop().advance(0.15);
    EXPECT_EQ(shown(), before) << "still waiting: the second picture pushed the reload back";
    runLoop().advance(0.06);
    const auto after = shown();
    ASSERT_EQ(after.size(), size_t(kGifs));
    // Pointers differ where a picture came, because the reload puts new records in place of the
    // finished ones. gif2 is still downloading and keeps its object.
    EXPECT_NE(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[0]->giphyInfo()->localPath(), picturePath(0, false));
    EXPECT_TRUE(after[0]->itemImage()->isValid());
    EXPECT_EQ(after[0]->downloadStatus(), 2u) << "its big picture is on its way";
}

TEST_F(VMGiphyMgrTest, ADownloadForAnOpenChatGoesToItsPaneAndLeavesThePickerAlone)
{
    showEightFound();
    const auto running = gifs().downloadingRequestIDs();
    const size_t asked = downloadsAsked().size();
    writePicture(picturePath(0, false));
    // Request, GIF and path all fit a running picker download, so the chat's session is the one
    // thing that turns this reply away from the picker.
    downloaded(running.front(), "gif0", picturePath(0, false), 0, kBob);
    // One second is well past the reload delay, so a reload started by mistake would have shown by
    // now.
    runLoop().advance(1);
    EXPECT_EQ(gifs().downloadingRequestIDs(), running);
    EXPECT_EQ(downloadsAsked().size(), asked);
    EXPECT_FALSE(shown()[0]->itemImage());

    downloaded("", "gif0", picturePath(0, false));
    downloaded(running.front(), "", picturePath(0, false));
    EXPECT_EQ(gifs().downloadingRequestIDs(), running) << "replies without an id are ignored";
}

TEST_F(VMGiphyMgrTest, APickedGifIsSentWithTheSendersNameAndTheDownloadPage)
{
    struct Case {
        const char* name;
        const char* screenName;
        const char* email;
        const char* sender;
    };
    const Case cases[] = {
        { "screen name", "Alex Morgan", "alex@example.com", "Alex Morgan" },
        { "no screen name", "", "alex@example.com", "alex@example.com" },
    };
    // With list and pictures cached the grid fills at once, so no reply is needed before the
    // click.
    cacheTrending(true);
    // The picker is opened anew on each turn because the pick closes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& me = messenger().setMyself("me@x");
        me.setAnswer(&IVelaBuddy::GetScreenName, QorString(c.screenName));
        me.setAnswer(&IVelaBuddy::GetEmail, QorString(c.email));
        openPicker();
        openGifPage();
        ASSERT_EQ(shown().size(), size_t(kGifs));
        const ui::Rect cell = gifGrid().frameForItemAtIndex(2);
        // The event needs window coordinates, and a null view stands for the window. The middle of
        // item 2 is used so that the click falls inside that cell, hence "gif2" below.
        const ui::Point at = gifGrid().convertPointToView({ cell.midX(), cell.midY() }, nullptr);
        gifGrid().mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, at, picker().window()->windowNumber()));

        const ChatSendMessage_s sent = calls().last(&IVelaMessenger::SendGiphyMessage).arg<0>();
        EXPECT_EQ(sent.giphyID.str(), "gif2");
        EXPECT_EQ(sent.sessionID.str(), kBob);
        // The GIF itself travels by its id. The body is the text to read where GIFs cannot be
        // shown, and the email address stands in when the screen name is empty.
        EXPECT_EQ(sent.body.str(), std::string(c.sender)
                      + " sent you a GIF image. In order to view it, please upgrade to the latest version that supports "
                        "GIFs: https://vela.us/download");
        EXPECT_FALSE(pickerShown()) << "the pick closes the picker";
    }
}

TEST_F(VMGiphyMgrTest, TheDownloadPageAddressIsASetting)
{
    // The setting is read when the body is built, so storing it just before the call is enough.
    base::UserDefaults::standardUserDefaults()->setObject(base::Value("https://downloads.example.org/client"),
                                                         VMGiphyMgr::kDownloadPageAddressKey);
    EXPECT_EQ(VMGiphyMgr::giphyMessageBody(),
              "Alex Morgan sent you a GIF image. In order to view it, please upgrade to the latest version that supports "
              "GIFs: https://downloads.example.org/client");
    // Each call has one fault: the first names an unknown chat with a usable GIF, the second a
    // known chat with an empty GIF id. Either one alone is enough to stop the sending.
    gifs().sendMessageForGiphy("nobody@x", std::nullopt, "gif0");
    gifs().sendMessageForGiphy(kBob, std::nullopt, "");
    EXPECT_EQ(calls().count(&IVelaMessenger::SendGiphyMessage), 0u) << "no chat, or no GIF: nothing is sent";
}

} // namespace
} // namespace ptui::test
