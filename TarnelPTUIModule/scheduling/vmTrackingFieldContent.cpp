/*
 * Creates the shared, still empty record that setters fill in.
 */
#include "scheduling/vmTrackingFieldContent.h"

std::shared_ptr<vmTrackingFieldContent> vmTrackingFieldContent::create()
{
    return std::shared_ptr<vmTrackingFieldContent>(new vmTrackingFieldContent());
}
