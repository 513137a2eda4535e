#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "meetingwindow/VMTabControl.h"
#include "qa_polls/PollingData.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/TextField.h"

class VMButton;
class VMGradientButton;
namespace base {
class Notification;
}

// The window where the user who runs the polls picks, previews, launches,
// re-launches and shares the meeting's polls: one tab per poll, chosen in the
// tab control's title bar, and a row of buttons for the chosen poll. It keeps
// no poll data: every action takes a fresh snapshot by the chosen tab's id.
// The poll windows manager makes it once and reloads it on every show.
class LaunchPollWindowController : public base::Object, public VMTabControlDelegate {
public:
    static std::shared_ptr<LaunchPollWindowController> create();
    ~LaunchPollWindowController() override;

    virtual ui::WindowRef window() { return m_window; }
    virtual bool isWindowLoaded() const { return m_window != nullptr; }
    // Rebuilds the tabs and the buttons from the poll manager.
    virtual void reloadPollingData();
    // Selects the poll's tab and updates the buttons for it; "" does nothing.
    virtual void activePolling(const std::string& pollId);
    // Closes the window unless the local user still runs the polls.
    virtual void onHostCoHostChanged();

    void launchPoll();
    // Opens the sheet that asks before a re-launch.
    void relaunchPoll();
    void relaunchPollSheetDidEndWithResult(bool goOn);
    void onPollingDocReceived();
    void onPollLaunchFailed(const base::Notification& notification);
    void onPollShareFailed(const base::Notification& notification);
    void didSelectTabViewItem(const VMTabViewItemRef& page) override;
    // Opens the page where polls are written (http or https only) and asks
    // the conference for it.
    void didClickTabAddButton() override;
    void setPollButtonTitle(const std::string& pollId);
    // Shows and places the buttons for the poll (null: no poll).
    void updateUI(const PollingDataRef& poll);
    void didClickAllowPanelistVote();

    // Outlets.
    const VMTabControlRef& tabControl() const { return m_tabControl; }
    const std::shared_ptr<VMGradientButton>& launchPollButton() const { return m_launchPollButton; }
    const ui::TextFieldRef& statusInfo() const { return m_statusInfo; }
    const ui::ButtonRef& allowPanelistsVoteButton() const { return m_allowPanelistsVoteButton; }
    const std::shared_ptr<VMButton>& relaunchPollButton() const { return m_relaunchPollButton; }
    // The open re-launch sheet, if any.
    const ui::WindowRef& relaunchSheet() const { return m_relaunchSheet; }
    // Whether a failure notice of that name is awaited.
    bool awaitsFailure(const std::string& name) const;

protected:
    LaunchPollWindowController() = default;
    void init();

private:
    // The layout "LaunchPollWindow" (LaunchPollWindowLayout.cpp).
    void buildWindow();
    void setUpWindow();
    void styleButtons();
    PollingDataRef selectedPoll() const;
    bool isVisible();
    void disableButtons();
    // Waits for one failure notice of a request: any earlier wait for it goes.
    void awaitFailure(const char* name);
    void onRequestFailed(const char* name, const base::Notification& notification);
    void placeLaunchButtonForRole(bool enableCheckBox);
    void placeAt(ui::View& view, double x);

    ui::WindowRef m_window;
    VMTabControlRef m_tabControl;
    std::shared_ptr<VMGradientButton> m_launchPollButton;
    ui::TextFieldRef m_statusInfo;
    ui::ButtonRef m_allowPanelistsVoteButton;
    std::shared_ptr<VMButton> m_relaunchPollButton;
    ui::WindowRef m_relaunchSheet;
    base::Subscriptions m_subscriptions;
    // One wait per failure notice name.
    std::map<std::string, std::unique_ptr<base::Subscriptions>> m_failureWaits;
};
