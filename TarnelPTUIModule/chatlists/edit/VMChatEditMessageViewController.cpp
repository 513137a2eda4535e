/*
 * Runs the panel in which a sent message or a card item's value is edited. loadView builds the
 * controls, awakeFromNib wires them, and layOutButtonRow places them from the panel's size and
 * m_saveButtonBottomHeight. saveEdit checks the text and the connection, then hands a message to
 * the delegate pane or writes a card item through the messenger. A message save stays open until
 * cancelEditWithResult brings the outcome, while a card item closes at once. Error changes go
 * through updateUIForError, which also gives Save back its title and enabled state.
 */
#include "chatlists/VMChatEditMessageViewController.h"

#include <algorithm>

#include "VCommonUI/VMPTCheckEnterView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatlists/edit/VMChatEditMessageView.h"
#include "chatlists/edit/VMEditMessageButton.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/ParagraphStyle.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

namespace edit_panel {

// The panel's own layout (y up): the text over a row holding the emoji
// button, Cancel and Save, with the error line under the row while it shows.
constexpr double kPanelWidth = 400;
constexpr double kPanelHeight = 86;
constexpr double kMargin = 8;
constexpr double kGap = 6;
constexpr double kErrorLineY = 6;
// The error line covers y 6 to 23, so kSaveBottomSpacingWithError has to be at least 23 for the
// button row to clear it.
constexpr double kErrorLineHeight = 17;
constexpr ui::Size kEmojiButtonSize { 24, 23 };
constexpr ui::Size kMessageInset { 7, 8 };
constexpr ui::Size kCardItemInset { 0, 4 };

} // namespace edit_panel

namespace at = edit_panel;

std::shared_ptr<VMChatEditMessageViewController> VMChatEditMessageViewController::create()
{
    auto panel = std::shared_ptr<VMChatEditMessageViewController>(new VMChatEditMessageViewController());
    // Loads the view now that a shared_ptr owns the controller, because awakeFromNib hands out
    // shared and weak references to it.
    panel->view();
    return panel;
}

VMChatEditMessageViewController::~VMChatEditMessageViewController() { cleanUp(); }

void VMChatEditMessageViewController::loadView()
{
    namespace sizing = ui::Autoresizing;
    auto panel = VMChatEditMessageView::create(ui::Rect(0, 0, at::kPanelWidth, at::kPanelHeight));
    // The zero heights are placeholders; layOutButtonRow sets the real ones once the buttons have
    // their sizes.
    m_textView = VMChatInputBaseTextView::create(ui::Rect(0, 0, at::kPanelWidth - 2, 0));
    m_textView->setAutoresizingMask(sizing::WidthSizable);
    m_textScrollView = ui::ScrollView::create(ui::Rect(1, 0, at::kPanelWidth - 2, 0));
    m_textScrollView->setHasVerticalScroller(true);
    m_textScrollView->setAutohidesScrollers(true);
    m_textScrollView->setBorderType(ui::BorderType::NoBorder);
    m_textScrollView->setDocumentView(m_textView);
    m_textScrollView->setAutoresizingMask(sizing::WidthSizable | sizing::HeightSizable);
    panel->addSubview(m_textScrollView);

    m_errorLine = ui::TextField::labelWithString(std::string());
    m_errorLine->setFrame(ui::Rect(at::kMargin, at::kErrorLineY, at::kPanelWidth - 2 * at::kMargin, at::kErrorLineHeight));
    m_errorLine->setTextColor(ui::Color::redColor());
    m_errorLine->setAutoresizingMask(sizing::WidthSizable | sizing::MaxYMargin);
    panel->addSubview(m_errorLine);

    m_emojiButton = VMPTCheckEnterView::create(ui::Rect(ui::Point(at::kMargin, 0), at::kEmojiButtonSize));
    m_cancelButton = VMEditMessageButton::create();
    m_saveButton = VMEditMessageButton::create();
    for (const ui::ViewRef& control : std::initializer_list<ui::ViewRef> { m_emojiButton, m_cancelButton, m_saveButton })
        panel->addSubview(control);
    m_emojiButton->setAutoresizingMask(sizing::MaxXMargin | sizing::MaxYMargin);
    m_cancelButton->setAutoresizingMask(sizing::MinXMargin | sizing::MaxYMargin);
    m_saveButton->setAutoresizingMask(sizing::MinXMargin | sizing::MaxYMargin);
    panel->setHidden(true);
    // Has to come before awakeFromNib, whose layOutButtonRow asks view() for the panel's size.
    setView(panel);
    awakeFromNib();
}

