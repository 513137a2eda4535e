// Link previews under text messages, through the real pane and its lists on
// the simulated messenger: the crawler's cache and downloads are the
// simulated link crawler's, its reports reach the pane through the messaging
// sink and the chat manager.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTURLPreviewCell.h"
#include "base/UserDefaults.h"
#include "base/ValueJson.h"
#include "base/test/OutsideInput.h"
#include "business/LinkCrawler.h"
#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/list/LinkPreviewInfo.h"
#include "chatview/tests/ChatListTestSupport.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "ptui/test/PTRootStandIn.h"
#include "sim/SimChatSession.h"
#include "sim/SimLinkCrawler.h"
#include "ui/TextContainer.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// These tests drive messages with links through a real chat pane and read the result back from its
// live list as text runs, attributes and preview cells. The fixture fills the simulated crawler's
// cache, and the tests then take in messages, fold previews, end downloads or send crawl reports.
// A preview is a run of its own right behind its message, so most checks compare the two
// positions. Messages are found in the list by ID, while previews, cells, the expand button and
// crawl reports name them by GUID, so the helpers convert between the two.
constexpr double kMinute = 60;

class ChatPaneLinkPreviewTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        // The chat manager hands crawler reports to the pane of the chat's
        // own window (the tabbed chat window does not name its panes yet).
        VMChatMgr::Makers makers;
        makers.singleChatWindow = [](const std::shared_ptr<VMChatViewController>& controller) {
            return VMChatSingleChatWindow::create(controller);
        };
        auto chats = VMChatMgr::create(makers);
        installRootWith({ nullptr, nullptr, chats, nullptr, nullptr });
        // The window is made around the fixture's existing pane, so a report handed on by the chat
        // manager reaches the same list that the tests inspect.
        chats->startSingleChatWindowWithViewController(pane, { 200, 200 }, ui::Rect(0, 0, 10, 10));
        // The module's messaging sink, as the IM message helper will make it, hears the crawler.
        m_bridge = VMIMMsgSinkWrapper::create();
        // Registration has to come before any crawl report: reportCrawl asserts that somebody is
        // listening.
        m_bridge->registerUISink();
        // Some tests switch this shared setting off, so it is switched on again before each test.
        base::UserDefaults::standardUserDefaults()->setBool(true, link_preview::kVPSettingShowLinkPreview);
        // With both downloads accepted, a new preview leaves two of them running until a test ends
        // them with finishDownload.
        crawler().setAnswer(&LinkCrawler::DownloadPreviewImage, true);
        crawler().setAnswer(&LinkCrawler::DownloadFavicon, true);
        known("https://a.example");
        known("https://b.example");
    }
    void TearDown() override
    {
        // The sink is cleaned up and released before the base fixture is torn down, and the shared
        // loader is cleared last.
        m_bridge->cleanup();
        m_bridge.reset();
        ChatPaneMessagesTest::TearDown();
        VPLoader::setSharedInstance(nullptr);
    }

    std::shared_ptr<VMIMMsgSinkWrapper> m_bridge;

    sim::SimLinkCrawler& crawler() { return ptApp().linkCrawler(); }
    // The crawler knows the link, with a picture and an icon to download.
    void known(const std::string& url)
    {
        LinkPreview_s preview;
        preview.url = QorString(url);
        preview.title = QorString("Title of " + url);
        preview.description = QorString("About " + url);
        preview.imageURL = QorString(url + "/picture.png");
        preview.faviconURL = QorString(url + "/favicon.ico");
        crawler().cachePreview(QorString(url), preview);
    }
    // The XMPP GUID the simulated messenger gives the message: never its ID.
    static std::string guidOf(const std::string& id)
    {
        return sim::SimChatSession::defaultXMPPGuidOf(QorString(id)).str();
    }
    // A text message of the chat with that body, taken in by the pane.
    MessageRef receive(const std::string& id, const std::string& body, double at = 0)
    {
        Sim given = Sim().at(at);
        given.body = body;
        MessageRef message = simMessage(id, given);
        pane->receiveMessage(message, true, true);
        return message;
    }
    std::vector<ListRun> runs() { return ChatListTest::runsOf(list()); }
    // The run after the message's run, when it is a preview.
    std::optional<ListRun> previewAfter(const std::string& id)
    {
        const base::Range message = list().findMessageRangeWithMessageID(id);
        for (const ListRun& run : runs()) {
            if (message.found() && run.range.location == message.max() && run.uiType() == 10)
                return run;
        }
        return std::nullopt;
    }
    // The mark sits on the message's own text, not on the preview run, so it can still be read
    // while the preview is folded away. It has three states: null for no preview yet, true for
    // unfolded, false for folded. The message must be in the list, because its location is used
    // directly.
    base::Value expandedMark(const std::string& id)
    {
        const base::Range message = list().findMessageRangeWithMessageID(id);
        return list().textStorage()->valueOfAttribute("isPriviewExpanded", message.location);
    }
    // Reads the first text block at the message's first character; 0 means that the text has no
    // paragraph style or no block.
    double textBlockWidth(const std::string& id)
    {
        const base::Range message = list().findMessageRangeWithMessageID(id);
        const auto style = list().textStorage()->attributesAtIndex(message.location).paragraphStyle;
        return style && !style->textBlocks().empty() ? style->textBlocks()[0].contentWidth() : 0;
    }
    std::shared_ptr<VMPTURLPreviewCell> cellOf(const std::string& id)
    {
        return list().findPreviewCellWithMessageID(guidOf(id), nullptr);
    }
    // Counts every request made so far for pictures and icons together, finished or not, so a test
    // compares it with an earlier value.
    size_t downloadCalls()
    {
        return calls().count(&LinkCrawler::DownloadPreviewImage) + calls().count(&LinkCrawler::DownloadFavicon);
    }
    // The user presses the triangle beside the message's preview.
    void pressExpandButton(const std::string& id)
    {
        list().addExpandButton();
        auto button = list().expandButton();
        button->setMessageID(guidOf(id));
        button->setIsExpanded(!expandedMark(id).isNull() && expandedMark(id).boolValue());
        button->performClick();
    }
    void reportCrawl(const std::string& id)
    {
        LinkPreview_s preview;
        preview.url = QorString("https://a.example");
        preview.title = QorString("A");
        preview.description = QorString("About A");
        ASSERT_TRUE(crawler().reportCrawl(CrawlResult_s { QorString(kSession), QorString(guidOf(id)), { preview } }))
            << "the module's messaging sink listens to the crawler";
    }
};

