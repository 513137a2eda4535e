/*
 * Keeps question blocks as subviews of five list views, with no index beside them: a block is
 * found by walking the subviews, and their array order is the order on screen. A change usually
 * edits the subviews, then reSortQuestionInView puts them in order, then relayoutQAView sets
 * widths and stacks them, so sorting has to come before stacking. Inside a batch those two steps
 * only set a flag per list, and endBatch carries them out. build must run before the lists can be
 * used, and cleanUp returns them to null.
 */
#include "qa_polls/qa/QAQuestionLists.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "VCommonUI/VMPTRoundImageView.h"
#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAQuestion.h"
#include "qa_polls/qa/VMQAView.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// Starting height only. stackFromTop reads each block's own frame, so nothing relies on blocks
// staying this high.
constexpr double kQAListsNewBlockHeight = 50;

// What a block is ordered by, read once per sort.
struct QAListsSortKey {
    ui::ViewRef view;
    // Empty unless upvotes order the list and the question was found; the comparison then falls
    // through to the time.
    std::optional<uint32_t> upvotes;
    std::optional<base::Date> time;
    std::string name;
};

// More upvotes first (when they order the list), then the older question,
// then the sender's name. Blocks whose keys are all equal are equivalent,
// so a stable sort keeps them where they stood. A block without a time
// stands before those with one.
bool qaListsComesFirst(const QAListsSortKey& a, const QAListsSortKey& b)
{
    // With 5 upvotes against 3 the first block wins whatever the times are; with 5 against 5 the
    // time decides.
    if (a.upvotes && b.upvotes && *a.upvotes != *b.upvotes)
        return *a.upvotes > *b.upvotes;
    // When neither has a time this is false both ways round, so the names are not compared and the
    // stable sort keeps the pair as it stood.
    if (!a.time || !b.time)
        return a.time.has_value() < b.time.has_value();
    if (a.time->timeIntervalSince1970() != b.time->timeIntervalSince1970())
        return a.time->timeIntervalSince1970() < b.time->timeIntervalSince1970();
    return a.name < b.name;
}

} // namespace

// Either function may be empty. Without questionById, addAnswer and removeAnsweredQAViews do
// nothing; without upvoteOrder, lists are ordered by time.
QAQuestionLists::QAQuestionLists(Lookups lookups)
    : m_lookups(std::move(lookups))
{
}

void QAQuestionLists::build(ui::View& container)
{
    const ui::Rect bounds = container.bounds();
    for (int which = All; which < Count; ++which) {
        auto scroll = ui::ScrollView::create(bounds);
        scroll->setBackgroundColor(ui::Color::whiteColor());
        scroll->setBorderType(ui::BorderType::NoBorder);
        scroll->setHasVerticalScroller(true);
        scroll->setAutohidesScrollers(true);
        scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable | ui::Autoresizing::MinXMargin
                                    | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
        // A starting size; stackFromTop sets the height again whenever the list is stacked.
        auto document = ui::View::create(ui::Rect(bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height - 2));
        document->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        scroll->setDocumentView(document);
        // Relies on the enum order: All is 0 and Mine is 1, so indexes 2 to 4 start hidden.
        scroll->setHidden(which > Mine);
        container.addSubview(scroll);
        m_scrollViews[which] = scroll;
        m_lists[which] = document;
    }
}

void QAQuestionLists::showOnly(List which)
{
    for (int each = All; each < Count; ++each) {
        if (m_scrollViews[each])
            m_scrollViews[each]->setHidden(each != which);
    }
}

// A linear search that returns the first match. The cast skips subviews that are not question
// blocks, and a null list gives null.
std::shared_ptr<VMQAView> QAQuestionLists::getQAViewWithQuestionId(const std::string& questionId, const ui::ViewRef& list) const
{
    if (!list)
        return nullptr;
    for (const auto& view : list->subviews()) {
        auto block = std::dynamic_pointer_cast<VMQAView>(view);
        if (block && block->questionId() == questionId)
            return block;
    }
    return nullptr;
}

