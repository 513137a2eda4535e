#pragma once

#include <cstdint>
#include <memory>

#include "core/IVelaCalendarInterface.h"

class VMCalendarListDataHelper;
class VMCalendarProvider;

// The calendar helper: keeps the provider of the chosen calendar type and the
// last list it read, and reports each read to its sink target. While a
// provider exists it is the pre-meeting sink's calendar sink.
class VMCalendarHelper : public IVelaCalendarInterface, public IVelaCalendarSinkInterface {
public:
    // `store` is owned; `target` is not and must outlive the helper.
    VMCalendarHelper(std::unique_ptr<VMCalendarListDataHelper> store, IVelaCalendarSinkInterface* target);
    virtual ~VMCalendarHelper();
    VMCalendarHelper(const VMCalendarHelper&) = delete;
    VMCalendarHelper& operator=(const VMCalendarHelper&) = delete;

    bool RefreshMeetingList() override;
    // Drops the current provider and its list, then makes the type's.
    void SetCalendarType(int32_t type) override;
    bool IsCalendarBusy() override;
    // Keeps a successful read's list; reports every read to the target.
    void OnListCalendarReady(uint32_t result, const GOOGCalendarEventList* events) override;

    VMCalendarListDataHelper* store() const { return m_store.get(); }

private:
    void dropProvider();

    std::unique_ptr<VMCalendarProvider> m_provider;
    std::unique_ptr<VMCalendarListDataHelper> m_store;
    IVelaCalendarSinkInterface* m_target { nullptr };
};
