// The feedback strip's views, the host and attendee views, and the counts
// read from the business layer.
#include "participants/VMFeedbackViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Locale.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "participants/feedback/VMFeedbackItemView.h"
#include "participants/feedback/VMFeedbackView.h"
#include "ui/BindAction.h"
#include "video/VPConfImageHelper.h"

namespace {

// The caption is a key for localizedString, not the text shown. The tag is put on the item's
// button, and a click reads it back as the feedback type to send.
struct FeedbackItem {
    const char* caption;
    const char* image;
    int32_t tag;
};

// raise hand, yes, no, go slower, go faster, more, clear all
constexpr FeedbackItem kFeedbackItems[] = {
    { "raise hand", "feedback_hand_normal", VMFeedbackViewController::kRaiseHand },
    { "yes", "feedback_yes_normal", VMFeedbackViewController::kYes },
    { "no", "feedback_no_normal", VMFeedbackViewController::kNo },
    { "go slower", "feedback_slower_normal", VMFeedbackViewController::kGoSlower },
    { "go faster", "feedback_faster_normal", VMFeedbackViewController::kGoFaster },
    { "more", "feedback_emoji_normal", VMFeedbackViewController::kAllEmojis },
    { "clear all", "feedback_clean_normal", VMFeedbackViewController::kFeedbackNone },
};

// The captions show only in English: other languages get them as tool tips.
bool captionsShown()
{
    // Only the user's first preferred language decides. An empty list or an empty language code
    // counts as English, so the captions stay visible.
    const auto languages = base::Locale::preferredLanguages();
    if (languages.empty())
        return true;
    const std::string language = base::Locale(languages.front()).languageCode();
    return language.empty() || language == "en";
}

// The controller holds on to items it has taken out of the row, so a non-null item says nothing
// about whether it is showing. Its superview does.
bool isInSplitView(const std::shared_ptr<VMFeedbackItemView>& item, const std::shared_ptr<VMPlainSplitView>& split)
{
    return item && split && item->superview().get() == split.get();
}

} // namespace

// The views are built after the shared_ptr exists because setupViews passes the controller itself
// to the click bindings and to the delegate of the "more" button.
std::shared_ptr<VMFeedbackViewController> VMFeedbackViewController::create()
{
    std::shared_ptr<VMFeedbackViewController> controller(new VMFeedbackViewController());
    controller->generateViews();
    controller->setupViews();
    return controller;
}

VMFeedbackViewController::~VMFeedbackViewController() { cleanUp(); }

bool VMFeedbackViewController::enable()
{
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsParticipantFeedbackEnabled();
}

// A co-host gets the host view as well. In a breakout session its moderator does too, even without
// being host or co-host of the meeting.
bool VMFeedbackViewController::isHost()
{
    auto* users = VMUserHelper::sharedHelper();
    if (users && (users->amIHost() || users->amICoHost()))
        return true;
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() && breakout->isBOModerator();
}

uint32_t VMFeedbackViewController::countOfFeedbackWithType(int32_t type)
{
    auto* feedback = VMConfHelper::getFeedbackApi();
    return feedback ? feedback->GetFeedbackCount(type) : 0;
}

uint32_t VMFeedbackViewController::countOfAllEmojis() { return countOfFeedbackWithType(kAllEmojis); }

// Adds the five single types and one query for all emojis together. A missing feedback API makes
// each part 0, so the total is 0 as well.
uint32_t VMFeedbackViewController::countOfAllFeedbacks()
{
    uint32_t total = 0;
    for (int32_t type : { kRaiseHand, kYes, kNo, kGoSlower, kGoFaster })
        total += countOfFeedbackWithType(type);
    return total + countOfAllEmojis();
}

// For a host it is enough that anyone has sent an emoji, while others are judged by their own
// feedback alone. That test compares numbers from kDislike through kAway, so reordering those
// constants would change its result.
bool VMFeedbackViewController::hasEmojiFeedback()
{
    if (isHost())
        return countOfAllEmojis() > 0;
    const int32_t own = selectedFeedback();
    return own >= kDislike && own <= kAway;
}

