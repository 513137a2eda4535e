/*
 * Works out a pop-up's frame and arrow, then applies both together. placeArrowPopup settles the
 * height, then the vertical place, then the side, and passes the result to setArrowFrame. Frames
 * use screen coordinates with y growing upwards, while the arrow point is measured from the
 * pop-up's own corner.
 */
#include "breakout/popups/BOArrowPopup.h"

#include <algorithm>
#include <cmath>

#include "ui/Screen.h"

namespace bopopup {

double screenWidth(const ui::Window& popup)
{
    auto screen = popup.screen();
    if (!screen)
        screen = ui::Screen::mainScreen();
    return screen ? screen->frame().maxX() : 0;
}

void setArrowFrame(VMBOPopupDlg& popup, const ui::Rect& frame, const ui::Point& arrow)
{
    const ui::Rect placed(std::floor(frame.origin.x), std::floor(frame.origin.y), std::ceil(frame.size.width),
                          std::ceil(frame.size.height));
    popup.backgroundView()->setArrowPoint(arrow);
    popup.backgroundView()->setNeedsDisplay(true);
    popup.setFrame(placed, true);
    popup.setHasShadow(false);
    popup.setHasShadow(true);
    popup.invalidateShadow();
}

void placeArrowPopup(VMBOPopupDlg& popup, const ui::Point& anchor, float buttonLength, const ui::Rect& mainFrame,
                     double contentHeight)
{
    ui::Rect frame = popup.frame();
    const double height = std::min(contentHeight, mainFrame.size.height);
    frame.size.height = height;
    popup.setFrame(frame, false);

    const double fromBottom = anchor.y - mainFrame.origin.y;
    const double half = mainFrame.size.height / 2;
    const double nearer = fromBottom < half ? fromBottom : mainFrame.size.height - fromBottom;
    ui::Point arrow;
    // Centred when half the pop-up fits between the anchor and the nearer edge. With a main window
    // 600 high, a pop-up of 400 and an anchor 100 from the bottom, 200 < 400 puts it on the bottom
    // edge with the arrow at 100; an anchor at 500 gives 500 - 200 = 300.
    if (2 * nearer >= height) {
        frame.origin.y = anchor.y - height / 2;
        arrow.y = height / 2;
    } else if (fromBottom < half) {
        frame.origin.y = mainFrame.origin.y;
        arrow.y = fromBottom;
    } else {
        frame.origin.y = mainFrame.maxY() - height;
        arrow.y = fromBottom - (mainFrame.size.height - height);
    }

    const double width = frame.size.width;
    frame.origin.x = anchor.x;
    arrow.x = 0;
    if (anchor.x + width > screenWidth(popup)) {
        // The right edge overlaps the button by 12: anchor 1000, length 80 and width 230 give x
        // 702 and a right edge of 932, where the button starts at 920.
        frame.origin.x = anchor.x - (buttonLength + width - 12);
        arrow.x = popup.backgroundView()->bounds().size.width;
    }
    setArrowFrame(popup, frame, arrow);
}

double boxLeft(const VMBOPopupDlg& popup) { return popup.backgroundView()->boxRect().origin.x; }

} // namespace bopopup
