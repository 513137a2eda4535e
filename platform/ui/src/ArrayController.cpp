/*
 * Holds a list of values as a shared constant vector, which the setters replace whole instead of
 * editing, with one common empty vector standing in for null content.
 */
#include "ui/ArrayController.h"

#include <algorithm>

namespace ui {

namespace {

const ArrayController::Content& emptyContent()
{
    static const ArrayController::Content empty = std::make_shared<const std::vector<base::Value>>();
    return empty;
}

} // namespace

ArrayControllerRef ArrayController::create() { return ArrayControllerRef(new ArrayController()); }

ArrayController::ArrayController()
    : m_content(emptyContent())
{
}

void ArrayController::setContent(std::vector<base::Value> content)
{
    m_content = std::make_shared<const std::vector<base::Value>>(std::move(content));
}

void ArrayController::setSharedContent(Content content) { m_content = content ? std::move(content) : emptyContent(); }

// Searches linearly by equality, so among duplicates the first wins: 7 in {5, 7, 7} gives 1.
size_t ArrayController::indexOfArrangedObject(const base::Value& object) const
{
    const auto found = std::find(m_content->begin(), m_content->end(), object);
    return found == m_content->end() ? kNotFound : static_cast<size_t>(found - m_content->begin());
}

} // namespace ui
