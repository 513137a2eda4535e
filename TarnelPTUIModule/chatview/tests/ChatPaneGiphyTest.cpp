/*
 * Checks how GIF messages behave in the chat's live list: which file they show, when the big
 * picture is requested, how they fold, and what a create view does with one. A test first stores
 * the GIF's record with the messenger, then receives a message that points to it, because the pane
 * looks the files up by GIF id. Results are read back from the list's text attachments, the header
 * cell and the recorded messenger calls. A finished download is imitated by updating the record
 * and then handing the pane the notification.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "base/Notification.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerRecords.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneCreateViewTestSupport.h"
#include "chatview/tests/ChatPaneFilesTestSupport.h"
#include "chatview/transfers/TransferSupport.h"
#include "sim/SimMessage.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

// The chat with Bob, GIF messages in its live list, the GIFs' files made in
// the test's folder; the messenger accepts GIF downloads.
class ChatPaneGiphyTest : public ChatPaneFilesTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already use its messenger, host
        // and pane.
        ChatPaneFilesTest::SetUp();
        messenger().setAnswer(&IVelaMessenger::DownloadGiphy, 1);
        host->window()->contentView()->addSubview(pane->view());
        // Written once the test's temporary folder exists (a member's
        // initialiser would write them into the working directory).
        smallFile = picture("small.png", 4, 4).string();
        // Both pictures are real PNG files at different paths, so a test can tell from the path
        // alone which one is shown.
        bigFile = picture("big.png", 8, 8).string();
    }

    // The GIF "g1" as the messenger knows it: the files and addresses given.
    void knowGiphy(const std::string& small, const std::string& big, bool hasUrls)
    {
        // The two sizes differ on purpose: a header that reports 20 has taken over the big
        // picture's data, not just its path.
        GiphyInfo_s info;
        info.id = "g1";
        info.localPath = QorString(small);
        info.bigLocalPath = QorString(big);
        info.size = 10;
        info.bigSize = 20;
        info.webURL = "https://giphy.example/g1";
        if (hasUrls) {
            info.url = "https://giphy.example/small.gif";
            info.bigURL = "https://giphy.example/big.gif";
        }
        // Tests call this again with the same id to change what is on disk, for example once the
        // big file has arrived.
        messenger().addGiphy(info);
    }
    // A GIF message of "g1" from Bob, taken into the live list.
    void receiveGiphy(const std::string& id)
    {
        // The message id doubles as the guid, so one string finds both the text run and the header
        // cell.
        simMessage(id, Sim().ofType(12).withGuid(id));
        // The GIF id must be answered before the pane receives the message, or the pane could not
        // find the record while laying it out.
        lastSimMessage->setAnswer(&IVelaMessage::GetGiphyID, QorString("g1"));
        pane->receiveMessage(pane->getChatSession()->getMessageByID(id), true, false);
    }
    base::Range runOf(const std::string& id) { return list().findMessageRangeWithMessageID(id); }
    std::shared_ptr<VMPTGiphyHeaderCell> headerOf(const std::string& id)
    {
        std::shared_ptr<VMPTGiphyHeaderCell> header;
        pane->findGiphyCellByGuid(id, &header);
        return header;
    }
    // The attachment on the picture line of the message's GIF run.
    std::optional<ui::TextAttachment> pictureLineOf(const std::string& id)
    {
        // Offset 2 lies inside the run only while the GIF is unfolded (6 characters). A folded run
        // has 2, so there this would read past its end.
        return list().textStorage()->attributesAtIndex(runOf(id).location + 2).attachment;
    }
    std::string shownFileOf(const std::string& id)
    {
        const auto picture = pictureLineOf(id);
        // A missing attachment, another kind of wrapper and a wrapper without a path all end as an
        // empty string, so a comparison fails instead of crashing.
        const auto wrapper = picture ? std::dynamic_pointer_cast<VMPTFileWrapper>(picture->fileWrapper) : nullptr;
        return wrapper ? wrapper->filePath().value_or("") : std::string();
    }
    std::vector<GiphyDownload_s> downloads()
    {
        std::vector<GiphyDownload_s> asked;
        for (const auto& call : calls().calls(&IVelaMessenger::DownloadGiphy))
            asked.push_back(call.arg<0>());
        return asked;
    }
    // The messenger's report that a GIF download ended.
    void downloadEnded(const std::string& requestID)
    {
        // The report carries ids but no file path, so the record must name the new file before
        // this is called. The request id leads the pane back to the waiting message.
        pane->onGiphyDownloaded(base::Notification(
            "kIM_GiphyDownloaded", {},
            base::Dictionary { { "_result", int64_t(0) }, { "_session_id", std::string(kSession) },
                               { "_giphy_id", std::string("g1") }, { "_req_id", requestID } }));
    }

    std::string smallFile;
    std::string bigFile;
};

TEST_F(ChatPaneGiphyTest, AGiphyShowsTheBestFileOnDiskAndAsksForTheBigOneOnlyWhenMissing)
{
    struct Case {
        const char* name;
        bool small, big, urls;
        int status;
        bool placeholder;
        bool asksForBig; // the big picture is downloaded and swapped in when it arrives
    };
    // With only the small file, that one is shown at once and the big one is requested. With
    // neither files nor addresses there is nothing to request, so a placeholder stays.
    const Case cases[] = {
        { "big file", true, true, true, 2, false, false },
        { "small file only", true, false, true, 2, false, true },
        { "no file, no addresses", false, false, false, 3, true, false },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one list, so each needs its own message id: gif0, gif1, gif2.
        const std::string id = std::string("gif").append(std::to_string(n++));
        // Forgetting earlier calls makes the download counts below belong to this row alone.
        calls().clear();
        knowGiphy(c.small ? smallFile : "", c.big ? bigFile : "", c.urls);
        receiveGiphy(id);

        auto header = headerOf(id);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->giphyData()->downloadStatus(), c.status);
        EXPECT_EQ(runOf(id).length, 6u);
        const auto picture = pictureLineOf(id);
        ASSERT_TRUE(picture);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<VMPTGiphyImageCell>(picture->cell)), c.placeholder);
        if (!c.placeholder) {
            EXPECT_EQ(shownFileOf(id), c.big ? bigFile : smallFile);
        }
        if (!c.asksForBig) {
            EXPECT_TRUE(downloads().empty());
            EXPECT_TRUE(pane->giphyGuid2ReqidDict().empty());
            continue;
        }
        ASSERT_EQ(downloads().size(), 1u);
        EXPECT_TRUE(downloads()[0].isBigPicture);
        EXPECT_EQ(downloads()[0].url.str(), "https://giphy.example/big.gif");
        const std::string request = messenger().lastRequestId().str();
        // The dictionary maps the request id to the message guid, the reverse of what its name
        // suggests.
        EXPECT_EQ(pane->giphyGuid2ReqidDict()[request].stringValue(), id);

        knowGiphy(smallFile, bigFile, true);
        downloadEnded(request);
        EXPECT_EQ(shownFileOf(id), bigFile);
        EXPECT_EQ(header->giphyData()->imageLocalPath(), bigFile);
        EXPECT_EQ(header->giphyData()->size(), 20u);
        // The finished request must be dropped, or later rows would find a stale entry.
        EXPECT_TRUE(pane->giphyGuid2ReqidDict().empty());
    }
}

TEST_F(ChatPaneGiphyTest, FoldingStopsTheSpinnerAndUnfoldingKeepsTheListAtItsEnd)
{
    fill(30);
    knowGiphy(smallFile, "", true);
    receiveGiphy("gif");
    ASSERT_TRUE(showsTheEnd());
    // Taken while unfolded and compared after folding and unfolding, so characters lost or left
    // over would show.
    const uint64_t length = list().textStorage()->length();
    // The list hands a GIF placeholder's spinner to the pane's clock.
    auto spinner = VMPTGiphyImageCell::create();
    spinner->setMessageID(std::string("gif"));
    list().startDownloadGiphyAnimation(spinner);
    ASSERT_TRUE(pane->isDownloadClockRunning());

    // The same call folds and unfolds: the run shrinks from 6 characters to 2 here and grows back
    // to 6 below.
    pane->expandOrCollapsedGiphyImg("gif");
    EXPECT_EQ(runOf("gif").length, 2u);
    EXPECT_TRUE(headerOf("gif")->isCollapsed());
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(pane->isDownloadClockRunning());

    // The big picture arrives while folded: only the header is laid out again.
    knowGiphy(smallFile, bigFile, true);
    // This request dates from the receipt of the message, when only the small file was known.
    downloadEnded(messenger().lastRequestId().str());
    EXPECT_EQ(runOf("gif").length, 2u);

    pane->expandOrCollapsedGiphyImg("gif");
    EXPECT_EQ(list().textStorage()->length(), length);
    EXPECT_EQ(runOf("gif").length, 6u);
    EXPECT_FALSE(headerOf("gif")->isCollapsed());
    EXPECT_EQ(shownFileOf("gif"), bigFile);
    // Unfolding inserts the text anew, so its attributes have to be set again too.
    EXPECT_EQ(list().textStorage()->valueOfAttribute("UIType", runOf("gif").location + 4).intValue(), 11);
    EXPECT_TRUE(showsTheEnd());
}

TEST_F(ChatPaneGiphyTest, AGiphySentFromTheCreateViewWaitsForTheChat)
{
    CreateViewForAnn created(host);
    auto& create = *created.pane;
    create.sendGiphyMessageWithBody("", "g1");
    // An empty body stops the send early: no chat is created and no parameters are kept.
    EXPECT_EQ(created.creations(), 0);
    EXPECT_TRUE(create.paraDictOfCreateChat().empty());

    create.sendGiphyMessageWithBody("Bob sent a GIF", "g1");
    EXPECT_EQ(created.creations(), 1);
    EXPECT_EQ(create.paraDictOfCreateChat(),
              (base::Dictionary { { "Type", int64_t(0) }, { "Body", std::string("Bob sent a GIF") },
                                  { "GiphyID", std::string("g1") } }));
    // The GIF is only held in the parameters at this point; nothing may be sent before the chat
    // exists.
    EXPECT_TRUE(calls().calls(&IVelaMessenger::SendGiphyMessage).empty());
}

} // namespace
} // namespace ptui::test
