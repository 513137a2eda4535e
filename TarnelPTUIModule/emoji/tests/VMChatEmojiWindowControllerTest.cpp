// The running client's emoji picker: what its picks send, its toolbar's
// choices, when it closes, and the upload of a custom emoji.
#include <gtest/gtest.h>

#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"
#include "business/ITNPTAppAPI.h"
#include "business/IPrivateStickerMgr.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/tests/EmojiPickerTestSupport.h"
#include "emoji/skintone/VMSkinToneButton.h"
#include "sim/SimPrivateStickerMgr.h"
#include "ui/Event.h"
#include "ui/FontManager.h"
#include "ui/OpenPanel.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"

namespace ptui::test {
namespace {

const base::Value kNo(false);
const base::Value kYes(true);

// Drives the picker of the running client through its public calls and through mouse events, then
// reads the outcome from the recorded service calls, the chat window or a recording window. Time
// passes only where a test advances it, which is how the closing delays are measured.
class VMChatEmojiWindowControllerTest : public EmojiPickerTest {
protected:
    void TearDown() override
    {
        // The upload test's script refers to its local variables, so it has to go before another
        // test can open a file panel.
        ui::SavePanel::setScript({});
        EmojiPickerTest::TearDown();
    }
    static ui::WindowRef chatWindow() { return chats().chatWindowController()->window(); }
    // A press of the grid's cell at the index, as the window sends it.
    static void clickCell(VMCollectionView& grid, long index)
    {
        const ui::Rect cell = grid.frameForItemAtIndex(index);
        const ui::Point at = grid.convertPointToView({ cell.midX(), cell.midY() }, nullptr);
        grid.mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, at, picker().window()->windowNumber()));
    }
    // A point of the chat window (its own coordinates) away from the picker and the emoji button.
    static ui::Point farFromPicker() { return { chatWindow()->frame().size.width - 5, 5 }; }
    // The pointer moves to a point of the chat window (its own coordinates).
    void pointerOnChatWindow(ui::Point at) { sendMouse(chatWindow(), ui::EventType::MouseMoved, at); }
    // Hands the exit event straight to the content view and leaves the pointer where it was. Tests
    // move the pointer away from the emoji button first, because a pointer resting there keeps the
    // picker open.
    static void pointerLeavesPicker()
    {
        content().mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, {}, picker().window()->windowNumber()));
    }
    // The emoji button's middle in the chat window's coordinates.
    static ui::Point emojiButtonInChatWindow()
    {
        const ui::Rect button = bobPane()->emojiButtonFrame();
        return chatWindow()->convertPointFromScreen({ button.midX(), button.midY() });
    }
    // A picker attached to a recording window serving `session`.
    std::shared_ptr<RecordingPickWindow> attachRecording(const std::string& session = kBob, bool fromEdit = false)
    {
        auto recording = std::make_shared<RecordingPickWindow>();
        recording->session = session;
        picker().attached2ChatWindowController(recording);
        picker().setIsFromEditView(fromEdit);
        picker().showAsChildWindow(recording->window());
        return recording;
    }
    // Builds the dictionary expected for a product emoji from the same table the picker uses. The
    // index must be a valid one, since it is not checked here.
    static base::Dictionary productInsertion(int index, bool fromEdit)
    {
        const auto& entry = built_in_emoji::table()[index];
        return base::Dictionary { { "image", base::Value(VPBundleHelper::getImageByName(entry.image)) },
                                  { "name", std::string(entry.shortName) },
                                  { "index", int64_t(index) },
                                  { "isFromEdit", fromEdit } };
    }
    std::string writeSizedPicture(const std::string& name, uintmax_t size)
    {
        const std::string path = (tempDir() / "uploads" / name).string();
        writePicture(path);
        // Resizing after writing keeps the picture's beginning and sets the exact byte count, so
        // size is the only thing in which the upload cases differ. The size has to be larger than
        // the picture, or the picture would be cut off.
        std::filesystem::resize_file(path, size);
        return path;
    }
};

// ---- Picks ----

