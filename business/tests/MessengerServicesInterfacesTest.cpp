// Slots of the messenger's services (file content manager, link crawler, the
// three helpers, the public-room search, shared files) and the layout of the
// records the chat windows hand to the messenger.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/FileContentMgr.h"
#include "business/GroupMemberReader.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaPublicRoomSearch.h"
#include "business/LinkCrawler.h"
#include "business/MessageEventHelper.h"
#include "business/MessengerRecords.h"
#include "business/UnsupportMessageHelper.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// The slots run without a gap from 0 to 18, so a virtual method added, dropped or moved anywhere
// before GetFileInfoByFileID upsets at least one entry. A virtual call is compiled to a table
// position and not to a name, so a caller built against another order would run a different method
// with its arguments. A method appended after slot 18 goes unnoticed here.
TEST(MessengerServicesInterfacesTest, FileContentManagerSlots)
{
    expectSlots({
        BUSINESS_SLOT(FileContentMgr, GetContentsOption, 0),
        BUSINESS_SLOT(FileContentMgr, QuerySessionFiles, 1),
        BUSINESS_SLOT(FileContentMgr, QuerySessionImages, 2),
        BUSINESS_SLOT(FileContentMgr, QueryOwnedFiles, 3),
        BUSINESS_SLOT(FileContentMgr, QueryAllFiles, 4),
        BUSINESS_SLOT(FileContentMgr, GetFileByMessage, 5),
        BUSINESS_SLOT(FileContentMgr, GetFileByWebFileID, 6),
        BUSINESS_SLOT(FileContentMgr, ReleaseFile, 7),
        BUSINESS_SLOT(FileContentMgr, UploadFile, 8),
        BUSINESS_SLOT(FileContentMgr, CancelTransfer, 9),
        BUSINESS_SLOT(FileContentMgr, DownloadWebFile, 10),
        BUSINESS_SLOT(FileContentMgr, DownloadPreviewImage, 11),
        BUSINESS_SLOT(FileContentMgr, DeleteFile, 12),
        BUSINESS_SLOT(FileContentMgr, ForwardFileMessage, 13),
        BUSINESS_SLOT(FileContentMgr, ShareFile, 14),
        BUSINESS_SLOT(FileContentMgr, UnshareFile, 15),
        BUSINESS_SLOT(FileContentMgr, RenameFile, 16),
        BUSINESS_SLOT(FileContentMgr, SearchFiles, 17),
        BUSINESS_SLOT(FileContentMgr, GetFileInfoByFileID, 18),
    });
}

// Five classes share this list and each counts from its own 0, so the numbers restart where the
// class name changes. LinkCrawler opens with SetUISink, whereas GroupMemberReader and
// UnsupportMessageHelper have theirs after the methods listed here, at slots 4 and 1; those two
// entries are checked next to the callback interfaces in MessengerSinkInterfacesTest.
TEST(MessengerServicesInterfacesTest, LinkCrawlerAndHelperSlots)
{
    expectSlots({
        BUSINESS_SLOT(LinkCrawler, SetUISink, 0),
        BUSINESS_SLOT(LinkCrawler, Crawl, 1),
        BUSINESS_SLOT(LinkCrawler, GetCachedPreview, 2),
        BUSINESS_SLOT(LinkCrawler, FuzzyGetCachedPreview, 3),
        BUSINESS_SLOT(LinkCrawler, AttachPreviews, 4),
        BUSINESS_SLOT(LinkCrawler, DownloadPreviewImage, 5),
        BUSINESS_SLOT(LinkCrawler, DownloadFavicon, 6),
        BUSINESS_SLOT(GroupMemberReader, ReadMemberList, 0),
        BUSINESS_SLOT(GroupMemberReader, SyncMemberList, 1),
        BUSINESS_SLOT(GroupMemberReader, HasMemberList, 2),
        BUSINESS_SLOT(GroupMemberReader, NeedsMemberSync, 3),
        BUSINESS_SLOT(MessageEventHelper, GetMessageItem, 0),
        BUSINESS_SLOT(MessageEventItem, SetValue, 0),
        BUSINESS_SLOT(UnsupportMessageHelper, SearchUnsupportMessages, 0),
    });
}

