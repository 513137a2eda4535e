#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"

// A button that stands for a telephone country: it shows the country's flag
// and name, its tag is the calling code and it carries the country's id.
class VMAudioCountryButton : public VMButton {
public:
    static std::shared_ptr<VMAudioCountryButton> create(const ui::Rect& frame = {});

    const std::optional<std::string>& countryId() const { return m_countryId; }
    void setCountryId(std::optional<std::string> countryId) { m_countryId = std::move(countryId); }

protected:
    explicit VMAudioCountryButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }

private:
    std::optional<std::string> m_countryId;
};

using VMAudioCountryButtonRef = std::shared_ptr<VMAudioCountryButton>;
