#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/TableView.h"

class VMHCTableItemView;

// The table of the participants panel (the participant or attendee list and
// the waiting list). The row under the pointer is the selected row, so that
// it shows its hover buttons; the rows that gain and lose the selection are
// refreshed, and the panel's animation frames, refreshes and menu closing are
// passed on to the rows the table has at hand.
class VMHCTableView : public ui::TableView {
public:
    static std::shared_ptr<VMHCTableView> create(const ui::Rect& frame = {});

    bool isEnableTrack() const { return m_isEnableTrack; }
    void setIsEnableTrack(bool enable) { m_isEnableTrack = enable; }
    bool isMouseEntered() const { return m_isMouseEntered; }
    void setIsMouseEntered(bool entered) { m_isMouseEntered = entered; }
    std::shared_ptr<VMHCTableItemView> lastSelectItemView() const { return m_lastSelectItemView; }

    // The pointer, as the panel's tracking scroll view reports it.
    void mouseEnteredView();
    void mouseMovedInView();
    void mouseExitedView();
    void selectItemViewDidChange();

    // Ignored for a row that is not one of the table's.
    void updateItemViewByRow(long row);
    void closeMenuByRow(long row);
    void closeAllMenu();

    void updateNoActiveTalkingAudioFlashIcon();
    void updateVoipAudioFlashIcon(int32_t frame);
    void updateTeleAudioFlashIcon(int32_t frame);
    void updateRecordFlashIcon(int32_t frame, bool updateAll);
    void updateAttentionTrackIcon();

    // Without animation, in one update block.
    void insertRowsAtIndexes(const ui::IndexSet& rows);
    void removeRowsAtIndexes(const ui::IndexSet& rows);

protected:
    explicit VMHCTableView(const ui::Rect& frame) : ui::TableView(frame) { }

private:
    bool isRowOfTable(long row) const { return row >= 0 && row < numberOfRows(); }
    std::shared_ptr<VMHCTableItemView> itemViewAtRow(long row);
    void forEachItemView(const std::function<void(VMHCTableItemView&)>& block) const;
    void setRowsTracking(bool tracking);

    std::shared_ptr<VMHCTableItemView> m_lastSelectItemView;
    bool m_isEnableTrack { false };
    bool m_isMouseEntered { false };
};