TEST_F(ChatPaneLinkPreviewTest, APreviewShowsUnderAMessageWithOneToFourKnownLinks)
{
    struct Case {
        const char* name;
        std::string body;
        size_t links; // 0: no preview
        bool encrypted { false };
        bool settingOn { true };
    };
    // The limit counts the links in the body, not the known ones: four links with two in the cache
    // still give a preview with two entries, while a fifth link suppresses it although a.example
    // and b.example are cached.
    const Case cases[] = {
        { "one known link", "see https://a.example", 1 },
        { "four links, two known", "https://a.example https://b.example https://c.example https://d.example", 2 },
        { "five known links", "https://a.example https://b.example https://a.example/1 https://b.example/2 https://a.example/3", 0 },
        { "no known link", "see https://c.example", 0 },
        { "encrypted message", "see https://a.example", 0, true },
        { "previews off", "see https://a.example", 0, false, false },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pane is opened again for each case. The first two cases both expect a preview for
        // a.example at the same time, which one list would refuse to the second message.
        openPane();
        base::UserDefaults::standardUserDefaults()->setBool(c.settingOn, link_preview::kVPSettingShowLinkPreview);
        const std::string id = "p" + std::to_string(n++);
        Sim given;
        given.body = c.body;
        MessageRef message = simMessage(id, given);
        // The encryption answer is set on the simulated message first and the message is then
        // fetched again, so that the pane receives one that reports itself as encrypted.
        if (c.encrypted) {
            lastSimMessage->setAnswer(&IVelaMessage::IsE2EMessage, true);
            message = pane->getChatSession()->getMessageByID(id);
        }
        pane->receiveMessage(message, true, true);

        const auto preview = previewAfter(id);
        ASSERT_EQ(preview.has_value(), c.links > 0);
        if (!preview) {
            // Without a preview the mark is absent, not false, since false would mean that a
            // folded preview exists.
            EXPECT_TRUE(expandedMark(id).isNull());
            continue;
        }
        // If both identifiers were equal, the next check could not tell which of them the preview
        // carries.
        ASSERT_NE(guidOf(id), id);
        EXPECT_EQ(preview->value("previewID"), base::Value(guidOf(id))) << "a preview names its message by GUID";
        // The preview's text is one object replacement character, which stands for the attached
        // cell, followed by a paragraph separator.
        EXPECT_EQ(preview->text, u"\uFFFC\u2029");
        EXPECT_EQ(cellOf(id)->previewInfos().size(), c.links);
        EXPECT_EQ(cellOf(id)->jid(), guidOf(id));
        EXPECT_EQ(expandedMark(id), base::Value(true));
        EXPECT_EQ(textBlockWidth(id), 360);
    }
}