void VMChatEditMessageViewController::awakeFromNib()
{
    auto self = this->self<VMChatEditMessageViewController>();
    m_textView->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(self));
    m_textView->setTextContainerInset(at::kMessageInset);
    m_emojiButton->setNormalImage(VPBundleHelper::getImageByName("emoji_builtin_normal"));
    m_emojiButton->setHoverImage(VPBundleHelper::getImageByName("emoji_builtin_selected"));
    m_emojiButton->setBordered(false);
    m_emojiButton->setImagePosition(ui::ImagePosition::ImageOnly);
    ui::bindAction(m_emojiButton, self, &VMChatEditMessageViewController::showEmojiPanel, "showEmojiPanel:");
    // The controller owns the button through its view, so a strong reference in these callbacks
    // would be a cycle that keeps both alive.
    std::weak_ptr<VMChatEditMessageViewController> weak = self;
    m_emojiButton->setOnEntered([weak](VMPTCheckEnterView&) {
        if (auto panel = weak.lock())
            panel->viewEntered();
    });
    m_emojiButton->setOnExited([weak](VMPTCheckEnterView&) {
        if (auto panel = weak.lock())
            panel->viewExited();
    });
    m_saveButton->setTitle(VPBundleHelper::localizedString("Save"));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("Cancel"));
    // Titles are set before sizing and layout, since the widths depend on the localized words.
    m_saveButton->sizeToFit();
    m_cancelButton->sizeToFit();
    ui::bindAction(m_cancelButton, self, &VMChatEditMessageViewController::cancelEdit, "cancelEdit:");
    ui::bindAction(m_saveButton, self, &VMChatEditMessageViewController::saveEdit, "saveEdit:");
    // layOutButtonRow reads this value, so it is set before the call below.
    m_saveButtonBottomHeight = kSaveBottomSpacing;
    m_errorLine->setHidden(true);
    m_errorType = kNoError;
    layOutButtonRow();
}

// Save keeps its space to the bottom; Cancel and the emoji button sit on its
// row, and the text takes what lies above.
void VMChatEditMessageViewController::layOutButtonRow()
{
    const double width = view()->frame().width();
    const double y = m_saveButtonBottomHeight;
    const ui::Size save = m_saveButton->fittingSize();
    const ui::Size cancel = m_cancelButton->fittingSize();
    // Works from the right edge inwards. In a 400-wide panel with a 60-wide Save and a 70-wide
    // Cancel, Save starts at 400 - 8 - 60 = 332 and Cancel at 332 - 6 - 70 = 256.
    const double saveX = width - at::kMargin - save.width;
    m_saveButton->setFrame(ui::Rect(ui::Point(saveX, y), save));
    m_cancelButton->setFrame(ui::Rect(ui::Point(saveX - at::kGap - cancel.width, y), cancel));
    m_emojiButton->setFrameOrigin(ui::Point(at::kMargin, y));
    const double textY = y + save.height + at::kGap;
    // One point is left free at the top and sides for the panel's border. With the row at y 10 and
    // Save 20 high, the text starts at 36 and an 86-high panel leaves it 49; a panel too short for
    // the row gives 0 rather than a negative height.
    m_textScrollView->setFrame(ui::Rect(1, textY, width - 2, std::max(0.0, view()->frame().height() - 1 - textY)));
    const ui::Size content = m_textScrollView->contentSize();
    m_textView->setMinSize(content);
    // The text view fills at least the visible area, so that clicks below a short text still land
    // in it, and keeps a greater height that its text has already reached.
    m_textView->setFrame(ui::Rect(0, 0, content.width, std::max(content.height, m_textView->frame().height())));
}

