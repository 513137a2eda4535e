#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace ui {

class ArrayController;
using ArrayControllerRef = std::shared_ptr<ArrayController>;

// A controller of an array of objects for the views bound to it: it holds the
// content and offers it as its arranged objects, the order the bound views
// show (the content's own order: this controller neither sorts nor filters).
// Views read the arranged objects when they load (a bound table at its
// reload); whoever changes the content reloads the views. The content is an
// immutable array: one set as a shared array is held, not copied, so a list
// shown again is handed over as it was kept.
class ArrayController final : public base::Object {
public:
    static constexpr size_t kNotFound = static_cast<size_t>(-1);

    static ArrayControllerRef create();

    using Content = std::shared_ptr<const std::vector<base::Value>>;

    const std::vector<base::Value>& content() const { return *m_content; }
    void setContent(std::vector<base::Value> content);
    void setSharedContent(Content content);
    const std::vector<base::Value>& arrangedObjects() const { return *m_content; }
    // The index of the first arranged object equal to `object` (an object by
    // identity), kNotFound when none is.
    size_t indexOfArrangedObject(const base::Value& object) const;

private:
    ArrayController();

    Content m_content;
};

} // namespace ui
