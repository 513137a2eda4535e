/*
 * Builds and lays out one question or answer of a Q&A block. create() constructs the view and then
 * calls initSubviews(), which adds parts that are later found by tag; the setters only change
 * content or visibility, so relayout() has to follow them. relayout() is the shared skeleton: it
 * adds up the height, then moves a cursor y from the bottom to the name's row, while the
 * subclasses supply margins, extra room and the placing of their own parts through virtual hooks.
 * The room extraHeight() reserves has to match what those hooks use.
 */
#include "qa_polls/qa/VMQAItemView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/CalendarFormat.h"
#include "base/TimeZone.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/qa/QAViewTeardown.h"
#include "ui/ActionResponder.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/TextMeasurer.h"

namespace {

ui::ColorRef qaItemColor(double red, double green, double blue)
{
    // Channels come in as 0 to 255 and are scaled to 0 to 1, so 255, 115, 46 becomes about 1,
    // 0.45, 0.18.
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

// The name's row, and the widest the dismiss button grows.
constexpr double kQAItemNameHeight = 17;
constexpr double kQAItemMaxDismissWidth = 120;

} // namespace

// ---- VMQAItemView ----

VMQAItemView::VMQAItemView(const ui::Rect& frame)
    : VMTagView(frame)
{
}

std::shared_ptr<VMQAItemView> VMQAItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMQAItemView> view(new VMQAItemView(frame));
    // Called after construction because a virtual call from the base constructor would not reach a
    // subclass's override; the subclasses' create() methods follow the same order.
    view->initSubviews();
    return view;
}

ui::TextFieldRef VMQAItemView::makeTextLabel(long tag, const ui::FontRef& font, const ui::ColorRef& color, bool whiteBackground)
{
    auto label = ui::TextField::create();
    label->setTag(tag);
    label->setFont(font);
    label->setTextColor(color);
    label->setBordered(false);
    label->setBezeled(false);
    label->setEditable(false);
    label->setSelectable(true);
    label->setDrawsBackground(whiteBackground);
    if (whiteBackground)
        label->setBackgroundColor(ui::Color::whiteColor());
    // The label is already a subview when it is returned, so callers only adjust it and must not
    // add it again.
    addSubview(label);
    return label;
}

void VMQAItemView::initSubviews()
{
    setAutoresizingMask(ui::Autoresizing::WidthSizable);
    auto text = makeTextLabel(kTextTag, ui::Font::systemFontOfSize(13), qaItemColor(35, 35, 51), false);
    text->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    text->setWraps(true);
    text->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);

    auto name = makeTextLabel(kSenderNameTag, ui::Font::boldSystemFontOfSize(13), qaItemColor(35, 35, 51), false);
    name->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    // A starting frame only; relayout() replaces it once the name and the item's width are known.
    name->setFrame(ui::Rect(0, 0, 100, 22));

    auto time = makeTextLabel(kTimeTag, ui::Font::systemFontOfSize(11), qaItemColor(118, 118, 138), true);
    time->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    time->setAlignment(ui::TextAlignment::Left);
    time->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    time->setFrame(ui::Rect(0, 0, 60, 14));

    makeDismissButton();
}

std::shared_ptr<VMButton> VMQAItemView::makeDismissButton()
{
    auto dismiss = VMButton::create();
    dismiss->setTag(kDismissButtonTag);
    // Answers get this button too, through the base initSubviews(). It stays hidden there unless
    // other code shows it, since only the question's placeDismissButton() deals with it.
    dismiss->setHidden(true);
    dismiss->setTitle(VPBundleHelper::localizedString("LN_Meeting_QA_Dismiss_21381"));
    dismiss->setNormalImage(VPBundleHelper::getImageByName("qa_dismiss"));
    dismiss->setImagePosition(ui::ImagePosition::ImageLeft);
    dismiss->setFont(ui::Font::boldSystemFontOfSize(11));
    dismiss->setNormalTitleColor(qaItemColor(114, 114, 135));
    dismiss->setBackgroundColor(ui::Color::whiteColor());
    dismiss->setPressBackgoundColor(qaItemColor(237, 237, 244));
    dismiss->setButtonStyle(VMButton::kStyleRounded);
    dismiss->setCornerRadius(4);
    dismiss->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    ui::bindAction(dismiss, self<VMQAItemView>(), &VMQAItemView::onDismissButtonClicked, "onDismissButtonClicked:");
    addSubview(dismiss);
    return dismiss;
}

ui::ViewRef VMQAItemView::part(long tag) const
{
    // Const methods such as extraHeight() and getRequiredTextHeightWithWidth() look their parts up
    // through here, hence the cast.
    return const_cast<VMQAItemView*>(this)->viewWithTag(tag);
}

