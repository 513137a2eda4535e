#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

// One row of the join results: the group's name with its member count on
// the left, its owner on the right, both cut at the tail.
class VMPublicRoomView : public ui::View {
public:
    static constexpr double kRowHeight = 30;
    static std::shared_ptr<VMPublicRoomView> create();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& ownerName() const { return m_ownerName; }
    void setOwnerName(std::string name) { m_ownerName = std::move(name); }
    bool isSuccess() const { return m_isSuccess; }
    void setIsSuccess(bool success) { m_isSuccess = success; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMPublicRoomView();

private:
    std::string m_name;
    std::string m_ownerName;
    bool m_isSuccess { false };
};
