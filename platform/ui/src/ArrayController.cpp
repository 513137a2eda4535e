#include "ui/ArrayController.h"

#include <algorithm>

namespace ui {

ArrayControllerRef ArrayController::create() { return ArrayControllerRef(new ArrayController()); }

size_t ArrayController::indexOfArrangedObject(const base::Value& object) const
{
    const auto found = std::find(m_content.begin(), m_content.end(), object);
    return found == m_content.end() ? kNotFound : static_cast<size_t>(found - m_content.begin());
}

} // namespace ui