TEST_F(VMChatEmojiWindowControllerTest, ProductPicksFromEitherPageInsertTheSameDictionaryAndClose)
{
    struct Case {
        const char* name;
        bool fromEdit;
        int index;
        bool fromSystemPanel;
    };
    const Case cases[] = {
        { "product page, input box", false, 0, false },
        { "product page, edit view", true, 7, false },
        { "system panel's Custom row", false, 3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recording for each case, because the pick before it closed the picker and
        // detached the window. It also keeps the count of insertions at one.
        auto recording = attachRecording(kBob, c.fromEdit);
        if (c.fromSystemPanel)
            picker().clickedUnicodeEmojiItem("vm_emoji_" + std::to_string(c.index));
        else
            clickCell(*picker().velaEmojiGridView(), c.index);
        ASSERT_EQ(recording->added.size(), 1u);
        const base::Dictionary& added = recording->added[0];
        const base::Dictionary expected = productInsertion(c.index, c.fromEdit);
        EXPECT_EQ(added["name"], expected["name"]);
        EXPECT_EQ(added["index"], expected["index"]);
        EXPECT_EQ(added["isFromEdit"], expected["isFromEdit"]);
        // The image is checked for being there and valid, and is not compared with the expected
        // one; the other three entries are compared by value.
        auto image = added["image"].objectAs<ui::Image>();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->isValid()) << "the emoji has artwork";
        EXPECT_FALSE(pickerShown());
        EXPECT_EQ(picker().chatWindowController(), nullptr) << "closing forgets the chat window";
    }
    EXPECT_EQ(built_in_emoji::table()[0].shortName, std::string(":smile:"));
}

TEST_F(VMChatEmojiWindowControllerTest, UnicodePicksInsertTheTextAndEmptyOnesDoNothing)
{
    for (bool fromEdit : { false, true }) {
        auto recording = attachRecording(kBob, fromEdit);
        // The empty text must neither insert nor close, so the single insertion counted below
        // belongs to the second pick.
        picker().clickedUnicodeEmojiItem("");
        EXPECT_TRUE(pickerShown());
        picker().clickedUnicodeEmojiItem("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        ASSERT_EQ(recording->added.size(), 1u);
        // The whole dictionary is compared, so an additional entry would fail as well. The text
        // goes in as one insertion with all its bytes unchanged.
        EXPECT_EQ(recording->added[0], (base::Dictionary { { "UnicodeEmoji", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" },
                                                           { "isFromUnicode", true },
                                                           { "isFromEdit", fromEdit } }));
        EXPECT_FALSE(pickerShown());
    }
}

TEST_F(VMChatEmojiWindowControllerTest, AProductPickReachesThePanesInputBox)
{
    openPicker();
    clickCell(*picker().velaEmojiGridView(), 2);
    EXPECT_FALSE(pickerShown());
    const std::string typed = bobPane()->inputTextView()->string();
    EXPECT_NE(typed.find("\xEF\xBF\xBC"), std::string::npos) << "an emoji cell went into the input box";
}

TEST_F(VMChatEmojiWindowControllerTest, ACustomPickWithoutAChatKeepsThePickerOpenAndSendsNothing)
{
    auto list = VMChatEmojiWindowController::customEmojiDataSrcMgr();
    const std::string path = (tempDir() / "custom" / "s1.png").string();
    writePicture(path);
    list->addCustomEmoji(path, VMStickerInfo::initWithStickerFileId("S1"), std::nullopt);
    // The grid takes up the added emoji from the run loop, so its count is checked only after the
    // pending work is done.
    runLoop().runPending();
    ASSERT_EQ(picker().customEmojiGridView()->gridItemCount(), 1u);

    // An empty session means there is nobody to send to: the click must leave the picker open and
    // must not reach the sticker service.
    attachRecording("");
    clickCell(*picker().customEmojiGridView(), 0);
    EXPECT_TRUE(pickerShown());
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 0u);

    // The picker is still attached to the recording window, so it is closed before being opened
    // again on the real chat, where the same click sends.
    picker().close();
    openPicker();
    clickCell(*picker().customEmojiGridView(), 0);
    EXPECT_FALSE(pickerShown());
    ASSERT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 1u);
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::SendPrivateSticker).arg<1>().str(), kBob);
}

// ---- Closing ----

TEST_F(VMChatEmojiWindowControllerTest, LeavingThePanelClosesItAMomentLaterUnlessThePointerComesBack)
{
    openPicker();
    // The pointer has to be off the emoji button, or leaving the panel would not close it at all.
    pointerOnChatWindow(farFromPicker());
    pointerLeavesPicker();
    // Half a second is within the delay, so the return below has to cancel the close that is
    // already waiting; the further second shows that it does not come later.
    advance(0.5);
    content().mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, {}, picker().window()->windowNumber()));
    advance(1);
    EXPECT_TRUE(pickerShown()) << "the pointer came back";

    pointerLeavesPicker();
    // Brackets the delay: still open after 0.79 seconds and closed after 0.81. Time moves only by
    // these calls, so the narrow margin does not depend on the speed of the machine.
    advance(0.79);
    EXPECT_TRUE(pickerShown());
    advance(0.02);
    EXPECT_FALSE(pickerShown());
}

