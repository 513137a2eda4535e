// The table's content binding to an array controller's arranged objects.
#include "ui/TableView.h"

#include "base/Log.h"

namespace ui {

// Accepts one pairing, content to arranged objects, and refuses others without touching the
// current binding.
bool TableView::bind(const std::string& binding, const ArrayControllerRef& controller, const std::string& keyPath)
{
    if (binding != kContentBinding || keyPath != kArrangedObjectsKeyPath || !controller) {
        base::Log::error("ui", "TableView::bind: no binding " + binding + " to " + keyPath);
        return false;
    }
    // The controller is held weakly, so the binding does not keep it alive.
    m_contentController = controller;
    reloadData();
    return true;
}

void TableView::unbind(const std::string& binding)
{
    // A controller that has already gone counts as unbound, so no reload follows.
    if (binding != kContentBinding || m_contentController.expired())
        return;
    m_contentController.reset();
    reloadData();
}

std::optional<base::Dictionary> TableView::infoForBinding(const std::string& binding) const
{
    // Gives nothing for another binding name or once the controller has gone.
    const auto controller = binding == kContentBinding ? m_contentController.lock() : nullptr;
    if (!controller)
        return std::nullopt;
    return base::Dictionary { { kObservedObjectKey, base::Value(controller) },
                              { kObservedKeyPathKey, std::string(kArrangedObjectsKeyPath) } };
}

} // namespace ui
