#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/View.h"

namespace sim {

// The picture the simulated video interface draws for a received video,
// filling the view it was asked to draw into, below everything the view holds
// of its own, following the view's size. Each participant's video looks its
// own: a background colour from the user id, the initials of the name large
// in the middle, and a mark that moves along the top with the time the
// frame was drawn at, so that two pictures show that frames arrive.
class SimVideoFrame : public ui::View {
public:
    // Puts a frame into `host` unless one is there, and has it show that
    // user; answers the frame.
    static std::shared_ptr<SimVideoFrame> showIn(ui::View& host, uint32_t userId = 0, std::string_view name = {});
    // Takes the frame out of `host`; nothing when there is none.
    static void removeFrom(ui::View& host);
    // The frame in `host`, null for none.
    static std::shared_ptr<SimVideoFrame> findIn(const ui::View& host);

    // The first letters of the first and the last word, in capitals.
    static std::string initialsOf(std::string_view name);
    // The background of a user's video: a muted colour of a hue that the id
    // picks, light enough to tell from a black tile, dark enough for white.
    static ui::ColorRef colorOfUser(uint32_t userId);
    // Where the moving mark is along its track (0 to 1) at that many seconds.
    static double markPosition(double seconds);

    uint32_t userId() const { return m_userId; }
    const std::string& initials() const { return m_initials; }
    // A new frame of the user arrives: drawn again.
    void showUser(uint32_t userId, std::string_view name);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    uint32_t m_userId { 0 };
    std::string m_initials;
};

} // namespace sim
