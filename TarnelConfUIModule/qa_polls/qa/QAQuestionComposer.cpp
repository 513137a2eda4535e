/*
 * Runs the question input of the Q&A window: it builds the box, sizes it, limits the text and
 * sends it. The typing flag lives in the window controller, and updateInputView reads it to choose
 * between the collapsed field and the open box with its buttons. Text changes go through
 * textDidChange, which asks the Q&A manager for a new layout only when the line count calls for
 * one. Sending and cancelling both end typing before they have the owner update its UI. build
 * comes first; after cleanUp the null checks turn the remaining calls into no-ops.
 */
#include "qa_polls/qa/QAQuestionComposer.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAControlLooks.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQAQuestionInput.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

constexpr double kComposerButtonWidth = 80;
constexpr double kComposerButtonHeight = 26;

std::shared_ptr<VMButton> composerButton(const char* titleKey)
{
    auto button = VMButton::create(ui::Rect(0, 0, kComposerButtonWidth, kComposerButtonHeight));
    button->setTitle(VPBundleHelper::localizedString(titleKey));
    button->setFont(ui::Font::boldSystemFontOfSize(11));
    button->setCornerRadius(8);
    button->setButtonStyle(VMButton::kStyleRounded);
    // The left margin stretches, so the buttons keep their distance from the right edge when the
    // box widens.
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    return button;
}

// The height the text takes at that width, rounded up.
double composerTextHeight(const std::string& text, const ui::FontRef& font, double width)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    return std::ceil(ui::TextMeasurer::shared()->heightForWidth(ui::AttributedString(text, attributes), width));
}

} // namespace

// The owner is held by reference and must outlive the composer.
QAQuestionComposer::QAQuestionComposer(VMQAWindowController& owner)
    : m_owner(owner)
{
}

std::shared_ptr<VMInputView> QAQuestionComposer::build(ui::View& content, const ui::Rect& frame)
{
    m_inputContainer = VMInputView::create(frame);
    m_inputContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    content.addSubview(m_inputContainer);
    buildButtons(*m_inputContainer);
    buildTextView(*m_inputContainer);
    return m_inputContainer;
}

void QAQuestionComposer::buildButtons(VMInputView& box)
{
    auto owner = m_owner.self<VMQAWindowController>();
    const double width = box.frame().size.width;
    m_sendButton = composerButton("Send");
    qaLookMakeSendButton(*m_sendButton);
    // Has to follow qaLookMakeSendButton, which sets the same two colours and would overwrite
    // these.
    if (!VMProductBuildMgr::isBuildForVelaUs()) {
        m_sendButton->setBackgroundColor(ui::Color::colorWithCalibratedRed(0, 143.0 / 255, 1, 1));
        m_sendButton->setPressBackgoundColor(ui::Color::colorWithCalibratedRed(57.0 / 255, 147.0 / 255, 1, 1));
    }
    // In a box 400 wide Send starts at 310 and Cancel at 220, each 80 wide, which leaves 10
    // between them and 10 at the right edge.
    m_sendButton->setFrameOrigin(ui::Point(width - 10 - kComposerButtonWidth, 12));
    m_sendButton->setEnabled(false);
    ui::bindAction(m_sendButton, owner, &VMQAWindowController::onSendQuestion, "onSendQuestion:");
    box.addSubview(m_sendButton);

    m_cancelButton = composerButton("Cancel");
    qaLookMakeGreyButton(*m_cancelButton);
    m_cancelButton->setBorderWidth(1);
    m_cancelButton->setFrameOrigin(ui::Point(width - 20 - 2 * kComposerButtonWidth, 12));
    ui::bindAction(m_cancelButton, owner, &VMQAWindowController::onCancel, "onCancel:");
    box.addSubview(m_cancelButton);

    // Takes the width left of the buttons: in a box 400 wide it runs from 10 to 210, ending 10
    // before Cancel.
    m_sendAnonymousCheckBox = ui::Button::create(ui::Rect(10, 16, width - 40 - 2 * kComposerButtonWidth, 18));
    m_sendAnonymousCheckBox->setButtonType(ui::ButtonType::Switch);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(11);
    attributes.foregroundColor = qaLookColor(114, 114, 135);
    m_sendAnonymousCheckBox->setAttributedTitle(ui::AttributedString(VPBundleHelper::localizedString("Send Anonymously"), attributes));
    m_sendAnonymousCheckBox->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    box.addSubview(m_sendAnonymousCheckBox);
    showTypingControls(false);
}

