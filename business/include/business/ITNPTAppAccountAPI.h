/*
 * Offers account-level calls: a caller signs in with a filled record, an auth code or a local
 * token, then reads saved details or the last error through reference parameters. Results follow
 * no single convention, as some calls answer 0 for success, one answers 1 when handled and others
 * answer a bool, so check each call by its own rule. Declaration order fixes the table positions,
 * 0 to 39, on which caller and implementation must agree.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/AccountRecords.h"
#include "business/Forward.h"
#include "qorlib/QorString.h"

// The fifth table of the pre-meeting application interface: partner-edition
// sign-in, countries, joining with a request record, URL-scheme actions and
// the user service. Implemented by the business layer; never deleted through it.
class ITNPTAppAccountAPI {
public:
    using QorString = Qor::CStringT<char>;

    // The prefix matters when one class inherits several tables. If two bases shared a placeholder
    // name and signature, a call on the derived type would be ambiguous, and a single override
    // would replace both entries.
    virtual int AccountReserved_0() { return 0; }                   // 0
    virtual int AccountReserved_1() { return 0; }                   // 1
    virtual int AccountReserved_2() { return 0; }                   // 2
    virtual int AccountReserved_3() { return 0; }                   // 3
    // The sink the user service reports to; null removes it.
    virtual int RegisterUserServiceSink(IVelaUserServiceSink* sink) = 0; // 4
    virtual IVelaUserService* GetUserService() = 0;                      // 5
    virtual int AccountReserved_6() { return 0; }                   // 6
    // Returns nothing; the entries are read through GetLSCountryInfo at 8, whose pointer must be
    // tested for null before the loop over it.
    virtual void RequestLSCountryInfo(int32_t flags) = 0;           // 7
    // Null when none were fetched.
    virtual const std::vector<ILarkspanCountryEntry*>* GetLSCountryInfo() = 0; // 8
    virtual int32_t LoginLarkspan(const LarkspanLogin_s& login) = 0; // 9
    virtual int32_t LoginLarkspanWithAuthCode(const QorString& code, const QorString& country) = 0; // 10
    virtual int AccountReserved_11() { return 0; }                  // 11
    // 0 when a sign-in is saved.
    virtual int32_t GetLSSavedInfo(LarkspanLogin_s& login) = 0;     // 12
    virtual int AccountReserved_13() { return 0; }                  // 13
    virtual void SetCountryCode(const QorString& code) = 0;         // 14
    // Kind 1 wrong credentials, 2 failure, 3 network.
    virtual void GetLSLastLoginError(int32_t& kind, QorString& code) = 0; // 15
    virtual int AccountReserved_16() { return 0; }                  // 16
    virtual int AccountReserved_17() { return 0; }                  // 17
    virtual int32_t LoginLarkspanWithLocalToken(int32_t flags) = 0; // 18
    // Answers the saved country type.
    virtual int32_t GetSavedLSPhone(QorString& phone, QorString& extension) = 0; // 19
    virtual int32_t GetDefaultCountryTypeByName(const QorString& name) = 0; // 20
    virtual int AccountReserved_21() { return 0; }                  // 21
    virtual void SetCountryType(int32_t type) = 0;                  // 22
    // 0 when the state was read.
    virtual int32_t GetQuilloState(QuilloState_s& state) = 0;       // 23
    virtual int AccountReserved_24() { return 0; }                  // 24
    virtual int AccountReserved_25() { return 0; }                  // 25
    virtual int AccountReserved_26() { return 0; }                  // 26
    virtual void SwitchMeeting(const SwitchMeeting_s& meeting) = 0; // 27
    virtual int AccountReserved_28() { return 0; }                  // 28
    // 1 when handled.
    virtual uint8_t HandleExternalSchemaAction(const QorString& url) = 0; // 29
    virtual int AccountReserved_30() { return 0; }                  // 30
    virtual int AccountReserved_31() { return 0; }                  // 31
    virtual int AccountReserved_32() { return 0; }                  // 32
    // 0 when available.
    virtual int32_t IsAsyncAvaiable() = 0;                          // 33
    // Reports through both the bool and the error reference. Set the variable to 0 before the
    // call, so that it holds a known value even if the call does not write it.
    virtual bool JoinFromIconTray(int32_t& error, const JoinMeetingRequest_s& request) = 0; // 34
    virtual int AccountReserved_35() { return 0; }                  // 35
    virtual int AccountReserved_36() { return 0; }                  // 36
    virtual IAlternativeHostSupport* GetAlternativeHostSupport() = 0; // 37
    virtual bool CancelRealNameAuthentication() = 0;                // 38
    virtual const QorString& GetClientGUID() = 0;                   // 39

protected:
    ITNPTAppAccountAPI() = default;
    ITNPTAppAccountAPI(const ITNPTAppAccountAPI&) = default;
    ITNPTAppAccountAPI& operator=(const ITNPTAppAccountAPI&) = default;
    // Protected and non-virtual: a delete through this type does not compile, and the destructor
    // adds no entry to the table.
    ~ITNPTAppAccountAPI() = default;
};