TEST_F(VMChatEmojiWindowControllerTest, LeavingKeepsItOpenWhileTheUserIsBusyInIt)
{
    struct Case {
        const char* name;
        std::function<void()> busy;
        std::function<void()> done;
    };
    auto toolbar = picker().toolbar();
    auto skinTone = ui::Window::create(ui::Rect(0, 0, 50, 20), ui::WindowStyle::Borderless);
    // Each case pairs an action that should hold the picker open with one that ends it. The
    // actions refer to the toolbar and the extra window by reference, so both are made before the
    // list and live through the loop.
    const Case cases[] = {
        { "edit mode", [&] { picker().buttonClicked(VMChatEmojiToolbarView::kDeleteMenuTag); },
          [&] { toolbar->updateEditMode(false); } },
        { "the Edit menu open", [&] { toolbar->menuWillOpen(*toolbar->settingMenu()); },
          [&] { toolbar->menuDidClose(*toolbar->settingMenu()); } },
        { "a child window shown", [&] {
              picker().window()->addChildWindow(skinTone, ui::WindowOrderingMode::Above);
              skinTone->orderFront();
          },
          [&] { skinTone->orderOut(); } },
        { "the pointer back on the emoji button", [&] { pointerOnChatWindow(emojiButtonInChatWindow()); },
          [&] { pointerOnChatWindow(farFromPicker()); } },
    };
    openPicker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the pointer back off the button, so that in each case only the case's own reason
        // can keep the picker open.
        pointerOnChatWindow(farFromPicker());
        c.busy();
        pointerLeavesPicker();
        // Two seconds are well past the closing delay of about 0.8, so a picker still shown was
        // held open and is not merely waiting.
        advance(2);
        EXPECT_TRUE(pickerShown());
        // Ending the busy state does not close the picker by itself; the next case still finds it
        // open. It takes a new exit, as the one after the loop shows.
        c.done();
    }
    pointerLeavesPicker();
    advance(1);
    EXPECT_FALSE(pickerShown()) << "and once the user is done it closes";
}

TEST_F(VMChatEmojiWindowControllerTest, AClickElsewhereClosesAtOnceButNotOnTheButtonOrInThePicker)
{
    openPicker();
    sendMouse(chatWindow(), ui::EventType::LeftMouseDown, emojiButtonInChatWindow());
    sendMouse(chatWindow(), ui::EventType::LeftMouseUp, emojiButtonInChatWindow());
    // A press inside the picker does not close it, and neither does a press and release on the
    // emoji button. Only the right press elsewhere in the chat window does, with no time advanced.
    sendMouse(picker().window(), ui::EventType::RightMouseDown, { 5, 200 });
    EXPECT_TRUE(pickerShown());
    sendMouse(chatWindow(), ui::EventType::RightMouseDown, farFromPicker());
    EXPECT_FALSE(pickerShown());
}

TEST_F(VMChatEmojiWindowControllerTest, EscapeClosesAndClosingEmptiesTheGifSearch)
{
    openPicker();
    // 53 is the key code of Escape on macOS, and the text is its control character.
    sendKey(picker().window(), 53, "\x1b");
    EXPECT_FALSE(pickerShown());

    openPicker();
    picker().giphySearchField()->setStringValue("cats");
    // Taken after the picker was opened, since opening may fetch trending GIFs too; only the
    // request made by closing is to be counted.
    const size_t trending = calls().count(&IVelaMessenger::GetTrendingGiphy);
    picker().close();
    EXPECT_EQ(picker().giphySearchField()->stringValue(), "");
    EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), trending + 1) << "the trending GIFs come back";
    // A closed picker also has to be detached from the chat window it was a child of.
    EXPECT_EQ(picker().window()->parentWindow(), nullptr);
}

// ---- The toolbar ----

