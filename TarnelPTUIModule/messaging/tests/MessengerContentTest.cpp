// The messenger facade's files, GIFs, link previews, code snippets and
// encryption, on the module brought up over the simulated messenger.
#include <gtest/gtest.h>

#include "business/FileContentMgr.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaMessenger.h"
#include "business/LinkCrawler.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileShareAction.h"
#include "MessengerTestSupport.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using QorText = Qor::CStringT<char>;
using MessengerContentTest = MessengerFacadeTest;

// The fields not passed in stay as LinkPreview_s initialises them, so the tests steer the facade
// with the description and the image: leaving both empty makes a preview that it does not hand
// out.
LinkPreview_s cachedPreview(const char* url, const char* title, const char* description, const char* image)
{
    LinkPreview_s p;
    p.url = url;
    p.title = title;
    p.description = description;
    p.imageURL = image;
    return p;
}

// The same facade is asked before and after the account's answer changes, so an implementation
// that kept the first answer would fail here.
TEST_F(MessengerContentTest, FileTransferIsDisabledAsTheAccountSays)
{
    EXPECT_FALSE(facade().isFileTransferDisabled());
    ptApp().answers().set(&ITNPTAppPrimaryAPI::IsFileTransferDisabled, true);
    EXPECT_TRUE(facade().isFileTransferDisabled());
}

// The lookup count pins how many spellings of a URL the facade tries before it finds a preview or
// gives up.
TEST_F(MessengerContentTest, ACachedPreviewIsFoundThroughItsVariants)
{
    auto& crawler = ptApp().linkCrawler();
    crawler.cachePreview("http://a.com", cachedPreview("http://a.com", "A", "about a", ""));
    crawler.cachePreview("b.com/", cachedPreview("http://b.com/", "B", "", "http://b.com/i.png"));
    const struct {
        const char* url;
        size_t lookups;
        std::optional<std::string> found;
    } cases[] = {
        { "http://a.com", 1, "http://a.com" },
        { "http://a.com/", 2, "http://a.com" },
        { "http://b.com", 3, "http://b.com/" },
        { "ftp://c.com", 2, std::nullopt },
        { "http://c.com", 3, std::nullopt },
    };
    for (const auto& c : cases) {
        // The log is emptied for each case, or the lookups of earlier URLs would add to the count.
        calls().clear();
        const auto answer = facade().getLinkMetaInfoWithURL(c.url);
        EXPECT_EQ(calls().count(&LinkCrawler::GetCachedPreview), c.lookups) << c.url;
        EXPECT_EQ(answer.has_value(), c.found.has_value()) << c.url;
        // Whether the two agree on being present was checked above; this guard keeps a mismatch
        // from dereferencing an empty optional.
        if (answer && c.found) {
            EXPECT_EQ((*answer)["url"].stringValue(), *c.found);
        }
    }
    const auto b = facade().getLinkMetaInfoWithURL("http://b.com");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ((*b)["imageURL"].stringValue(), "http://b.com/i.png");
    EXPECT_EQ((*b)["desc"].stringValue(), "");
    // Vectors are compared, so the order of the keys is part of the contract. Keys the cached
    // record had no value for are listed as well.
    EXPECT_EQ(b->keys(), (std::vector<std::string> { "url", "siteName", "title", "desc", "imageURL", "favicon", "imagePath", "faviconPath" }));
}

TEST_F(MessengerContentTest, APreviewNeedsAnImageOrADescriptionAndALinkTwoCharacters)
{
    ptApp().linkCrawler().cachePreview("http://t.com", cachedPreview("http://t.com", "Title only", "", ""));
    ptApp().linkCrawler().cachePreview("x", cachedPreview("x", "X", "x", "x"));
    EXPECT_EQ(facade().getLinkMetaInfoWithURL("http://t.com"), std::nullopt);
    calls().clear();
    EXPECT_EQ(facade().getLinkMetaInfoWithURL("x"), std::nullopt);
    EXPECT_EQ(facade().fuzzyGetLinkMetaInfoWithURL("x"), std::nullopt);
    EXPECT_EQ(calls().count(&LinkCrawler::GetCachedPreview) + calls().count(&LinkCrawler::FuzzyGetCachedPreview), 0u)
        << "a single character asks the crawler nothing";
    ptApp().setHelperAvailable(sim::PTAppHelper::LinkCrawler, false);
    EXPECT_EQ(facade().getLinkMetaInfoWithURL("http://t.com"), std::nullopt);
}

