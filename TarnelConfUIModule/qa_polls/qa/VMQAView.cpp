// The question block: its question and answers, the live-answer notice, the
// refresh of what shows for the user's role, and its layout.
#include "qa_polls/qa/VMQAView.h"

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/qa/VMAnswerInputView.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQAItemView.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Geometry.h"
#include "ui/GraphicsContext.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

constexpr long kQAViewQuestionTag = 1405;
constexpr double kQAViewAvatarSize = 30;

// Takes components from 0 to 255 as doubles, so the divisions keep their fractions; the colour is
// opaque.
ui::ColorRef qaViewColor(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

} // namespace

VMQAView::VMQAView(const ui::Rect& frame)
    : VMTagView(frame)
{
}

std::shared_ptr<VMQAView> VMQAView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMQAView> view(new VMQAView(frame));
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // Runs after the shared pointer exists rather than in the constructor, because weak_from_this
    // yields nothing until a shared pointer owns the block.
    view->initInputView();
    return view;
}

VMQAView::~VMQAView()
{
    // The field can be held elsewhere and outlive the block, so it must not keep a delegate that
    // is being destroyed.
    if (auto field = getInputTextView())
        field->setDelegate(nullptr);
}

// ---- Lookups ----

IVelaQAComponent* VMQAView::getQAComponent() { return VMConfHelper::getQAComponent(); }

IVelaQAQuestion* VMQAView::getQuestion() const
{
    auto* qa = getQAComponent();
    // Null when the component is gone or does not know the id, so callers have to check the
    // result. The refresh methods accept a null question and treat it as not dismissed, not
    // answered and without upvotes.
    return qa ? qa->GetQuestionByID(Qor::CStringT<char>(m_questionId)) : nullptr;
}

std::optional<std::string> VMQAView::getQuestionSenderId() const
{
    auto* question = getQuestion();
    // An empty sender id counts as no sender, so callers never get an empty string.
    if (!question || question->GetSenderJID().IsEmpty())
        return std::nullopt;
    return question->GetSenderJID().str();
}

IQorUser* VMQAView::getUserByJid(const std::string& jid)
{
    auto* api = VMConfHelper::getConfApi();
    return api ? api->GetUserByJID(Qor::CStringT<char>(jid)) : nullptr;
}

bool VMQAView::isAttendee() const
{
    auto qa = managers::qaMgr();
    // Without a Q&A manager this is false, so updateUI takes the host branch; the two permission
    // checks below are false in that case too.
    return qa && qa->isWebinarAttendee();
}

bool VMQAView::upvotingAllowed() const
{
    auto qa = managers::qaMgr();
    return qa && qa->isAllowAttendeeUpvoteQuestion();
}

bool VMQAView::answeringAllowed() const
{
    auto qa = managers::qaMgr();
    return qa && qa->isAllowAttendeeAnswerQuestion();
}

void VMQAView::refreshWindow() const
{
    if (auto qa = managers::qaMgr())
        qa->updateQAUI();
}

// ---- The question and its answers ----

