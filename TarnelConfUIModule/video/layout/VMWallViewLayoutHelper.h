#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Geometry.h"

class VMConfWallViewController;

// How the gallery arranges its tiles: the rows and columns of a page, the
// size of a tile (always a whole multiple of 16 x 9 points) and where each
// tile of a page goes. All measures come from the layout manager, for the
// window that shows the gallery. The gallery controller owns it.
class VMWallViewLayoutHelper : public base::Object {
public:
    static std::shared_ptr<VMWallViewLayoutHelper> initWithController(const std::shared_ptr<VMConfWallViewController>& controller);
    ~VMWallViewLayoutHelper() override { cleanUp(); }

    bool isOnControlWindow() const { return m_isOnControlWindow; }
    void setIsOnControlWindow(bool flag) { m_isOnControlWindow = flag; }
    uint32_t cols() const { return m_cols; }
    void setCols(uint32_t cols) { m_cols = cols; }
    uint32_t rows() const { return m_rows; }
    void setRows(uint32_t rows) { m_rows = rows; }
    std::shared_ptr<VMConfWallViewController> wallViewController() const { return m_wallViewController.lock(); }
    void setWallViewController(const std::shared_ptr<VMConfWallViewController>& controller) { m_wallViewController = controller; }

    // Chooses and keeps the grid for `count` users; answers rows x cols, the
    // page size. A count of 0 answers 0 and keeps the grid.
    uint32_t calRowsAndCols(uint64_t count);
    // The tile of a rows x cols grid in the present gallery area; the zero
    // size when either is 0.
    ui::Size calVideoSize(int32_t rows, int32_t cols) const;
    // The frames of `count` tiles of the kept grid in reading order, in the
    // flipped gallery view; empty (nil) when the count, rows or cols is 0.
    std::vector<ui::Rect> getRectsForWallViews(uint64_t count) const;
    // Forgets the controller.
    void cleanUp();

private:
    VMWallViewLayoutHelper() = default;

    struct Area;
    Area area() const;
    static ui::Size tileSize(const Area& a, int32_t rows, int32_t cols);
    uint32_t rowsNeeded(uint64_t count, uint32_t cols, uint32_t maxRows) const;

    bool m_isOnControlWindow { false };
    uint32_t m_cols { 0 };
    uint32_t m_rows { 0 };
    std::weak_ptr<VMConfWallViewController> m_wallViewController;
};
