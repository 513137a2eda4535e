/*
 * Covers the camera side of the simulated video service: the virtual background of a view, the
 * stored background setting, the list of background images and the choice of camera. Calls go
 * through the interface the module uses, while the simulation's own object sets up conditions and
 * shows state the interface does not tell. A background picture is accepted only for a view whose
 * processing was enabled first, so most tests begin with EnableVirtualBkgnd.
 */
#include <gtest/gtest.h>

#include <vector>

#include "business/IQorVideoAPI.h"
#include "sim/SimConfApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

class SimVideoBackgroundTest : public test::BusinessTest {
protected:
    IQorVideoAPI& video() { return *confApp().GetVideoObj(); }
    SimVideo& sim() { return confApp().video(); }
    static QorRGBABitmap bitmapOf(const std::vector<uint8_t>& pixels, int32_t width, int32_t height)
    {
        // Only points at the pixels, so the vector has to outlive the bitmap. The last value is
        // the bytes per row, four for each pixel.
        return QorRGBABitmap { pixels.data(), width, height, width * 4 };
    }
};

TEST_F(SimVideoBackgroundTest, ThePictureGoesBehindAViewOnlyWhileItsProcessingIsOn)
{
    int view = 0;
    // 4 wide, 3 high and 4 bytes per pixel make 48 bytes.
    const std::vector<uint8_t> pixels(4 * 3 * 4, 200);
    const QorRGBABitmap bitmap = bitmapOf(pixels, 4, 3);
    // The same view and bitmap are accepted once processing is on, so only the missing enable
    // refuses them here.
    EXPECT_FALSE(video().ApplyVirtualBkgndWithDetectedColor(&view, &bitmap));
    EXPECT_TRUE(video().EnableVirtualBkgnd(&view, true));
    EXPECT_TRUE(video().IsVirtualBkgndOn(&view));
    EXPECT_TRUE(video().ApplyVirtualBkgndWithPickedColor(&view, &bitmap));
    EXPECT_EQ(sim().viewState(&view)->backgroundWidth, 4);
    video().EnableVirtualBkgnd(&view, false);
    // Switching the processing off also drops the picture, which shows as a width of 0.
    EXPECT_EQ(sim().viewState(&view)->backgroundWidth, 0);
}

TEST_F(SimVideoBackgroundTest, BadBitmapsAndViewsAreRefused)
{
    int view = 0;
    // Processing is on, so each refusal below comes from the arguments and not from the view's
    // state.
    video().EnableVirtualBkgnd(&view, true);
    const std::vector<uint8_t> pixels(16, 1);
    // In turn: no pixels, no width, a negative height, and rows of 4 bytes where 2 pixels need 8.
    const QorRGBABitmap cases[] = {
        { nullptr, 2, 2, 8 },
        { pixels.data(), 0, 2, 8 },
        { pixels.data(), 2, -1, 8 },
        { pixels.data(), 2, 2, 4 },
    };
    for (const QorRGBABitmap& bitmap : cases)
        EXPECT_FALSE(video().ApplyVirtualBkgndWithDetectedColor(&view, &bitmap));
    EXPECT_FALSE(video().ApplyVirtualBkgndWithDetectedColor(&view, nullptr));
    const QorRGBABitmap good = bitmapOf(pixels, 2, 2);
    EXPECT_FALSE(video().ApplyVirtualBkgndWithDetectedColor(nullptr, &good));
    QorVirtualBkgndKey key;
    // The position is a fraction of the picture, so 1.5 lies outside it.
    EXPECT_FALSE(video().PickVirtualBkgndColor(&view, &good, &key, 1.5f, 0.5f));
    EXPECT_FALSE(video().PickVirtualBkgndColor(&view, &good, nullptr, 0.5f, 0.5f));
    // The refused picks left the caller's key untouched.
    EXPECT_EQ(key.picked, 0);
}