void VMQAView::addQuestion(IVelaQAQuestion* question)
{
    auto* qa = getQAComponent();
    if (!question || !qa)
        return;
    const int64_t seconds = question->GetTimeStamp();
    // A timestamp of 0 means no time was given, and the current time stands in for it. The value
    // is kept in m_timeDate as well as shown in the item.
    m_timeDate = seconds == 0 ? base::Date::now() : base::Date::dateWithTimeIntervalSince1970(static_cast<double>(seconds));
    std::string sender = question->IsAnonymous() ? VPBundleHelper::localizedString("Anonymous Attendee") : question->GetSenderName().str();
    // Checked after the anonymous case and overrides it, so users see their own anonymous question
    // marked as theirs.
    if (qa->IsMyJID(question->GetSenderJID()))
        sender = VPBundleHelper::localizedString("LN_Meeting_QA_My_Question_40651");

    auto item = VMQuestionView::create(ui::Rect(0, 0, bounds().size.width - 20, 50));
    item->setTag(kQAViewQuestionTag);
    item->setMessageId(question->GetID().str());
    item->setType(VMQAItemView::kQuestionType);
    item->setSenderName(sender);
    item->setText(question->GetText().str());
    item->setTime(*m_timeDate);
    // With VoiceOver on, setDismissButtonShownForHover returns early, so hovering would never
    // reveal the button. It is shown from the start instead, to everyone but attendees.
    if (VMAXHelper::isVoiceOverOn() && !isAttendee()) {
        if (auto dismiss = item->button(VMQAItemView::kDismissButtonTag))
            dismiss->setHidden(false);
    }
    // Only the words are set here; updateQuestionPart decides whether the notice shows.
    if (auto notice = item->button(VMQAItemView::kLiveNoticeTag))
        notice->setTitle(m_isLivingReply ? liveText(question) : VPBundleHelper::localizedString("LN_Meeting_QA_End_Live_Answer_40651"));
    // The item must be a subview before relayout, which sizes and places only what it finds among
    // the subviews.
    addSubview(item);
    relayout();
}

void VMQAView::addAnswer(IVelaQAAnswer* answer)
{
    if (!answer)
        return;
    // A live answer gets no item in the block; it only changes the live-answer state. This method
    // does not look for an item with the same id, so adding one answer twice shows it twice;
    // isAnswerExisting tells beforehand.
    if (answer->IsLiveAnswer()) {
        receiveLiveAnswer(answer);
        return;
    }
    auto* qa = getQAComponent();
    if (!qa)
        return;
    const std::string senderJid = answer->GetSenderJID().str();
    const std::string sender = qa->IsMyJID(answer->GetSenderJID()) ? VPBundleHelper::localizedString("You") : answer->GetSenderName().str();
    ui::ImageRef avatar = VPBundleHelper::getImageByName("qa_default_avatar");
    IQorUser* user = getUserByJid(senderJid);
    auto panel = managers::plistMgr();
    // The default picture stays for an unknown user, a view-only attendee, a user id of 0, or when
    // the participants panel has no picture to give.
    if (user && panel && !user->IsViewOnlyAttendee() && user->GetUserId() != 0) {
        if (auto picture = panel->getDisplayAvatarByUserId(user->GetUserId(), ui::Size(kQAViewAvatarSize, kQAViewAvatarSize)))
            avatar = picture;
    }

    auto item = VMAnswerView::create(ui::Rect(0, 0, bounds().size.width - 40, 50));
    item->setMessageId(answer->GetID().str());
    item->setType(VMQAItemView::kAnswerType);
    item->setSenderName(sender);
    if (answer->IsPrivate())
        item->setPrivate();
    item->setText(answer->GetText().str());
    item->setTime(base::Date::dateWithTimeIntervalSince1970(static_cast<double>(answer->GetTimeStamp())));
    item->setAvatarimage(avatar);
    item->setSenderJid(senderJid);
    auto question = getQuestionView();
    // The count on the question's item grows only for an answer that names a question, and only if
    // that item has been added.
    if (!answer->GetQuestionID().IsEmpty() && question)
        question->addAnswerNumber();
    addSubview(item);
    // A new answer follows the collapsed or expanded state of the first one.
    for (const auto& view : subviews()) {
        // The first match is the earliest answer. When the new answer is the only one, the match
        // is the item itself and nothing changes.
        if (std::dynamic_pointer_cast<VMAnswerView>(view)) {
            item->setHidden(view->isHidden());
            break;
        }
    }
    relayout();
}

bool VMQAView::isAnswerExisting(IVelaQAAnswer* answer) const
{
    // An answer without an id cannot be matched, so it is reported as not existing.
    if (!answer || answer->GetID().IsEmpty())
        return false;
    const std::string answerId = answer->GetID().str();
    for (const auto& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMAnswerView>(view);
        if (item && item->messageId() == answerId)
            return true;
    }
    return false;
}