TEST_F(ChatPaneLinkPreviewTest, NoPreviewInTheHistoryListAndAWiderBlockInTheLargeView)
{
    receive("m1", "see https://a.example");
    auto history = pane->historyTextView();
    history->addMessage(pane->getChatSession()->getMessageByID("m1"));
    // An empty history list would let the loop below pass without checking anything.
    ASSERT_FALSE(ChatListTest::runsOf(*history).empty());
    for (const ListRun& run : ChatListTest::runsOf(*history))
        EXPECT_NE(run.uiType(), 10);

    // A container 700 wide puts the list into its large view, where the block grows from 360 to
    // 600. The height is kept as it was.
    list().textContainer()->setContainerSize({ 700, list().textContainer()->containerSize().height });
    list().setFrame(list().frame());
    ASSERT_TRUE(list().isLargeView());
    EXPECT_EQ(textBlockWidth("m1"), 600);
}

// A link shows under the first message that carried it until one carries it
// an hour later; an older message loaded afterwards never takes it.
TEST_F(ChatPaneLinkPreviewTest, ALinkShowsItsPreviewUnderOneMessageAtATime)
{
    receive("m1", "see https://a.example", 0);
    advance(30 * kMinute);
    // The trailing slash makes no difference: this is the same link as in m1. The clock has moved
    // along with the message time, 30 * 60 = 1800 seconds.
    receive("m2", "again https://a.example/", 30 * kMinute);
    EXPECT_TRUE(previewAfter("m1"));
    EXPECT_FALSE(previewAfter("m2")) << "30 minutes later: no second preview";

    // 30 and 31 minutes make 61, or 3660 seconds after m1, just past the hour.
    advance(31 * kMinute);
    receive("m3", "and again https://a.example", 61 * kMinute);
    EXPECT_TRUE(previewAfter("m3")) << "61 minutes later the new message takes the link";
    // The owner table is keyed by the link without its scheme and holds the GUID of the message
    // that shows it.
    EXPECT_EQ(list().link2MSGGuidDict()->at("a.example"), guidOf("m3"));

    // Ten minutes before m1, and put in through insertMessages as loaded history, so it has to
    // land at the front of the list.
    Sim older = Sim().at(-10 * kMinute);
    older.body = "old https://a.example";
    list().insertMessages({ simMessage("m0", older) });
    EXPECT_EQ(listedIDs().front(), "m0");
    EXPECT_FALSE(previewAfter("m0")) << "an older history message";

    // Deleting the message must drop both its cell and its entry in the owner table; an entry left
    // behind would still name a message that is gone.
    list().deleteMessageWithID("m3");
    EXPECT_FALSE(cellOf("m3"));
    EXPECT_EQ(list().link2MSGGuidDict()->count("a.example"), 0u) << "a deleted message owns no link";
}

TEST_F(ChatPaneLinkPreviewTest, FoldingKeepsTheMarkAndUnfoldingDoesNotDownloadAgain)
{
    receive("m1", "see https://a.example");
    ASSERT_TRUE(previewAfter("m1"));
    // Taken after the first preview as the baseline for the last check of this test.
    const size_t downloads = downloadCalls();
    EXPECT_EQ(downloads, 2u) << "the picture and the icon";

    pressExpandButton("m1");
    EXPECT_FALSE(previewAfter("m1"));
    EXPECT_EQ(expandedMark("m1"), base::Value(false));
    EXPECT_FALSE(list().expandButton()->isExpanded());

    // The report names a message whose mark is false, and that mark has to outweigh the new data.
    reportCrawl("m1");
    EXPECT_FALSE(previewAfter("m1")) << "a crawler report leaves a folded preview folded";
    EXPECT_EQ(expandedMark("m1"), base::Value(false));

    pressExpandButton("m1");
    ASSERT_TRUE(previewAfter("m1"));
    EXPECT_EQ(expandedMark("m1"), base::Value(true));
    EXPECT_EQ(downloadCalls(), downloads) << "unfolding never downloads";
}

// The crawler reports a message whose links it did not know when it arrived:
// the pane's live list shows the preview then, with a header of its own.
TEST_F(ChatPaneLinkPreviewTest, ACrawlerReportBuildsThePreviewOfAShownMessage)
{
    receive("m1", "see https://c.example");
    ASSERT_FALSE(previewAfter("m1"));
    // The link enters the cache only now, after the message was shown without a preview, and
    // adding it shows nothing until a report arrives.
    known("https://c.example");

    // The first report is dropped because of the setting, so a second one is sent after switching
    // it back on.
    base::UserDefaults::standardUserDefaults()->setBool(false, link_preview::kVPSettingShowLinkPreview);
    reportCrawl("m1");
    EXPECT_FALSE(previewAfter("m1")) << "previews off";

    base::UserDefaults::standardUserDefaults()->setBool(true, link_preview::kVPSettingShowLinkPreview);
    reportCrawl("m1");
    ASSERT_TRUE(previewAfter("m1"));
    // The report spoke of a.example, yet the cell shows c.example: the content comes from the
    // message's own link and the cache.
    EXPECT_EQ(cellOf("m1")->previewInfos()[0]->url, "https://c.example");
}

