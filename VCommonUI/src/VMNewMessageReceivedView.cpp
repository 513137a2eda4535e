/*
 * A clickable notice of unread messages or mentions. Its wording is built on demand from the
 * current state, and the width is measured from that same wording, so the width has to be asked
 * for again after the state changes. Clicks go to the delegate, if there is one.
 */
#include "VCommonUI/VMNewMessageReceivedView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {
// Room for the arrow and the rounded ends beside the text.
constexpr double kArrowAndEnds = 36;
constexpr double kFontSize = 12;
} // namespace

std::shared_ptr<VMNewMessageReceivedView> VMNewMessageReceivedView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMNewMessageReceivedView>(new VMNewMessageReceivedView(frame));
}

std::string VMNewMessageReceivedView::text() const
{
    // A mention replaces the count, and a mention of the user outranks one of everyone.
    if (m_isMentioned)
        return VPBundleHelper::localizedString(m_isMentionedMe ? "Mentioned you" : "Mentioned everyone");
    const std::string number = std::to_string(m_unreadMessage);
    if (!m_showsMoreThanNumber)
        return number;
    // Singular and plural are separate strings to translate: 1 gives "1 new message", 3 gives "3
    // new messages".
    return number + " " + VPBundleHelper::localizedString(m_unreadMessage == 1 ? "new message" : "new messages");
}

double VMNewMessageReceivedView::getStringWidth() const
{
    // A text measured at 60 gives 96.
    return ui::TextMeasurer::shared()->sizeOfString(text(), ui::Font::systemFontOfSize(kFontSize)).width + kArrowAndEnds;
}

void VMNewMessageReceivedView::mouseUp(const ui::Event& /*event*/)
{
    if (auto owner = delegate())
        owner->newMessageReceivedViewClicked(*this);
}
