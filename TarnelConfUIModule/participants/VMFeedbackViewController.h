#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "VCommonUI/VMPopover.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "participants/feedback/VMEmojiPickView.h"
#include "participants/feedback/VMFeedbackButton.h"

class VMFeedbackItemView;
class VMFeedbackView;
class VMPlainSplitView;

// The nonverbal feedback strip under the participants list: round buttons
// to raise a hand, answer yes or no, ask to go slower or faster, or pick an
// emoji from a small popover ("more"). In the host view (host, co-host, or
// breakout moderator in a breakout session) the hand gives way to "clear
// all" and every icon shows how many gave that answer. The strip keeps no
// feedback of its own: it sends the choice to the business layer and reads
// the counts and the own feedback back on every updateDetail.
class VMFeedbackViewController : public base::Object,
                                 public VMFeedbackButtonDelegate,
                                 public VMEmojiPickViewDelegate,
                                 public VMPopoverDelegate {
public:
    // Feedback types, which are also the tags of the buttons that send them.
    static constexpr int32_t kFeedbackNone = 0;
    static constexpr int32_t kRaiseHand = 1;
    static constexpr int32_t kYes = 2;
    static constexpr int32_t kNo = 3;
    static constexpr int32_t kGoFaster = 4;
    static constexpr int32_t kGoSlower = 5;
    static constexpr int32_t kDislike = 6;
    static constexpr int32_t kLike = 7;
    static constexpr int32_t kClap = 8;
    static constexpr int32_t kNeedBreak = 9;
    static constexpr int32_t kAway = 10;
    // Counts every emoji answer together; the tag of "more".
    static constexpr int32_t kAllEmojis = 11;
    static constexpr double kPopoverDelay = 0.2;

    static std::shared_ptr<VMFeedbackViewController> create();
    ~VMFeedbackViewController() override;

    // The meeting has nonverbal feedback on.
    static bool enable();
    static bool isHost();
    static uint32_t countOfFeedbackWithType(int32_t type);
    static uint32_t countOfAllEmojis();
    static uint32_t countOfAllFeedbacks();
    static bool hasEmojiFeedback();
    static int32_t selectedFeedback();

    std::shared_ptr<VMFeedbackView> view() const { return m_view; }
    std::shared_ptr<VMPlainSplitView> splitView() const { return m_splitView; }
    std::shared_ptr<VMFeedbackItemView> viewRaiseHand() const { return m_viewRaiseHand; }
    std::shared_ptr<VMFeedbackItemView> viewYes() const { return m_viewYes; }
    std::shared_ptr<VMFeedbackItemView> viewNo() const { return m_viewNo; }
    std::shared_ptr<VMFeedbackItemView> viewSlower() const { return m_viewSlower; }
    std::shared_ptr<VMFeedbackItemView> viewFaster() const { return m_viewFaster; }
    std::shared_ptr<VMFeedbackItemView> viewEmoj() const { return m_viewEmoj; }
    std::shared_ptr<VMFeedbackItemView> viewCleanAll() const { return m_viewCleanAll; }

    // The counts, then the host or attendee view.
    void updateDetail();
    bool sendFeedbackWithType(int32_t type);
    bool cleanAllFeedback();
    // The action of every item button and emoji cell.
    void feedbackBottonClicked(VMFeedbackButton& sender);
    void showEmojiPopoverAtHostView(const ui::ViewRef& hostView);
    // Made on first use.
    std::shared_ptr<VMPopover> emojiPopover();
    std::shared_ptr<VMEmojiPickView> pickView() const { return m_pickView; }

    void cleanUp();
    bool waitingToDispose() const { return m_waitingToDispose; }

    void feedbackButtonBeginHover(VMFeedbackButton& button) override;
    void feedbackButtonEndHover(VMFeedbackButton& button) override;
    size_t numberOfEmojisInPickView(VMEmojiPickView&) override;
    std::shared_ptr<VMEmojiItemView> pickView(VMEmojiPickView& view, size_t index) override;
    void popoverWillShow(VMPopover&) override;
    void popoverDidDisappeared(VMPopover&) override;

private:
    VMFeedbackViewController() = default;
    void generateViews();
    void setupViews();
    void updateForHostStatus();
    void updateFeedbackNumbers();
    void forEachItem(const std::function<void(VMFeedbackItemView&)>& block) const;
    void clickSelected(VMFeedbackButton& sender);
    void clickUnselected(VMFeedbackButton& sender);
    bool isRaiseHandButton(const VMFeedbackButton& button) const;

    std::shared_ptr<VMFeedbackView> m_view;
    std::shared_ptr<VMPlainSplitView> m_splitView;
    std::shared_ptr<VMFeedbackItemView> m_viewRaiseHand;
    std::shared_ptr<VMFeedbackItemView> m_viewYes;
    std::shared_ptr<VMFeedbackItemView> m_viewNo;
    std::shared_ptr<VMFeedbackItemView> m_viewSlower;
    std::shared_ptr<VMFeedbackItemView> m_viewFaster;
    std::shared_ptr<VMFeedbackItemView> m_viewEmoj;
    std::shared_ptr<VMFeedbackItemView> m_viewCleanAll;
    std::shared_ptr<VMPopover> m_emojiPopover;
    std::shared_ptr<VMEmojiPickView> m_pickView;
    // The pending delayed show of the popover.
    base::Subscriptions m_delayedShow;
    bool m_waitingToDispose { false };
};
