// A chat pane animating the cells of its lists: the shared download clock,
// the end of a download, progress, drawing only what is in view, the voice
// clock, the pane's own spinners and what teardown stops.
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include <memory>
#include <string>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "business/IQorAudioAPI.h"
#include "ui/ProgressIndicator.h"

namespace ptui::test {
namespace {

// Periods of the two clocks. Advancing by one of them moves an animated cell by one step, which
// lets the tests expect exact counters.
constexpr double kDownloadTick = 0.03;
constexpr double kVoiceTick = 0.3;

class ChatPaneAnimationTest : public ChatPaneMessagesTest {
protected:
    // A picture message from Bob, taken into the live list; its file is there or not.
    std::shared_ptr<VMPTIMImageCell> picture(const std::string& id, bool downloaded = false)
    {
        auto message = simMessage(id, Sim().ofType(1));
        // The answer has to be set before the pane receives the message, because the cell is built
        // from it at that point.
        lastSimMessage->setAnswer(&IVelaMessage::IsFileDownloaded, downloaded);
        pane->receiveMessage(pane->getChatSession()->getMessageByID(id), true, true);
        return cellOf<VMPTIMImageCell>(list(), id);
    }
    // A downloaded voice message from Bob, taken into the live list.
    std::shared_ptr<VMPTIMVoiceCell> voice(const std::string& id)
    {
        // The path is built from the ID, so a test can tell from the sound call which clip was
        // played.
        simMessage(id, Sim().ofType(2));
        lastSimMessage->setAnswer(&IVelaMessage::IsFileDownloaded, true);
        lastSimMessage->setAnswer(&IVelaMessage::GetLocalFilePath, QorString("/tmp/" + id + ".amr"));
        pane->receiveMessage(pane->getChatSession()->getMessageByID(id), true, true);
        return cellOf<VMPTIMVoiceCell>(list(), id);
    }
    template <class Cell>
    static std::shared_ptr<Cell> cellOf(VMChatMessagesTextView& in, const std::string& id)
    {
        // Walks the attachments from the start and stops at the first cell with both the wanted
        // type and the message ID. It gives null when there is none, so callers assert on the
        // result before using it.
        std::shared_ptr<Cell> found;
        const auto& storage = in.textStorage();
        storage->enumerateAttribute(ui::TextAttribute::Attachment, { 0, storage->length() },
                                    ui::TextStorage::Direction::Forwards,
                                    [&](const ui::TextAttributes& attributes, base::Range) {
                                        if (attributes.attachment)
                                            if (auto cell = std::dynamic_pointer_cast<Cell>(attributes.attachment->cell))
                                                if (cell->messageID() == id)
                                                    found = cell;
                                        return !found;
                                    });
        return found;
    }
    // Text messages after the given ones, enough to push them out of view.
    void pushOutOfView() { fill(40); }
    // Whether the list asked to be drawn during that much time.
    bool drawsDuring(VMChatMessagesTextView& shown, double seconds)
    {
        // The flag is cleared first so that an earlier request to draw does not count. The call
        // also moves the clock, so counters checked after it include the steps of that time.
        shown.setNeedsDisplay(false);
        advance(seconds);
        return shown.needsDisplay();
    }
    // The pane counts as shown while the host's current session is its own, so naming another one
    // hides it without touching the window.
    void hidePane() { host->current = "someone@x"; }
};

TEST_F(ChatPaneAnimationTest, TwoDownloadsShareOneClockUntilTheSecondEnds)
{
    struct Case {
        const char* name;
        bool downloaded;
        int status;
    };
    // The first download ends with or without its file, and the status it is left with depends on
    // that: 8 when the file is there, 6 when it is not.
    const Case cases[] = { { "the file arrived", true, 8 }, { "no file", false, 6 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPane();
        // Messages of their own per case: the session keeps the ones it handed over.
        const std::string firstID = std::string("a-") + c.name;
        const std::string secondID = std::string("b-") + c.name;
        auto first = picture(firstID, c.downloaded);
        auto second = picture(secondID);
        ASSERT_TRUE(first && second);
        // Adding a cell puts it into status 4 whatever became of its file, so the status after
        // removal is a fresh result.
        pane->addAnimatedCell(first);
        EXPECT_EQ(first->fileStatus(), 4);
        EXPECT_TRUE(first->isAnimating());
        pane->addAnimatedCell(second);
        EXPECT_TRUE(pane->isDownloadClockRunning());

        pane->removeAniatedCellByID(firstID);
        EXPECT_EQ(first->fileStatus(), c.status);
        EXPECT_FALSE(first->isAnimating());
        EXPECT_TRUE(pane->isDownloadClockRunning()) << "the second download still runs";
        // One tick after the first cell was removed, its counter is still 0 while the second
        // stands at 1, so the shared clock steps only the cells still in it.
        advance(kDownloadTick);
        EXPECT_EQ(first->animatedCounter(), 0u) << "an ended download no longer steps";
        EXPECT_EQ(second->animatedCounter(), 1u);

        pane->removeAniatedCellByID("nothing");
        EXPECT_TRUE(pane->isDownloadClockRunning()) << "an ID without a cell changes nothing";
        pane->removeAniatedCellByID(secondID);
        EXPECT_EQ(second->fileStatus(), 6);
        EXPECT_FALSE(pane->isDownloadClockRunning());
        // The counter stays at 1 although a full period passes, which shows that the clock has
        // really stopped with its last cell.
        advance(kDownloadTick);
        EXPECT_EQ(second->animatedCounter(), 1u);
    }
}

TEST_F(ChatPaneAnimationTest, OneCallEndsTheMessagesCellsInBothListsAndKeepsOthers)
{
    auto live = picture("p1");
    auto other = picture("p2");
    ASSERT_TRUE(live && other);
    // The history list's own cell of the same message, as its pages build it.
    auto history = cellOf<VMPTIMImageCell>(*pane->historyTextView(), "p1");
    // The history list may not have laid out this message yet. Its text is then built directly,
    // and the cell is taken from the attachment at the first character.
    if (!history) {
        const auto run = pane->historyTextView()->contentStringFromMessage(pane->getChatSession()->getMessageByID("p1"));
        history = std::dynamic_pointer_cast<VMPTIMImageCell>(run.attributesAtIndex(0).attachment->cell);
    }
    ASSERT_TRUE(history);
    // The two lists must hold separate cells, otherwise ending one would end the other by itself
    // and the test would prove nothing.
    ASSERT_NE(history, live);
    for (const auto& cell : { live, history, other })
        pane->addAnimatedCell(cell);

    pane->removeAniatedCellByID("p1");
    EXPECT_FALSE(live->isAnimating());
    EXPECT_FALSE(history->isAnimating());
    EXPECT_TRUE(other->isAnimating());
    // The cell of "p2" is still running, so the clock has to go on after both cells of "p1" have
    // left it.
    EXPECT_TRUE(pane->isDownloadClockRunning());
}

TEST_F(ChatPaneAnimationTest, GifAndSnippetPlaceholdersAnimateLikePictures)
{
    // These cells are in no list, so the pane can find them only among its animated cells, by the
    // message ID given here.
    auto gif = VMPTGiphyImageCell::create();
    gif->setMessageID(std::string("g1"));
    // The values set before the start, 40 percent here and status 6 for the snippet, differ from
    // the starting ones, so the reset to 0 and to 4 can be seen.
    gif->setPersent(40);
    auto snippet = VMPTCodeSnippetPlaceholderCell::initImageCell(nullptr);
    snippet->setMessageID(std::string("c1"));
    snippet->setFileStatus(6);
    pane->addAnimatedCell(gif);
    pane->addAnimatedCell(snippet);
    EXPECT_EQ(gif->persent(), 0);
    EXPECT_EQ(snippet->fileStatus(), 4);

    // Both counters move although neither cell can be seen, because a download steps in a shown
    // pane even when its cell is out of view.
    advance(kDownloadTick);
    EXPECT_EQ(gif->animatedCounter(), 1u);
    EXPECT_EQ(snippet->animatedCounter(), 1u);
    pane->removeAniatedCellByID("c1");
    EXPECT_EQ(snippet->fileStatus(), 6) << "the snippet's files are not here yet";
    pane->removeAniatedCellByID("g1");
    EXPECT_FALSE(gif->isAnimating());
    EXPECT_FALSE(pane->isDownloadClockRunning());
}

TEST_F(ChatPaneAnimationTest, ProgressRestartsTheWaitCountOnlyWhenThePercentageMoves)
{
    struct Case {
        const char* name;
        int64_t ratio;
        uint64_t waitCount;
    };
    // Each case starts from 30 percent and a wait count of 7. A report of 30 keeps the 7, while 31
    // sets it back to 0.
    const Case cases[] = { { "same percentage", 30, 7 }, { "a new percentage", 31, 0 } };
    auto cell = picture("p1");
    ASSERT_TRUE(cell);
    pane->addAnimatedCell(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setPersent(30);
        cell->setWaitNumbers(7);
        pane->resetAnimatedCellWaitNumberByID("p1", c.ratio);
        EXPECT_EQ(cell->waitNumbers(), c.waitCount);
        EXPECT_EQ(cell->persent(), c.ratio);
    }
    // The cell keeps the 31 of the last case, since a report for an unknown ID must not reach
    // another message's cell.
    pane->resetAnimatedCellWaitNumberByID("other", 90);
    EXPECT_EQ(cell->persent(), 31);
}

TEST_F(ChatPaneAnimationTest, ATickDrawsOnlyWhenAnAnimatingCellIsInViewOfAShownPane)
{
    struct Case {
        const char* name;
        bool scrolledToIt;
        bool tabShown;
        bool windowShown;
        bool draws;
        uint64_t steps;
    };
    // Drawing and stepping are separate. A cell scrolled out of view still steps once but asks for
    // no drawing, while a pane that is not shown does neither.
    const Case cases[] = {
        { "in view", true, true, true, true, 1 },
        { "scrolled out of view", false, true, true, false, 1 },
        { "pane hidden", true, false, true, false, 0 },
        { "its tab shown in a chat window off screen", true, true, false, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPane();
        // Earlier cases may have switched the host to another session or hidden its window, so
        // both are put back before the next one.
        host->current = kSession;
        host->window()->makeKeyAndOrderFront();
        auto cell = picture("p1");
        ASSERT_TRUE(cell);
        // The texts come after the picture and leave it at the top of the list, so scrolling to
        // the top brings it back into view.
        pushOutOfView();
        if (c.scrolledToIt)
            scrollToTop();
        // Time passes before the cell is animated, so drawing caused by the new messages and the
        // scrolling falls outside the measured tick.
        advance(1);
        pane->addAnimatedCell(cell);
        if (!c.tabShown)
            hidePane();
        if (!c.windowShown)
            host->window()->orderOut();
        // This runs the tick as well, so it has to come before the check of the counter.
        EXPECT_EQ(drawsDuring(list(), kDownloadTick), c.draws);
        EXPECT_EQ(cell->animatedCounter(), c.steps);
        EXPECT_TRUE(pane->isDownloadClockRunning()) << "a hidden pane keeps its clock";
    }
}

TEST_F(ChatPaneAnimationTest, APlayingVoiceClipOutOfViewKeepsItsStepUntilItIsBack)
{
    auto cell = voice("v1");
    ASSERT_TRUE(cell);
    pushOutOfView();
    scrollToTop();
    advance(1);
    // The clip must be chosen before the animation starts, since startAnimation() takes no cell
    // and plays the one set here.
    pane->setClickedVoiceCell(cell, false);
    calls().clear();
    pane->startAnimation();
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arguments, std::tuple(QorString("/tmp/v1.amr"), 0));
    EXPECT_TRUE(cell->isAnimating());
    EXPECT_EQ(cell->counter(), 0u);

    EXPECT_TRUE(drawsDuring(list(), kVoiceTick));
    EXPECT_EQ(cell->counter(), 1u);
    list().scrollToEndOfDocument();
    advance(1);
    // Three periods pass without a step or a drawing. Back in view the counter goes from 1 to 2,
    // so the missed steps are not made up.
    EXPECT_FALSE(drawsDuring(list(), 3 * kVoiceTick));
    EXPECT_EQ(cell->counter(), 1u) << "frozen while out of view";
    scrollToTop();
    EXPECT_TRUE(drawsDuring(list(), kVoiceTick));
    EXPECT_EQ(cell->counter(), 2u);

    // Hiding works the other way round from scrolling for a voice clip: the counter moves on to 3,
    // only the drawing is left out.
    hidePane();
    EXPECT_FALSE(drawsDuring(list(), kVoiceTick));
    EXPECT_EQ(cell->counter(), 3u) << "a hidden pane only steps";

    pane->stopAnimation();
    // Stopping puts the counter at 2 from the 3 it had reached, so a clip at rest does not keep
    // the step it was stopped at.
    EXPECT_EQ(cell->counter(), 2u);
    EXPECT_FALSE(cell->isAnimating());
    EXPECT_EQ(pane->clickedVoiceCell(), nullptr);
    EXPECT_FALSE(pane->isVoiceClockRunning());
}

TEST_F(ChatPaneAnimationTest, ClosingStopsAPlayingClipAndTheDownloadClock)
{
    auto clip = voice("v1");
    auto image = picture("p1");
    ASSERT_TRUE(clip && image);
    pane->setClickedVoiceCell(clip, false);
    pane->startAnimation();
    pane->addAnimatedCell(image);
    calls().clear();

    // Closing has to end the sound as well as the animation. The second call below must find
    // nothing playing, so the count of stops stays at one.
    pane->cleanDataBeforeClose();
    EXPECT_FALSE(clip->isAnimating());
    EXPECT_FALSE(pane->isVoiceClockRunning());
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopSound), 1u);
    pane->cleanDataBeforeClose();
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopSound), 1u) << "nothing plays any more";

    // The download clock outlives cleanDataBeforeClose() and ends only with cleanUp(), so a
    // teardown needs both calls to stop both clocks.
    EXPECT_TRUE(pane->isDownloadClockRunning());
    pane->cleanUp();
    EXPECT_FALSE(pane->isDownloadClockRunning());
    advance(kDownloadTick);
    EXPECT_EQ(image->animatedCounter(), 0u);
}

TEST_F(ChatPaneAnimationTest, TheSessionsSpinnersFollowItsActivity)
{
    struct Case {
        const char* name;
        bool noticeShown;
        bool noticeAnimating;
        bool spins;
    };
    // The spinner needs a notice that is both visible and set to animate; either one alone leaves
    // it still.
    const Case cases[] = {
        { "notice spinning", true, true, true },
        { "notice without spinner", true, false, false },
        { "notice hidden", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPane();
        VMChatNotifyView& notice = notifyView();
        notice.setNotifyInfo(VMChatNotifyView::kSpinner);
        notice.setHidden(!c.noticeShown);
        notice.setIsAnimation(c.noticeAnimating);
        // The notice may have no progress indicator at all, so that is checked before the
        // indicator is asked anything.
        auto spinning = [&] { return notice.progress() && !notice.progress()->isHidden() && notice.progress()->isAnimating(); };
        pane->startAnimationIfNeed();
        EXPECT_EQ(spinning(), c.spins);
        // Stopping is tried in each case, including those where nothing was spinning, and must
        // leave no spinner running.
        pane->stopAnimationIfNeed();
        EXPECT_FALSE(spinning());
    }
}

} // namespace
} // namespace ptui::test
