#pragma once

#include <memory>

#include "base/Object.h"

// The user's meeting preferences: the last explicit full-screen choice for
// the meeting window (YES after the user put it into full screen, NO after
// the user left it). The central UI manager owns one.
class VMUserMeetingPreferences : public base::Object {
public:
    static std::shared_ptr<VMUserMeetingPreferences> create()
    {
        return std::shared_ptr<VMUserMeetingPreferences>(new VMUserMeetingPreferences());
    }

    bool meetingMainWindowFullscreenStatusByUser() const { return m_meetingMainWindowFullscreenStatusByUser; }
    void setMeetingMainWindowFullscreenStatusByUser(bool status) { m_meetingMainWindowFullscreenStatusByUser = status; }
    void cleanup() { }

protected:
    VMUserMeetingPreferences() = default;

private:
    bool m_meetingMainWindowFullscreenStatusByUser { false };
};