std::shared_ptr<VMChatInputBaseTextView> VMChatEditMessageViewController::textView()
{
    // Loads the panel if needed, so the returned control isn't null; the accessors below do the
    // same.
    view();
    return m_textView;
}

std::shared_ptr<ui::TextField> VMChatEditMessageViewController::errorLine()
{
    view();
    return m_errorLine;
}

std::shared_ptr<ui::Button> VMChatEditMessageViewController::saveButton()
{
    view();
    return m_saveButton;
}

std::shared_ptr<ui::Button> VMChatEditMessageViewController::cancelButton()
{
    view();
    return m_cancelButton;
}

std::shared_ptr<VMPTCheckEnterView> VMChatEditMessageViewController::emojiButton()
{
    view();
    return m_emojiButton;
}

void VMChatEditMessageViewController::cleanUp()
{
    // Text changes queued by afterEdit must not run once the panel is being taken down.
    m_pending.cancelAll();
    // The pane goes before the list that keeps the panel.
    m_delegate.reset();
    m_guid.reset();
    m_sessionID.reset();
    m_event.reset();
    m_eventID.reset();
}

void VMChatEditMessageViewController::updateAllViews()
{
    if (m_textView)
        m_textView->setNeedsDisplay(true);
    if (isViewLoaded())
        view()->setNeedsDisplay(true);
}

void VMChatEditMessageViewController::setStyle(int64_t style)
{
    m_style = style;
    // The controls used below exist only after the view is loaded.
    view();
    const bool cardItem = style == kCardItem;
    m_emojiButton->setHidden(cardItem);
    m_textView->setTextContainerInset(cardItem ? at::kCardItemInset : at::kMessageInset);
}

void VMChatEditMessageViewController::replaceAttString(const std::optional<ui::AttributedString>& text)
{
    // No value leaves the present text alone, whereas an empty string clears it.
    if (!text)
        return;
    auto box = textView();
    const auto& storage = box->textStorage();
    // Groups the changes into one edit, so the text is laid out once with its final attributes.
    storage->beginEditing();
    storage->setAttributedString(*text);
    const base::Range all { 0, storage->length() };
    // The new text brings its own attributes, so links and paragraph styles are reset after it is
    // put in, over its new length.
    storage->removeAttribute(ui::TextAttribute::Link, all);
    ui::TextAttributes paragraph;
    paragraph.paragraphStyle = ui::ParagraphStyle();
    storage->addAttributes(paragraph, all);
    storage->endEditing();
    // With everything selected, the first key typed replaces the old text.
    box->selectAll();
}

void VMChatEditMessageViewController::updateUIForError(int64_t errorType)
{
    if (errorType < kNoError || errorType > kNetworkError)
        return;
    view();
    // Done before the check for an unchanged error: a successful save ends with kNoError while
    // kNoError already stands, and Save would otherwise stay disabled at "Saving...".
    if (!m_saveButton->isEnabled()) {
        m_saveButton->setEnabled(true);
        m_saveButton->setTitle(VPBundleHelper::localizedString("Save"));
    }
    if (errorType == m_errorType)
        return;
    m_errorType = errorType;
    const bool shows = errorType != kNoError;
    m_errorLine->setHidden(!shows);
    // The whole row moves up to make room for the error line, and the text area gives up that
    // height.
    m_saveButtonBottomHeight = shows ? kSaveBottomSpacingWithError : kSaveBottomSpacing;
    layOutButtonRow();
    const char* line = errorType == kTooLong ? VMChatViewController::kTooLongNotice : kNetworkErrorText;
    m_errorLine->setStringValue(shows ? VPBundleHelper::localizedString(line) : std::string());
}