int32_t VMFeedbackViewController::selectedFeedback()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return me ? me->GetFeedback() : kFeedbackNone;
}

void VMFeedbackViewController::generateViews()
{
    m_view = VMFeedbackView::create(ui::Rect(0, 0, 451, 70));
    // The row is inset by 16 points on both sides: 16 + 419 + 16 gives the 451 of the background
    // view.
    m_splitView = VMPlainSplitView::create(ui::Rect(16, 0, 419, 70));
    m_splitView->setVertical(true);
    m_splitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_splitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // Walks over the addresses of the members, so that each new item lands in its field. All seven
    // are added here, and the first updateForHostStatus takes out the one that does not suit the
    // user's role, which leaves six.
    for (auto* item : { &m_viewRaiseHand, &m_viewYes, &m_viewNo, &m_viewSlower, &m_viewFaster, &m_viewEmoj, &m_viewCleanAll }) {
        *item = VMFeedbackItemView::feedbcakItem();
        m_splitView->addSubview(*item);
    }
    m_view->addSubview(m_splitView);
}

void VMFeedbackViewController::setupViews()
{
    const bool hideCaptions = !captionsShown();
    // Paired with kFeedbackItems by index, so both lists must keep the same order and length;
    // swapping two entries in one of them would give a button the wrong caption, image and tag.
    const std::shared_ptr<VMFeedbackItemView> items[] = { m_viewRaiseHand, m_viewYes, m_viewNo, m_viewSlower, m_viewFaster, m_viewEmoj, m_viewCleanAll };
    for (size_t index = 0; index < std::size(items); ++index) {
        const auto& item = items[index];
        const auto& feedback = kFeedbackItems[index];
        if (hideCaptions)
            item->setTitleHidden(true);
        // The count starts out empty. The updateDetail call at the end passes the real numbers to
        // the buttons.
        item->setupTitle(VPBundleHelper::localizedString(feedback.caption), "", VPConfImageHelper::getConfImage(feedback.image));
        item->button()->setTag(feedback.tag);
        ui::bindAction(item->button(), self<VMFeedbackViewController>(), &VMFeedbackViewController::feedbackBottonClicked,
                       "feedbackBottonClicked:");
    }
    // Of the strip's buttons only "more" reports to a delegate, as only it opens the popover on
    // hover.
    m_viewEmoj->button()->setDelegate(self<VMFeedbackViewController>());
    updateDetail();
}

void VMFeedbackViewController::updateDetail()
{
    updateFeedbackNumbers();
    updateForHostStatus();
}

// Swaps the first and last items by role: a host has "clear all" and no "raise hand", others the
// reverse. The superview checks make repeated calls harmless, since an item already in place is
// not added again.
void VMFeedbackViewController::updateForHostStatus()
{
    if (!m_splitView)
        return;
    const bool hostView = isHost();
    if (hostView) {
        if (isInSplitView(m_viewRaiseHand, m_splitView))
            m_viewRaiseHand->removeFromSuperview();
        if (m_viewCleanAll && !isInSplitView(m_viewCleanAll, m_splitView))
            m_splitView->addSubview(m_viewCleanAll);
    } else {
        // Below with no sibling puts the item beneath all others in the order of subviews, which
        // makes it the first in the row. "Clear all" is simply appended and so comes last.
        if (m_viewRaiseHand && !isInSplitView(m_viewRaiseHand, m_splitView))
            m_splitView->addSubview(m_viewRaiseHand, ui::WindowOrderingMode::Below, nullptr);
        if (isInSplitView(m_viewCleanAll, m_splitView))
            m_viewCleanAll->removeFromSuperview();
    }
    // The number of items may have changed, so the row has to divide its width again.
    m_splitView->adjustSubviews();
    // The grid exists only once the popover has been asked for. An existing one must follow a
    // change of role, because its type was chosen when it was made.
    if (m_pickView) {
        m_pickView->setType(hostView ? VMEmojiPickView::kGridWithCounts : VMEmojiPickView::kPlainGrid);
        m_pickView->updateEmojisFrame();
    }
}

