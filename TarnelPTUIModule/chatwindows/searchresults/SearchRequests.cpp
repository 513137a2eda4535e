/*
 * Turns the search box's entries into the request dictionaries for messages and files. The entries
 * are first reduced to one text and one token, then the scope and the token decide which chat the
 * requests are limited to.
 */
#include "chatwindows/searchresults/SearchRequests.h"

namespace search_requests {

namespace {

struct SearchTerms {
    std::optional<std::string> text;
    std::optional<base::Value> jid;
    std::optional<base::Value> isGroup;
};

// A later entry of one kind replaces an earlier one.
SearchTerms searchTermsOf(const base::Array& entries)
{
    SearchTerms terms;
    for (const base::Value& entry : entries) {
        if (const base::Dictionary* token = entry.dictionary()) {
            const base::Value* jid = token->find("jid");
            const base::Value* isGroup = token->find("isGroup");
            // A token replaces the earlier one as a whole: if the later one lacks "isGroup", the
            // earlier value is dropped as well, and the token no longer counts.
            terms.jid = jid ? std::optional<base::Value>(*jid) : std::nullopt;
            terms.isGroup = isGroup ? std::optional<base::Value>(*isGroup) : std::nullopt;
        } else if (entry.isString()) {
            terms.text = entry.stringValue();
        }
    }
    return terms;
}

} // namespace

Requests requestsFor(const base::Array& entries, const Scope& scope)
{
    const SearchTerms terms = searchTermsOf(entries);
    const bool hasToken = terms.jid && terms.isGroup;
    Requests requests;
    if (terms.text) {
        base::Dictionary message { { "key", base::Value(*terms.text) } };
        // The scope wins over a token. What counts is that isP2P is present, not that it is true:
        // false with a session ID still limits the search to that session.
        if (scope.isP2P && scope.sessionID) {
            message.set("jid", base::Value(*scope.sessionID));
            message.set("isP2P", base::Value(*scope.isP2P));
        } else if (hasToken) {
            message.set("jid", *terms.jid);
            message.set("isGroup", *terms.isGroup);
        }
        requests.messages = message;
        requests.files = message;
    } else if (hasToken) {
        requests.files = base::Dictionary { { "jid", *terms.jid }, { "isGroup", *terms.isGroup } };
    }
    return requests;
}

} // namespace search_requests