// The list is passed by pointer because the facade edits it: a URL whose preview is cached gets
// attached and erased, and the others stay behind in their order for the caller to deal with.
TEST_F(MessengerContentTest, KnownPreviewsAreAttachedAndTakenOutOfTheCallersList)
{
    ptApp().linkCrawler().cachePreview("http://two.com", cachedPreview("http://two.com", "Two", "second", ""));
    std::vector<std::string> urls { "http://one.com", "http://two.com", "http://three.com" };
    facade().sendLinkMetaInfoWithSessionID("s1", "m1", &urls);
    EXPECT_EQ(urls, (std::vector<std::string> { "http://one.com", "http://three.com" }));
    const auto attached = calls().calls(&LinkCrawler::AttachPreviews);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(std::get<0>(attached[0].arguments), "s1");
    EXPECT_EQ(std::get<1>(attached[0].arguments), "m1");
    ASSERT_EQ(std::get<2>(attached[0].arguments).size(), 1u);
    EXPECT_EQ(std::get<2>(attached[0].arguments)[0].url, "http://two.com");
    // The session ID travels twice, as the first and again as the fourth argument.
    EXPECT_EQ(std::get<3>(attached[0].arguments), "s1");

    std::vector<std::string> none { "http://none.com" };
    // Without this the AttachPreviews call for "m1" would still be in the log and hide whether the
    // second send made one.
    calls().clear();
    facade().sendLinkMetaInfoWithSessionID("s1", "m2", &none);
    EXPECT_EQ(calls().count(&LinkCrawler::AttachPreviews), 0u);
}

// The three entries "a.com", "" and "b.com" become a request for two: the empty one is dropped
// without failing the call, and the order of the others is kept.
TEST_F(MessengerContentTest, CrawlingTakesTheNonEmptyURLsInOrder)
{
    // The crawler accepts every request from here on, so the refusal at the end comes from the
    // missing "urlsArray" and not from the crawler.
    ptApp().linkCrawler().setAnswer(&LinkCrawler::Crawl, true);
    EXPECT_TRUE(facade().crawlLinkMetaInfoWithInfo({ { "sessionID", base::Value("s1") },
                                                     { "messageID", base::Value("m1") },
                                                     { "urlsArray", base::Value(base::Array { "a.com", "", "b.com" }) } }));
    const LinkCrawlRequest_s request = std::get<0>(calls().last(&LinkCrawler::Crawl).arguments);
    EXPECT_EQ(request.urls, (std::vector<QorText> { "a.com", "b.com" }));
    EXPECT_FALSE(facade().crawlLinkMetaInfoWithInfo({ { "sessionID", base::Value("s1") }, { "messageID", base::Value("m1") } }));
}

// Sharing makes one ShareFile call per destination and joins the results, while unsharing makes a
// single call with the whole list of destinations.
TEST_F(MessengerContentTest, SharingAsksEveryDestinationAndUnsharingPassesEachOnce)
{
    auto& files = ptApp().fileContentMgr();
    files.setFailingShares({ "d1" });
    // The failure of "d1" makes the total answer false but does not end the loop: three calls are
    // logged and the last of them is for "d3".
    EXPECT_FALSE(facade().shareWithFileID("f1", { "d1", "d2", "d3" }));
    const auto shares = calls().calls(&FileContentMgr::ShareFile);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(std::get<1>(shares[2].arguments), "d3");
    files.setFailingShares({});
    EXPECT_TRUE(facade().shareWithFileID("f1", { "d1", "d2" }));
    // No destinations counts as a failure, although no single share has failed.
    EXPECT_FALSE(facade().shareWithFileID("f1", {}));

    files.setAnswer(&FileContentMgr::UnshareFile, true);
    const auto answer = facade().unshareWithFileID("f1", { "d2", "d1", "d2" });
    // Duplicates are removed and the list arrives sorted: "d2", "d1", "d2" is sent as "d1", "d2".
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::UnshareFile).arguments), (std::vector<QorText> { "d1", "d2" }));
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE((*answer)["result"].boolValue());
    EXPECT_FALSE((*answer)["requestID"].stringValue().empty());
    // An empty file ID gives no dictionary at all, which differs from a dictionary whose "result"
    // is false.
    EXPECT_EQ(facade().unshareWithFileID("", { "d1" }), std::nullopt);
}

