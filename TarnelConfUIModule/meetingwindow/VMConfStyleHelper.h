#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VMConfStyleActionProtocol;

// The meeting's style, normal (0) or share-only (1), and the action object
// that answers the meeting UI's style questions for it. The central UI
// manager makes it at start-up and forwards the style questions and events
// to its current action.
class VMConfStyleHelper : public base::Object {
public:
    enum ConfStyle : int32_t { Normal = 0, ShareOnly = 1 };

    static std::shared_ptr<VMConfStyleHelper> create();

    // A new action for the style; the thumbnail strip hears whether the
    // meeting is share-only now.
    void setConfStyle(int32_t style);
    int32_t confStyle() const { return m_confStyle; }
    // Share-only for a direct-share client, normal otherwise.
    void updateConfStyle();
    virtual void onConfReady();
    void switchConfStyle2Normal();
    virtual void cleanup();

    // The current action; null after cleanup.
    const std::shared_ptr<VMConfStyleActionProtocol>& styleAction() const { return m_styleAction; }

protected:
    VMConfStyleHelper() = default;

private:
    void initNotifications();
    void onVideoOnOffInSharingOnlyMeeting();

    int32_t m_confStyle { Normal };
    std::shared_ptr<VMConfStyleActionProtocol> m_styleAction;
    base::Subscriptions m_subscriptions;
};