// "A, B is going to answer this question live.": each announcer's name, an
// unknown one skipped (a skipped first name leaves the comma).
std::string VMQAView::liveText(IVelaQAQuestion* question) const
{
    // Applies only to a host or panelist who announced the live answer; others get the list of
    // names.
    if (question && question->AmILiveAnswering() && !isAttendee())
        return VPBundleHelper::localizedString("You would like to answer this question live.");
    auto* qa = getQAComponent();
    std::string names;
    const int32_t count = question ? question->GetLiveAnswerUserCount() : 0;
    // With the names A, an empty one and B, the result is "A, B" followed by the notice's words.
    // Without a question or component the loop does not run and the words stand alone.
    for (int32_t index = 0; qa && index < count; ++index) {
        const std::string name = qa->GetUserNameByJID(question->GetLiveAnswerUserJIDAt(index)).str();
        if (name.empty())
            continue;
        names += index == 0 ? name : ", " + name;
    }
    return names + VPBundleHelper::localizedString(" is going to answer this question live.");
}

void VMQAView::startLivingReply(IVelaQAQuestion* question)
{
    if (!question || !getQAComponent())
        return;
    // Set before the window refresh, because the flag makes updateQuestionPart show the notice and
    // updateHostBar hide the live and dismiss buttons, even if the question itself reports no live
    // answer yet.
    m_isLivingReply = true;
    if (auto notice = getLiveAnswerView())
        notice->setTitle(liveText(question));
    refreshWindow();
}

void VMQAView::endLivingReply()
{
    m_isLivingReply = false;
    if (auto notice = getLiveAnswerView())
        notice->setTitle(VPBundleHelper::localizedString("LN_Meeting_QA_End_Live_Answer_40651"));
    refreshWindow();
}

void VMQAView::receiveLiveAnswer(IVelaQAAnswer* answer)
{
    if (!answer)
        return;
    // Clearing the flag hides the notice only if the question reports no live answer of its own.
    // Unlike endLivingReply, this lays the block out directly and does not ask for a window
    // refresh.
    m_isLivingReply = false;
    relayout();
}

void VMQAView::resetNameWithId(const std::string& jid)
{
    auto* qa = getQAComponent();
    for (const auto& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMAnswerView>(view);
        if (item && qa && item->senderJid() == jid)
            item->setSenderName(qa->GetUserNameByJID(Qor::CStringT<char>(jid)).str());
    }
    // The whole sentence is rebuilt, since the changed name may be anywhere in the list of
    // announcers.
    if (auto notice = getLiveAnswerView(); notice && m_isLivingReply)
        notice->setTitle(liveText(getQuestion()));
}

// ---- Refresh ----

void VMQAView::updateUI()
{
    // Fetched once and handed to each part, so one refresh works on a single question. The refresh
    // sets visibility, titles and colours but no frames, so a change that alters the height needs
    // relayout, which calls this first.
    IVelaQAQuestion* question = getQuestion();
    const bool attendee = isAttendee();
    updateQuestionPart(question, attendee);
    if (attendee)
        updateAttendeeBar(question);
    else
        updateHostBar(question);
    // Must follow the bar update: updateAttendeeBar may clear m_isTyping, and the upvote controls
    // are hidden while that flag is set.
    updateUpvoteControls(question, attendee);
    const char* placeholder = attendee ? "LN_Meeting_QA_Add_Comment_40651" : "LN_Meeting_QA_Add_Answer_40651";
    if (auto field = getInputTextView()) {
        field->resetplaceHolderString(placeholder);
        field->setAccessibilityDescription(VPBundleHelper::localizedString(placeholder));
    }
}

