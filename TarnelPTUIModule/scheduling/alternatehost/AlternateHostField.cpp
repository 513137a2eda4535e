/*
 * Turns what is typed before the caret into a search and, once a blank or ";" ends a valid
 * address, into a chip. A selection change runs through typedRange and typedText to the
 * controller, and m_alternateHostTextRange keeps the stretch of text that the search and the
 * insertion refer to. Typed, picked and loaded hosts all enter through performLater, so they use
 * the range as it stands when the delay ends. setUp has to come first: without m_controller,
 * searching, inserting and checking do nothing.
 */
#include "scheduling/alternatehost/AlternateHostField.h"

#include "VCommonUI/VMUtil.h"
#include "base/RunLoop.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/alternatehost/AlternateHostEntry.h"
#include "scheduling/alternatehost/VMAlternateHostCell.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListWindowController.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"
#include "scheduling/controls/TextViewLengthLimit.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

// The typed text without blanks and line ends around it and without any ";".
std::string alternateHostFieldCleaned(const std::string& typed)
{
    const std::string trimmed =
        base::stringByTrimmingCharactersInSet(typed, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    return base::stringByReplacingOccurrencesOfString(trimmed, ";", "");
}

} // namespace

AlternateHostField::AlternateHostField(ui::WindowController& window, std::weak_ptr<const void> owner, Parts parts,
                                       std::function<void()> relayout)
    : m_window(window)
    , m_owner(std::move(owner))
    , m_parts(std::move(parts))
    , m_relayout(std::move(relayout))
{
}

AlternateHostField::~AlternateHostField() { cleanUp(); }

void AlternateHostField::setUp(const std::shared_ptr<ui::TextViewDelegate>& delegate)
{
    m_parts.scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_parts.textView->setFont(ui::Font::systemFontOfSize(14));
    m_parts.textView->setTextContainerInset(ui::Size(1, 2));
    m_parts.textView->setBackgroundColor(ui::Color::whiteColor());
    m_parts.textView->setDelegate(delegate);
    m_controller = VMAlternateHostController::initWithScheduleWindowController(m_window.self<ui::WindowController>(),
                                                                               m_parts.textView);
}

void AlternateHostField::reset()
{
    m_parts.textView->setString("");
    m_alternateHostTextRange = base::Range { 0, 0 };
}

void AlternateHostField::cleanUp()
{
    // Moving the pointer out empties m_controller before cleanup() runs, so a call back into this
    // field finds no controller, and a second cleanUp, as from the destructor, does nothing.
    if (auto controller = std::move(m_controller))
        controller->cleanup();
}

std::optional<base::Range> AlternateHostField::typedRange() const
{
    const base::Range selection = m_parts.textView->selectedRange();
    if (selection.length != 0 || selection.location == 0)
        return std::nullopt;
    const std::u16string& text = m_parts.textView->textStorage()->characters();
    // The clamp keeps the scan inside the text when the caret lies past its end. A chip is a
    // single attachment character, so one chip followed by "bob" with the caret at 4 stops at
    // start 1 and gives the range 1, 3.
    uint64_t start = std::min<uint64_t>(selection.location, text.size());
    while (start > 0 && text[start - 1] != ui::kAttachmentCharacter)
        --start;
    return base::Range { start, selection.location - start };
}

std::optional<std::string> AlternateHostField::typedText(base::Range range) const
{
    const std::u16string& text = m_parts.textView->textStorage()->characters();
    // The range is measured in UTF-16 units, hence the check and the cut before conversion to
    // UTF-8.
    if (text.size() < range.max())
        return std::nullopt;
    return base::utf16ToUtf8(std::u16string_view(text).substr(range.location, range.length));
}

std::optional<std::string> AlternateHostField::getAlternateHostWhenSelectionChange()
{
    const auto range = typedRange();
    if (!range)
        return std::nullopt;
    // Stored only when something can be typed at the caret; with a selection or a caret at 0 the
    // previous range stays.
    m_alternateHostTextRange = *range;
    return typedText(*range);
}

void AlternateHostField::textViewDidChangeSelection()
{
    if (!m_controller)
        return;
    // No range and an empty range both become "", which closes the list below.
    const std::string typed = getAlternateHostWhenSelectionChange().value_or("");
    const std::string cleaned = alternateHostFieldCleaned(typed);
    if (!typed.empty() && !cleaned.empty())
        initAlternatehostSearchListWithString(cleaned);
    else
        m_controller->closeAlternateHostSearchListWindow();
    if (typed.find_first_of(" ;") != std::string::npos) {
        if (VMUtil::isValidEmail(cleaned))
            updateAlternateHostTextViewByEmail(cleaned);
        else if (!cleaned.empty())
            m_controller->closeAlternateHostSearchListWindow();
    } else if (typed.empty()) {
        // Nothing is typed after the last chip, as when one was just added or removed, so the
        // height is worked out anew.
        rearrangeAlternateHostTextField();
    }
}

void AlternateHostField::initAlternatehostSearchListWithString(const std::string& text)
{
    if (m_controller)
        m_controller->initAlternatehostSearchListWithString(text, m_alternateHostTextRange);
}

void AlternateHostField::selectUserInAlternateHostSearchList(const base::Dictionary& userInfo)
{
    if (m_controller)
        m_controller->selectUserInAlternateHostSearchList(userInfo, m_alternateHostTextRange);
}

void AlternateHostField::performLater(const char* key, std::function<void(AlternateHostField&)> action)
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // The action holds a bare this, so it relies on pending work being cancelled through m_owner
    // before this field goes away.
    loop->performAfterDelay(m_owner, key, base::Value(), kTokenDelay, [this, action = std::move(action)] { action(*this); });
}