ui::TextFieldRef VMQAItemView::textField(long tag) const
{
    return std::dynamic_pointer_cast<ui::TextField>(part(tag));
}

std::shared_ptr<VMButton> VMQAItemView::button(long tag) const
{
    return std::dynamic_pointer_cast<VMButton>(part(tag));
}

void VMQAItemView::setSenderName(const std::string& name)
{
    if (auto field = textField(kSenderNameTag); field && !name.empty())
        field->setStringValue(name);
}

void VMQAItemView::setText(const std::string& text)
{
    if (auto field = textField(kTextTag); field && !text.empty())
        field->setStringValue(text);
}

void VMQAItemView::setTime(base::Date date)
{
    // A 12-hour clock with a leading zero: 14:05 shows as 02:05 PM and 00:07 as 12:07 AM.
    const std::string text = base::descriptionWithCalendarFormat(date, "%I:%M %p", base::TimeZone::defaultTimeZone());
    if (auto field = textField(kTimeTag); field && !text.empty())
        field->setStringValue(text);
}

void VMQAItemView::setAvatarimage(const ui::ImageRef& image)
{
    if (auto avatar = std::dynamic_pointer_cast<VMPTRoundImageView>(viewWithTag(kAvatarTag)); avatar && image)
        avatar->setImage(image);
}

void VMQAItemView::setPrivate()
{
    // Once visible, the mark adds 15 to the answer's extraHeight(), so the item needs a relayout()
    // afterwards.
    if (auto mark = viewWithTag(kPrivateMarkTag))
        mark->setHidden(false);
}

// An item without text (none reaches the window, but a field may be empty)
// counts no text height, so that laying it out again keeps its height.
double VMQAItemView::getRequiredTextHeightWithWidth(double width) const
{
    auto field = textField(kTextTag);
    if (!field || field->stringValue().empty())
        return 0;
    ui::TextAttributes attributes;
    attributes.font = field->font();
    const ui::AttributedString text(field->stringValue(), attributes);
    // The width is rounded down and the height up, so fractions cannot cost the text a line: a
    // width of 365.6 is measured as 365, and a height of 31.2 becomes 32 + 5 = 37.
    const double height = ui::TextMeasurer::shared()->heightForWidth(text, std::floor(width));
    return std::ceil(height) + 5;
}

void VMQAItemView::setRequiredHeight(double height)
{
    ui::Rect frame = this->frame();
    frame.size.height = height;
    setFrame(frame);
}

void VMQAItemView::relayout()
{
    const double width = bounds().size.width;
    const double margin = leftMargin();
    // The measuring width is a little less than the frame the text gets below: for an item 400
    // wide, 365 against 370 in a question and 315 against 325 in an answer.
    const double textHeight = getRequiredTextHeightWithWidth(width - textWidthInset());
    setRequiredHeight(kQAItemNameHeight + textHeight + extraHeight());

    // For a question with a text height of 21 and neither toggle nor notice, the item is 17 + 21 +
    // 30 = 68 high, the text sits at 5 and the name at 5 + 21 + 5 = 31.
    double y = placeBelowText(5);
    if (auto text = viewWithTag(kTextTag))
        text->setFrame(ui::Rect(margin, y, width - margin - 15, textHeight));
    y = placeAboveText(y + textHeight + 5);
    // The dismiss button is placed first because its width decides how much room is left for the
    // name.
    placeSenderName(y, placeDismissButton(y));
    placeAfterName(y);
}

// The name takes what it needs, but leaves room for the time and the dismiss
// button; a cut name shows in full as its tooltip.
void VMQAItemView::placeSenderName(double y, double dismissWidth)
{
    const double width = bounds().size.width;
    const double margin = leftMargin();
    auto name = textField(kSenderNameTag);
    if (name) {
        name->setFrame(ui::Rect(margin, y, width - 80, kQAItemNameHeight));
        name->sizeToFit();
        // On an item 400 wide with a margin of 15 and 75 taken by the dismiss button, the name may
        // use 230; the fixed 80 is kept for the time.
        const double room = width - margin - 80 - dismissWidth;
        const bool cut = name->frame().size.width > room;
        if (cut)
            name->setFrame(ui::Rect(margin, y, room, kQAItemNameHeight));
        // The tooltip is emptied for a name that fits, so one set at a narrower width does not
        // linger.
        name->setToolTip(cut ? name->stringValue() : std::string());
    }
    if (auto time = viewWithTag(kTimeTag)) {
        const ui::Rect nameFrame = name ? name->frame() : ui::Rect();
        // The time follows the name's final width, so it has to be placed after any cut.
        time->setFrameOrigin(ui::Point(nameFrame.origin.x + nameFrame.size.width + 10, y));
    }
}