void VMQAView::updateQuestionPart(IVelaQAQuestion* question, bool attendee)
{
    const bool dismissed = question && question->IsDismissed();
    // For attendees a dismissed question turns grey only where they could otherwise have commented
    // or upvoted. The call is made in the other case too, which brings the normal colours back
    // after a reopen.
    if (attendee)
        resetColorForAnswers(dismissed && (answeringAllowed() || upvotingAllowed()));
    auto toggle = getFeedBackButton();
    // The toggle's on state means collapsed; when off, or without a toggle, the answers show.
    showAnswers(!toggle || toggle->state() != ui::ControlState::On);
    if (auto notice = getLiveAnswerView())
        notice->setHidden(!((question && question->HasLiveAnswer()) || m_isLivingReply));
}

void VMQAView::resetColorForAnswers(bool greyed)
{
    const auto grey = qaViewColor(186, 186, 204);
    for (const auto& view : subviews()) {
        // Matches on VMQAItemView, not on VMAnswerView, so the recolouring is not limited to
        // answers.
        auto item = std::dynamic_pointer_cast<VMQAItemView>(view);
        if (!item || item->isHidden())
            continue;
        for (long tag : { VMQAItemView::kSenderNameTag, VMQAItemView::kTextTag }) {
            if (auto field = item->textField(tag))
                field->setTextColor(greyed ? grey : qaViewColor(35, 35, 51));
        }
        if (auto time = item->textField(VMQAItemView::kTimeTag))
            time->setTextColor(greyed ? grey : qaViewColor(118, 118, 138));
    }
}

void VMQAView::showAnswers(bool shown)
{
    for (const auto& view : subviews()) {
        if (std::dynamic_pointer_cast<VMAnswerView>(view))
            view->setHidden(!shown);
    }
}

// The answer field shows while typing, and then takes the keyboard.
void VMQAView::showAnswerField(bool shown)
{
    auto scroll = getInputScrollView();
    if (!scroll)
        return;
    scroll->setHidden(!shown);
    // Only showing moves the focus, and only inside a window; hiding the field does not hand the
    // keyboard to another view.
    if (shown && window())
        window()->makeFirstResponder(scroll);
}

void VMQAView::updateHostBar(IVelaQAQuestion* question)
{
    const bool dismissed = question && question->IsDismissed();
    const bool answered = question && question->IsMarkedAsAnswered();
    auto live = getAnswerByLiveButton();
    // A live answer, given or announced, rules out a second one and a dismissal. Nothing here
    // shows the dismiss button again afterwards; that is left to hovering.
    if ((question && question->HasLiveAnswer()) || m_isLivingReply) {
        if (live)
            live->setHidden(true);
        if (auto dismiss = getDismissButton())
            dismiss->setHidden(true);
    } else if (live) {
        live->setHidden(answered || dismissed || m_isTyping);
    }
    showAnswerField(m_isTyping);
    auto byText = getAnswerByTextButton();
    if (byText) {
        byText->setHidden(m_isTyping);
        // The order decides: a user who is answering live sees "Done" even on a dismissed
        // question, then dismissed gives the reopen title, and the rest get the title for typing
        // an answer.
        const char* title = question && question->AmILiveAnswering() ? "Done" : dismissed ? "LN_Meeting_QA_Reopen_40651" : "LN_Meeting_QA_Type_Answer_40651";
        byText->setTitle(VPBundleHelper::localizedString(title));
    }
    // The casts give the mixed control types one common type for the list. Casting a null pointer
    // gives null, so the check inside the loop still covers a missing control.
    for (const auto& control : { std::static_pointer_cast<ui::View>(getSubmitButton()), std::static_pointer_cast<ui::View>(getCancelButton()),
                                 std::static_pointer_cast<ui::View>(getAnswerPrivateCheckBox()) }) {
        if (control)
            control->setHidden(!m_isTyping);
    }
}

