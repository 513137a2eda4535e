// The side panel's sections: adding, removing, collapsing and the lock on
// the chat window's split view while they move.
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "participants/VPHCWindowController.h"

namespace {

// Takes the chat window's lock when asked and releases it when it goes, so
// that every way out of an operation releases it.
class SidePanelChatLock {
public:
    // The lock and release methods are private to the controller, so this class cannot name them.
    // The controller's own methods pass them in as member pointers.
    SidePanelChatLock(VMSidePanelViewController& owner, bool take, void (VMSidePanelViewController::*lock)(),
                      void (VMSidePanelViewController::*release)())
        : m_owner(owner), m_taken(take), m_release(release)
    {
        // The decision is made once and kept, so adding or removing the chat midway cannot leave a
        // lock without its release.
        if (m_taken)
            (m_owner.*lock)();
    }
    ~SidePanelChatLock()
    {
        if (m_taken)
            (m_owner.*m_release)();
    }
    // A copy would release the same lock a second time.
    SidePanelChatLock(const SidePanelChatLock&) = delete;
    SidePanelChatLock& operator=(const SidePanelChatLock&) = delete;

private:
    VMSidePanelViewController& m_owner;
    bool m_taken;
    void (VMSidePanelViewController::*m_release)();
};

} // namespace

void VMSidePanelViewController::lockChatSplitView()
{
    // Locks can nest, as when addChatView goes on to expand a collapsed section. The inner one
    // just repeats this call.
    if (auto chat = managers::chatMgr())
        chat->setCanChangeSplitView(false);
}

// The release is the chat manager's delayed work, so it comes even when the
// panel goes first.
void VMSidePanelViewController::releaseChatSplitView()
{
    auto chat = managers::chatMgr();
    if (!chat)
        return;
    // The waiting call must not keep the chat manager alive, so it holds it weakly.
    std::weak_ptr<VPConfChatMgr> weak = chat;
    chat->delayedCalls().afterDelay(kLockRelease, [weak] {
        if (auto alive = weak.lock())
            alive->setCanChangeSplitView(true);
    });
}

std::shared_ptr<VMSidePanelSessionView> VMSidePanelViewController::addSection(long tag, const std::string& title)
{
    // The height of 200 is only a starting value; adjustSubviews below fits the sections to the
    // split view.
    auto section = VMSidePanelSessionView::create(ui::Rect(0, 0, m_splitView->frame().size.width, kSectionHeight));
    section->setTag(tag);
    section->setActionDelegate(self<VMSidePanelViewController>());
    if (tag == kParticipantsTag)
        m_splitView->addSubview(section, ui::WindowOrderingMode::Below, nullptr);
    else
        m_splitView->addSubview(section);
    section->setTitle(title);
    moveContent(tag, section->getContentView());
    m_splitView->adjustSubviews();
    return section;
}

// The tag picks the manager that owns the view. A null superview is passed when a section is
// removed or collapsed, to take the view out of it.
void VMSidePanelViewController::moveContent(long tag, const ui::ViewRef& superview)
{
    if (tag == kChatTag) {
        if (auto chat = managers::chatMgr())
            chat->moveViewToSuperView(superview);
    } else if (auto plist = managers::plistMgr()) {
        plist->moveViewToSuperView(superview);
    }
}

void VMSidePanelViewController::addParticipantView()
{
    if (!m_splitView)
        return;
    // The lock matters only when the chat shares the panel; addChatView takes it regardless, since
    // the chat is about to arrive.
    SidePanelChatLock lock(*this, isChatViewInSidePanel(), &VMSidePanelViewController::lockChatSplitView,
                           &VMSidePanelViewController::releaseChatSplitView);
    if (!sessionViewWithTag(kParticipantsTag)) {
        addSection(kParticipantsTag, "Participant");
        resetSessionViewStatus();
    } else if (isParticipantViewCollapsed()) {
        // The call is a toggle, so it is made only after checking that the section is collapsed.
        expandCollapseSessionViewWithTag(kParticipantsTag);
    }
}