// File objects are borrowed from the manager, and filesOut counts those not yet given back. A
// record made from a file must return it at once, whereas a raw file stays out for as long as its
// handle lives.
TEST_F(MessengerContentTest, FileObjectsGoBackToTheManager)
{
    auto& files = ptApp().fileContentMgr();
    files.addFile("w1", "s1", "m1").setAnswer(&IVelaFileInterface::GetFileName, QorText("a.txt"));
    const auto item = facade().getFileWithWebFileID("w1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->fileName(), "a.txt");
    EXPECT_EQ(item->webFileID(), "w1");
    EXPECT_NE(facade().getFIleWithMessageID("m1", "s1"), nullptr);
    EXPECT_EQ(facade().getFIleWithMessageID("m9", "s1"), nullptr);
    // The record in item is still alive here, so a count of zero shows that it does not hold on to
    // the file object it was made from.
    EXPECT_EQ(files.filesOut(), 0);
    {
        // The handle lives in a block of its own so that it is destroyed before the next count;
        // declared outside, it would keep the count at one.
        auto raw = facade().getrawDataOfFileWithWebFileID("w1");
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->GetFileName(), "a.txt");
        EXPECT_EQ(files.filesOut(), 1) << "held by the caller";
    }
    EXPECT_EQ(files.filesOut(), 0) << "handed back when the caller let go";
    EXPECT_EQ(facade().getrawDataOfFileWithWebFileID(""), nullptr);
}

// The two queries run over the same four rows and differ in their filter: the query for all files
// keeps one row, the one for a session keeps three.
TEST_F(MessengerContentTest, AllFilesLeaveOutFilesOfUnknownOwners)
{
    auto& files = ptApp().fileContentMgr();
    contact("ann@x", "Ann");
    files.addFile("w1").setAnswer(&IVelaFileInterface::GetOwnerJID, QorText("ann@x"));
    files.addFile("w2").setAnswer(&IVelaFileInterface::GetOwnerJID, QorText("stranger@x"));
    // This file is never given an owner, so it stands for an owner that cannot be matched to a
    // contact, next to the stranger above.
    files.addFile("w3");
    // No file was added under "gone", so the last row names something the manager cannot supply.
    // Both queries have to skip it.
    files.setQueryAnswer({ { "a", "", "w1" }, { "b", "", "w2" }, { "c", "", "w3" }, { "d", "", "gone" } }, true);
    // It starts as false so that the true expected later must have been written by the query.
    bool webSearch = false;
    std::optional<std::string> requestID;
    EXPECT_EQ(facade().queryAllFilesICanSeeWithCount(10, &webSearch, 0, &requestID), std::nullopt) << "no own JID yet";

    messenger().setMyself("me@x");
    // The call is made for its side effect: the facade remembers the user's own JID when it is
    // read. Setting it on the messenger alone does not make the query work.
    facade().getMySelfJID();
    const auto all = facade().queryAllFilesICanSeeWithCount(10, &webSearch, 0, &requestID);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ((*all)[0]->webFileID(), "w1");
    EXPECT_TRUE(webSearch);
    EXPECT_FALSE(requestID.value_or("").empty());
    // The manager is asked in milliseconds, but the current time is taken in whole seconds and
    // then scaled, so the last three digits are zero.
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::QueryAllFiles).arguments), Qor::Time::Now().ToSeconds() * 1000)
        << "time 0 asks from now";
    EXPECT_EQ(files.filesOut(), 0);

    const auto session = facade().queryFilesForSession("s1", &webSearch, 5, 77, &requestID);
    ASSERT_TRUE(session.has_value());
    // Three of the four rows are left, the stranger's and the ownerless file among them; the row
    // without a file is still dropped.
    EXPECT_EQ(session->size(), 3u) << "the session's files keep every owner";
    // The web search flag is a required output: with a null pointer the session query gives
    // nothing, though the same numbers worked just above.
    EXPECT_EQ(facade().queryFilesForSession("s1", nullptr, 5, 77, &requestID), std::nullopt);
}

