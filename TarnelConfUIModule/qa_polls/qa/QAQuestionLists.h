#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/Forward.h"
#include "ui/Geometry.h"

class IVelaQAAnswer;
class IVelaQAQuestion;
class VMQAView;

namespace ui {
class ScrollView;
} // namespace ui

// The five question lists of the Q&A window, each the document of its own
// vertical scroll view, and what is done to one list: finding, adding and
// moving question blocks by question id, ordering them, stacking them from
// the top, scrolling, and keeping the reading position across a resize.
class QAQuestionLists {
public:
    enum List { All = 0, Mine, Open, Answered, Dismissed, Count };

    struct Lookups {
        // A question by id; null when unknown.
        std::function<IVelaQAQuestion*(const std::string&)> questionById;
        // Whether the upvote count orders the lists.
        std::function<bool()> upvoteOrder;
    };

    explicit QAQuestionLists(Lookups lookups);

    // Makes the five scroll views over the container's bounds; All and Mine
    // start shown, the other three hidden.
    void build(ui::View& container);
    bool isBuilt() const { return m_lists[All] != nullptr; }
    ui::ViewRef list(List which) const { return m_lists[which]; }
    std::shared_ptr<ui::ScrollView> scrollView(List which) const { return m_scrollViews[which]; }
    // Shows the scroll view of `which` and hides the others.
    void showOnly(List which);

    std::shared_ptr<VMQAView> getQAViewWithQuestionId(const std::string& questionId, const ui::ViewRef& list) const;
    // A new block for the question unless the list holds one; steps for the
    // Answered list copy the Open block's live state and earlier answers.
    void addQuestion(IVelaQAQuestion* question, const ui::ViewRef& list, bool shouldRelayout);
    void addAnswer(IVelaQAAnswer* answer, const ui::ViewRef& list);
    // Moves the question's block from one list to the other, ordered and
    // scrolled as the Part's filing does; NO when `from` holds none.
    bool moveQuestion(const std::string& questionId, const ui::ViewRef& from, const ui::ViewRef& to);
    void removeQAViewWithQuestion(const std::string& questionId, const ui::ViewRef& list);
    void removeAllQAViews(const ui::ViewRef& list);
    // Removes the blocks whose question has an answer.
    void removeAnsweredQAViews(const ui::ViewRef& list);

    void reSortQuestionInView(const ui::ViewRef& list);
    void relayoutQAView(const ui::ViewRef& list);
    double getRequiredQAViewHeight(const ui::ViewRef& list) const;
    bool amIAnsweringForView(const ui::ViewRef& list) const;
    bool isScollBarAtBottomForView(const ui::ViewRef& list) const;
    void scrollToBottomForView(const ui::ViewRef& list);
    void scrollToTopForView(const ui::ViewRef& list);

    void resetHeightforQAView(const ui::ViewRef& list);
    void updateHeightForQAView(const ui::ViewRef& list);

    void cleanUp();

    // Between these two, ordering and stacking a list are only noted; the
    // last end orders and stacks each noted list once. A reload files
    // thousands of items, and ordering after each would cost the square.
    void beginBatch() { ++m_batchDepth; }
    void endBatch();
    bool isBatching() const { return m_batchDepth > 0; }

private:
    void stackFromTop(ui::View& list);
    // True when a batch is open; then `pending` notes the list.
    bool noteForBatch(const ui::ViewRef& list, std::array<bool, Count>& pending);

    Lookups m_lookups;
    std::array<ui::ViewRef, Count> m_lists;
    std::array<std::shared_ptr<ui::ScrollView>, Count> m_scrollViews;
    // The scroll anchor kept across a resize.
    std::weak_ptr<ui::View> m_lastView;
    float m_addHeight { 0 };
    int m_batchDepth { 0 };
    std::array<bool, Count> m_pendingSort {};
    std::array<bool, Count> m_pendingLayout {};
};
