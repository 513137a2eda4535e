/*
 * Decides which controls the meeting's touch bar offers and keeps the shown ones in step with the
 * meeting. itemIdentifiers() turns meeting state into an ordered list of identifiers, reload()
 * installs that list, and makeItemForIdentifier(), called through the delegate, builds the item
 * behind an identifier. The update methods change only the views of items already listed, so a
 * change in what is offered needs reload() and a change in how an item looks needs an update. A
 * second bar, created on demand for the Control Strip, shares the list and the delegate, and
 * refreshes go to it too once it exists.
 */
#include "toolbar/VPConfMainTouchBar.h"

#include <algorithm>

#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/Singleton.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ImageNames.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/SegmentedControl.h"
#include "VCommonUI/VMAutoIdentifier.h"
#include "VCommonUI/VMFunctions.h"
#include "VCommonUI/VMTouchBar.h"

// The static keeps ownership, so callers borrow the pointer and must not delete it.
VPConfMainTouchBar* VPConfMainTouchBar::sharedMainTouchBar()
{
    // The singleton's lock makes concurrent first calls wait for the one
    // instance the first of them makes.
    static base::Singleton<VPConfMainTouchBar> instance([] { return create(); });
    return instance.get();
}

std::shared_ptr<VPConfMainTouchBar> VPConfMainTouchBar::create()
{
    // The constructor is protected, which rules out std::make_shared here. Initialization is a
    // separate step because it takes shared and weak references to the bar, and those need an
    // owning shared_ptr first.
    std::shared_ptr<VPConfMainTouchBar> bar(new VPConfMainTouchBar());
    bar->initWithIdentifier(VMAutoIdentifier());
    return bar;
}

void VPConfMainTouchBar::initWithIdentifier(const std::string& identifier)
{
    setCustomizationIdentifier(identifier);
    reload();
    setDelegate(self<VPConfMainTouchBar>());
    // The handlers are stored in m_subscriptions, a member of this bar. A strong reference in the
    // lambda would make the bar own itself and never be released.
    std::weak_ptr<VPConfMainTouchBar> weak = self<VPConfMainTouchBar>();
    auto refresh = [weak](const base::Notification&) {
        if (auto bar = weak.lock())
            bar->updateControlStripItem();
    };
    m_subscriptions.observe(ui::ApplicationNotification::DidBecomeActive, nullptr, refresh);
    m_subscriptions.observe(ui::ApplicationNotification::DidResignActive, nullptr, refresh);
}

// The item list -------------------------------------------------------------------------

bool VPConfMainTouchBar::offersRecording() const
{
    auto record = managers::recordMgr();
    // With recording allowed in general, one usable kind is enough: no cloud recording but local
    // enabled gives true, no cloud and local disabled gives false.
    return record && !record->isRecordDisabled() && (record->canStartCMR() || !record->isLocalRecordDisabled());
}

std::vector<std::string> VPConfMainTouchBar::itemIdentifiers() const
{
    auto uiMgr = managers::uiMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Until the meeting is ready the list holds the connecting label alone, and reload()
    // recognizes that state by this exact shape.
    if (!uiMgr || !uiMgr->isConfReady())
        return { kTouchBarItemCofConnecting };
    if (helper && helper->isInSilentMode())
        return {};
    // A view-only attendee loses audio and video, recording and sharing, which leaves chat, the
    // space, leave and settings. With everything permitted the list has seven entries.
    const bool viewOnly = helper && helper->isViewOnly();
    std::vector<std::string> identifiers;
    if (!viewOnly)
        identifiers.push_back(kTouchBarItemCofSegmentedAV);
    if (!viewOnly && offersRecording())
        identifiers.push_back(kTouchBarItemCofRecording);
    auto share = managers::shareMgr();
    // A missing share manager counts as sharing allowed, whereas offersRecording() treats a
    // missing record manager as recording not offered.
    if (!viewOnly && !(share && share->isScreenShareDisabled()))
        identifiers.push_back(kTouchBarItemCofShareScreen);
    if (!(helper && helper->isChatOff()))
        identifiers.push_back(kTouchBarItemCofToggleChat);
    identifiers.insert(identifiers.end(), { ui::TouchBarItemIdentifier::FlexibleSpace, kTouchBarItemCofQuit, kTouchBarItemCofToggleSetting });
    return identifiers;
}

