#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VPHUDWindowController;
class VPHUDWindowModel;

// The pop-up tips of incoming messages and errors: small windows at the top
// right of the first screen, stacked downwards and then in columns leftwards,
// each fading after its display time. A chat message of a friend who already
// has a pop-up updates that pop-up. Presence notices are dropped until 60 s
// after each reset (and before the first one). The sign-in window's
// controller feeds it, resets it when the chat roster is ready and at
// sign-out, and cleans it up when it goes.
class VPHUDWindowManager : public base::Object {
public:
    using ControllerRef = std::shared_ptr<VPHUDWindowController>;

    static constexpr double kIgnoreSeconds = 60;
    static constexpr double kChatMessageClickDelay = 0.5;
    static constexpr double kTopMargin = 5;
    static constexpr double kRightMargin = 10;

    // The shared manager, made on first use.
    static VPHUDWindowManager* sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VPHUDWindowManager> manager);
    ~VPHUDWindowManager() override;

    virtual void showWithHUDWindowModel(const std::shared_ptr<VPHUDWindowModel>& model);
    // Closes every pop-up at once, starts a new list and ignores presence
    // notices for the next 60 s.
    virtual void resetManager();
    void ignoreMessageAtStart();
    // Stops the 60-second timer and closes every listed pop-up.
    virtual void cleanUp();
    // Closes the listed pop-ups, last first; the manager then keeps no list
    // until resetManager.
    void cleanupHudWindows();
    ControllerRef hudWindowControllerWithFriendId(const std::string& friendId) const;
    // The latest listed pop-up that still has its model.
    ControllerRef lastObjectInControllers() const;
    // Drops the pop-up from the manager; it asks so as it closes.
    void removeHudWindowItem(const VPHUDWindowController* controller);

    // The listed pop-ups in the order they came; nil after cleanupHudWindows.
    const std::optional<std::vector<ControllerRef>>& controllers() const { return m_controllers; }
    bool ignoreNormalMessage() const { return m_ignoreNormalMessage; }

protected:
    VPHUDWindowManager() = default;

private:
    void onTimer();
    void placeWindow(const ControllerRef& controller) const;
    void keep(const ControllerRef& controller);

    std::optional<std::vector<ControllerRef>> m_controllers { std::in_place };
    // Pop-ups shown while there was no list: they are not listed, yet they
    // live until they close.
    std::vector<ControllerRef> m_unlisted;
    std::shared_ptr<base::Timer> m_timer;
    bool m_ignoreNormalMessage { true };
    base::Subscriptions m_subscriptions;
};