// Appends the block at the end of the list and does not sort for it; a caller that needs the order
// kept calls reSortQuestionInView.
void QAQuestionLists::addQuestion(IVelaQAQuestion* question, const ui::ViewRef& list, bool shouldRelayout)
{
    if (!question || !list)
        return;
    const std::string questionId = question->GetID().str();
    if (getQAViewWithQuestionId(questionId, list))
        return;
    auto block = VMQAView::create(ui::Rect(0, 0, list->frame().size.width, kQAListsNewBlockHeight));
    list->addSubview(block);
    // Must be set before the addAnswer calls below: they look the block up by this id, and without
    // it would take the block for missing and add the question again.
    block->setQuestionId(questionId);
    const bool intoAnswered = list == m_lists[Answered];
    auto openBlock = intoAnswered ? getQAViewWithQuestionId(questionId, m_lists[Open]) : nullptr;
    if (openBlock)
        block->setIsLivingReply(openBlock->isLivingReply());
    block->addQuestion(question);
    // The newest answer comes with the event that moved the question here.
    const int32_t answers = question->GetAnswerCount();
    // With three answers, indexes 0 and 1 are copied and index 2 is left out. Outside a batch each
    // copied answer also sorts and stacks the list, even when shouldRelayout is false.
    if (openBlock && answers >= 2 && question->IsMarkedAsAnswered()) {
        for (int32_t index = 0; index + 1 < answers; ++index)
            addAnswer(question->GetAnswerAt(index), list);
    }
    if (!shouldRelayout)
        return;
    relayoutQAView(list);
    // No scrolling during a batch: relayoutQAView has then only noted the list, so its height is
    // not yet up to date.
    if (!isBatching() && isScollBarAtBottomForView(list))
        scrollToBottomForView(list);
}

// Finds the question through the answer's question id, so an answer to an unknown question is
// dropped. A list that lacks the question gets its block first.
void QAQuestionLists::addAnswer(IVelaQAAnswer* answer, const ui::ViewRef& list)
{
    if (!answer || !list || !m_lookups.questionById)
        return;
    const std::string questionId = answer->GetQuestionID().str();
    IVelaQAQuestion* question = m_lookups.questionById(questionId);
    if (!question)
        return;
    auto block = getQAViewWithQuestionId(questionId, list);
    if (!block) {
        // No layout is asked for here, because the sort and layout at the end cover the new block
        // too.
        addQuestion(question, list, false);
        block = getQAViewWithQuestionId(questionId, list);
    }
    // An answer the block already holds is not added twice when it is reported again.
    if (!block || block->isAnswerExisting(answer))
        return;
    block->addAnswer(answer);
    reSortQuestionInView(list);
    relayoutQAView(list);
}

// Takes the same block across instead of making a new one, so what it holds goes with it. A null
// `from` finds no block and gives false.
bool QAQuestionLists::moveQuestion(const std::string& questionId, const ui::ViewRef& from, const ui::ViewRef& to)
{
    auto block = getQAViewWithQuestionId(questionId, from);
    if (!block || !block->superview() || !to)
        return false;
    // The local shared pointer keeps the block alive between leaving one list and joining the
    // other.
    block->removeFromSuperview();
    to->addSubview(block);
    relayoutQAView(from);
    reSortQuestionInView(to);
    relayoutQAView(to);
    if (!isBatching() && isScollBarAtBottomForView(to))
        scrollToBottomForView(to);
    return true;
}

// Removing a block leaves the others in order, so the list is only stacked again to close the gap,
// and only when something was removed.
void QAQuestionLists::removeQAViewWithQuestion(const std::string& questionId, const ui::ViewRef& list)
{
    if (auto block = getQAViewWithQuestionId(questionId, list)) {
        block->removeFromSuperview();
        relayoutQAView(list);
    }
}

void QAQuestionLists::removeAllQAViews(const ui::ViewRef& list)
{
    if (!list)
        return;
    // A copy, since each removal changes the list's own subviews during the loop. The list keeps
    // its height until the next relayoutQAView.
    const auto views = list->subviews();
    for (const auto& view : views)
        view->removeFromSuperview();
}

void QAQuestionLists::removeAnsweredQAViews(const ui::ViewRef& list)
{
    if (!list || !m_lookups.questionById)
        return;
    const auto views = list->subviews();
    for (const auto& view : views) {
        auto block = std::dynamic_pointer_cast<VMQAView>(view);
        // A block whose question can no longer be looked up stays in the list.
        IVelaQAQuestion* question = block ? m_lookups.questionById(block->questionId()) : nullptr;
        if (question && question->GetAnswerCount() > 0)
            block->removeFromSuperview();
    }
    relayoutQAView(list);
}