// Also updates items that are out of the row at the moment, so their numbers are current when a
// change of role brings them back.
void VMFeedbackViewController::updateFeedbackNumbers()
{
    const std::pair<std::shared_ptr<VMFeedbackItemView>, uint32_t> counts[] = {
        { m_viewRaiseHand, countOfFeedbackWithType(kRaiseHand) }, { m_viewYes, countOfFeedbackWithType(kYes) },
        { m_viewNo, countOfFeedbackWithType(kNo) },               { m_viewSlower, countOfFeedbackWithType(kGoSlower) },
        { m_viewFaster, countOfFeedbackWithType(kGoFaster) },     { m_viewEmoj, countOfAllEmojis() },
    };
    for (const auto& [item, count] : counts)
        if (item && item->button())
            item->button()->updateByFeedbackWithCount(count);
    if (m_viewCleanAll && m_viewCleanAll->button()) {
        // With nothing to clear, the button is both disabled and faded to 0.3; a single feedback
        // of whatever type brings it back to full strength.
        const bool any = countOfAllFeedbacks() > 0;
        m_viewCleanAll->button()->setEnabled(any);
        m_viewCleanAll->button()->setAlphaValue(any ? 1.0 : 0.3);
    }
    if (m_pickView)
        for (const auto& cell : m_pickView->emojiItems())
            cell->updateByFeedback();
}

// The braced list holds copies of the pointers, so every item stays alive while the block runs on
// it.
void VMFeedbackViewController::forEachItem(const std::function<void(VMFeedbackItemView&)>& block) const
{
    for (const auto& item : { m_viewRaiseHand, m_viewYes, m_viewNo, m_viewSlower, m_viewFaster, m_viewEmoj, m_viewCleanAll })
        if (item)
            block(*item);
}

bool VMFeedbackViewController::sendFeedbackWithType(int32_t type)
{
    auto* feedback = VMConfHelper::getFeedbackApi();
    return feedback && feedback->SendFeedback(type);
}

bool VMFeedbackViewController::cleanAllFeedback()
{
    auto* feedback = VMConfHelper::getFeedbackApi();
    return feedback && feedback->ClearAllFeedback();
}

// May be called by an owner and again by the destructor: the flag set at the end turns later calls
// into no-ops.
void VMFeedbackViewController::cleanUp()
{
    if (m_waitingToDispose)
        return;
    // Has to come before the items are cleaned up, because an item's cleanUp drops its button and
    // the delegate could then no longer be reached through it.
    if (m_viewEmoj && m_viewEmoj->button())
        m_viewEmoj->button()->setDelegate(nullptr);
    // A pending show holds a plain pointer to this controller, so it must not outlive the cleanup.
    m_delayedShow.cancelAll();
    forEachItem([](VMFeedbackItemView& item) {
        item.removeFromSuperview();
        item.cleanUp();
    });
    for (auto* item : { &m_viewRaiseHand, &m_viewYes, &m_viewNo, &m_viewSlower, &m_viewFaster, &m_viewEmoj, &m_viewCleanAll })
        *item = nullptr;
    // The exchange empties the member before the view is detached, so code that runs during the
    // removal already finds it null. The view, the grid and the popover below are released the
    // same way.
    if (auto split = std::exchange(m_splitView, nullptr))
        split->removeFromSuperview();
    if (auto view = std::exchange(m_view, nullptr))
        view->removeFromSuperview();
    if (auto grid = std::exchange(m_pickView, nullptr))
        grid->cleanUp();
    if (auto popover = std::exchange(m_emojiPopover, nullptr))
        popover->cleanUp();
    m_waitingToDispose = true;
}