void VMChatEditMessageViewController::cancelEditWithResult(bool result, const std::optional<std::string>& messageID)
{
    // An answer for another message is ignored. If either ID is missing the two can't be compared,
    // and the answer is taken as meant for this panel.
    const bool bothNamed = m_guid && !m_guid->empty() && messageID && !messageID->empty();
    if (bothNamed && *m_guid != *messageID)
        return;
    if (result)
        cancelEdit();
    else
        updateUIForError(kNetworkError);
}

void VMChatEditMessageViewController::cancelEdit()
{
    // Puts the row, the error line and Save back to their resting state for the next edit.
    updateUIForError(kNoError);
    auto panel = view();
    if (auto list = std::dynamic_pointer_cast<VMChatMessagesTextView>(panel->superview()))
        list->endEditMessage();
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    // The member list window is shared, so it is closed just when it is showing for an edit panel.
    if (popup && popup->isVisible() && popup->isInEditView())
        popup->removeFromPrarentWindow(panel->window());
}

void VMChatEditMessageViewController::saveEdit()
{
    auto box = textView();
    const std::string text = box->string();
    const bool blank
        = base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet()).empty();
    // Blank text or a missing message ID ends the save without an error line.
    if (blank || !m_guid || m_guid->empty())
        return;
    // The limit itself is allowed. Length is counted in the text storage, where an emoji
    // attachment is one character, not the length of its text code.
    if (box->textStorage()->length() > VMChatViewController::kMaxTextLength) {
        updateUIForError(kTooLong);
        return;
    }
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isConnectionGood()) {
        updateUIForError(kNetworkError);
        return;
    }
    // Clears an error left by an earlier try, now that the text and the connection have passed.
    updateUIForError(kNoError);
    if (!delegate())
        return;
    if (m_style == kCardItem)
        saveCardItem();
    else
        saveTextMessage();
}

// The panel stays, its Save showing "Saving...", until the pane's answer.
void VMChatEditMessageViewController::saveTextMessage()
{
    VMChatSendInfo info { m_textView->string(), m_textView->textStorage()->attributedString(), true, m_guid };
    if (auto pane = delegate())
        pane->EditOrSendTextMessageWithInfo(info);
    // While disabled, Save can't send the same edit twice; updateUIForError enables it again when
    // the answer comes.
    m_saveButton->setEnabled(false);
    m_saveButton->setTitle(VPBundleHelper::localizedString("Saving..."));
}

void VMChatEditMessageViewController::saveCardItem()
{
    auto messenger = ptmanagers::messengerAdapter();
    // A card item needs both its event and its event ID. m_guid isn't checked here because
    // saveEdit has already refused an empty one.
    if (!messenger || !m_event || m_event->empty() || !m_eventID || m_eventID->empty())
        return;
    messenger->setValue(m_textView->string(), m_eventID, m_sessionID, m_guid);
    // The list refreshes the message after the new value is written, and before cancelEdit ends
    // the edit.
    if (auto list = std::dynamic_pointer_cast<VMChatMessagesTextView>(view()->superview()))
        list->updateMessageWithMessageID(*m_guid);
    cancelEdit();
}

void VMChatEditMessageViewController::showEmojiPanel()
{
    auto pane = delegate();
    // Shared by the click and the hover, so a panel that is hidden, itself or through an ancestor,
    // opens no emoji window.
    if (pane && !view()->isHiddenOrHasHiddenAncestor())
        pane->showEmojiWnd(m_emojiButton.get());
}

void VMChatEditMessageViewController::viewEntered() { showEmojiPanel(); }

void VMChatEditMessageViewController::viewExited()
{
    if (auto pane = delegate())
        pane->closeEmojiWnd(m_emojiButton.get());
}
