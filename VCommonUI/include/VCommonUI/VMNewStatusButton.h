#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMButton.h"

class VMNewStatusButton;
using VMNewStatusButtonRef = std::shared_ptr<VMNewStatusButton>;

// The presence button of a header: a small dot in the colour of the user's
// presence (3 available green, 2 busy red or the busy image, 1 away yellow),
// a meeting mark while the user is in a meeting, and a click that opens the
// account menu. Without the dot (accounts without messaging) it draws only
// its arrow.
class VMNewStatusButton : public VMButton {
public:
    static constexpr int64_t kStatusAway = 1;
    static constexpr int64_t kStatusBusy = 2;
    static constexpr int64_t kStatusAvailable = 3;

    static VMNewStatusButtonRef create(const ui::Rect& frame = {});

    int64_t userStatus() const { return m_userStatus; }
    void setUserStatus(int64_t status);
    bool isInMeeting() const { return m_inMeeting; }
    void setIsInMeeting(bool inMeeting);
    bool drawsPresenceDot() const { return m_drawsPresenceDot; }
    void setDrawsPresenceDot(bool draws);
    ui::ImageRef busyImage() const { return m_busyImage; }
    void setBusyImage(ui::ImageRef image) { m_busyImage = std::move(image); }
    // The tooltips naming the presence are dropped.
    void removeAllToolTips() { setToolTip({}); }

    // The dot's colour for the status (null for a status without one).
    static ui::ColorRef colorForStatus(int64_t status, bool inMeeting);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMNewStatusButton(const ui::Rect& frame);

private:
    int64_t m_userStatus { kStatusAvailable };
    bool m_inMeeting { false };
    bool m_drawsPresenceDot { true };
    ui::ImageRef m_busyImage;
};
