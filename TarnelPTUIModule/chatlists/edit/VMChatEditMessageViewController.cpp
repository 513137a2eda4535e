#include "chatlists/VMChatEditMessageViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

namespace edit_panel {

// The panel's own layout: the text over a row holding the error line, Cancel and Save.
constexpr double kPanelWidth = 400;
constexpr double kPanelHeight = 86;
constexpr double kRowHeight = 24;
constexpr double kButtonWidth = 70;
constexpr double kGap = 6;

} // namespace edit_panel

std::shared_ptr<VMChatEditMessageViewController> VMChatEditMessageViewController::create()
{
    return std::shared_ptr<VMChatEditMessageViewController>(new VMChatEditMessageViewController());
}

VMChatEditMessageViewController::~VMChatEditMessageViewController() = default;

void VMChatEditMessageViewController::loadView()
{
    namespace sizing = ui::Autoresizing;
    namespace at = edit_panel;
    auto panel = ui::View::create(ui::Rect(0, 0, at::kPanelWidth, at::kPanelHeight));
    // The row keeps to the bottom (the view is not flipped), the text takes the rest.
    const double rowY = at::kGap;
    const double textY = rowY + at::kRowHeight + at::kGap;
    const double fullWidth = at::kPanelWidth - 2 * at::kGap;
    m_textView = VMChatInputBaseTextView::create(ui::Rect(at::kGap, textY, fullWidth, at::kPanelHeight - textY - at::kGap));
    m_textView->setAutoresizingMask(sizing::WidthSizable | sizing::HeightSizable);
    panel->addSubview(m_textView);

    const double buttonsWidth = 2 * (at::kButtonWidth + at::kGap);
    m_errorLine = ui::TextField::labelWithString(std::string());
    m_errorLine->setFrame(ui::Rect(at::kGap, rowY, fullWidth - buttonsWidth, at::kRowHeight));
    m_errorLine->setAutoresizingMask(sizing::WidthSizable | sizing::MaxYMargin);
    panel->addSubview(m_errorLine);

    const double cancelX = at::kPanelWidth - buttonsWidth;
    m_cancelButton = ui::Button::create(ui::Rect(cancelX, rowY, at::kButtonWidth, at::kRowHeight));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("Cancel"));
    ui::bindAction(m_cancelButton, self<VMChatEditMessageViewController>(), &VMChatEditMessageViewController::cancelEdit,
                   "cancelEdit:");
    const double saveX = cancelX + at::kButtonWidth + at::kGap;
    m_saveButton = ui::Button::create(ui::Rect(saveX, rowY, at::kButtonWidth, at::kRowHeight));
    m_saveButton->setTitle(VPBundleHelper::localizedString("Save"));
    ui::bindAction(m_saveButton, self<VMChatEditMessageViewController>(), &VMChatEditMessageViewController::saveEdit,
                   "saveEdit:");
    for (const auto& button : { m_cancelButton, m_saveButton }) {
        button->setAutoresizingMask(sizing::MinXMargin | sizing::MaxYMargin);
        panel->addSubview(button);
    }
    panel->setHidden(true);
    setView(panel);
}

std::shared_ptr<VMChatInputBaseTextView> VMChatEditMessageViewController::textView()
{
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

void VMChatEditMessageViewController::cleanUp()
{
    // The pane goes before the list that keeps the panel.
    m_delegate.reset();
}

void VMChatEditMessageViewController::updateAllViews()
{
    if (m_textView)
        m_textView->setNeedsDisplay(true);
    if (isViewLoaded())
        view()->setNeedsDisplay(true);
}

void VMChatEditMessageViewController::replaceAttString(const std::optional<ui::AttributedString>& text)
{
    if (!text)
        return;
    auto box = textView();
    const auto& storage = box->textStorage();
    storage->setAttributedString(*text);
    const base::Range all { 0, storage->length() };
    storage->removeAttribute(ui::TextAttribute::Link, all);
    ui::TextAttributes paragraph;
    paragraph.paragraphStyle = ui::ParagraphStyle();
    storage->addAttributes(paragraph, all);
    box->selectAll();
}

void VMChatEditMessageViewController::updateUIForError(int64_t errorType)
{
    if (errorType < kNoError || errorType > kNetworkError)
        return;
    m_errorType = errorType;
    view();
    const char* line = errorType == kTooLong ? VMChatViewController::kTooLongNotice : errorType == kNetworkError ? kNetworkErrorText : "";
    m_errorLine->setStringValue(*line ? VPBundleHelper::localizedString(line) : std::string());
    m_saveButton->setEnabled(true);
    m_saveButton->setTitle(VPBundleHelper::localizedString("Save"));
}

void VMChatEditMessageViewController::cancelEditWithResult(bool result, const std::optional<std::string>& messageID)
{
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
    updateUIForError(kNoError);
    auto panel = view();
    if (auto list = std::dynamic_pointer_cast<VMChatMessagesTextView>(panel->superview()))
        list->endEditMessage();
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    if (popup && popup->isVisible() && popup->isInEditView())
        popup->removeFromPrarentWindow(panel->window());
}

void VMChatEditMessageViewController::saveEdit()
{
    auto box = textView();
    const std::string text = box->string();
    const bool blank
        = base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet()).empty();
    if (blank || !m_guid || m_guid->empty())
        return;
    if (box->textStorage()->length() > VMChatViewController::kMaxTextLength) {
        updateUIForError(kTooLong);
        return;
    }
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isConnectionGood()) {
        updateUIForError(kNetworkError);
        return;
    }
    if (m_style == kTextMessage) {
        VMChatSendInfo info { text, box->textStorage()->attributedString(), true, m_guid };
        if (auto pane = delegate())
            pane->EditOrSendTextMessageWithInfo(info);
        m_saveButton->setEnabled(false);
        m_saveButton->setTitle(VPBundleHelper::localizedString("Saving..."));
        return;
    }
    if (!m_event || m_event->empty() || !m_eventID || m_eventID->empty())
        return;
    messenger->setValue(text, m_eventID, m_sessionID, m_guid);
    if (auto list = std::dynamic_pointer_cast<VMChatMessagesTextView>(view()->superview()))
        list->updateMessageWithMessageID(*m_guid);
    cancelEdit();
}
