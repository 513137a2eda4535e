/*
 * Exercises the caption save bar by itself: a click asks the business layer to save, an accepted
 * save swaps the button for a note, and a timer swaps it back. Mode changes are collected through
 * a delegate and folder reveals through a replaced workspace opener, so nothing reaches the real
 * desktop. The last test leaves the bar and checks how the caption font size is chosen.
 */
#include "CaptionMeetingTestSupport.h"

#include <filesystem>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VMCCSaveToolBar.h"
#include "ui/TextField.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

struct CaptionSaveBarDelegate final : VMCCSaveToolBarDelegate {
    std::vector<bool> modes;
    // Stores the mode the bar reports during the callback, so the bar must have switched before it
    // notifies. The list also shows the order and number of changes.
    void ccSaveToolbarModeChanged(VMCCSaveToolBar& bar) override { modes.push_back(bar.isSaveMode()); }
};

class CaptionSaveBarTest : public CaptionMeetingTest {
protected:
    void SetUp() override
    {
        CaptionMeetingTest::SetUp();
        bar = VMCCSaveToolBar::create(ui::Rect(0, 0, 400, 40));
        bar->setDelegate(delegate);
        // The workspace is shared and the lambda holds this fixture's pointer, so TearDown has to
        // remove the opener before the fixture is destroyed. Returning true reports the request as
        // handled.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        bar->cleanUp();
        CaptionMeetingTest::TearDown();
    }
    void answerSave(int32_t answer) { confApp().answers().set(&IQorConfMgrAPI::SaveCCHistory, answer); }
    void setRecordPath(const std::string& path)
    {
        confApp().record().answers().set(&IQorRecordAPI::GetRecordPath, IQorConfMgrAPI::QorString(path));
    }

    std::shared_ptr<VMCCSaveToolBar> bar;
    std::shared_ptr<CaptionSaveBarDelegate> delegate { std::make_shared<CaptionSaveBarDelegate>() };
    std::vector<ui::OpenRequest> opened;
};

TEST_F(CaptionSaveBarTest, ASaveTheBusinessLayerAcceptsShowsTheSavedNoteForTenSeconds)
{
    answerSave(1);
    bar->saveButton()->performClick();
    EXPECT_FALSE(bar->isSaveMode());
    EXPECT_TRUE(bar->saveButton()->isHidden());
    EXPECT_FALSE(bar->noteField()->isHidden());
    EXPECT_EQ(bar->noteField()->stringValue(), VPBundleHelper::localizedString("Closed Caption history saved"));
    EXPECT_FALSE(bar->showInFinderButton()->isHidden());
    EXPECT_EQ(bar->showInFinderButton()->title(), VPBundleHelper::localizedString("Show in Finder"));
    advance(9.9);
    EXPECT_FALSE(bar->isSaveMode());
    advance(0.2);
    EXPECT_TRUE(bar->isSaveMode());
    // One accepted save gives exactly two notifications: false on leaving save mode, true when the
    // ten seconds are over.
    EXPECT_EQ(delegate->modes, (std::vector<bool> { false, true }));
}

TEST_F(CaptionSaveBarTest, AnyOtherAnswerChangesNothing)
{
    // Just 1 counts as success. 2 and -1 are there because a plain non-zero test would accept
    // them.
    for (int32_t answer : { 0, 2, -1 }) {
        SCOPED_TRACE(answer);
        answerSave(answer);
        bar->saveBtnClicked();
        EXPECT_TRUE(bar->isSaveMode());
        EXPECT_TRUE(bar->noteField()->isHidden());
    }
    EXPECT_TRUE(delegate->modes.empty());
}

TEST_F(CaptionSaveBarTest, ShowInFinderRevealsTheRecordingFolder)
{
    const auto folder = tempDir() / "recordings";
    std::filesystem::create_directories(folder);
    struct Case {
        std::string path;
        size_t reveals;
    };
    // The counts are running totals. The first path lacks its final slash and gets one, the second
    // has it and gets no other, and the empty path makes no request: the total stays 2 and the
    // last entry is still the earlier one.
    for (const auto& c : { Case { folder.string(), 1 }, Case { folder.string() + "/", 2 }, Case { "", 2 } }) {
        SCOPED_TRACE(c.path);
        setRecordPath(c.path);
        bar->showInFinderBtnClicked();
        ASSERT_EQ(opened.size(), c.reveals);
        EXPECT_EQ(opened.back(), (ui::OpenRequest { ui::OpenRequest::Kind::Reveal, folder.string() + "/" }));
    }
}

TEST_F(CaptionSaveBarTest, AVeryLongShowInFinderTitleIsCutToAThirdOfTheBar)
{
    bar->showInFinderButton()->setTitle(std::string(300, 'W'));
    bar->setFrame(ui::Rect(0, 0, 300, 40));
    // A third of 300 is 100. The button keeps 10 points from the right edge, so at the full 100 it
    // would start at 300 - 100 - 10 = 190.
    EXPECT_LE(bar->showInFinderButton()->frame().size.width, 100);
    EXPECT_EQ(bar->showInFinderButton()->frame().origin.x, 300 - bar->showInFinderButton()->frame().size.width - 10);
}

TEST_F(CaptionSaveBarTest, AFontSizeOfZeroWithoutAStoredSizeChangesNothing)
{
    viewer().window();
    const int before = viewer().fontSize();
    // Nothing is stored yet, so 0 finds no size to read and the current one stays. Further down,
    // 18 wins over the stored 20 because a non-zero argument is used directly.
    captions()->updateUIWithFontSize(0);
    EXPECT_EQ(viewer().fontSize(), before);
    VPConfHelper::sharedConfHelper()->setSettingIntValueForKey("VelaClosedCaptionFontSize", 20);
    captions()->updateUIWithFontSize(0);
    EXPECT_EQ(viewer().fontSize(), 20) << "0 re-reads the stored size";
    captions()->updateUIWithFontSize(18);
    EXPECT_EQ(viewer().fontSize(), 18);
}

} // namespace
} // namespace confui::test