// The search fills slots 0 to 7 and the file interface 0 to 10. If two getters such as
// GetLocalPath and GetPreviewPath traded places, callers that use the names would still compile,
// and only entries 1 and 10 would tell.
TEST(MessengerServicesInterfacesTest, PublicRoomSearchAndFileSlots)
{
    expectSlots({
        BUSINESS_SLOT(IVelaPublicRoomSearch, SetSink, 0),
        BUSINESS_SLOT(IVelaPublicRoomSearch, Search, 1),
        BUSINESS_SLOT(IVelaPublicRoomSearch, GetNextPage, 2),
        BUSINESS_SLOT(IVelaPublicRoomSearch, GetResultCount, 3),
        BUSINESS_SLOT(IVelaPublicRoomSearch, GetResultAt, 4),
        BUSINESS_SLOT(IVelaPublicRoomSearch, GetSearchKey, 5),
        BUSINESS_SLOT(IVelaPublicRoomSearch, IsSearching, 6),
        BUSINESS_SLOT(IVelaPublicRoomSearch, JoinRoom, 7),
        BUSINESS_SLOT(IVelaFileInterface, GetFileType, 0),
        BUSINESS_SLOT(IVelaFileInterface, GetLocalPath, 1),
        BUSINESS_SLOT(IVelaFileInterface, GetURL, 2),
        BUSINESS_SLOT(IVelaFileInterface, GetFileName, 3),
        BUSINESS_SLOT(IVelaFileInterface, GetSessionID, 4),
        BUSINESS_SLOT(IVelaFileInterface, GetFileSize, 5),
        BUSINESS_SLOT(IVelaFileInterface, GetOwnerJID, 6),
        BUSINESS_SLOT(IVelaFileInterface, GetTimeStamp, 7),
        BUSINESS_SLOT(IVelaFileInterface, GetMessageID, 8),
        BUSINESS_SLOT(IVelaFileInterface, GetWebFileID, 9),
        BUSINESS_SLOT(IVelaFileInterface, GetPreviewPath, 10),
    });
}

// Every field in the order the messenger reads them; the 32-bit numbers stay 32-bit.
TEST(MessengerServicesInterfacesTest, OutgoingMessageLayout)
{
    // A const object without an initialiser compiles only if its type sets up its own members, by
    // default member initialisers or a constructor. The checks below rely on that when they read a
    // default from an otherwise untouched record.
    const ChatSendMessage_s m;
    // The numbered names do not form unbroken runs: atAll lies between number1 and number2, and
    // value between text3 and text4. Grouping them by name would therefore change the layout.
    expectFieldsInOrder({ BUSINESS_FIELD(m, messageType), BUSINESS_FIELD(m, isE2E), BUSINESS_FIELD(m, sendKind),
                          BUSINESS_FIELD(m, sessionID), BUSINESS_FIELD(m, body), BUSINESS_FIELD(m, e2eDisplayBody),
                          BUSINESS_FIELD(m, atList), BUSINESS_FIELD(m, furtherList), BUSINESS_FIELD(m, extension),
                          BUSINESS_FIELD(m, filePath), BUSINESS_FIELD(m, number1), BUSINESS_FIELD(m, atAll),
                          BUSINESS_FIELD(m, number2), BUSINESS_FIELD(m, text1), BUSINESS_FIELD(m, text2),
                          BUSINESS_FIELD(m, text3), BUSINESS_FIELD(m, value), BUSINESS_FIELD(m, text4),
                          BUSINESS_FIELD(m, text5), BUSINESS_FIELD(m, text6), BUSINESS_FIELD(m, text7),
                          BUSINESS_FIELD(m, number3), BUSINESS_FIELD(m, previewBuffer), BUSINESS_FIELD(m, previewSize),
                          BUSINESS_FIELD(m, previewFlag), BUSINESS_FIELD(m, giphyID) });
    EXPECT_EQ(sizeof(m.messageType), 4u);
    // This field takes four bytes although its name reads like a yes or no. Narrowing it to a
    // one-byte bool would keep the field order, and alignment padding could even leave number2
    // where it was, so the width needs a check of its own.
    EXPECT_EQ(sizeof(m.atAll), 4u);
    EXPECT_EQ(sizeof(m.value), 8u);
    EXPECT_EQ(m.previewFlag, 1) << "the record starts with the preview flag set";
}

