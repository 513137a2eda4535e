#pragma once

#include <memory>
#include <optional>

#include "base/Date.h"
#include "ui/View.h"

// The day header of the contact requests: "Today", "Yesterday" or the date
// (MM/dd/yyyy), white and bold on a light grey pill.
class VMPTRequestDateView : public ui::View {
public:
    static std::shared_ptr<VMPTRequestDateView> create(const ui::Rect& frame);

    const std::optional<base::Date>& date() const { return m_date; }
    void setDate(std::optional<base::Date> date);
    // The text drawn for the date; empty without one.
    std::string dayText() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    std::optional<base::Date> m_date;
};

// The white page behind the requests.
class VMPTRequestBackView : public ui::View {
public:
    static std::shared_ptr<VMPTRequestBackView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
