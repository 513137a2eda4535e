/*
 * Shows a centred notice telling why the user can't send messages in the current chat, and hides
 * it when there is nothing to say. setStatus picks the text, and updateTextViewFrame styles,
 * measures and centres it. For a blocked contact the word for Settings is coloured and its
 * rectangle kept. Clicks on the text view are passed up to this view, which compares them with
 * that rectangle and opens the settings window.
 */
#include "chatwindows/VMChatWindowLeftDownView.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// Longer names are cut to 17 characters and "...".
constexpr uint64_t kLeftDownLongName = 20;
// 17 characters plus three dots make 20, which is not over the limit, so a name already cut is not
// cut again.
constexpr uint64_t kLeftDownShortName = 17;

} // namespace

std::shared_ptr<VMChatNoMouseActionTextView> VMChatNoMouseActionTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatNoMouseActionTextView> view(new VMChatNoMouseActionTextView(frame));
    view->didCreate();
    return view;
}

void VMChatNoMouseActionTextView::mouseDown(const ui::Event& event)
{
    // The text view lies over the notice, so without this the parent would not see a click on the
    // Settings word.
    if (auto parent = superview())
        parent->mouseDown(event);
}

std::shared_ptr<VMChatWindowLeftDownView> VMChatWindowLeftDownView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatWindowLeftDownView> view(new VMChatWindowLeftDownView(frame));
    view->awakeFromNib();
    return view;
}

void VMChatWindowLeftDownView::awakeFromNib()
{
    // No text view exists yet on the first run, so this just stores the status. A second run stops
    // at the check below and keeps the first text view.
    setStatus(0);
    if (m_textView)
        return;
    m_textView = VMChatNoMouseActionTextView::create(ui::Rect(0, 0, 100, 100));
    addSubview(m_textView);
    m_textView->textContainer()->setLineFragmentPadding(0);
    m_textView->setDrawsBackground(false);
    m_textView->setSelectable(false);
    m_textView->setHidden(true);
}

std::string VMChatWindowLeftDownView::statusText()
{
    if (m_status == kWaitingStatus || m_status == kBlockedStatus) {
        if (m_name.empty())
            return {};
        // The shortened name is written back to m_name, so later texts use it as well. A name of
        // 25 units becomes 17 plus "...".
        if (base::utf16Length(m_name) > kLeftDownLongName)
            m_name = base::substringWithRange(m_name, { 0, kLeftDownShortName }) + "...";
    }
    switch (m_status) {
    case 1:
        return VPBundleHelper::localizedString("Chat encryption has been enabled for your account so you cannot send "
                                               "messages in a group without encryption.");
    case 2:
        return VPBundleHelper::localizedString("Current group chat has enabled E2E encryption and you can't send "
                                               "messages without E2E. Please contact your IT admin for details.");
    case kWaitingStatus:
        return base::stringWithFormat(VPBundleHelper::localizedString("Waiting for %@ to get online..."), { m_name });
    case 5:
        return VPBundleHelper::localizedString("Chat encryption has been enabled for your account so you cannot send "
                                               "messages to a person who is not your contact.");
    case 6:
        return VPBundleHelper::localizedString("You cannot chat with a Vela Room.");
    case kBlockedStatus:
        // The format has two placeholders, so the name is passed twice.
        return base::stringWithFormat(VPBundleHelper::localizedString("You have already blocked %@ and cannot send or "
                                                                      "receive messages from that person. You can "
                                                                      "unblock %@ from Settings"),
                                      { m_name, m_name });
    default:
        return {};
    }
}

void VMChatWindowLeftDownView::setStatus(uint64_t status)
{
    // Setting the same status again does not rebuild the text, even if the name has changed since.
    if (status == m_status && m_textView)
        return;
    m_status = status;
    if (!m_textView)
        return;
    // These two statuses have no notice: the text view is hidden and the layout skipped.
    if (status == 0 || status == 3) {
        m_textView->setHidden(true);
        setNeedsDisplay(true);
        return;
    }
    const std::string text = statusText();
    m_textView->setHidden(false);
    // The text must be in place before the frame is updated, because its height is measured there.
    m_textView->setString(text);
    updateTextViewFrame();
    setNeedsDisplay(true);
}