void AlternateHostField::updateAlternateHostTextViewByEmail(const std::string& email)
{
    auto* helper = VMAlternateHostHelper::sharedInstance();
    // Without a helper the name stays empty; the address also serves as the "jid".
    const std::string name = helper ? helper->getAlternateHostDisplayNameByEmail(email) : std::string();
    const base::Dictionary userInfo = alternate_host_entry::make(name, email, email);
    performLater("selectUserInAlternateHostSearchList:",
                 [userInfo](AlternateHostField& field) { field.selectUserInAlternateHostSearchList(userInfo); });
}

// A loaded meeting's hosts are not typed: each goes in at the end of the text,
// so that they keep their order.
void AlternateHostField::loadAlternateHosts(const std::vector<std::string>& emails)
{
    auto* helper = VMAlternateHostHelper::sharedInstance();
    for (const std::string& email : emails) {
        const std::string name = helper ? helper->getAlternateHostDisplayNameByEmail(email) : std::string();
        const base::Dictionary userInfo = alternate_host_entry::make(name, email, email);
        performLater("selectUserInAlternateHostSearchList:", [userInfo](AlternateHostField& field) {
            // Taken inside the delayed action, once earlier hosts have lengthened the text; taken
            // in the loop, it would be the same old end for each host.
            field.m_alternateHostTextRange = base::Range { field.m_parts.textView->textStorage()->length(), 0 };
            field.selectUserInAlternateHostSearchList(userInfo);
        });
    }
}

bool AlternateHostField::listIsVisible() const
{
    const auto& list = m_controller ? m_controller->alternateHostSearchListWindow() : nullptr;
    return list && list->isWindowLoaded() && list->window()->isVisible();
}

// Down, Up and Return belong to the list once it exists.
bool AlternateHostField::doCommandBySelector(std::string_view selector)
{
    const auto& list = m_controller ? m_controller->alternateHostSearchListWindow() : nullptr;
    if (!list)
        return false;
    const bool visible = listIsVisible();
    if (selector == "moveDown:" || selector == "moveUp:") {
        // With the list hidden the answer is false, which leaves the arrow keys to the text view
        // for moving the caret.
        if (visible)
            selector == "moveDown:" ? list->selectNextUser() : list->selectPreviousUser();
        return visible;
    }
    if (selector != "insertNewline:")
        return false;
    // Return is reported as handled even with the list hidden, so it puts no line break into the
    // field.
    if (!visible)
        return true;
    auto userInfo = list->getSelectedUserInfo();
    if (!userInfo)
        return false;
    // The entry is copied into the action because the list closes before the action runs.
    performLater("selectUserInAlternateHostSearchList:",
                 [info = *userInfo](AlternateHostField& field) { field.selectUserInAlternateHostSearchList(info); });
    m_controller->closeAlternateHostSearchListWindow();
    return true;
}

bool AlternateHostField::shouldChangeTextInRange(base::Range range, const std::optional<std::string>& text)
{
    return text_view_length_limit::acceptsChange(*m_parts.textView, range, text, kMaxLength);
}

// Black text on the view's white background: a background of the text's own
// would cover the selection the view paints behind it.
void AlternateHostField::textDidChange()
{
    auto storage = m_parts.textView->textStorage();
    ui::TextAttributes look;
    look.font = ui::Font::systemFontOfSize(13);
    look.foregroundColor = ui::Color::blackColor();
    ui::ParagraphStyle spacing;
    spacing.setLineSpacing(2);
    look.paragraphStyle = spacing;
    // The whole text is restyled, not just the edit, so pasted text takes on the same look.
    storage->addAttributes(look, { 0, storage->length() });
}

std::vector<std::string> AlternateHostField::invitedHosts() const
{
    return m_controller ? m_controller->getInvitedUserInfoFromView() : std::vector<std::string> {};
}

bool AlternateHostField::checkAlternateHostError() const
{
    // True means an error, so a hidden field never reports one.
    if (m_parts.textView->isHidden() || !m_controller)
        return false;
    std::vector<std::string> chips;
    for (const auto& cell : m_parts.textView->cells())
        chips.push_back(cell->email());
    if (VPPTUtilHelper::checkAlternateHostError(chips))
        return true;
    // Text not yet made into a chip counts too: a leftover "bob" is an error, a leftover valid
    // address is not.
    const auto range = typedRange();
    const std::string typed = base::stringByTrimmingCharactersInSet(
        range ? typedText(*range).value_or("") : std::string(), base::CharacterSet::whitespaceAndNewlineCharacterSet());
    return !typed.empty() && !VMUtil::isValidEmail(typed);
}

// Each chip counts its label's characters and 3 more, at 7.9 points each.
double AlternateHostField::requiredAHTextFieldHeight() const
{
    const auto cells = m_parts.textView->cells();
    if (cells.empty())
        return 30;
    uint64_t characters = 0;
    for (const auto& cell : cells)
        characters += base::utf16Length(cell->name().empty() ? cell->email() : cell->name()) + 3;
    // From 44 counted characters (347.6 points) the field is 50 high, from 87 (687.3) it is 70.
    // Text still being typed is not counted.
    const double width = static_cast<double>(characters) * kCharacterWidth;
    return width > 2 * kFieldWidth ? 70 : width > kFieldWidth ? 50 : 30;
}

void AlternateHostField::rearrangeAlternateHostTextField()
{
    const double height = requiredAHTextFieldHeight();
    const double top = m_parts.label->frame().minY() - kGapBelowLabel;
    // The top edge stays fixed under the label and the origin moves down as the height grows: with
    // a top of 195 and a height of 50, y is 145. The frame is set before m_relayout so that the
    // boxes are laid out around the new height.
    m_parts.scrollView->setFrame(ui::Rect(kFieldX, top - height, kFieldWidth, height));
    if (m_relayout)
        m_relayout();
}