void VMQAView::updateAttendeeBar(IVelaQAQuestion* question)
{
    const bool dismissed = question && question->IsDismissed();
    auto bar = getInputView();
    const bool commenting = !dismissed && answeringAllowed();
    // Typing ends when the question is dismissed or commenting is switched off. The flag has to
    // drop before the lines below and the upvote controls read it.
    if (!commenting)
        m_isTyping = false;
    // The bar stays while either use remains. On a dismissed question with upvoting allowed, the
    // comment controls are hidden but the bar still carries the upvote button.
    if (bar)
        bar->setHidden(!commenting && !upvotingAllowed());
    auto hide = [](const std::shared_ptr<ui::View>& view, bool hidden) {
        if (view)
            view->setHidden(hidden);
    };
    // Answering live and answering privately are for hosts and panelists, so these two stay hidden
    // for attendees whatever the state.
    hide(getAnswerByLiveButton(), true);
    hide(getAnswerPrivateCheckBox(), true);
    showAnswerField(commenting && m_isTyping);
    hide(getAnswerByTextButton(), !commenting || m_isTyping);
    hide(getSubmitButton(), !commenting || !m_isTyping);
    hide(getCancelButton(), !commenting || !m_isTyping);
    if (auto byText = getAnswerByTextButton(); byText && commenting)
        byText->setTitle(VPBundleHelper::localizedString("LN_Meeting_QA_Attend_Comment_40651"));
}

void VMQAView::updateUpvoteControls(IVelaQAQuestion* question, bool)
{
    auto button = getPraiseButton();
    auto count = getPraiseTextfield();
    // Typing hides the upvote controls as well, which leaves the bar to the answer field and its
    // buttons.
    const bool hidden = !upvotingAllowed() || m_isTyping;
    if (button)
        button->setHidden(hidden);
    if (count)
        count->setHidden(hidden);
    const bool dismissed = question && question->IsDismissed();
    const bool mine = question && question->IsMySelfUpvoted();
    if (button && !hidden) {
        // A dismissed question still shows its upvotes but takes no more. Both images are then the
        // disabled one, so the on and off states look alike.
        button->setEnabled(!dismissed);
        button->setImage(VPBundleHelper::getImageByName(dismissed ? "qa_praise_disabled" : "qa_praise_normal"));
        button->setAlternateImage(VPBundleHelper::getImageByName(dismissed ? "qa_praise_disabled" : "qa_praise_pressed"));
        button->setState(mine ? ui::ControlState::On : ui::ControlState::Off);
    }
    const uint32_t upvotes = question ? question->GetUpvoteCount() : 0;
    if (count && !hidden) {
        // A count of zero is hidden rather than shown as 0. With 3 upvotes, one of them the user's
        // own, an open question shows 3 in orange; a dismissed one shows it in grey.
        count->setHidden(upvotes == 0);
        count->setIntegerValue(static_cast<long>(upvotes));
        count->setTextColor(!dismissed && mine ? qaViewColor(255, 115, 46) : qaViewColor(115, 115, 135));
    }
    setNeedsDisplay(true);
}

// ---- Layout and drawing ----

double VMQAView::getRequiredHeight() const
{
    // Hidden subviews take no room, so visibility and the subviews' own heights must be current
    // before this is called. A question of 50, an answer of 40 and a bar of 60 give 150 + 15 =
    // 165.
    double height = 0;
    for (const auto& view : subviews())
        height += view->isHidden() ? 0 : view->frame().size.height;
    return height + 15;
}

// The question at the top, the answers under it in arrival order, the action
// bar at the bottom with 15 points under it.
void VMQAView::relayout()
{
    // Comes first because it decides what is hidden, and hidden views count neither for the height
    // nor for the placing below.
    updateUI();
    // Items and bar settle their own heights before these are summed; summing first would use the
    // heights from the last layout.
    for (const auto& view : subviews()) {
        if (auto item = std::dynamic_pointer_cast<VMQAItemView>(view))
            item->relayout();
        else if (auto bar = std::dynamic_pointer_cast<VMAnswerInputView>(view))
            bar->relayout();
    }
    ui::Rect frame = this->frame();
    frame.size.height = getRequiredHeight();
    setFrame(frame);
    const double width = frame.size.width;
    // Items are placed downwards from the top edge, with y growing upwards. In a block 165 high, a
    // question of 50 gets y = 115 and an answer of 40 gets y = 75, which is where a bar of 60
    // standing on y = 15 ends.
    double top = frame.size.height;
    for (const auto& view : subviews()) {
        if (view->isHidden())
            continue;
        if (std::dynamic_pointer_cast<VMQAItemView>(view)) {
            top -= view->frame().size.height;
            view->setFrame(ui::Rect(0, top, width, view->frame().size.height));
        } else if (std::dynamic_pointer_cast<VMAnswerInputView>(view)) {
            // Inset by 13 on each side, hence width - 26: a block 400 wide has a bar 374 wide.
            view->setFrame(ui::Rect(13, 15, width - 26, view->frame().size.height));
        }
    }
}