void QAQuestionComposer::buildTextView(VMInputView& box)
{
    const ui::Rect frame = box.frame();
    // A starting frame only; updateInputView sets another one in both of its states.
    m_scrollView = InputScrollView::create(ui::Rect(8, 70, frame.size.width - 10, frame.size.height - 55));
    m_scrollView->setBorderType(ui::BorderType::NoBorder);
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setHasHorizontalScroller(false);
    m_scrollView->setAutohidesScrollers(true);
    m_scrollView->setDrawsBackground(false);
    m_scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    const ui::Size content = m_scrollView->contentSize();
    m_textView = VMQAQuestionInputTextView::create(ui::Rect(0, 0, content.width, content.height));
    m_textView->setMinSize(ui::Size(0, content.height));
    m_textView->setVerticallyResizable(true);
    m_textView->textContainer()->setWidthTracksTextView(true);
    m_textView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    ui::TextAttributes typing;
    typing.font = ui::Font::systemFontOfSize(13);
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Justified);
    typing.paragraphStyle = paragraph;
    m_textView->setTypingAttributes(typing);
    m_textView->setFont(ui::Font::systemFontOfSize(13));
    m_textView->setDrawsBackground(false);
    // The window controller, not the composer, is the delegate, so cleanUp has to detach it.
    m_textView->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(m_owner.self<VMQAWindowController>()));
    m_textView->resetplaceHolderString("LN_Meeting_QA_Type_Question_40651");
    m_textView->setAccessibilityDescription(VPBundleHelper::localizedString("LN_Meeting_QA_Type_Question_40651"));
    m_scrollView->setDocumentView(m_textView);
    box.addSubview(m_scrollView);
}

void QAQuestionComposer::showTypingControls(bool shown)
{
    for (const ui::ViewRef& control : { ui::ViewRef(m_sendAnonymousCheckBox), ui::ViewRef(m_sendButton), ui::ViewRef(m_cancelButton) }) {
        if (control)
            control->setHidden(!shown);
    }
}

// Collapsed, the box and the field have fixed heights. While typing, the box follows the text up
// to kGrowthLines lines, after which the text scrolls inside it.
void QAQuestionComposer::updateInputView()
{
    if (!m_inputContainer || !m_scrollView || !m_textView)
        return;
    ui::Rect box = m_inputContainer->frame();
    if (!m_owner.isTyping()) {
        showTypingControls(false);
        // The box is resized before the scroll view here and below: the scroll view stretches with
        // its parent, so its own frame has to be set last to hold.
        m_inputContainer->setFrameSize(ui::Size(box.size.width, kCollapsedHeight));
        m_scrollView->setFrame(ui::Rect(10, 10, box.size.width - 20, kCollapsedFieldHeight));
        return;
    }
    showTypingControls(true);
    m_scrollView->setFrameOrigin(ui::Point(10, 50));
    const double width = std::floor(box.size.width) - 10;
    // The height measured for an empty text serves as the height of one line.
    const double line = composerTextHeight("", m_textView->font(), width);
    const double text = composerTextHeight(m_textView->string(), m_textView->font(), width);
    // With a line of 16 and text of 48, below the cap, the scroll view gets 48 + 32 = 80 and the
    // box 80 + 50 + 10 = 140.
    const double visible = std::min(kGrowthLines * line, text);
    const double y = m_scrollView->frame().origin.y;
    m_inputContainer->setFrameSize(ui::Size(box.size.width, visible + 2 * line + y + 10));
    m_scrollView->setFrame(ui::Rect(10, y, box.size.width - 20, visible + 2 * line));
    // The check on line avoids a division by zero. Past the growth limit the text view's frame is
    // left alone, so it can stay taller than the visible part.
    if (line > 0 && text / line <= kGrowthLines)
        m_textView->setFrame(ui::Rect(0, 0, m_scrollView->contentSize().width, 2 * line + text));
}

void QAQuestionComposer::setAnonymousAllowed(bool allowed)
{
    if (!m_sendAnonymousCheckBox)
        return;
    m_sendAnonymousCheckBox->setEnabled(allowed);
    // Clearing the box keeps an old choice from coming back when anonymous questions are allowed
    // again.
    if (!allowed)
        m_sendAnonymousCheckBox->setState(ui::ControlState::Off);
}