TEST_F(VMChatEmojiWindowControllerTest, WithoutTheEmojiFontTheCommonButtonShowsTheProductPageAndThereIsNoSystemPage)
{
    openPicker();
    EXPECT_EQ(picker().tabView()->numberOfTabViewItems(), 5);
    // Going to the GIF page first makes the next call change the page, so the result cannot be
    // just the page that was showing already.
    picker().buttonClicked(VMChatEmojiToolbarView::kGiphyTag);
    picker().buttonClicked(VMChatEmojiToolbarView::kEmojiTag);
    EXPECT_EQ(picker().selectedPage(), VMChatEmojiWindowController::kPageVelaEmoji);
}

TEST_F(VMChatEmojiWindowControllerTest, WithTheEmojiFontAPickerHasTheSystemPage)
{
    // The font has to be registered before a picker is made. The running client's picker was made
    // without it and has five pages, so the test makes its own, which has six.
    ASSERT_TRUE(ui::FontManager::sharedFontManager()->registerFont(VMChatEmojiWindowController::kEmojiFontName,
                                                                   ui::Font::Face::SansRegular));
    auto made = VMChatEmojiWindowController::initWithchatWindowController(nullptr);
    EXPECT_EQ(made->tabView()->numberOfTabViewItems(), 6);
    made->buttonClicked(VMChatEmojiToolbarView::kEmojiTag);
    EXPECT_EQ(made->selectedPage(), VMChatEmojiWindowController::kPageSysEmoji);
    // The font manager is shared, so the font is taken out again; otherwise pickers made in later
    // tests would have the system page too. The test's own picker is cleaned up while the font is
    // still there.
    made->cleanUp();
    ui::FontManager::sharedFontManager()->unregisterFont(VMChatEmojiWindowController::kEmojiFontName);
}

TEST_F(VMChatEmojiWindowControllerTest, TheGifButtonShowsTheGifPageWithTheTrendingGifs)
{
    openPicker();
    // Starts from the network error view, so that the normal view below proves that the button
    // brought it back.
    picker().updateGiphyView(VMGiphyMgr::kGiphyViewNetError);
    picker().toolbar()->setBtnSelectedWithTag(VMChatEmojiToolbarView::kGiphyTag);
    EXPECT_EQ(picker().selectedPage(), VMChatEmojiWindowController::kPageGiphy);
    EXPECT_TRUE(picker().isGiphyNormalView());
    EXPECT_EQ(calls().count(&IVelaMessenger::GetTrendingGiphy), 1u);
}

TEST_F(VMChatEmojiWindowControllerTest, TheButtonsFollowTheServiceAndTheGifOptionNotTheOpenersFlag)
{
    struct Case {
        int32_t asyncAnswer; // 0: reachable
        int32_t giphyOption;
        bool passed;
        bool custom;
        bool gif;
    };
    // The passed flag contradicts the expected custom button in the first and last cases, so
    // obeying it would fail. An unreachable service hides both buttons, even with the GIF option
    // on, while the option alone hides only the GIF button.
    const Case cases[] = {
        { 0, 1, false, true, true },
        { 0, 0, true, true, false },
        { 1, 1, true, false, false },
    };
    auto toolbar = picker().toolbar();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asyncAnswer << " " << c.giphyOption);
        ptApp().setAnswer(&ITNPTAppAccountAPI::IsAsyncAvaiable, c.asyncAnswer);
        messenger().setAnswer(&IVelaMessenger::GetGiphyOption, c.giphyOption);
        // The answers are set first, because this call makes the picker ask the service again and
        // update the buttons.
        picker().setIsCustomEmojiEnabled(c.passed);
        EXPECT_EQ(picker().isCustomEmojiEnabled(), c.custom);
        EXPECT_EQ(!toolbar->viewWithTag(VMChatEmojiToolbarView::kCustomEmojiTag)->isHidden(), c.custom);
        EXPECT_EQ(!toolbar->viewWithTag(VMChatEmojiToolbarView::kGiphyTag)->isHidden(), c.gif);
    }
}