// The layouts of five records are checked here, but default values only for the first, the message
// search.
TEST(MessengerServicesInterfacesTest, SearchAndPreviewRecordLayouts)
{
    const MessageSearchRequest_s search;
    expectFieldsInOrder({ BUSINESS_FIELD(search, key), BUSINESS_FIELD(search, first), BUSINESS_FIELD(search, second),
                          BUSINESS_FIELD(search, filters) });
    // A request that leaves these two fields alone carries 99 and 1. Swapping the defaults would
    // not disturb the field order, so the values are checked separately.
    EXPECT_EQ(search.first, 99);
    EXPECT_EQ(search.second, 1);
    const FileSearchRequest_s files;
    // The key comes third here, behind the two identifiers, while MessageSearchRequest_s starts
    // with it. Both go on with first and second, but one cannot be read through the layout of the
    // other.
    expectFieldsInOrder({ BUSINESS_FIELD(files, groupID), BUSINESS_FIELD(files, p2pJID), BUSINESS_FIELD(files, key),
                          BUSINESS_FIELD(files, first), BUSINESS_FIELD(files, second), BUSINESS_FIELD(files, scope),
                          BUSINESS_FIELD(files, isP2P) });
    const JumpToMessageRequest_s jump;
    expectFieldsInOrder({ BUSINESS_FIELD(jump, direction), BUSINESS_FIELD(jump, sessionID),
                          BUSINESS_FIELD(jump, timeStamp), BUSINESS_FIELD(jump, value), BUSINESS_FIELD(jump, maxCount),
                          BUSINESS_FIELD(jump, further) });
    const LinkPreview_s preview;
    // The number in text4, text7 and text10 is the field's position counted from 1: url is 1,
    // title is 3, text4 is 4. A field inserted ahead of them would make these names wrong as well
    // as move them.
    expectFieldsInOrder({ BUSINESS_FIELD(preview, url), BUSINESS_FIELD(preview, siteName),
                          BUSINESS_FIELD(preview, title), BUSINESS_FIELD(preview, text4),
                          BUSINESS_FIELD(preview, description), BUSINESS_FIELD(preview, imageURL),
                          BUSINESS_FIELD(preview, text7), BUSINESS_FIELD(preview, faviconURL),
                          BUSINESS_FIELD(preview, imagePath), BUSINESS_FIELD(preview, text10),
                          BUSINESS_FIELD(preview, faviconPath) });
    const GiphyInfo_s gif;
    // The two sets of picture fields are ordered differently. The plain one has localPath before
    // url and size, the big one has bigLocalPath after bigURL and bigSize, so code written for one
    // set cannot be reused for the other by shifting offsets.
    expectFieldsInOrder({ BUSINESS_FIELD(gif, id), BUSINESS_FIELD(gif, webURL), BUSINESS_FIELD(gif, localPath),
                          BUSINESS_FIELD(gif, url), BUSINESS_FIELD(gif, size), BUSINESS_FIELD(gif, bigURL),
                          BUSINESS_FIELD(gif, bigSize), BUSINESS_FIELD(gif, bigLocalPath), BUSINESS_FIELD(gif, tags) });
}
