/*
 * Drives the virtual background tab of a real Settings window against a simulated conference layer
 * and checks both ends: what the tab shows and which calls or stored setting reach the layer.
 * Pictures are written to a temporary directory and listed in the simulated image manager, then
 * the tab is opened, which queues blocks that build the image buttons. Those blocks have to be
 * drained before the list is complete. After that the tests click buttons, post notifications or
 * move the simulated clock. What a window reads while it opens must therefore be prepared first,
 * and tests that loop over cases replace the window between rounds when old buttons would get in
 * the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/OperationQueue.h"
#include "business/ITTNPTUserProfile.h"
#include "business/IQorVideoAPI.h"
#include "settings/SettingsNotifications.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/video/VPSettingVideoPreview.h"
#include "settings/video/VPSettingVideoVBImageButton.h"
#include "settings/video/VPSettingVideoVBImageContainer.h"
#include "settings/video/VPSettingVideoVBPickColorButton.h"
#include "settings/video/VPSettingVideoVBSuitColorTipView.h"
#include "sim/SimConfApp.h"
#include "ui/BitmapImageRep.h"
#include "ui/Cursor.h"
#include "ui/PointerWarp.h"
#include "ui/SavePanel.h"
#include "ui/OpenPanel.h"
#include "ui/Toolbar.h"

namespace ptui::test {
namespace {

using ImageButton = VPSettingVideoVBImageButton;

class SettingsVirtualBackgroundTabTest : public SettingWindowTest {
protected:
    // The answers are given after the base has set itself up and before a test opens the window.
    // The warning test replaces the last of the three performance figures with 0 to bring up the
    // processor warning.
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::IsVideoVBEnable, true);
        video().setPerformance(sim::SimVideo::Performance { 1, 1, 1 });
        video().setCameras({ settingsAudioDevice("cam-1", "Built-in Camera", true) });
    }
    // The panel script is set on the class, not on an object of this fixture, so without the reset
    // it would outlive the test and answer panels of the next one. Its lambdas may also capture
    // data of the test that set it.
    void TearDown() override
    {
        ui::SavePanel::setScript({});
        SettingWindowTest::TearDown();
    }
    sim::SimVideo& video() { return confApp().video(); }
    sim::SimVideoBkgndImageMgr& images() { return video().imageMgr(); }
    SettingsVirtualBackgroundTab& tab() { return *settings().virtualBackgroundTab(); }
    SettingsVideoTab& videoTab() { return *settings().videoTab(); }
    const VirtualBackgroundOutlets& o() { return tab().outlets(); }
    // The handle under which the simulated video layer keeps the state of the preview. The tests
    // use it for viewState() and as the view argument of EnableVirtualBkgnd.
    void* preview() { return videoTab().previewHandle(); }
    ui::ViewRef document() { return o().videoVBImageContainer->documentView(); }
    // A Settings window made afresh, as after signing in again.
    static void renewSettingsWindow()
    {
        // The old window is destroyed before the login controller gets a new one. Whatever a test
        // took from tab(), o() or videoTab() before this call belongs to the old window and has to
        // be fetched again.
        auto login = ptmanagers::loginController();
        login->destroySettingWindow();
        login->setSettingWindowController(VMSettingWindowController::create());
    }

    // A picture file of that size, one colour.
    std::string picture(const std::string& name, int width, int height)
    {
        // The name comes without its extension: "beach" becomes beach.png in the temporary
        // directory. Using a name twice in one test overwrites the first file and gives the same
        // path again.
        auto bitmap = ui::BitmapImageRep::create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->setColorAt(x, y, { 40, 200, 60, 255 });
        const auto path = tempDir() / (name + ".png");
        const auto data = *bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is complete before the path is handed out and the tab can read it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.size()));
        return path.string();
    }
    // The layer lists these pictures, in this order, at the end of its list.
    std::vector<std::string> listPictures(int count)
    {
        // The files are called picture-0, picture-1 and so on, counted from 0 in each call. A
        // second call in one test yields the same paths, so the old entries have to be dropped
        // from the manager first, as the grid test does.
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(picture("picture-" + std::to_string(i), 160, 90));
            images().addImage(paths.back(), 1);
        }
        return paths;
    }
    // The queued list blocks run one per run-loop pass.
    void drainMainQueue()
    {
        // Each pass moves the clock by a millisecond, and the limit of 1000 passes keeps a queue
        // that refills itself from hanging the test. The loop ends as soon as the queue is empty,
        // so a short list uses up only a few milliseconds, which matters to tests that time
        // something after opening.
        for (int pass = 0; pass < 1000 && base::OperationQueue::mainQueue()->operationCount() > 0; ++pass)
            advance(0.001);
        // A fatal assertion leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(base::OperationQueue::mainQueue()->operationCount(), 0u);
    }
    void openVirtualBackground()
    {
        // Opening with 7 lands on the virtual background tab, where 2 lands on the video tab. The
        // test that needs the blocks still queued calls open(7) itself, because this helper
        // returns with the queue empty.
        open(7);
        drainMainQueue();
    }
    std::vector<std::string> listedPaths()
    {
        // Reads the buttons in display order. A button that is not None but has no path becomes
        // "?", so it shows up as a plain mismatch in the comparison instead of as an exception.
        std::vector<std::string> paths;
        for (const auto& button : tab().imageButtons())
            paths.push_back(button->isNoImage() ? "None" : button->imagePath().value_or("?"));
        return paths;
    }
    std::shared_ptr<ImageButton> selected()
    {
        // Answers the first button that is on, or null if none is, so tests assert the result
        // before they use it where the selection itself is in question.
        for (const auto& button : tab().imageButtons())
            if (button->state() == ui::ControlState::On)
                return button;
        return nullptr;
    }
    static void postDownloaded(base::Value path)
    {
        // A null value leaves the key out of the dictionary altogether, while an empty string or a
        // number is sent under it. That gives the tests three different kinds of useless notice.
        base::Dictionary info;
        if (!path.isNull())
            info.set(kNotiConfParam, std::move(path));
        base::NotificationCenter::defaultCenter()->post(kNotiVideoVirtualBkImageDidDownloaded, {}, std::move(info));
    }
    static void postCameraStarted(void* view, int32_t kind)
    {
        // The view travels as a 64-bit integer made from its address, next to the kind of camera
        // start, so the receiver has to turn the number back into the same pointer.
        base::Dictionary info;
        info.set(kNotiConfParam, base::Value(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(view))));
        info.set(kNotiConfParam2, base::Value(kind));
        base::NotificationCenter::defaultCenter()->post(kNotiMyVideoDeviceRunStarted, {}, std::move(info));
    }
};

TEST_F(SettingsVirtualBackgroundTabTest, TheListStartsWithNoneAndSelectsTheSavedImage)
{
    const auto paths = listPictures(3);
    // Saved before the window opens, because the selection is made from the stored setting while
    // the list is loaded. Mode 0 goes with an image here.
    video().setVirtualBkgndSetting(QorVirtualBkgndSetting { 0, {}, Qor::CStringT<char>(paths[1].c_str()) });
    openVirtualBackground();
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", paths[0], paths[1], paths[2] }));
    ASSERT_TRUE(selected());
    EXPECT_EQ(selected()->imagePath(), paths[1]);
    EXPECT_TRUE(settings().videoVBInited());
    EXPECT_FALSE(o().videoVBRemoveImageButton->isHidden());
    EXPECT_TRUE(o().videoVBRemoveImageButton->isEnabled());
    EXPECT_FALSE(o().videoVBPickColorButton->isHidden());
}

TEST_F(SettingsVirtualBackgroundTabTest, WithoutImagesOnlyNoneIsListedAndSelected)
{
    openVirtualBackground();
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None" }));
    ASSERT_TRUE(selected());
    EXPECT_TRUE(selected()->isNoImage());
    EXPECT_TRUE(o().videoVBRemoveImageButton->isHidden());
    EXPECT_TRUE(o().videoVBPickColorButton->isHidden());
    // Mode 1 is the setting without an image; picking a picture turns it into 0.
    EXPECT_EQ(video().virtualBkgndSetting().mode, 1);
}

// Cells of 86 x 52, 90 apart in a row and 56 between rows; at least five in
// a row, the margin centring the full rows.
TEST_F(SettingsVirtualBackgroundTabTest, TheGridFollowsTheNumberOfItemsInAFiveHundredPointView)
{
    // The values are written out for a view 500 points wide. Five cells take 4 * 90 + 86 = 446
    // points, which leaves 54, or a margin of 27 on either side. Three items do not fill a row and
    // start at a margin of 12 instead.
    struct Case {
        int items;
        double margin;
        double document;
        double scroll;
        int rows;
    };
    const Case cases[] = {
        { 12, 27, 180, 124, 3 },
        { 5, 27, 68, 72, 1 },
        { 3, 12, 68, 72, 1 },
        { 6, 27, 120, 124, 2 },
    };
    for (const Case& c : cases) {
        // The pictures of the previous round are dropped first, since listPictures() adds to what
        // the manager already holds and the number of items would otherwise grow from case to
        // case.
        for (const std::string& path : images().paths())
            images().dropImage(path);
        // None takes up a cell of its own, so one picture fewer than the wanted number of items is
        // listed.
        listPictures(c.items - 1);
        openVirtualBackground();
        // The sizes are forced so that the result does not depend on the window's own layout. The
        // document starts out 10 points high, so the height checked below can come only from the
        // relayout.
        o().videoVBImageContainer->setFrameSize(ui::Size(500, 124));
        document()->setFrameSize(ui::Size(500, 10));
        tab().relayoutVideoVBImageButtons();
        const auto buttons = tab().imageButtons();
        ASSERT_EQ(buttons.size(), static_cast<size_t>(c.items));
        EXPECT_EQ(o().videoVBImageContainer->frame().size.height, c.scroll) << c.items;
        // The scroll area hangs below the label with a gap of 10 points, so its origin has to move
        // whenever its height changes between one row and several.
        EXPECT_EQ(o().videoVBImageContainer->frame().origin.y,
                  o().videoVBChooseImageLabel->frame().origin.y - c.scroll - 10);
        EXPECT_EQ(document()->frame().size.height, c.document) << c.items;
        // Vertical positions count upwards from the bottom. With 12 items the first row lies at
        // 180 - 60 = 120 and, being 52 high, ends 8 points below the top of the document; the
        // third row lies at 120 - 2 * 56 = 8.
        EXPECT_EQ(buttons[0]->frame(), ui::Rect(c.margin, c.document - 60, 86, 52)) << c.items;
        EXPECT_EQ(buttons.back()->frame().origin.y, c.document - 60 - 56.0 * (c.rows - 1)) << c.items;
        if (c.items > 5) {
            // The sixth button opens the second row, so it is back at the margin and 56 points
            // lower.
            EXPECT_EQ(buttons[5]->frame().origin, ui::Point(c.margin, c.document - 60 - 56)) << c.items;
        }
        if (c.items >= 2) {
            EXPECT_EQ(buttons[1]->frame().origin.x, c.margin + 90) << c.items;
        }
        // The next case needs a window without buttons, because this one has already loaded its
        // list.
        renewSettingsWindow();
    }
}

TEST_F(SettingsVirtualBackgroundTabTest, ADownloadedImageLandsRightAfterNoneAndOnlyOnce)
{
    const auto paths = listPictures(2);
    openVirtualBackground();
    const std::string downloaded = picture("downloaded", 120, 80);
    // The file exists on disk but is not in the manager's list, so it can reach the tab only
    // through the notice.
    postDownloaded(base::Value(downloaded));
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", downloaded, paths[0], paths[1] }));
    EXPECT_TRUE(selected()->isNoImage()) << "the selection does not change";
    // Neither a repeated notice nor one for a picture that was listed from the start may add a
    // button. The count stays at None, the download and the two listed pictures, which makes 4.
    postDownloaded(base::Value(downloaded));
    postDownloaded(base::Value(paths[1]));
    EXPECT_EQ(tab().imageButtons().size(), 4u);
}

TEST_F(SettingsVirtualBackgroundTabTest, ADownloadNoticeWithoutAPathIsIgnored)
{
    listPictures(1);
    openVirtualBackground();
    // Opening the tab makes calls of its own, so the record is emptied to let the count below
    // speak for the three notices alone.
    calls().clear();
    // In turn: no path in the notice, an empty path, and a number where a string is expected. None
    // of them may reach the image manager.
    postDownloaded(base::Value());
    postDownloaded(base::Value(""));
    postDownloaded(base::Value(int32_t(7)));
    EXPECT_EQ(tab().imageButtons().size(), 2u);
    EXPECT_EQ(calls().count(&IQorVideoBkgndImageMgr::AddDownloadedImage), 0u);
}

TEST_F(SettingsVirtualBackgroundTabTest, PickingAnImageAppliesItAndStoresTheSetting)
{
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    openVirtualBackground();
    calls().clear();
    clickView(tab().getVideoVBImageButtonWithPath(path));
    EXPECT_EQ(selected()->imagePath(), path);
    const auto* view = video().viewState(preview());
    ASSERT_TRUE(view);
    // The layer receives the picture in its own size of 64 x 48, not in the 86 x 52 of a button.
    EXPECT_EQ(view->backgroundWidth, 64);
    EXPECT_EQ(view->backgroundHeight, 48);
    // No key colour has been picked yet, so the variant that detects the colour is used. Once a
    // colour is picked, the tab calls ApplyVirtualBkgndWithPickedColor instead.
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor), 1u);
    const QorVirtualBkgndSetting& stored = video().virtualBkgndSetting();
    EXPECT_EQ(stored.mode, 0);
    EXPECT_EQ(stored.imagePath.str(), path);
    EXPECT_FALSE(o().videoVBPickColorButton->isHidden());
}

TEST_F(SettingsVirtualBackgroundTabTest, AnUnreadableImageAppliesNothingAndKeepsTheStoredImage)
{
    const std::string good = picture("good", 64, 48);
    const std::string broken = (tempDir() / "broken.png").string();
    // The file exists and gets a button like any other, but it cannot be decoded. This separates a
    // bad picture from a path that leads nowhere.
    std::ofstream(broken) << "not a picture";
    images().addImage(good, 1);
    images().addImage(broken, 1);
    openVirtualBackground();
    clickView(tab().getVideoVBImageButtonWithPath(good));
    // Cleared after the good picture was applied, so the count of 0 covers the click on the broken
    // one only.
    calls().clear();
    clickView(tab().getVideoVBImageButtonWithPath(broken));
    EXPECT_EQ(video().virtualBkgndSetting().imagePath.str(), good);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor), 0u);
    // The button stays in the list without a thumbnail.
    EXPECT_FALSE(tab().getVideoVBImageButtonWithPath(broken)->image());
}

TEST_F(SettingsVirtualBackgroundTabTest, AFailedApplyStoresNothing)
{
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    openVirtualBackground();
    // The failure is switched on after the tab is open, so it hits the apply caused by the click.
    // The setting has to keep mode 1 and an empty path, since a stored picture that was never
    // applied would come back when the window is next opened.
    video().setVirtualBkgndFails(true);
    clickView(tab().getVideoVBImageButtonWithPath(path));
    EXPECT_EQ(video().virtualBkgndSetting().mode, 1);
    EXPECT_TRUE(video().virtualBkgndSetting().imagePath.IsEmpty());
}

TEST_F(SettingsVirtualBackgroundTabTest, ThumbnailsAreTheImageUpToAButtonsSizeElseSqueezedToIt)
{
    struct Case {
        int width;
        int height;
        ui::Size thumbnail;
    };
    // A picture is squeezed only if both sides exceed the button. 80 x 200 keeps its size because
    // 80 is within 86, and 200 x 40 because 40 is within 52. 200 x 100 is too large both ways and
    // becomes exactly 86 x 52, whatever its proportions.
    const Case cases[] = {
        { 80, 200, ui::Size(80, 200) },
        { 200, 40, ui::Size(200, 40) },
        { 86, 52, ui::Size(86, 52) },
        { 200, 100, ui::Size(86, 52) },
        { 1000, 800, ui::Size(86, 52) },
    };
    for (const Case& c : cases) {
        const std::string path = picture(std::to_string(c.width) + "x" + std::to_string(c.height), c.width, c.height);
        ui::ImageRef thumbnail = SettingsVirtualBackgroundTab::createThumbImageWithPath(path);
        ASSERT_TRUE(thumbnail) << path;
        EXPECT_EQ(thumbnail->size(), c.thumbnail) << path;
    }
    // An empty path and a file that does not exist both give a null image rather than an error, so
    // callers have to check the result.
    EXPECT_FALSE(SettingsVirtualBackgroundTab::createThumbImageWithPath(""));
    EXPECT_FALSE(SettingsVirtualBackgroundTab::createThumbImageWithPath((tempDir() / "missing.png").string()));
}

TEST_F(SettingsVirtualBackgroundTabTest, RemovingTheFirstImageSelectsNoneAndStoresTheEmptySetting)
{
    const auto paths = listPictures(2);
    openVirtualBackground();
    // The remove button acts on the selected picture, so one has to be selected before it is
    // pressed.
    clickView(tab().getVideoVBImageButtonWithPath(paths[0]));
    calls().clear();
    clickView(o().videoVBRemoveImageButton);
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", paths[1] }));
    ASSERT_TRUE(selected());
    EXPECT_TRUE(selected()->isNoImage());
    const QorVirtualBkgndSetting& stored = video().virtualBkgndSetting();
    // The whole setting is put back, key colour and its picked mark included, so that no colour
    // from the removed picture carries over to the next one.
    EXPECT_EQ(stored.mode, 1);
    EXPECT_EQ(stored.key.color, 0u);
    EXPECT_EQ(stored.key.picked, 0);
    EXPECT_TRUE(stored.imagePath.IsEmpty());
    EXPECT_EQ(calls().last(&IQorVideoBkgndImageMgr::RemoveImage).arguments, std::tuple(Qor::CStringT<char>(paths[0].c_str())));
    EXPECT_EQ(images().paths(), (std::vector<std::string> { paths[1] }));
    // One picture is still listed, so the button is disabled for None rather than hidden; it is
    // hidden when None is the only item.
    EXPECT_FALSE(o().videoVBRemoveImageButton->isEnabled());
}

TEST_F(SettingsVirtualBackgroundTabTest, NoneCannotBeRemoved)
{
    listPictures(1);
    openVirtualBackground();
    calls().clear();
    // The handler is called directly because the button is disabled while None is selected, so
    // this checks the handler's own guard.
    tab().onVideoVBRemoveImageButtonClicked();
    EXPECT_EQ(tab().imageButtons().size(), 2u);
    EXPECT_EQ(calls().count(&IQorVideoBkgndImageMgr::RemoveImage), 0u);
}

// With the mirror on (the default) the point is turned around before the
// colour is taken.
TEST_F(SettingsVirtualBackgroundTabTest, PickingTheKeyColourTakesThePointAsThePreviewShowsIt)
{
    // x is the horizontal position the layer should be given for a click at a quarter of the
    // width: 1 - 0.25 = 0.75 with the mirror on, and 0.25 as it is with the mirror off. The
    // vertical position stays at 0.5 in both cases.
    struct Case {
        bool mirrored;
        float x;
    };
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    video().setPickableColor(0xff20c040u);
    for (const Case& c : { Case { true, 0.75f }, Case { false, 0.25f } }) {
        openVirtualBackground();
        videoTab().outlets().mirrorEffectButton->setState(c.mirrored ? ui::ControlState::On : ui::ControlState::Off);
        clickView(tab().getVideoVBImageButtonWithPath(path));
        clickView(o().videoVBPickColorButton);
        EXPECT_TRUE(settings().isVideoVBPickColorButtonClicked());
        const auto& previewView = videoTab().outlets().previewVideo;
        // While a colour is being picked the preview carries a crosshair cursor. The pick ends the
        // mode, so the cursor rectangles have to be gone again after the click.
        ASSERT_FALSE(previewView->cursorRects().empty());
        EXPECT_EQ(previewView->cursorRects().front().cursor->kind(), ui::Cursor::Kind::Crosshair);
        const ui::Rect bounds = previewView->bounds();
        // A null target view converts to window coordinates, which is what the simulated click
        // expects together with the window.
        click(window(), previewView->convertPointToView(ui::Point(bounds.size.width * 0.25, bounds.size.height * 0.5), nullptr));
        const auto pick = calls().last(&IQorVideoControlAPI::PickVirtualBkgndColor);
        EXPECT_FLOAT_EQ(pick.arg<3>(), c.x) << c.mirrored;
        EXPECT_FLOAT_EQ(pick.arg<4>(), 0.5f);
        EXPECT_EQ(video().virtualBkgndSetting().key.color, 0xff20c040u);
        EXPECT_EQ(video().virtualBkgndSetting().key.picked, 1);
        EXPECT_FALSE(settings().isVideoVBPickColorButtonClicked());
        EXPECT_TRUE(previewView->cursorRects().empty());
        ASSERT_TRUE(o().videoVBPickColorButton->backgroundColor());
        // The colour value holds red in its lowest byte, then green, blue and alpha. 0xff20c040
        // therefore shows as red 0x40, green 0xc0, blue 0x20 and full alpha.
        EXPECT_TRUE(o().videoVBPickColorButton->backgroundColor()->isEqualToColor(
            *ui::Color::colorWithDeviceRed(0x40 / 255.0, 0xc0 / 255.0, 0x20 / 255.0, 1)));
        // Applying again keys the picked colour.
        calls().clear();
        tab().resetVideoVBData();
        EXPECT_EQ(calls().count(&IQorVideoControlAPI::ApplyVirtualBkgndWithPickedColor), 1u);
        // Both the stored colour and the window are replaced, so the second round starts without a
        // picked key. The picture itself stays listed.
        video().setVirtualBkgndSetting({});
        renewSettingsWindow();
    }
}

TEST_F(SettingsVirtualBackgroundTabTest, PressingTheColourWellMovesThePointerToThePreviewsCentre)
{
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    openVirtualBackground();
    clickView(tab().getVideoVBImageButtonWithPath(path));
    clickView(o().videoVBPickColorButton);
    const auto& previewView = videoTab().outlets().previewVideo;
    // The centre is worked out in two steps, from the preview to the window and from there to the
    // screen by adding the window's origin.
    const ui::Rect inWindow = previewView->convertRectToView(previewView->bounds(), nullptr);
    const ui::Rect frame = window()->frame();
    const auto warps = ui::PointerWarp::warps();
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_DOUBLE_EQ(warps[0].x, frame.origin.x + inWindow.midX());
    // Window positions count upwards from the bottom while the pointer is placed from the top, so
    // the height is subtracted from 900: a centre 600 points up is expected at 300.
    EXPECT_DOUBLE_EQ(warps[0].y, 900 - (frame.origin.y + inWindow.midY()));
}

TEST_F(SettingsVirtualBackgroundTabTest, AClickOutsidePickModeOrWithoutTheBackgroundPicksNothing)
{
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    openVirtualBackground();
    clickView(tab().getVideoVBImageButtonWithPath(path));
    // The picture is applied first and then the background is switched off behind the tab's back.
    // Pick mode was not entered either, so the click reported below must not reach the layer.
    video().EnableVirtualBkgnd(preview(), false);
    calls().clear();
    settings().didClickVideoAtPoint(0.5, 0.5);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::PickVirtualBkgndColor), 0u);
}

TEST_F(SettingsVirtualBackgroundTabTest, AKeyColourWithoutRedGreenAndBlueShowsBlack)
{
    struct Case {
        uint32_t color;
        double red;
        double green;
        double blue;
        double alpha;
    };
    // The bytes run alpha, blue, green, red from the highest down. If the three colour bytes are
    // all zero, alpha is ignored and opaque black is shown, as for 0x7f000000. Otherwise alpha is
    // kept: 0x80ff0000 is blue at 128 / 255, and 0x00000010 is a faint red with alpha 0.
    const Case cases[] = {
        { 0x00000000u, 0, 0, 0, 1 },
        { 0x7f000000u, 0, 0, 0, 1 },
        { 0xff000000u, 0, 0, 0, 1 },
        { 0xff00ff00u, 0, 1, 0, 1 },
        { 0x80ff0000u, 0, 0, 1, 128 / 255.0 },
        { 0x00000010u, 16 / 255.0, 0, 0, 0 },
    };
    openVirtualBackground();
    for (const Case& c : cases) {
        video().setVirtualBkgndSetting(QorVirtualBkgndSetting { 0, { c.color, 1 }, {} });
        // The setting is changed directly in the layer, so the tab has to be told to read it again
        // before the colour well can show it.
        settings().updateVideoTab();
        const ui::ColorRef shown = o().videoVBPickColorButton->backgroundColor();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isEqualToColor(*ui::Color::colorWithDeviceRed(c.red, c.green, c.blue, c.alpha)))
            << std::hex << c.color;
    }
}

TEST_F(SettingsVirtualBackgroundTabTest, ACameraStartGetsTheBackgroundUnlessItIsASharedCamera)
{
    const std::string path = picture("beach", 64, 48);
    images().addImage(path, 1);
    openVirtualBackground();
    clickView(tab().getVideoVBImageButtonWithPath(path));
    // The address of this integer stands for a video view of the meeting; the value is not used.
    int meetingVideo = 0;
    calls().clear();
    // Kind 2 is the shared camera. It must be left alone completely, so the layer does not even
    // hold a state for the view afterwards.
    postCameraStarted(&meetingVideo, 2);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::EnableVirtualBkgnd), 0u);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor), 0u);
    EXPECT_FALSE(video().viewState(&meetingVideo));
    postCameraStarted(&meetingVideo, 1);
    // The background is enabled for the view that was named in the notice, not for the preview,
    // and the selected picture is then applied to that same view.
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::EnableVirtualBkgnd).arguments,
              std::tuple(static_cast<void*>(&meetingVideo), true));
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor).arg<0>(),
              static_cast<void*>(&meetingVideo));
    EXPECT_EQ(video().viewState(&meetingVideo)->backgroundWidth, 64);
}

TEST_F(SettingsVirtualBackgroundTabTest, ACameraStartWithoutAnImageClearsThePreviewAndStoresTheEmptySetting)
{
    openVirtualBackground();
    // Set after the tab has loaded, so the stored setting names a picture while None is selected.
    // The camera start goes by the selection and overwrites the setting.
    video().setVirtualBkgndSetting(QorVirtualBkgndSetting { 0, { 5, 1 }, Qor::CStringT<char>("/gone.png") });
    int meetingVideo = 0;
    postCameraStarted(&meetingVideo, 0);
    EXPECT_EQ(video().virtualBkgndSetting().mode, 1);
    // Without a picture the virtual background stays switched on for the preview; clearing it does
    // not mean turning it off.
    EXPECT_TRUE(video().viewState(preview())->virtualBackground);
}

// A processor below the recommendation: the warning covers preview and list
// until the user overrides it, for good.
TEST_F(SettingsVirtualBackgroundTabTest, ThePerformanceWarningCoversTheTabUntilOverridden)
{
    video().setPerformance(sim::SimVideo::Performance { 1, 1, 0 });
    video().setProcessorDescription("Slow CPU 1.0 GHz");
    // Starting on the video tab gets the preview running first, so the check further down shows
    // that moving to the covered tab stops it.
    open(2);
    EXPECT_TRUE(videoTab().isPreviewing());
    settings().selectToolbarItemWithIdentifier("virtual_background");
    drainMainQueue();
    ASSERT_TRUE(tab().isPerformanceWarningShown());
    const ui::View& pane = *videoTab().view();
    EXPECT_EQ(o().videoVBPerformanceView->superview().get(), &pane);
    EXPECT_EQ(o().videoVBPerformanceView->frame(), pane.bounds());
    EXPECT_FALSE(videoTab().isPreviewing()) << "a switch from the video tab does not start the preview";
    EXPECT_NE(o().videoVBPerformanceTextField->stringValue().find("Slow CPU 1.0 GHz"), std::string::npos);

    clickView(o().videoVBPerformanceButton);
    EXPECT_FALSE(tab().isPerformanceWarningShown());
    // The override is written to the stored preferences, which is why leaving the tab and coming
    // back does not raise the warning again.
    EXPECT_EQ(stored("VelaForceEnableVideoVirtualBackground"), std::optional<bool>(true));
    EXPECT_TRUE(videoTab().isPreviewing());
    settings().selectToolbarItemWithIdentifier("video");
    settings().selectToolbarItemWithIdentifier("virtual_background");
    EXPECT_FALSE(tab().isPerformanceWarningShown());
}

TEST_F(SettingsVirtualBackgroundTabTest, TheTabsSwapWhatShowsUnderThePreview)
{
    open(2);
    // This local name hides the fixture's video() for the rest of the test.
    const VideoTabOutlets& video = videoTab().outlets();
    EXPECT_EQ(video.videoSettingContainer->superview(), video.videoView);
    EXPECT_FALSE(o().videoVBContainer->superview());
    settings().selectToolbarItemWithIdentifier("virtual_background");
    EXPECT_EQ(window()->title(), "Virtual Background");
    EXPECT_FALSE(video.videoSettingContainer->superview());
    EXPECT_EQ(o().videoVBContainer->superview(), video.videoView);
    // The top edge of the container meets the bottom edge of the preview, and the surrounding view
    // is resized to the sum of both heights. The two tabs differ in height, so a size left over
    // from the other tab would show as a gap or an overlap.
    EXPECT_DOUBLE_EQ(o().videoVBContainer->frame().maxY(), video.videoPreviewContainer->frame().origin.y);
    EXPECT_DOUBLE_EQ(video.videoView->frame().size.height,
                     video.videoPreviewContainer->frame().size.height + o().videoVBContainer->frame().size.height);
    EXPECT_TRUE(videoTab().isPreviewing());
}

TEST_F(SettingsVirtualBackgroundTabTest, TheSolidColourTipShowsHalfASecondAfterTheTabIsSelected)
{
    openVirtualBackground();
    const auto& previewView = videoTab().outlets().previewVideo;
    EXPECT_FALSE(o().videoVBSuitColorTipView->superview());
    // The delay is checked from both sides: nothing yet after 0.4 seconds, and the tip is there
    // once another 0.1 has passed.
    advance(0.4);
    EXPECT_FALSE(o().videoVBSuitColorTipView->superview());
    advance(0.1);
    EXPECT_EQ(o().videoVBSuitColorTipView->superview(), previewView);
    settings().selectToolbarItemWithIdentifier("video");
    EXPECT_FALSE(o().videoVBSuitColorTipView->superview());
    // Leaving before the half second ends the pending show.
    settings().selectToolbarItemWithIdentifier("virtual_background");
    settings().selectToolbarItemWithIdentifier("video");
    advance(1);
    EXPECT_FALSE(o().videoVBSuitColorTipView->superview());
}

TEST_F(SettingsVirtualBackgroundTabTest, SelectingTheTabBeforeTheLayerIsBoundShowsNoneAndLoadsLater)
{
    const auto paths = listPictures(2);
    // The pictures are in the manager but the tab cannot reach the video part, so it falls back to
    // None and leaves its initialised mark unset. That mark is what allows a later load.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    openVirtualBackground();
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None" }));
    EXPECT_FALSE(settings().videoVBInited());
    confApp().setPartAvailable(sim::ConfPart::Video, true);
    // The load starts when the tab is selected, so the test has to leave it and return after the
    // part has become available.
    settings().selectToolbarItemWithIdentifier("general");
    settings().selectToolbarItemWithIdentifier("virtual_background");
    drainMainQueue();
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", paths[0], paths[1] }));
    EXPECT_TRUE(settings().videoVBInited());
}

// The layer may drop an image between the load and its queued block: the
// block holds a copy of the path, never the dropped item (clean under the
// address sanitizer).
TEST_F(SettingsVirtualBackgroundTabTest, AnImageDroppedBeforeTheQueuedBlocksRunIsStillListedFromItsCopy)
{
    const auto paths = listPictures(3);
    video().setVirtualBkgndSetting(QorVirtualBkgndSetting { 0, {}, Qor::CStringT<char>(paths[2].c_str()) });
    open(7);
    // Makes sure blocks are still waiting. If they had already run, dropping the pictures below
    // would prove nothing.
    ASSERT_GT(base::OperationQueue::mainQueue()->operationCount(), 0u);
    images().dropImage(paths[0]);
    // This is also the saved picture, so the selection has to be made from the copied path as
    // well.
    images().dropImage(paths[2]);
    drainMainQueue();
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", paths[0], paths[1], paths[2] }));
    EXPECT_EQ(selected()->imagePath(), paths[2]);
}

TEST_F(SettingsVirtualBackgroundTabTest, AddingAnImageListsAndAppliesThePathTheLayerAnswers)
{
    const std::string chosen = picture("holiday", 100, 60);
    openVirtualBackground();
    // The script stands in for the user: it checks the texts, chooses the file and confirms.
    // Casting to a reference throws if the tab opens a plain save panel instead of an open panel.
    ui::SavePanel::setScript([chosen](ui::SavePanel& panel) {
        EXPECT_EQ(panel.title(), "Choose a new file...");
        EXPECT_EQ(panel.prompt(), "Choose");
        dynamic_cast<ui::OpenPanel&>(panel).selectURLs({ chosen });
        return ui::ModalResponseCode::OK;
    });
    clickView(o().videoVBAddImageButton);
    advance(0.01);
    // The chosen path goes to the layer first, and the list and the stored setting follow from its
    // answer. Here the answer is the same path.
    EXPECT_EQ(calls().last(&IQorVideoBkgndImageMgr::AddUserImage).arguments, std::tuple(Qor::CStringT<char>(chosen.c_str())));
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None", chosen }));
    EXPECT_EQ(selected()->imagePath(), chosen);
    EXPECT_EQ(video().virtualBkgndSetting().imagePath.str(), chosen);
}

TEST_F(SettingsVirtualBackgroundTabTest, ACancelledOrRefusedImageLeavesTheListAlone)
{
    const std::string chosen = picture("holiday", 100, 60);
    openVirtualBackground();
    // Two different ways to end without a picture: the user cancels, and then the user confirms
    // but the layer refuses the file. The refusal is switched on only after the first part.
    ui::SavePanel::setScript([](ui::SavePanel&) { return ui::ModalResponseCode::Cancel; });
    clickView(o().videoVBAddImageButton);
    advance(0.01);
    images().setRefusesImages(true);
    ui::SavePanel::setScript([chosen](ui::SavePanel& panel) {
        dynamic_cast<ui::OpenPanel&>(panel).selectURLs({ chosen });
        return ui::ModalResponseCode::OK;
    });
    clickView(o().videoVBAddImageButton);
    advance(0.01);
    EXPECT_EQ(listedPaths(), (std::vector<std::string> { "None" }));
}

TEST_F(SettingsVirtualBackgroundTabTest, SignOutClearsThePreviewsBackground)
{
    openVirtualBackground();
    calls().clear();
    settings().logoutDidFinished();
    // The last call has to name the preview and still pass true, so signing out does not finish by
    // switching the virtual background off.
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::EnableVirtualBkgnd).arguments, std::tuple(preview(), true));
}

} // namespace
} // namespace ptui::test