// Files, snippets and invitations go out through SendMessage and GIFs through SendGiphyMessage, so
// each check reads the log of the matching call. The steps share one messenger, and the send code
// set halfway stays in force to the end.
TEST_F(MessengerContentTest, ContentSendsFillTheRecordForTheirKind)
{
    // Just the address of this variable matters: the pointer and the size of 12 have to reach the
    // record unchanged.
    int preview = 0;
    const auto fileId = facade().sendFileWithFileInfo(base::Dictionary { { "groupID", base::Value("s1") },
                                                                         { "filePath", base::Value("/tmp/a.png") },
                                                                         { "isE2E", base::Value(true) },
                                                                         { "messageType", base::Value(int32_t(5)) } },
                                                      &preview, 12);
    EXPECT_TRUE(fileId.has_value());
    ChatSendMessage_s sent = std::get<0>(calls().last(&Messenger::SendMessage).arguments);
    EXPECT_EQ(sent.messageType, 5);
    EXPECT_EQ(sent.filePath, "/tmp/a.png");
    // The caller passes no such text; the facade adds it because "isE2E" is true.
    EXPECT_EQ(sent.e2eDisplayBody, "[This is an encrypted message]");
    EXPECT_EQ(sent.previewBuffer, &preview);
    EXPECT_EQ(sent.previewSize, 12);

    EXPECT_TRUE(facade().sendMessageForGiphy("s1", "gif", "g1").has_value());
    sent = std::get<0>(calls().last(&Messenger::SendGiphyMessage).arguments);
    // The caller gives no message type for a GIF, so the facade has to put in 12 itself.
    EXPECT_EQ(sent.messageType, 12);
    EXPECT_EQ(sent.giphyID, "g1");

    EXPECT_TRUE(facade().sendE2EInvitation());
    EXPECT_EQ(std::get<0>(calls().last(&Messenger::SendMessage).arguments).sendKind, 1);

    EXPECT_EQ(facade().sendCodeSnippetMsg("s1", "", false), "") << "an empty path gives the empty text";
    // From here on sends fail. That is why the invitation has to succeed before this line and the
    // same call is expected to fail after it.
    messenger().setSendCode(3);
    EXPECT_EQ(facade().sendCodeSnippetMsg("s1", "/tmp/a.cpp", false), std::nullopt) << "a failed send gives nil";
    // The record was handed to the messenger even though the send failed, so its type can still be
    // checked.
    EXPECT_EQ(std::get<0>(calls().last(&Messenger::SendMessage).arguments).messageType, 13);
    EXPECT_FALSE(facade().sendE2EInvitation());
    EXPECT_EQ(facade().sendFileWithFileInfo(base::Dictionary { { "groupID", base::Value("s1") } }, nullptr, 0), std::nullopt);
}

// The decode result is not a plain zero-or-error code: 1, 36 and 38 count as success as well, and
// 37 is the one tested value that means failure. Its two neighbours are there to catch a
// comparison written as a range.
TEST_F(MessengerContentTest, DecodingFailsOnlyOnThirtySevenAndEncryptionFallbacks)
{
    for (int32_t answer : { 0, 1, 36, 37, 38 }) {
        messenger().setAnswer(&Messenger::TryDecodeMessage, answer);
        EXPECT_EQ(facade().tryDecodeMessage("m1", "s1"), answer != 37) << answer;
    }
    // The messenger still answers 38, which passes, so this failure is due to the empty message
    // ID.
    EXPECT_FALSE(facade().tryDecodeMessage("", "s1"));
    // The value fits an unsigned 32-bit number but lies above 2147483647, so passing it through a
    // signed 32-bit type would turn it negative.
    messenger().setAnswer(&Messenger::GetE2EAutoSignoutMinutes, 4000000000u);
    EXPECT_EQ(facade().getE2EAutoLogoutMinutes(), 4000000000) << "widened, not wrapped";
    contact("ann@x", "Ann").setAnswer(&IVelaBuddy::GetE2EAbility, 6u);
    EXPECT_EQ(facade().checkE2EAbility(2, "ann@x"), 6u);
    EXPECT_EQ(calls().last(&IVelaBuddy::GetE2EAbility).arguments, std::tuple(2));
    // An empty JID gives no abilities, although the contact above would have answered 6.
    EXPECT_EQ(facade().checkE2EAbility(2, ""), 0u);
}

