#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "core/VPViewController.h"
#include "ui/Forward.h"

class IQorAudioAPI;
class IQorConfMgrAPI;
class VMQuickStartView;

// The quick-start screen of a share-only meeting over the meeting window's
// main view: shows and hides it and carries out its buttons' actions (join
// audio, share, invite, copy the invitation URL).
class VMQuickStartMgr : public VPViewController {
public:
    // Seconds between copying the URL and the "copied" note.
    static constexpr double kCopiedNoteDelay = 0.3;

    static std::shared_ptr<VMQuickStartMgr> create(const ui::ViewRef& parent);

    // Makes the screen, hidden, on top of the parent's subviews at the
    // layout manager's quick-start frame.
    void createViewWithParentView(const ui::ViewRef& parent);
    virtual void showQuickStart();
    virtual void hideQuickStart();
    bool isShowingQuickStart() const { return m_isShowingQuickStart; }
    virtual void updateUI();
    void relayoutUI() override;
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size contentSize);
    void activeSpeakerChanged();
    ui::WindowRef getCurrentWindow() const;

    static IQorConfMgrAPI* getConfApi();
    static IQorAudioAPI* getAudioApi();
    // The local user joined audio by computer (audio type 0) or by telephone (1).
    bool isVoipConnected() const;
    bool isTeleConnected() const;

    void onOpenAudioOption();
    void onScreenShare();
    void onInvite();
    // Copies the invitation URL, says so, and shows the "copied" note.
    void onCopyURL(ui::Button& sender);
    // The "copied" note, taken away after 10 seconds.
    void showCopyURLNotification();
    // The "copied" note after a copy from the toolbar, kept until a timed one ends.
    void switch2ShowCopyURLTip();

    std::shared_ptr<VMQuickStartView> quickStartView() const;
    void cleanUp() override;

protected:
    VMQuickStartMgr() = default;

private:
    bool m_isShowingQuickStart { false };
    base::Subscriptions m_subscriptions;
};