void VMChatWindowLeftDownView::markSettingsWord()
{
    const auto& storage = m_textView->textStorage();
    const std::string text = storage->string();
    std::string word = VPBundleHelper::localizedString("Settings");
    // The last match is taken, as a name earlier in the sentence could hold the same word. If the
    // translated word is absent the English one is tried; with neither, no link is marked.
    size_t at = text.rfind(word);
    if (at == std::string::npos) {
        word = "Settings";
        at = text.rfind(word);
    }
    if (at == std::string::npos)
        return;
    // The search gives a byte offset, while text ranges count UTF-16 units. One "é" before the
    // word takes two bytes but one unit, so the raw offset would be one too far.
    const base::Range range { base::utf16OffsetFromUtf8(text, at), base::utf16Length(word) };
    ui::TextAttributes coloured;
    coloured.foregroundColor = chat_view_drawing::rgb(70, 142, 200);
    storage->addAttributes(coloured, range);
    auto layout = m_textView->layoutManager();
    layout->ensureLayoutForTextContainer(m_textView->textContainer().get());
    ui::Rect bounds = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(range),
                                                        m_textView->textContainer().get());
    // The glyph rectangle is relative to the text container. The container's origin is added
    // first, then the point is converted to this view, where mouseDown compares it.
    const ui::Point origin = m_textView->textContainerOrigin();
    bounds.origin = convertPointFromView({ bounds.origin.x + origin.x, bounds.origin.y + origin.y }, m_textView.get());
    m_actionRect = bounds;
}

void VMChatWindowLeftDownView::updateTextViewFrame()
{
    if (!m_textView)
        return;
    const auto& storage = m_textView->textStorage();
    ui::ParagraphStyle centred;
    centred.setAlignment(ui::TextAlignment::Center);
    ui::TextAttributes attributes;
    attributes.paragraphStyle = centred;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = chat_view_drawing::grey(144);
    storage->addAttributes(attributes, { 0, storage->length() });
    const ui::Size box = bounds().size;
    // The width is set before measuring because it decides how the lines wrap. In a box of 400 by
    // 100, text 30 high ends up at x 30, y 35, 340 wide.
    m_textView->setFrame(ui::Rect(30, 0, box.width - 60, m_textView->frame().size.height));
    auto layout = m_textView->layoutManager();
    layout->ensureLayoutForTextContainer(m_textView->textContainer().get());
    const double height = static_cast<float>(layout->usedRectForTextContainer(m_textView->textContainer().get()).size.height);
    m_textView->setFrame(ui::Rect(30, (box.height - height) / 2, box.width - 60, height));
    // Any layout makes the old link rectangle stale, so it is emptied and set again just for the
    // blocked status. The link colour comes after the grey, which covers the whole text and would
    // overwrite it.
    m_actionRect = {};
    if (m_status == kBlockedStatus)
        markSettingsWord();
}

void VMChatWindowLeftDownView::setFrame(const ui::Rect& frame)
{
    // The base class goes first so that bounds has the new size when the text is centred.
    ui::View::setFrame(frame);
    updateTextViewFrame();
}

void VMChatWindowLeftDownView::drawRect(const ui::Rect& dirtyRect)
{
    chat_view_drawing::fill(dirtyRect, m_status != 0 ? chat_view_drawing::grey(248) : ui::Color::whiteColor());
}

void VMChatWindowLeftDownView::mouseDown(const ui::Event& event)
{
    // An empty rectangle means there is no link to hit. The click is converted from window to
    // content view and then to this view before the test, and it reaches the base class whether or
    // not it hit.
    if (m_actionRect.size.width > 0 && m_actionRect.size.height > 0) {
        auto chatWindow = window();
        const ui::View* content = chatWindow ? chatWindow->contentView().get() : nullptr;
        const ui::Point inContent = content ? content->convertPointFromView(event.locationInWindow(), nullptr)
                                            : event.locationInWindow();
        if (ui::rectContainsPoint(m_actionRect, convertPointFromView(inContent, content)))
            if (auto login = ptmanagers::loginController())
                login->openSettingWindow(kBlockedSettingsTab);
    }
    ui::View::mouseDown(event);
}