// One GIF is stored and read back as a dictionary with underscored keys; after that the trending
// request and the cached list are checked on the same messenger.
TEST_F(MessengerContentTest, GIFsAreRequestedAndReadBack)
{
    GiphyInfo_s gif;
    gif.id = "g1";
    gif.url = "http://g/1.gif";
    gif.size = 10;
    gif.bigSize = 20;
    // Two tags are stored to show that getGiphyTag returns the first one and does not join them.
    gif.tags = { "cat", "dog" };
    messenger().addGiphy(gif);
    const auto info = facade().getGiphyInfo("g1");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ((*info)["_url"].stringValue(), "http://g/1.gif");
    EXPECT_EQ((*info)["_bigPcSize"].unsignedLongLongValue(), 20u);
    EXPECT_EQ(facade().getGiphyTag("g1"), "cat");
    EXPECT_EQ(facade().getGiphyInfo("none"), std::nullopt);

    std::optional<std::string> requestID;
    EXPECT_FALSE(facade().getHotGiphyInfoWithNum(25, &requestID));
    // A non-zero answer is what makes the request count as started; the same call returned false
    // just before.
    messenger().setAnswer(&Messenger::GetTrendingGiphy, 1);
    EXPECT_TRUE(facade().getHotGiphyInfoWithNum(25, &requestID));
    EXPECT_FALSE(requestID.value_or("").empty());
    EXPECT_EQ(std::get<0>(calls().last(&Messenger::GetTrendingGiphy).arguments).count, 25);
    EXPECT_FALSE(facade().downloadGIFFromGiphyByUrl(base::Dictionary { { "_url", base::Value("u") } }, &requestID, true));
    // The empty ID is dropped from the list. "g2" was never added as a GIF and is still returned,
    // so the IDs are not checked against the stored GIFs.
    messenger().setTrendingGiphyIDs(std::vector<QorText> { "g1", "", "g2" });
    EXPECT_EQ(facade().getCachedHotGiphyInfoList(), (std::vector<std::string> { "g1", "g2" }));
}

// The file records the facade makes: their times, their shares and the
// state asked of the manager.
class FileRecordsTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        messenger().setMyself("me@x");
        // Telling my files and my shares from those of others compares against the JID remembered
        // by this call, so it has to run before a record is judged.
        facade().getMySelfJID();
    }

    // The default time ends in 999 milliseconds so that cutting to whole seconds shows: 1500000999
    // becomes 1500000 seconds, where rounding would give 1500001. The reference lets a test go on
    // changing the file after its record was made.
    sim::SimFile& file(const char* owner = "ann@x", int64_t timeMs = 1500000999)
    {
        sim::SimFile& f = ptApp().fileContentMgr().addFile("w1", "s1", "m1");
        f.setAnswer(&IVelaFileInterface::GetOwnerJID, QorText(owner));
        f.setAnswer(&IVelaFileInterface::GetTimeStamp, timeMs);
        return f;
    }

    // The lookup uses the ID that file() registers, so a test has to call file() first.
    std::shared_ptr<VMChatFileItem> item() { return facade().getFileWithWebFileID("w1"); }
};

// Shares are added out of order, with two for the same room and one that cannot be read, so that
// taking the first share instead of the earliest would be noticed.
TEST_F(FileRecordsTest, TheRecordKeepsWholeSecondsAndTheEarliestShare)
{
    sim::SimFile& f = file();
    f.shareActions().add(10000, "room@x", "w1");
    // It sits between readable shares on purpose: the ones after it must still be taken over,
    // which shows that it is skipped and does not end the reading.
    f.shareActions().addUnreadable();
    f.shareActions().add(5999, "room@x", "w1");
    f.shareActions().add(7000, "other@x", "w1");
    const auto record = item();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->date(), 1500000);
    EXPECT_FALSE(record->isMyFile());
    ASSERT_EQ(record->shareActions().size(), 3u) << "the unreadable action is skipped";
    EXPECT_EQ(record->shareActions()[1]->date(), 5);
    // The earliest share was at 5999 milliseconds. Its date is kept as 5 seconds, and scaling that
    // back gives 5000, so the 999 milliseconds are gone for good.
    EXPECT_EQ(record->oldestTimeStmap(), 5000);
    // The room has shares at 10000 and 5999, and the earlier one counts although it was added
    // later.
    EXPECT_EQ(record->compareTimeStampWithSession("room@x"), 5000);
    EXPECT_EQ(record->compareTimeStampWithSession("other@x"), 7000);
    EXPECT_EQ(record->compareTimeStampWithSession(""), 5000) << "someone else's file without a chat: earliest share";
    // A chat the file was not shared to falls back to the earliest share of all.
    EXPECT_EQ(record->compareTimeStampWithSession("nowhere@x"), 5000);
    // None of the shares is to "me@x", so the group form falls back to the time of the file
    // itself, 1500000 seconds scaled to milliseconds.
    EXPECT_EQ(record->compareTimeStampWithSession("room@x", true), 1500000000)
        << "a group chat goes by my own share only, not the earliest share";
}

