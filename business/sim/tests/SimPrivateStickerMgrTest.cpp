/*
 * Checks the simulated private sticker store from both ends. Tests prepare stickers or fixed
 * answers on store(), call through manager(), the interface taken from the app API, and then
 * compare the returned list, the request ids and the recorded downloads.
 */
#include "sim/SimPrivateStickerMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "sim/SimPTApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimPrivateStickerMgrTest : public test::BusinessTest {
protected:
    IPrivateStickerMgr& manager() { return *layer().ptAppAPI()->GetPrivateStickerMgr(); }
    SimPrivateStickerMgr& store() { return ptApp().privateStickerMgr(); }
};

TEST_F(SimPrivateStickerMgrTest, TheStoreHandsOutItsStickersUnlessToldNotTo)
{
    store().addSticker(QorString("F1"));
    store().addSticker(QorString("U1"), 1, QorString("/tmp/u.png"));
    IPrivateStickerMgr::StickerList list;
    ASSERT_EQ(manager().GetPrivateStickers(list), 1);
    ASSERT_EQ(list.size(), 2u);
    // Stickers come back in the order they were added, so index 1 is the one given a status and an
    // upload path.
    EXPECT_EQ(list[1]._status, 1);
    EXPECT_EQ(list[1]._uploading_path, QorString("/tmp/u.png"));

    // Withholds the list while both stickers are still stored; the caller's list must stay empty.
    store().setListResult(0);
    IPrivateStickerMgr::StickerList none;
    EXPECT_EQ(manager().GetPrivateStickers(none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(SimPrivateStickerMgrTest, AcceptedRequestsGetRequestIdsAndRefusedOnesNone)
{
    const vStickerInfo sticker { 0, QorString("F1"), QorString() };
    QorString first, second, refused;
    EXPECT_EQ(manager().DownloadSticker(sticker, QorString("/tmp/a.png"), first), 1);
    EXPECT_EQ(manager().SendPrivateSticker(sticker, QorString("bob@x"), second), 1);
    EXPECT_FALSE(first.IsEmpty());
    // A download and a send draw different ids, so an id alone tells the two requests apart.
    EXPECT_NE(first, second);
    ASSERT_EQ(store().downloads().size(), 1u);
    EXPECT_EQ(store().downloads()[0].requestId, first);
    EXPECT_EQ(store().downloads()[0].localPath, QorString("/tmp/a.png"));

    // A fixed answer of 0 means refusal: no id and no new download record, yet the call log counts
    // both attempts.
    store().answers().set(&IPrivateStickerMgr::DownloadSticker, 0);
    EXPECT_EQ(manager().DownloadSticker(sticker, QorString("/tmp/b.png"), refused), 0);
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(store().downloads().size(), 1u);
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::DownloadSticker), 2u);
}

TEST_F(SimPrivateStickerMgrTest, TheListCannotBeSetAsAnAnswer)
{
    // The stickers travel through an argument, which a fixed return value could not fill. Setting
    // one throws at once, before any call is made; setListResult() steers this method instead.
    EXPECT_THROW(store().answers().set(&IPrivateStickerMgr::GetPrivateStickers, 1), std::logic_error);
}

} // namespace
} // namespace sim