TEST_F(VMChatEmojiWindowControllerTest, DeleteSelectedDiscardsTheChosenCustomEmojiAndLeavesEditMode)
{
    auto list = VMChatEmojiWindowController::customEmojiDataSrcMgr();
    // The three dates are one second apart, which gives the list a definite order. S1 is the
    // middle one, so index 1 finds it whether the list runs from old to new or from new to old.
    for (int i = 0; i < 3; ++i) {
        const std::string path = (tempDir() / "custom" / ("s" + std::to_string(i) + ".png")).string();
        writePicture(path);
        list->addCustomEmoji(path, VMStickerInfo::initWithStickerFileId("S" + std::to_string(i)),
                             base::Date::dateWithTimeIntervalSince1970(i));
    }
    runLoop().runPending();
    openPicker();
    // The custom page is shown before edit mode starts, as the selection is made in that page's
    // grid.
    picker().buttonClicked(VMChatEmojiToolbarView::kCustomEmojiTag);
    picker().buttonClicked(VMChatEmojiToolbarView::kDeleteMenuTag);
    ASSERT_TRUE(picker().isEditMode());
    clickCell(*picker().customEmojiGridView(), 1);
    EXPECT_TRUE(pickerShown()) << "in edit mode a click selects";
    picker().buttonClicked(VMChatEmojiToolbarView::kDeleteTag);

    // Exactly one discard, for the chosen emoji; the other two must not reach the service.
    // Stopping here on a failure matters, because the next line reads the last call.
    ASSERT_EQ(calls().count(&IPrivateStickerMgr::DiscardPrivateSticker), 1u);
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::DiscardPrivateSticker).arg<0>()._file_id.str(), "S1");
    EXPECT_FALSE(picker().isEditMode());
    EXPECT_TRUE(picker().customEmojiGridView()->selectedItems().empty());
}

// ---- Uploading ----

TEST_F(VMChatEmojiWindowControllerTest, AnUploadOfMoreThan8MBIsRefusedAndOf8MBIsMade)
{
    struct Case {
        const char* name;
        uintmax_t size;
        bool uploaded;
    };
    // 8388608 is 8 * 1024 * 1024, and a file of exactly that size still goes through. The larger
    // file comes first and must leave nothing behind that disturbs the upload after it.
    const Case cases[] = { { "too large", 9000000, false }, { "the limit", 8388608, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeSizedPicture(std::string(c.name) + ".png", c.size);
        bool closedWhileChoosing = false;
        // Runs while the file panel is up and does what would otherwise close the picker: a click
        // elsewhere, then an exit followed by two seconds. The result is stored and checked after
        // the panel is done.
        ui::SavePanel::setScript([&](ui::SavePanel& panel) {
            sendMouse(chatWindow(), ui::EventType::LeftMouseDown, farFromPicker());
            pointerLeavesPicker();
            advance(2);
            closedWhileChoosing = !pickerShown();
            // The script is handed the base class. The cast holds only because uploading opens an
            // OpenPanel, the kind that can select files to read.
            static_cast<ui::OpenPanel&>(panel).selectURLs({ path });
            return ui::ModalResponseCode::OK;
        });
        openPicker();
        // The recorded calls add up over both cases, so each one compares with the count from
        // before its own upload.
        const size_t uploads = calls().count(&IPrivateStickerMgr::UploadAndMakeSticker);
        picker().buttonClicked(VMChatEmojiToolbarView::kUploadMenuTag);
        runLoop().runPending();

        EXPECT_FALSE(closedWhileChoosing) << "the file panel keeps the picker open";
        EXPECT_EQ(picker().toolbar()->currentBtnTag(), VMChatEmojiToolbarView::kCustomEmojiTag)
            << "the saved emoji's page shows";
        auto* alert = VMChatAlertWindowController::sharedAlert();
        if (c.uploaded) {
            EXPECT_EQ(calls().count(&IPrivateStickerMgr::UploadAndMakeSticker), uploads + 1);
            EXPECT_EQ(calls().last(&IPrivateStickerMgr::UploadAndMakeSticker).arg<0>().str(), path);
        } else {
            EXPECT_EQ(calls().count(&IPrivateStickerMgr::UploadAndMakeSticker), uploads);
            EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kImageTooLarge);
            EXPECT_EQ(chatWindow()->attachedSheet(), alert->window()) << "on the chat window";
            // Ends the alert's sheet so that the chat window is free again for the closing checks
            // below and for the second case.
            chatWindow()->endSheet(alert->window().get());
        }
        pointerOnChatWindow(farFromPicker());
        pointerLeavesPicker();
        // After the panel closes the picker ignores exits for three seconds. The exit just before
        // this is therefore dropped, not postponed.
        advance(2);
        EXPECT_TRUE(pickerShown()) << "leaving closes nothing right after the panel";
        // 2 + 1.1 seconds is past the three, so a new exit counts again, and 0.9 seconds more
        // outlast the usual closing delay of about 0.8.
        advance(1.1);
        pointerLeavesPicker();
        advance(0.9);
        EXPECT_FALSE(pickerShown()) << "three seconds later it does";
    }
}

} // namespace
} // namespace ptui::test
