#include "chatlists/VMChatEditMessageViewController.h"

#include "chatview/VMChatInputBaseTextView.h"
#include "ui/View.h"

std::shared_ptr<VMChatEditMessageViewController> VMChatEditMessageViewController::create()
{
    return std::shared_ptr<VMChatEditMessageViewController>(new VMChatEditMessageViewController());
}

VMChatEditMessageViewController::~VMChatEditMessageViewController() = default;

void VMChatEditMessageViewController::loadView()
{
    auto panel = ui::View::create();
    m_textView = VMChatInputBaseTextView::create();
    panel->addSubview(m_textView);
    panel->setHidden(true);
    setView(panel);
}

std::shared_ptr<VMChatInputBaseTextView> VMChatEditMessageViewController::textView()
{
    view();
    return m_textView;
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

void VMChatEditMessageViewController::replaceAttString(const std::optional<ui::AttributedString>& /*text*/)
{
    // Issue 101: the panel's text.
}

void VMChatEditMessageViewController::updateUIForError(int64_t errorType)
{
    // The error line and the Save button come with issue 101.
    if (errorType >= kNoError && errorType <= kNetworkError)
        m_errorType = errorType;
}

void VMChatEditMessageViewController::cancelEditWithResult(bool /*result*/, const std::optional<std::string>& /*messageID*/)
{
    // Issue 101: the result of a save.
}

void VMChatEditMessageViewController::cancelEdit()
{
    // Issue 101: closing the panel.
}

void VMChatEditMessageViewController::saveEdit()
{
    // Issue 101: saving the edit.
}
