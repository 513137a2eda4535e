#pragma once

#include <memory>
#include <vector>

#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMPublicRoomView;

namespace chatwindows {

// The join page's results: the groups joined under "You have successfully
// joined groups:", then, 40 points lower, the failed ones under "Join
// Failed", in a scrolled view whose y axis runs down from the top. A later
// success goes above the failure block, which moves down.
class JoinResultList {
public:
    static constexpr double kHeaderHeight = 30;
    static constexpr double kFailedGap = 40;

    explicit JoinResultList(const ui::Rect& frame);

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<ui::View>& joinResultView() const { return m_joinResultView; }
    const std::shared_ptr<ui::TextField>& joinSuccessView() const { return m_joinSuccessView; }
    const std::shared_ptr<ui::TextField>& joinFailedView() const { return m_joinFailedView; }
    const std::vector<std::shared_ptr<VMPublicRoomView>>& joinResultArray() const { return m_joinResultArray; }

    void relayoutJoinResultWithView(const std::shared_ptr<VMPublicRoomView>& row);
    void cleanJoinResult();

private:
    void placeSuccess(const std::shared_ptr<VMPublicRoomView>& row);
    void placeFailure(const std::shared_ptr<VMPublicRoomView>& row);
    void add(const std::shared_ptr<VMPublicRoomView>& row, double y);
    void fitContent();
    double width() const;

    std::shared_ptr<ui::ScrollView> m_scrollView;
    std::shared_ptr<ui::View> m_joinResultView;
    std::shared_ptr<ui::TextField> m_joinSuccessView;
    std::shared_ptr<ui::TextField> m_joinFailedView;
    std::vector<std::shared_ptr<VMPublicRoomView>> m_joinResultArray;
};

} // namespace chatwindows