void QAQuestionLists::reSortQuestionInView(const ui::ViewRef& list)
{
    // The batch test comes last, so a list with fewer than two subviews is not noted for sorting.
    if (!list || list->subviews().size() < 2 || noteForBatch(list, m_pendingSort))
        return;
    // Asked once, so the whole sort runs under one rule even if the setting changes later.
    const bool byUpvotes = m_lookups.upvoteOrder && m_lookups.upvoteOrder();
    std::vector<QAListsSortKey> keys;
    keys.reserve(list->subviews().size());
    for (const auto& view : list->subviews()) {
        QAListsSortKey key { view, std::nullopt, std::nullopt, {} };
        if (auto block = std::dynamic_pointer_cast<VMQAView>(view)) {
            IVelaQAQuestion* question = byUpvotes && m_lookups.questionById ? m_lookups.questionById(block->questionId()) : nullptr;
            if (question)
                key.upvotes = static_cast<uint32_t>(question->GetUpvoteCount());
            key.time = block->timeDate();
            key.name = block->getSenderName();
        }
        keys.push_back(std::move(key));
    }
    std::stable_sort(keys.begin(), keys.end(), qaListsComesFirst);
    // There is one key per subview, so both ranges have the same length, as this form of
    // std::equal needs. Stopping on an unchanged order spares the views and the keyboard focus.
    const bool unchanged = std::equal(keys.begin(), keys.end(), list->subviews().begin(),
                                      [](const QAListsSortKey& key, const ui::ViewRef& view) { return key.view == view; });
    if (unchanged)
        return;
    // Set back in the new order; the field being typed in keeps the keyboard.
    auto window = list->window();
    // Has to be read before the blocks are added again, as moving a view can cost it the keyboard
    // focus.
    auto typing = window ? window->firstResponder() : nullptr;
    // Relies on addSubview putting a view that is already in the list at the end; after one pass
    // the array follows the keys.
    for (const auto& key : keys)
        list->addSubview(key.view);
    if (auto field = std::dynamic_pointer_cast<ui::View>(typing); field && window && field->window() == window)
        window->makeFirstResponder(field);
    if (window)
        window->recalculateKeyViewLoop();
}

// The list must not be null. Blocks of 50 and 70 give 130 with the 10 of spare room; round image
// views are not counted.
double QAQuestionLists::getRequiredQAViewHeight(const ui::ViewRef& list) const
{
    double height = 0;
    for (const auto& view : list->subviews()) {
        if (!std::dynamic_pointer_cast<VMPTRoundImageView>(view))
            height += view->frame().size.height;
    }
    return height + 10;
}

void QAQuestionLists::relayoutQAView(const ui::ViewRef& list)
{
    if (!list || noteForBatch(list, m_pendingLayout))
        return;
    const double width = list->frame().size.width;
    for (const auto& view : list->subviews()) {
        // The width is set first so that the block lays itself out at the list's width; the
        // stacking afterwards reads the resulting heights.
        view->setFrameSize(ui::Size(width, view->frame().size.height));
        if (auto block = std::dynamic_pointer_cast<VMQAView>(view))
            block->relayout();
    }
    stackFromTop(*list);
}

bool QAQuestionLists::noteForBatch(const ui::ViewRef& list, std::array<bool, Count>& pending)
{
    if (!isBatching())
        return false;
    const auto found = std::find(m_lists.begin(), m_lists.end(), list);
    // A list that is not one of the five cannot be noted, so it is sorted or stacked at once even
    // during a batch.
    if (found == m_lists.end())
        return false;
    pending[static_cast<size_t>(found - m_lists.begin())] = true;
    return true;
}

void QAQuestionLists::endBatch()
{
    // Batches nest: going from depth 2 to 1 does nothing yet. A call without an open batch is
    // ignored, so the depth cannot go negative.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    // The depth is 0 by now, so the calls below do the work instead of noting it again. Emptying
    // the flags first leaves the next batch a clean start.
    const auto sort = std::exchange(m_pendingSort, {});
    const auto layout = std::exchange(m_pendingLayout, {});
    for (int which = All; which < Count; ++which) {
        if (sort[which])
            reSortQuestionInView(m_lists[which]);
        // A sorted list is always stacked too, since sorting changes the array but not the frames.
        if (sort[which] || layout[which])
            relayoutQAView(m_lists[which]);
    }
}

// The list is as high as its blocks, or its scroll view; its blocks hang
// from its top in array order.
void QAQuestionLists::stackFromTop(ui::View& list)
{
    double height = getRequiredQAViewHeight(list.self<ui::View>());
    // At least as high as the visible area, so that a few blocks start at its top edge and not
    // lower down.
    if (auto scroll = list.enclosingScrollView())
        height = std::max(height, scroll->contentView()->bounds().size.height);
    list.setFrameSize(ui::Size(list.frame().size.width, height));
    // Blocks of 50 and 70 in a visible height of 100 make the list 130 high and land at y 80 and
    // 10. In a visible height of 200 they land at 150 and 80.
    double y = height;
    for (const auto& view : list.subviews()) {
        y -= view->frame().size.height;
        view->setFrameOrigin(ui::Point(0, y));
    }
}

