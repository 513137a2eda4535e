/*
 * Checks the places of the sticker manager's methods and of the callbacks it reports through, then
 * the starting state of a sticker record. Both interfaces are reached by place, so their
 * declaration order must not change.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IPrivateStickerMgr.h"

namespace {

using business::test::expectSlots;
using ns_vela_messager::PrivateStickerUICallBack;

TEST(PrivateStickerInterfacesTest, TheManagerKeepsItsOperationsInTheirSlots)
{
    expectSlots({
        BUSINESS_SLOT(IPrivateStickerMgr, SetUISink, 0),
        BUSINESS_SLOT(IPrivateStickerMgr, GetPrivateStickers, 1),
        BUSINESS_SLOT(IPrivateStickerMgr, UploadAndMakeSticker, 2),
        BUSINESS_SLOT(IPrivateStickerMgr, MakeStickerByMsgWebFileID, 3),
        BUSINESS_SLOT(IPrivateStickerMgr, DiscardPrivateSticker, 4),
        BUSINESS_SLOT(IPrivateStickerMgr, DownloadSticker, 5),
        BUSINESS_SLOT(IPrivateStickerMgr, SendPrivateSticker, 6),
    });
}

TEST(PrivateStickerInterfacesTest, TheCallbacksFollowTheDestructorsInTheirOrder)
{
    // The callbacks start at 2 because the virtual destructor, declared first, takes entries 0 and
    // 1. Moving it behind the callbacks would bring OnNewStickerUploaded down to 0.
    expectSlots({
        BUSINESS_SLOT(PrivateStickerUICallBack, OnNewStickerUploaded, 2),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnMakePrivateSticker, 3),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnDiscardPrivateSticker, 4),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnSendPrivateSticker, 5),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnPrivateStickersUpdated, 6),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnStickerDownloaded, 7),
        BUSINESS_SLOT(PrivateStickerUICallBack, OnSendStickerMsgAppended, 8),
    });
}

TEST(PrivateStickerInterfacesTest, ANewStickerRecordIsEmpty)
{
    // A local record has no zeroed memory to rely on, so _status reads 0 only if the type
    // initializes it.
    const vStickerInfo sticker;
    EXPECT_EQ(sticker._status, 0);
    EXPECT_TRUE(sticker._file_id.IsEmpty());
    EXPECT_TRUE(sticker._uploading_path.IsEmpty());
}

} // namespace