bool VMQAView::amIAnswering() const
{
    // Reads what the last refresh left visible, not the flags, and the notice counts no matter who
    // announced the live answer.
    auto scroll = getInputScrollView();
    auto notice = getLiveAnswerView();
    return (scroll && !scroll->isHidden()) || (notice && !notice->isHidden());
}

std::string VMQAView::getSenderName() const
{
    // This is the name as displayed, so it can be the anonymous label or the user's own-question
    // label instead of a real name. It is empty before addQuestion.
    auto question = getQuestionView();
    auto name = question ? question->textField(VMQAItemView::kSenderNameTag) : nullptr;
    return name ? name->stringValue() : std::string();
}

void VMQAView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    context->setStrokeColor(ui::Color::colorWithSRGBRed(0.93, 0.93, 0.96, 1));
    context->strokeRect(bounds());
}

// ---- Hover ----

void VMQAView::updateTrackingAreas()
{
    // The tracking area needs a shared owner; while no shared pointer owns the block, there is
    // none and nothing is tracked.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return;
    // The old area covers outdated bounds, and leaving it in place would report the mouse twice.
    if (m_area)
        removeTrackingArea(m_area.get());
    m_area = ui::TrackingArea::create(bounds(), ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways, owner);
    addTrackingArea(m_area);
    auto* app = ui::Application::sharedApplication();
    auto event = app ? app->currentEvent() : nullptr;
    if (!event || !window())
        return;
    // When the block moves under a resting mouse, no enter or exit event need follow. The position
    // is therefore tested here and the matching handler called, with the application's current
    // event standing in.
    const ui::Point mouse = convertPointFromView(window()->mouseLocationOutsideOfEventStream(), nullptr);
    if (ui::rectContainsPoint(bounds(), mouse))
        mouseEntered(*event);
    else
        mouseExited(*event);
}

void VMQAView::setDismissButtonShownForHover(bool shown)
{
    IVelaQAQuestion* question = getQuestion();
    // These cases leave the button as it is rather than hiding it. That keeps it visible under
    // VoiceOver, where addQuestion showed it, and keeps it hidden where the refresh hid it for a
    // live answer.
    if (VMAXHelper::isVoiceOverOn() || m_isLivingReply || isAttendee() || (question && question->IsDismissed()))
        return;
    if (auto dismiss = getDismissButton())
        dismiss->setHidden(!shown);
}

void VMQAView::mouseEntered(const ui::Event& event)
{
    VMTagView::mouseEntered(event);
    setDismissButtonShownForHover(true);
}

void VMQAView::mouseExited(const ui::Event& event)
{
    VMTagView::mouseExited(event);
    setDismissButtonShownForHover(false);
}

// ---- Teardown ----

void VMQAView::cleanUp()
{
    // A copy, because removeFromSuperview changes the list of subviews during the loop.
    const auto views = subviews();
    for (const auto& view : views) {
        if (auto item = std::dynamic_pointer_cast<VMQAItemView>(view))
            item->cleanUp();
        else if (auto bar = std::dynamic_pointer_cast<VMAnswerInputView>(view))
            bar->cleanUp();
        view->removeFromSuperview();
    }
    // Only the date is reset; the question id and the typing and live flags keep their values.
    m_timeDate.reset();
}