bool QAQuestionLists::amIAnsweringForView(const ui::ViewRef& list) const
{
    if (!list)
        return false;
    return std::any_of(list->subviews().begin(), list->subviews().end(), [](const ui::ViewRef& view) {
        auto block = std::dynamic_pointer_cast<VMQAView>(view);
        return block && block->amIAnswering();
    });
}

bool QAQuestionLists::isScollBarAtBottomForView(const ui::ViewRef& list) const
{
    if (!list)
        return false;
    auto scroll = list->enclosingScrollView();
    if (!scroll)
        return true;
    const ui::Rect visible = scroll->documentVisibleRect();
    const float top = static_cast<float>(visible.origin.y + visible.size.height);
    return std::fabs(top - list->frame().size.height) < 1e-6;
}

void QAQuestionLists::scrollToBottomForView(const ui::ViewRef& list)
{
    auto scroll = list ? list->enclosingScrollView() : nullptr;
    if (!scroll)
        return;
    const double y = list->isFlipped() ? list->frame().maxY() - list->bounds().size.height : 0;
    scroll->contentView()->scrollToPoint(ui::Point(0, y));
    scroll->reflectScrolledClipView(*scroll->contentView());
}

void QAQuestionLists::scrollToTopForView(const ui::ViewRef& list)
{
    auto scroll = list ? list->enclosingScrollView() : nullptr;
    if (!scroll)
        return;
    // An unflipped list 130 high in a visible height of 100 scrolls to y 30, which shows its upper
    // end.
    const double y = list->isFlipped() ? 0 : list->frame().maxY() - scroll->contentView()->bounds().size.height;
    scroll->contentView()->scrollToPoint(ui::Point(0, y));
    scroll->reflectScrolledClipView(*scroll->contentView());
}

// Lays out only the blocks in view, which keeps the work small; the rest wait for
// updateHeightForQAView. There is one anchor for all lists, so both calls must be given the same
// list.
void QAQuestionLists::resetHeightforQAView(const ui::ViewRef& list)
{
    auto scroll = list ? list->enclosingScrollView() : nullptr;
    if (!scroll)
        return;
    const ui::Rect visible = scroll->documentVisibleRect();
    const double width = list->frame().size.width;
    m_lastView.reset();
    for (const auto& view : list->subviews()) {
        if (!ui::rectIntersects(view->frame(), visible))
            continue;
        view->setFrameSize(ui::Size(width, view->frame().size.height));
        if (auto block = std::dynamic_pointer_cast<VMQAView>(view))
            block->relayout();
        // Overwritten on each pass, so the last visible block in array order becomes the anchor.
        // If none is visible it stays empty and updateHeightForQAView does not scroll.
        m_lastView = view;
    }
    stackFromTop(*list);
    // With the visible area starting at y 40 and the anchor at 30 this stores 10; if the anchor
    // later sits at 55, updateHeightForQAView scrolls to 65.
    if (auto last = m_lastView.lock())
        m_addHeight = static_cast<float>(visible.origin.y - last->frame().origin.y);
}

void QAQuestionLists::updateHeightForQAView(const ui::ViewRef& list)
{
    if (!list)
        return;
    // Must come before the anchor's origin is read, because stacking moves it.
    relayoutQAView(list);
    auto last = m_lastView.lock();
    auto scroll = list->enclosingScrollView();
    if (!last || !scroll)
        return;
    scroll->contentView()->scrollToPoint(ui::Point(0, last->frame().origin.y + m_addHeight));
    scroll->reflectScrolledClipView(*scroll->contentView());
}

// Blocks clean up while still in their list, then leave it. The pointers are null afterwards, so a
// second call finds nothing to do.
void QAQuestionLists::cleanUp()
{
    for (int which = All; which < Count; ++which) {
        if (auto& list = m_lists[which]) {
            const auto views = list->subviews();
            for (const auto& view : views) {
                if (auto block = std::dynamic_pointer_cast<VMQAView>(view))
                    block->cleanUp();
                view->removeFromSuperview();
            }
            if (m_scrollViews[which])
                m_scrollViews[which]->setDocumentView(nullptr);
            list->removeFromSuperview();
        }
        m_lists[which] = nullptr;
        m_scrollViews[which] = nullptr;
    }
    m_lastView.reset();
}