TEST_F(ChatPaneLinkPreviewTest, TheListHearsDownloadsUntilBothOfAMessageAreAnswered)
{
    receive("m1", "see https://a.example");
    // A copy in starting order, picture first and icon second. It keeps both names usable after
    // the icon has finished and left the running list.
    const std::vector<QorString> running = crawler().runningDownloads();
    ASSERT_EQ(running.size(), 2u);
    ASSERT_EQ(list().previewImagesDownloadInfo()->size(), 2u);
    const auto info = cellOf("m1")->previewInfos()[0];
    EXPECT_EQ(info->isImageDownloaded, false);
    EXPECT_EQ(fs::path(info->imagePath).parent_path(), homeFolder() / "Library" / "Logs" / "pelto" / "image");
    // Measured while the picture is still missing, so the later growth can be put down to the
    // picture.
    const double before = cellOf("m1")->cellSize().height;

    // A result of 0 ends the download successfully, and 1, used further down, as failed. Each
    // ending removes one entry from the list's table: 2, then 1, then 0.
    ASSERT_TRUE(crawler().finishDownload(running[1], 0)); // the icon
    EXPECT_EQ(info->isFaviconDownloaded, true);
    EXPECT_EQ(list().previewImagesDownloadInfo()->size(), 1u);

    ASSERT_TRUE(crawler().finishDownload(running[0], 0)); // the picture, heard after the icon
    EXPECT_EQ(info->isImageDownloaded, true);
    EXPECT_GT(cellOf("m1")->cellSize().height, before);
    EXPECT_TRUE(list().previewImagesDownloadInfo()->empty());

    // A failed download of another message leaves its picture missing and is forgotten.
    receive("m2", "see https://b.example", 2 * 3600);
    ASSERT_EQ(crawler().runningDownloads().size(), 2u);
    ASSERT_TRUE(crawler().finishDownload(crawler().runningDownloads()[0], 1));
    EXPECT_EQ(cellOf("m2")->previewInfos()[0]->isImageDownloaded, false);
    // Only the failed picture is forgotten; the entry that remains is the icon, which is still
    // running.
    EXPECT_EQ(list().previewImagesDownloadInfo()->size(), 1u);
}

// A picture's address comes from a web page: whatever it says, its file is a
// plain name in the chat picture folder. The crawler reader refuses the
// inputs that once broke the JSON decoder cleanly.
TEST_F(ChatPaneLinkPreviewTest, PictureFilesOfAnyAddressStayInThePictureFolder)
{
    struct Case {
        const char* address;
        const char* extension;
    };
    // Only the extension is taken from the address. The query and fragment are cut off, a bare
    // host gives none rather than ".example", and neither a name that merely starts with a dot nor
    // an overlong ending gives one.
    const Case cases[] = {
        { "https://a.example/p/picture.png?size=2#top", ".png" },
        { "https://a.example/a.png%2F..%2F..%2F.bashrc", ".bashrc" },
        { "https://a.example/..", "" },
        { "https://a.example/.hidden", "" },
        { "https://a.example", "" },
        { "https://a.example/x.verylongextension", "" },
    };
    const fs::path folder = homeFolder() / "Library" / "Logs" / "pelto" / "image";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto path = list().getImagePathForURL(c.address);
        ASSERT_TRUE(path);
        EXPECT_EQ(fs::path(*path).parent_path(), folder);
        EXPECT_EQ(fs::path(*path).extension().string(), c.extension);
        // The name before the extension has the same length for every address, so it does not grow
        // or shrink with the address.
        EXPECT_EQ(fs::path(*path).stem().string().size(), 36u);
    }
    EXPECT_TRUE(fs::is_directory(folder));

    for (const char* name : { "valuejson-dupkey-invalid-utf8.bin", "valuejson-dupkey-lone-surrogate.bin" }) {
        SCOPED_TRACE(name);
        const std::string bytes = base::test::fileContents(base::test::fuzzCasesDir() / name);
        // The first byte of each stored case is skipped before decoding. The file must not be
        // empty, or substr would throw.
        const auto value = base::ValueJson::decode(std::string_view(bytes).substr(1), base::ValueJson::Style::Plain);
        // Either stage may refuse the input: the decoder by returning nothing, or the reader by
        // rejecting the decoded value.
        EXPECT_FALSE(value && link_preview::infoFromValue(*value));
    }
    // Here the dictionary is well formed, but its url is a number, and the reader must not accept
    // that as an address.
    EXPECT_FALSE(link_preview::infoFromValue(base::Value(base::Dictionary { { "url", 7 } })));
}

} // namespace
} // namespace ptui::test
