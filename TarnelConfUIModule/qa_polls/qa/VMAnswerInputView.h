#pragma once

#include <memory>

#include "VCommonUI/VMTagView.h"
#include "ui/ScrollView.h"

// The action bar under a Q&A question: it places the controls the question
// block made (upvote button and count, the answer buttons, Send, Cancel,
// "Send privately" and the answer field) and grows with the typed answer up
// to seven lines. While the answer field shows, the bar draws a white
// rounded, shadowed box; otherwise it is one 35-point row and draws nothing.
class VMAnswerInputView : public VMTagView {
public:
    static constexpr long kBarTag = 1391;
    static constexpr long kAnswerByTextTag = 1392;
    static constexpr long kAnswerLiveTag = 1393;
    static constexpr long kCancelTag = 1394;
    static constexpr long kSendTag = 1395;
    static constexpr long kSendPrivatelyTag = 1396;
    static constexpr long kUpvoteButtonTag = 1401;
    static constexpr long kUpvoteCountTag = 1402;

    static std::shared_ptr<VMAnswerInputView> create(const ui::Rect& frame);

    // The answer field's scroll view (the first among the subviews).
    std::shared_ptr<ui::ScrollView> getInputScrollView() const;
    // Editing: the answer field exists and shows.
    bool isEditing() const;
    void relayout();
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

    // Set while the local user announced a live answer from this bar.
    bool isLivingReply() const { return m_isLivingReply; }
    void setIsLivingReply(bool living) { m_isLivingReply = living; }
    bool isMyLivingReply() const { return m_isMyLivingReply; }
    void setIsMyLivingReply(bool living) { m_isMyLivingReply = living; }

protected:
    using VMTagView::VMTagView;

private:
    void placeButtons(double y0);
    void placeAnswerField(double y1);

    bool m_isLivingReply { false };
    bool m_isMyLivingReply { false };
};
