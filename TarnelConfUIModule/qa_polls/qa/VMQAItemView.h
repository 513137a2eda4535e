#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMTagView.h"
#include "base/Date.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextField.h"

class VMButton;

// One question or one typed answer inside a Q&A question block: sender name,
// time and text, laid out from the bottom up (text under the name). The block
// fills the texts; this view builds, places and draws them. Its parts are
// found by tag.
class VMQAItemView : public VMTagView {
public:
    static constexpr long kSenderNameTag = 1387;
    static constexpr long kTextTag = 1388;
    static constexpr long kTimeTag = 1389;
    static constexpr long kAvatarTag = 1390;
    static constexpr long kDismissButtonTag = 1397;
    static constexpr long kAnswersToggleTag = 1398;
    static constexpr long kPrivateMarkTag = 1400;
    static constexpr long kLiveNoticeTag = 1403;
    static constexpr int32_t kQuestionType = 0;
    static constexpr int32_t kAnswerType = 1;

    static std::shared_ptr<VMQAItemView> create(const ui::Rect& frame);

    // An empty text is ignored.
    void setSenderName(const std::string& name);
    void setText(const std::string& text);
    // Shows the time as "hh:mm AM" in the default time zone.
    void setTime(base::Date date);
    // A null image is ignored.
    void setAvatarimage(const ui::ImageRef& image);
    // Shows the private mark, where the view has one.
    void setPrivate();
    // Question view: counts one more answer in the answers toggle.
    virtual void addAnswerNumber() { }

    // Takes the height its texts need at its width and places its parts.
    void relayout();
    // The text's height at that width, rounded up, plus 5; 0 without text.
    double getRequiredTextHeightWithWidth(double width) const;
    // The dismiss button asks the block holding the item to dismiss.
    void onDismissButtonClicked();

    const std::string& messageId() const { return m_messageId; }
    void setMessageId(std::string messageId) { m_messageId = std::move(messageId); }
    int32_t type() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    int64_t answerNum() const { return m_answerNum; }
    void setAnswerNum(int64_t number) { m_answerNum = number; }

    // Removes every part, its buttons acting no more.
    virtual void cleanUp();

    // A part by its tag; null when the item has none.
    ui::ViewRef part(long tag) const;
    ui::TextFieldRef textField(long tag) const;
    std::shared_ptr<VMButton> button(long tag) const;

protected:
    explicit VMQAItemView(const ui::Rect& frame);
    virtual void initSubviews();
    // Left of the name and the text: 15 for a question, 60 for an answer.
    virtual double leftMargin() const { return 0; }
    // What the text's width falls short of the item's.
    virtual double textWidthInset() const { return 85; }
    // Above and below the text: the room of the answers toggle, the name's
    // row and the margins.
    virtual double extraHeight() const { return 15; }
    // Places the parts under the text from the cursor up; answers the cursor.
    virtual double placeBelowText(double y) { return y; }
    // Places the parts between the text and the name; answers the cursor.
    virtual double placeAboveText(double y) { return y; }
    // The width the dismiss button takes at the right of the name's row.
    virtual double placeDismissButton(double /*y*/) { return 0; }
    virtual void placeAfterName(double /*y*/) { }

    // Parts made for the subclasses.
    std::shared_ptr<VMButton> makeDismissButton();
    ui::TextFieldRef makeTextLabel(long tag, const ui::FontRef& font, const ui::ColorRef& color, bool whiteBackground);

    void setRequiredHeight(double height);

private:
    void placeSenderName(double y, double dismissWidth);

    std::string m_messageId;
    int32_t m_type { 0 };
    int64_t m_answerNum { 0 };
};

// The question of a block: it adds the dismiss button (hosts and panelists),
// the answers toggle (shown from the first answer; on = answers collapsed)
// and the live-answer notice.
class VMQuestionView : public VMQAItemView {
public:
    static std::shared_ptr<VMQuestionView> create(const ui::Rect& frame);

    void addAnswerNumber() override;
    // The toggle's state has flipped: its title and image follow, the block
    // shows or hides its answers, and the list scrolls to the block.
    void onFeedbackClick();

protected:
    using VMQAItemView::VMQAItemView;
    void initSubviews() override;
    double leftMargin() const override { return 15; }
    double textWidthInset() const override { return 35; }
    double extraHeight() const override;
    double placeBelowText(double y) override;
    double placeDismissButton(double y) override;

private:
    void retitleToggle();
};

// A typed answer: it adds the sender's round avatar at the left and the
// private mark under the text.
class VMAnswerView : public VMQAItemView {
public:
    static std::shared_ptr<VMAnswerView> create(const ui::Rect& frame);

    // The messaging id of the answer's sender.
    const std::string& senderJid() const { return m_senderJid; }
    void setSenderJid(std::string jid) { m_senderJid = std::move(jid); }
    void cleanUp() override;

protected:
    using VMQAItemView::VMQAItemView;
    void initSubviews() override;
    double leftMargin() const override { return 60; }
    double extraHeight() const override;
    double placeAboveText(double y) override;
    void placeAfterName(double y) override;

private:
    std::string m_senderJid;
};