// At most 1024 UTF-16 units, cut at the last whole character so that an
// emoji across the limit is not split.
void QAQuestionComposer::textDidChange(ui::TextView& textView)
{
    // Ignores changes reported for other text views.
    if (&textView != m_textView.get())
        return;
    const std::string text = m_textView->string();
    if (base::utf16Length(text) > VMQAWindowController::kMaxQuestionLength)
        m_textView->setString(base::substringWithRange(text, base::Range { 0, VMQAWindowController::kMaxQuestionLength }));
    // Reads the text again, since it may just have been cut.
    if (m_sendButton)
        m_sendButton->setEnabled(!m_textView->string().empty());
    m_textView->setFont(ui::Font::systemFontOfSize(13));
    // An empty text counts as 0 lines, so the first character typed is a move from 0 to 1, which
    // needs no layout.
    const int64_t lines = m_textView->string().empty() ? 0 : static_cast<int64_t>(m_textView->layoutManager()->numberOfLineFragments());
    if (qaLineCountChangeNeedsLayout(m_currentLineNumber, lines, kScrollingLines)) {
        if (auto qa = m_owner.qaMgr())
            qa->updateQAUI();
    }
    // Stored whether or not a layout ran, because the next change is compared with this count.
    m_currentLineNumber = lines;
}

// Tab and Shift-Tab leave the input; Return adds a line and never sends.
bool QAQuestionComposer::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    // Returning true reports the command as handled, so no tab character ends up in the question.
    if (selector == "insertTab:" || selector == "insertBacktab:") {
        if (auto window = textView.window())
            selector == "insertTab:" ? window->selectNextKeyView() : window->selectPreviousKeyView();
        return true;
    }
    if (selector == "insertNewline:" || selector == "deleteBackward:") {
        // The edit runs before the layout so that the new text is what gets measured. True is
        // returned because the command has already been performed here.
        textView.performCommand(selector);
        if (auto qa = m_owner.qaMgr())
            qa->updateQAUI();
        return true;
    }
    return false;
}

void QAQuestionComposer::onSendQuestion()
{
    if (!m_textView)
        return;
    // Spaces alone enable the Send button but stop here, with the input left open and unchanged.
    const std::string text = base::stringByTrimmingCharactersInSet(m_textView->string(), base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (text.empty())
        return;
    // Must be read before the container is hidden below, as the checkbox would then have a hidden
    // ancestor and every question would go out with the name.
    const bool anonymously = m_sendAnonymousCheckBox && m_sendAnonymousCheckBox->isEnabled()
        && m_sendAnonymousCheckBox->state() == ui::ControlState::On && !m_sendAnonymousCheckBox->isHiddenOrHasHiddenAncestor();
    if (m_inputContainer)
        m_inputContainer->setHidden(true);
    if (auto qa = m_owner.qaMgr())
        qa->sendQuestionWithText(text, std::nullopt, anonymously);
    m_textView->setString("");
    endTyping();
    // The button and the line count are reset by hand to match the emptied text, without counting
    // on textDidChange for it.
    if (m_sendButton)
        m_sendButton->setEnabled(false);
    m_owner.updateUI();
    m_currentLineNumber = 0;
}

// The typed text stays for the next time the input opens.
void QAQuestionComposer::onCancel()
{
    endTyping();
    m_owner.updateUI();
}

// The flags change before the callers run updateUI, so a layout from there finds typing over.
// Focus is given up only if the box is in a window.
void QAQuestionComposer::endTyping()
{
    m_owner.setStartTyping(true);
    m_owner.setIsTyping(false);
    if (auto window = m_inputContainer ? m_inputContainer->window() : nullptr)
        window->makeFirstResponder(nullptr);
}

void QAQuestionComposer::cleanUp()
{
    if (m_textView) {
        // The view tree may keep the text view alive after this, so its delegate is detached
        // before the reference is dropped.
        m_textView->setDelegate(nullptr);
        m_textView->cleanUp();
    }
    m_textView = nullptr;
    m_scrollView = nullptr;
    m_sendButton = nullptr;
    m_cancelButton = nullptr;
    m_sendAnonymousCheckBox = nullptr;
    m_inputContainer = nullptr;
}
