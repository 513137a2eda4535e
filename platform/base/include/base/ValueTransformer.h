#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace base {

// Turns one value into another for views bound to data, so that a list can
// show, say, a picture for a stored path. A subclass overrides
// transformedValue (and reverseTransformedValue when it can go back).
// Transformers are registered process-wide under a name, by which bindings
// find them; the registry is emptied when the platform state is reset.
class ValueTransformer : public Object {
public:
    // The value unchanged.
    virtual Value transformedValue(const Value& value) const { return value; }
    virtual bool allowsReverseTransformation() const { return false; }
    // Nil unless the transformer allows the reverse way.
    virtual Value reverseTransformedValue(const Value& value) const;

    // A null transformer removes the name; an empty name registers nothing.
    static void setValueTransformer(std::shared_ptr<ValueTransformer> transformer, const std::string& name);
    // Null for a name nobody registered.
    static std::shared_ptr<ValueTransformer> valueTransformerForName(const std::string& name);
    // The registered names, sorted.
    static std::vector<std::string> valueTransformerNames();

protected:
    ValueTransformer() = default;
};

} // namespace base