// The block holding the item decides what dismissing means.
void VMQAItemView::onDismissButtonClicked()
{
    // Nothing happens when the item has no superview, or one that does not answer to this action.
    auto* block = dynamic_cast<ui::ActionResponder*>(superview().get());
    if (block && block->respondsToAction("dismissQuestion"))
        block->performAction("dismissQuestion");
}

void VMQAItemView::cleanUp()
{
    removeQASubviewsDisarmingControls(*this);
}

// ---- VMQuestionView ----

std::shared_ptr<VMQuestionView> VMQuestionView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMQuestionView> view(new VMQuestionView(frame));
    view->initSubviews();
    return view;
}

void VMQuestionView::initSubviews()
{
    VMQAItemView::initSubviews();
    auto toggle = VMButton::create();
    // Stays hidden until addAnswerNumber() counts the first answer. It starts off, meaning
    // expanded, and each click flips its state.
    toggle->setTag(kAnswersToggleTag);
    toggle->setHidden(true);
    toggle->setButtonType(ui::ButtonType::PushOnPushOff);
    toggle->setTitle(VPBundleHelper::localizedString("LN_Meeting_QA_Comments_40651"));
    toggle->setNormalImage(VPBundleHelper::getImageByName("qa_answer_close"));
    toggle->setImagePosition(ui::ImagePosition::ImageRight);
    toggle->setFont(ui::Font::boldSystemFontOfSize(11));
    toggle->setNormalTitleColor(ui::Color::colorWithSRGBRed(0.18, 0.55, 1.0, 1));
    ui::bindAction(toggle, self<VMQuestionView>(), &VMQuestionView::onFeedbackClick, "onFeedbackClick");
    addSubview(toggle);

    auto notice = VMButton::create();
    notice->setTag(kLiveNoticeTag);
    notice->setHidden(true);
    // The notice is a button only for its image and title. It takes no clicks, and its disabled
    // colour equals the normal one so that it does not look greyed out.
    notice->setEnabled(false);
    notice->setTitle(VPBundleHelper::localizedString("LN_Meeting_QA_End_Live_Answer_40651"));
    notice->setNormalImage(VPBundleHelper::getImageByName("qa_mic"));
    notice->setImagePosition(ui::ImagePosition::ImageLeft);
    notice->setFont(ui::Font::systemFontOfSize(13));
    notice->setNormalTitleColor(ui::Color::colorWithSRGBRed(0.45, 0.45, 0.53, 1));
    notice->setDisableTitleColor(ui::Color::colorWithSRGBRed(0.45, 0.45, 0.53, 1));
    addSubview(notice);
}

double VMQuestionView::extraHeight() const
{
    auto toggle = part(kAnswersToggleTag);
    auto notice = part(kLiveNoticeTag);
    // These amounts mirror placeBelowText(): the toggle moves the cursor from 5 to 25, hence 50
    // instead of 30, and the notice moves it by 8 + 18 + 4 = 30. Change both methods together, or
    // the name's row no longer fits the height.
    const double toggleRoom = toggle && !toggle->isHidden() ? 50 : 30;
    return toggleRoom + (notice && !notice->isHidden() ? 30 : 0);
}

// From the bottom: the answers toggle, then the live-answer notice.
double VMQuestionView::placeBelowText(double y)
{
    const double width = bounds().size.width;
    const double margin = leftMargin();
    if (auto toggle = button(kAnswersToggleTag); toggle && !toggle->isHidden()) {
        toggle->sizeToFit();
        toggle->setFrame(ui::Rect(margin, 5, toggle->frame().size.width, 14));
        y = 25;
    }
    if (auto notice = button(kLiveNoticeTag); notice && !notice->isHidden()) {
        // Given the full width first, then fitted, so that the natural width can be compared with
        // the room: 380 on an item 400 wide.
        notice->setFrame(ui::Rect(margin, y + 8, width, 16));
        notice->sizeToFit();
        const double room = width - margin - 5;
        const bool cut = notice->frame().size.width > room;
        notice->setLineBreakMode(cut ? ui::LineBreakMode::ByTruncatingTail : ui::LineBreakMode::ByClipping);
        notice->setToolTip(cut ? notice->title() : std::string());
        notice->setFrame(ui::Rect(margin, y + 8, cut ? room : notice->frame().size.width, 18));
        y += 8 + 18 + 4;
    }
    return y;
}