void VMSidePanelViewController::addChatView()
{
    if (!m_splitView)
        return;
    SidePanelChatLock lock(*this, true, &VMSidePanelViewController::lockChatSplitView,
                           &VMSidePanelViewController::releaseChatSplitView);
    if (!sessionViewWithTag(kChatTag)) {
        addSection(kChatTag, VPBundleHelper::localizedString("Chat"));
        resetSessionViewStatus();
    } else if (isChatViewCollapsed()) {
        expandCollapseSessionViewWithTag(kChatTag);
    }
}

void VMSidePanelViewController::removeSection(long tag)
{
    // The list or chat view belongs to its manager, so it leaves the section before the section is
    // torn down.
    moveContent(tag, nullptr);
    if (auto section = sessionViewWithTag(tag)) {
        section->cleanUp();
        section->removeFromSuperview();
    }
    m_splitView->adjustSubviews();
}

void VMSidePanelViewController::removeParticipantView()
{
    if (!m_splitView)
        return;
    {
        // The inner block ends the lock before the status reset, so the 0.01 s release is already
        // scheduled when the reset runs.
        SidePanelChatLock lock(*this, isChatViewInSidePanel(), &VMSidePanelViewController::lockChatSplitView,
                               &VMSidePanelViewController::releaseChatSplitView);
        removeSection(kParticipantsTag);
    }
    resetSessionViewStatus();
}

void VMSidePanelViewController::removeChatView()
{
    if (!m_splitView)
        return;
    // No lock is taken here, as the chat itself is leaving the panel.
    removeSection(kChatTag);
    resetSessionViewStatus();
}

// A toggle; a lone open section stays open, and closing one section while
// the other is closed opens the other.
void VMSidePanelViewController::expandCollapseSessionViewWithTag(long tag)
{
    auto section = sessionViewWithTag(tag);
    if (!section)
        return;
    SidePanelChatLock lock(*this, isChatViewInSidePanel(), &VMSidePanelViewController::lockChatSplitView,
                           &VMSidePanelViewController::releaseChatSplitView);
    const auto& content = section->getContentView();
    const int32_t count = getSessionViewsCount();
    // A lone section whose content is hidden gets past this check, so it can still be opened.
    if (count == 1 && !content->isHidden())
        return;
    content->setHidden(!content->isHidden());
    // The divider goes where the state after the flip needs it. In a panel 600 high with title
    // bars of 44, two open sections split at 300, collapsed participants put it at 44, and a
    // collapsed chat at 556.
    float position = static_cast<float>(m_splitView->frame().size.height) / static_cast<float>(count);
    if (isParticipantViewCollapsed())
        position = getParticipantViewTitleHeight();
    else if (isChatViewCollapsed())
        position = static_cast<float>(m_splitView->frame().size.height) - getChatViewTitleHeight();
    if (count >= 2) {
        m_splitView->setPosition(position, 0);
    } else {
        // With no divider to move, the content is sized by hand to fill the section below its
        // title bar: 600 high less 44 leaves 556.
        ui::Rect area = section->bounds();
        area.size.height -= section->getTitleView()->frame().size.height;
        content->setFrame(area);
    }
    section->updateUI();
    const bool shown = !content->isHidden();
    // A collapsed section gives its view up, and an expanded one takes it back.
    moveContent(tag, shown ? ui::ViewRef(content) : nullptr);
    const long other = tag == kChatTag ? kParticipantsTag : kChatTag;
    // The nested call opens the other section, so it ends there and cannot recurse again. If
    // participants are collapsed and the chat is then closed up, the divider is first set to 44,
    // and the nested call moves it to 556 in a panel 600 high.
    if (!shown && isSectionCollapsed(other))
        expandCollapseSessionViewWithTag(other);
}