TEST_F(SimVideoBackgroundTest, PickingWritesTheCameraColourAndThePickedFlag)
{
    int view = 0;
    video().EnableVirtualBkgnd(&view, true);
    // The picked colour comes from here and not from the bitmap, whose bytes are all 1 and would
    // give 0x01010101.
    sim().setPickableColor(0xff112233u);
    const std::vector<uint8_t> pixels(16, 1);
    const QorRGBABitmap bitmap = bitmapOf(pixels, 2, 2);
    QorVirtualBkgndKey key;
    ASSERT_TRUE(video().PickVirtualBkgndColor(&view, &bitmap, &key, 0.25f, 0.75f));
    EXPECT_EQ(key.color, 0xff112233u);
    EXPECT_EQ(key.picked, 1);
}

TEST_F(SimVideoBackgroundTest, TheStoredSettingIsACopy)
{
    QorVirtualBkgndSetting setting { 0, { 7, 1 }, Qor::CStringT<char>("/a.png") };
    video().SetVirtualBkgndSetting(&setting);
    // Changes the caller's setting after it was handed over; a service that kept the pointer would
    // now answer "/b.png".
    setting.imagePath = Qor::CStringT<char>("/b.png");
    EXPECT_EQ(video().GetVirtualBkgndSetting()->imagePath.str(), "/a.png");
    EXPECT_EQ(video().GetVirtualBkgndSetting()->key.color, 7u);
    EXPECT_EQ(video().SetVirtualBkgndSetting(nullptr), -1);
}

TEST_F(SimVideoBackgroundTest, TheImageListKeepsNewImagesFirstAndFreesRemovedOnes)
{
    IQorVideoBkgndImageMgr& images = *video().GetVideoVirtualBkMgr();
    sim().imageMgr().addImage("/built-in.png", 1);
    EXPECT_TRUE(images.AddDownloadedImage(Qor::CStringT<char>("/downloaded.png")));
    IQorVideoBkgndImageItem* mine = images.AddUserImage(Qor::CStringT<char>("/mine.png"));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->GetPlacement(), 0);
    EXPECT_EQ(images.AddUserImage(Qor::CStringT<char>("/mine.png")), mine) << "a listed path answers its item";
    // Each added image went to the front, and the path added twice appears once.
    EXPECT_EQ(sim().imageMgr().paths(), (std::vector<std::string> { "/mine.png", "/downloaded.png", "/built-in.png" }));
    EXPECT_FALSE(images.AddUserImage(Qor::CStringT<char>("")));
    EXPECT_EQ(images.RemoveImage(Qor::CStringT<char>("/downloaded.png")), 0);
    // The first removal took the item out, so the same path is now unknown and answers -1.
    EXPECT_EQ(images.RemoveImage(Qor::CStringT<char>("/downloaded.png")), -1);
    EXPECT_EQ(images.GetCount(), 2);
    // Two items are left, so index 2 is the first one past the end.
    EXPECT_FALSE(images.GetItemAt(2));
    EXPECT_FALSE(images.GetItemAt(-1));
    sim().setHasImageMgr(false);
    EXPECT_FALSE(video().GetVideoVirtualBkMgr());
}

TEST_F(SimVideoBackgroundTest, ChoosingACameraMovesTheInUseFlag)
{
    sim().setCameras({ QorDeviceInfo_s { Qor::CStringT<char>("a"), Qor::CStringT<char>("A"), 0, 1 },
                       QorDeviceInfo_s { Qor::CStringT<char>("b"), Qor::CStringT<char>("B"), 0, 0 } });
    Qor::CStringT<char> current;
    video().GetCurrentCameraID(current);
    EXPECT_EQ(current.str(), "a");
    EXPECT_EQ(video().SelectCameraDevice(Qor::CStringT<char>("b"), 1, Qor::CStringT<char>("B"), {}, 1), 0);
    // An unknown id is refused and leaves the choice as it was: the camera in use is still "b"
    // below.
    EXPECT_EQ(video().SelectCameraDevice(Qor::CStringT<char>("zz"), 1, Qor::CStringT<char>("Z"), {}, 1), -1);
    video().GetCurrentCameraID(current);
    EXPECT_EQ(current.str(), "b");
    std::vector<QorDeviceInfo_s> cameras;
    video().GetCameraList(cameras);
    // The flag has to leave the old camera as well as reach the new one, so that a single camera
    // is marked.
    EXPECT_EQ(cameras[0].isSelected, 0);
    EXPECT_EQ(cameras[1].isSelected, 1);
}

} // namespace
} // namespace sim
