#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "VCommonUI/VMTagView.h"
#include "base/Date.h"
#include "ui/ActionResponder.h"
#include "ui/TextViewDelegate.h"
#include "ui/TrackingArea.h"

class IQorUser;
class IVelaQAAnswer;
class IVelaQAComponent;
class IVelaQAQuestion;
class VMAnswerInputView;
class VMButton;
class VMQAInputTextView;
class VMQuestionView;

namespace ui {
class Button;
class ScrollView;
class TextField;
} // namespace ui

// One webinar question in a Q&A list: the question, its typed answers, the
// live-answer notice and an action bar. A host or panelist answers by text
// (publicly or privately) or live, dismisses and reopens; an attendee
// comments where allowed and upvotes. The block keeps no business item: it
// fetches its question by id on every refresh, and every action goes to the
// Q&A manager, whose events later refresh the block.
class VMQAView : public VMTagView, public ui::ActionResponder, public ui::TextViewDelegate {
public:
    static constexpr size_t kMaxAnswerLength = 1024;

    static std::shared_ptr<VMQAView> create(const ui::Rect& frame);
    ~VMQAView() override;

    const std::string& questionId() const { return m_questionId; }
    void setQuestionId(std::string questionId) { m_questionId = std::move(questionId); }
    // Builds the question's item from the business question.
    void addQuestion(IVelaQAQuestion* question);
    // Adds a typed answer; a live answer ends the live-answer notice instead.
    void addAnswer(IVelaQAAnswer* answer);
    bool isAnswerExisting(IVelaQAAnswer* answer) const;
    void startLivingReply(IVelaQAQuestion* question);
    void endLivingReply();
    void receiveLiveAnswer(IVelaQAAnswer* answer);
    // A participant's name changed: that sender's answers show the new name.
    void resetNameWithId(const std::string& jid);
    void upvoteQuestion() { updateUI(); }
    void revokeUpvoteQuestion() { updateUI(); }
    void updateUI();
    void relayout();
    double getRequiredHeight() const;
    // The answer field or the live-answer notice shows.
    bool amIAnswering() const;
    std::string getSenderName() const;
    void dismissQuestion();
    void cleanUp();

    const std::optional<base::Date>& timeDate() const { return m_timeDate; }
    bool isTyping() const { return m_isTyping; }
    void setIsTyping(bool typing) { m_isTyping = typing; }
    bool isLivingReply() const { return m_isLivingReply; }
    void setIsLivingReply(bool living) { m_isLivingReply = living; }

    std::shared_ptr<VMAnswerInputView> getInputView() const;
    std::shared_ptr<ui::ScrollView> getInputScrollView() const;
    std::shared_ptr<VMQAInputTextView> getInputTextView() const;
    std::shared_ptr<VMButton> getAnswerByTextButton() const;
    std::shared_ptr<VMButton> getAnswerByLiveButton() const;
    std::shared_ptr<VMButton> getSubmitButton() const;
    std::shared_ptr<VMButton> getCancelButton() const;
    std::shared_ptr<ui::Button> getAnswerPrivateCheckBox() const;
    std::shared_ptr<ui::Button> getPraiseButton() const;
    std::shared_ptr<ui::TextField> getPraiseTextfield() const;
    std::shared_ptr<VMQuestionView> getQuestionView() const;
    std::shared_ptr<VMButton> getDismissButton() const;
    std::shared_ptr<VMButton> getFeedBackButton() const;
    std::shared_ptr<VMButton> getLiveAnswerView() const;

    static IVelaQAComponent* getQAComponent();
    IVelaQAQuestion* getQuestion() const;
    std::optional<std::string> getQuestionSenderId() const;
    static IQorUser* getUserByJid(const std::string& jid);

    // The actions of the action bar.
    void onAnswerByTextButtonClicked();
    void onAnswerByLiveButtonClicked();
    void onAnswerSubmitButtonClicked();
    void onAnswerCancelButtonClicked();
    void onPraiseButtonClick();

    // The answer field.
    void textDidChange(ui::TextView& textView) override;
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;

    // The dismiss button of the question's item.
    bool respondsToAction(std::string_view selector) const override;
    void performAction(std::string_view selector) override;

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMQAView(const ui::Rect& frame);

private:
    void initInputView();
    void addActionBarButtons(VMAnswerInputView& bar);
    void addAnswerField(VMAnswerInputView& bar);
    // The names of those announcing a live answer, with the notice's words.
    std::string liveText(IVelaQAQuestion* question) const;
    void updateQuestionPart(IVelaQAQuestion* question, bool attendee);
    void updateHostBar(IVelaQAQuestion* question);
    void updateAttendeeBar(IVelaQAQuestion* question);
    void showAnswerField(bool shown);
    void updateUpvoteControls(IVelaQAQuestion* question, bool attendee);
    void resetColorForAnswers(bool greyed);
    void showAnswers(bool shown);
    bool isAttendee() const;
    bool upvotingAllowed() const;
    bool answeringAllowed() const;
    void refreshWindow() const;
    void setDismissButtonShownForHover(bool shown);

    std::string m_questionId;
    bool m_isLivingReply { false };
    bool m_isTyping { false };
    std::optional<base::Date> m_timeDate;
    int64_t m_currentLineNumber { 0 };
    ui::TrackingAreaRef m_area;
};