void VPConfMainTouchBar::reload()
{
    auto identifiers = itemIdentifiers();
    const bool connecting = identifiers.size() == 1 && identifiers.front() == kTouchBarItemCofConnecting;
    setPrincipalItemIdentifier(connecting ? kTouchBarItemCofConnecting : std::string());
    setDefaultItemIdentifiers(identifiers);
    // A modal bar made later copies this bar's list at creation; one that already exists has to be
    // given each new list here.
    if (m_modelTouchBar)
        m_modelTouchBar->setDefaultItemIdentifiers(identifiers);
}

// Refreshing ----------------------------------------------------------------------------

void VPConfMainTouchBar::update()
{
    // Redraws item contents only; the identifier list stays as the last reload() left it.
    updateAVItem();
    updateLeaveMeetingItem();
    updateShareScreenItem();
    updateChatMessageItem();
    updateEscapeKeyReplacementItem();
}

std::vector<ui::TouchBar*> VPConfMainTouchBar::bothBars()
{
    // Reads the member instead of calling modelTouchBar(), so that a refresh does not create the
    // modal bar.
    std::vector<ui::TouchBar*> bars { this };
    if (m_modelTouchBar)
        bars.push_back(m_modelTouchBar.get());
    return bars;
}

template <class View>
std::shared_ptr<View> VPConfMainTouchBar::shownView(ui::TouchBar& bar, const std::string& identifier)
{
    // Lets the update methods run in any meeting state: while only the connecting label is listed,
    // for instance, updateAVItem() gets null here and changes nothing. A view of another type also
    // gives null.
    const auto& listed = bar.defaultItemIdentifiers();
    if (std::find(listed.begin(), listed.end(), identifier) == listed.end())
        return nullptr;
    auto item = bar.itemForIdentifier(identifier);
    return item ? std::dynamic_pointer_cast<View>(item->view()) : nullptr;
}

void VPConfMainTouchBar::updateAVItem()
{
    for (auto* bar : bothBars()) {
        if (auto segments = shownView<ui::SegmentedControl>(*bar, kTouchBarItemCofSegmentedAV)) {
            // Segment 0 is audio and 1 is video, the order makeAVItem() sets up and onToggleAV()
            // reads.
            segments->setImage(audioImage(), 0);
            segments->setImage(videoImage(), 1);
        }
    }
}

void VPConfMainTouchBar::updateLeaveMeetingItem()
{
    for (auto* bar : bothBars())
        if (auto button = shownView<ui::Button>(*bar, kTouchBarItemCofQuit))
            setQuitTitle(*button);
}

void VPConfMainTouchBar::updateShareScreenItem()
{
    for (auto* bar : bothBars())
        if (auto button = shownView<ui::Button>(*bar, kTouchBarItemCofShareScreen))
            updateShareScreenButton(*button);
    // Whether the user is sharing also decides if the Control Strip icon belongs there, so a share
    // change has to reach it as well.
    updateControlStripItem();
}

void VPConfMainTouchBar::updateChatMessageItem()
{
    for (auto* bar : bothBars())
        if (auto button = shownView<ui::Button>(*bar, kTouchBarItemCofToggleChat))
            updateChatButton(*button);
}

void VPConfMainTouchBar::updateEscapeKeyReplacementItem()
{
    if (!NSTouchBarAvaliable())
        return;
    auto window = confWindow();
    // Escape is replaced only while the meeting window is key. This class observes application
    // activation, not the window, so a change of key or full-screen state shows up here only when
    // this method is called.
    setEscapeKeyReplacementItemIdentifier(window && window->isKeyWindow() ? kTouchBarItemESC : std::string());
    if (!window)
        return;
    auto item = itemForIdentifier(kTouchBarItemESC);
    if (auto button = item ? std::dynamic_pointer_cast<ui::Button>(item->view()) : nullptr)
        button->setImage(NSTemplateImage(window->isFullScreen() ? ui::ImageName::TouchBarExitFullScreenTemplate
                                                                : ui::ImageName::TouchBarEnterFullScreenTemplate));
}

std::shared_ptr<VPConfMainWindow> VPConfMainTouchBar::confWindow() const
{
    // Null both when there is no meeting window and when the current one is of another class, so
    // callers test the result.
    return std::dynamic_pointer_cast<VPConfMainWindow>(managers::confWindow());
}

// Hides the toolbar's tips and the caption options before an action.
void VPConfMainTouchBar::closeToolbarPopups() const
{
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAllTips();
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
}