// My own share is the one whose target is my JID. The two shares have different times, 9000 for
// the room and 8000 for me, so each expected number tells which rule was applied.
TEST_F(FileRecordsTest, MyOwnShareAndMyOwnFilePlaceTheFile)
{
    sim::SimFile& f = file("me@x");
    f.shareActions().add(9000, "room@x", "w1");
    f.shareActions().add(8000, "me@x", "w1");
    const auto record = item();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isMyFile());
    EXPECT_EQ(record->compareTimeStampWithSession(""), 1500000000) << "my file without a chat: its own time";
    EXPECT_EQ(record->compareTimeStampWithSession("nowhere@x"), 8000) << "not shared there: my own share";
    // The last argument changes the winner for the same room: as a group chat my own share at 8000
    // decides, otherwise the room's share at 9000 does.
    EXPECT_EQ(record->compareTimeStampWithSession("room@x", true), 8000);
    EXPECT_EQ(record->compareTimeStampWithSession("room@x", false), 9000);
}

// Both shares go to the same room and differ in time alone. The one left has date 2, so the share
// at 1000 was removed and the later one kept.
TEST_F(FileRecordsTest, RemovingAnActionTakesOnlyTheFirstMatch)
{
    sim::SimFile& f = file();
    f.shareActions().add(1000, "room@x", "w1");
    f.shareActions().add(2000, "room@x", "w1");
    const auto record = item();
    ASSERT_NE(record, nullptr);
    // An empty or unknown target removes nothing, which the remaining size of one confirms after a
    // single successful removal.
    EXPECT_FALSE(record->removeAction(""));
    EXPECT_FALSE(record->removeAction("nowhere@x"));
    EXPECT_TRUE(record->removeAction("room@x"));
    ASSERT_EQ(record->shareActions().size(), 1u);
    EXPECT_EQ(record->shareActions()[0]->date(), 2);
}

// An empty owner text and a url that was never set both read as absent, not as an empty string.
TEST_F(FileRecordsTest, EmptyTextsStayNilAndAnUnsharedFileHasNoShares)
{
    file("");
    const auto record = item();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ownerJID(), std::nullopt);
    EXPECT_FALSE(record->isMyFile());
    EXPECT_EQ(record->url(), std::nullopt);
    EXPECT_TRUE(record->shareActions().empty());
    // Zero stands for "no shares" here, while the comparison below does not use that zero and
    // falls back to the file's own time.
    EXPECT_EQ(record->oldestTimeStmap(), 0);
    EXPECT_EQ(record->compareTimeStampWithSession("s1"), 1500000000);
}

// The record answers state questions by going back to the manager, so one record is kept
// throughout while the file beneath it changes and finally disappears.
TEST_F(FileRecordsTest, StateIsAskedOfTheManagerAndAGoneFileReadsPending)
{
    sim::SimFile& f = file();
    f.localState().downloaded = true;
    f.localState().previewDownloaded = true;
    f.setAnswer(&IVelaFileInterface::IsRenamePending, true);
    const auto record = item();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isFileDownloaded());
    EXPECT_FALSE(record->isFileDownloading());
    EXPECT_TRUE(record->isPreviewDownloaded());
    EXPECT_FALSE(record->isDeletePending());
    EXPECT_TRUE(record->isRenamePending());
    EXPECT_FALSE(record->isUnsharePending());
    // The state changes after the record was made; a record that had copied it would still report
    // the file as downloaded.
    f.localState().downloaded = false;
    f.localState().downloading = true;
    EXPECT_FALSE(record->isFileDownloaded()) << "asked again, not copied";
    EXPECT_TRUE(record->isFileDownloading());
    // The file itself still exists at this point and has just lost its local state, which is a
    // different case from the removal further down.
    f.dropLocalState();
    EXPECT_FALSE(record->isFileDownloading()) << "no local state: not downloading";
    // Each question borrows the file object for a moment, and none of them may keep it.
    EXPECT_EQ(ptApp().fileContentMgr().filesOut(), 0);

    // With the file gone the download questions turn false and the three pending ones turn true,
    // including delete and unshare, which were false while it existed.
    ptApp().fileContentMgr().removeFile("w1");
    EXPECT_FALSE(record->isFileDownloaded());
    EXPECT_FALSE(record->isPreviewDownloaded());
    EXPECT_TRUE(record->isDeletePending());
    EXPECT_TRUE(record->isRenamePending());
    EXPECT_TRUE(record->isUnsharePending());
}

} // namespace
} // namespace ptui::test