// Hosts and panelists dismiss from the name's row; the button shows while
// hovering, or always for a screen reader.
double VMQuestionView::placeDismissButton(double y)
{
    auto qa = managers::qaMgr();
    auto dismiss = button(kDismissButtonTag);
    // For a webinar attendee the button keeps its initial hidden state and the name gets the whole
    // row. Without a manager the viewer is treated as able to dismiss.
    if (!dismiss || (qa && qa->isWebinarAttendee()))
        return 0;
    // Every layout hides the button again unless VoiceOver is on, even if it was showing for a
    // hover.
    dismiss->setHidden(!VMAXHelper::isVoiceOverOn());
    dismiss->sizeToFit();
    const double width = std::min(dismiss->frame().size.width, kQAItemMaxDismissWidth);
    dismiss->setFrame(ui::Rect(bounds().size.width - width - 15, y - 3, width, dismiss->frame().size.height));
    // The width is reported even while the button is hidden, so the name does not shift when
    // hovering reveals it. A fitted width of 60 reports 75.
    return width + 15;
}

void VMQuestionView::retitleToggle()
{
    auto toggle = button(kAnswersToggleTag);
    if (!toggle)
        return;
    const bool collapsed = toggle->state() == ui::ControlState::On;
    const std::string word = VPBundleHelper::localizedString(collapsed ? "LN_Meeting_QA_Show_40651" : "LN_Meeting_QA_Collapse_40651");
    // "%@ (%ld)": the word and the count.
    toggle->setTitle(word + " (" + std::to_string(answerNum()) + ")");
}

void VMQuestionView::addAnswerNumber()
{
    auto toggle = button(kAnswersToggleTag);
    if (!toggle)
        return;
    // The count has to rise before retitleToggle(), which reads it for the title. Without a toggle
    // the answer is not counted.
    setAnswerNum(answerNum() + 1);
    // Showing the toggle raises extraHeight() by 20, which takes effect at the next relayout().
    toggle->setHidden(false);
    retitleToggle();
    toggle->sizeToFit();
}

void VMQuestionView::onFeedbackClick()
{
    auto toggle = button(kAnswersToggleTag);
    if (!toggle)
        return;
    const bool collapsed = toggle->state() == ui::ControlState::On;
    toggle->setNormalImage(VPBundleHelper::getImageByName(collapsed ? "qa_answer_open" : "qa_answer_close"));
    retitleToggle();
    if (auto qa = managers::qaMgr())
        qa->updateQAUI();
    // The block and its origin are read after updateQAUI(), so the scroll uses the position the
    // block has then. A question that is in no block, or whose block is in no list, skips the
    // scroll.
    auto block = superview();
    if (auto list = block ? block->superview() : nullptr)
        list->scrollPoint(block->frame().origin);
}

// ---- VMAnswerView ----

std::shared_ptr<VMAnswerView> VMAnswerView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAnswerView> view(new VMAnswerView(frame));
    view->initSubviews();
    return view;
}

void VMAnswerView::initSubviews()
{
    VMQAItemView::initSubviews();
    auto mark = makeTextLabel(kPrivateMarkTag, ui::Font::systemFontOfSize(12), qaItemColor(255, 115, 46), true);
    mark->setStringValue(VPBundleHelper::localizedString("LN_Meeting_QA_Private_Answer_40651"));
    mark->setSelectable(false);
    mark->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    mark->setHidden(true);

    auto avatar = VMPTRoundImageView::create(ui::Rect(0, 0, 30, 30));
    avatar->setTag(kAvatarTag);
    avatar->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    // This image stays for senders without a picture, because setAvatarimage() ignores a null
    // image.
    avatar->setImage(VPBundleHelper::getImageByName("qa_default_avatar"));
    addSubview(avatar);
}

double VMAnswerView::extraHeight() const
{
    auto mark = part(kPrivateMarkTag);
    // The 15 for a visible mark is a fixed allowance, whereas placeAboveText() moves the name up
    // by the mark's fitted height; a larger mark font would need more here.
    return 15 + (mark && !mark->isHidden() ? 15 : 0);
}

double VMAnswerView::placeAboveText(double y)
{
    auto mark = textField(kPrivateMarkTag);
    if (!mark || mark->isHidden())
        return y;
    mark->sizeToFit();
    mark->setFrameOrigin(ui::Point(leftMargin(), y));
    return y + mark->frame().size.height;
}

void VMAnswerView::placeAfterName(double y)
{
    if (auto avatar = viewWithTag(kAvatarTag))
        avatar->setFrame(ui::Rect(20, y - 12, 30, 30));
}

void VMAnswerView::cleanUp()
{
    m_senderJid.clear();
    VMQAItemView::cleanUp();
}
