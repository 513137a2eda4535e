#pragma once

// Every class of the page-loader stand-in, declared once, for headers that
// only pass pointers and references.
namespace web {

// Addresses, requests and errors
struct URL;
struct URLRequest;
struct WebError;
struct ProtectionSpace;
class AuthenticationChallenge;
struct HTTPCookie;
class CookieStore;

// Documents, frames and views
struct HtmlLink;
struct HtmlForm;
class HtmlDocument;
class WebFrame;
class WebView;
class WebPolicyDecisionListener;

// Delegates
struct WebNavigationAction;
class WebFrameLoadDelegate;
class WebPolicyDelegate;
class WebResourceLoadDelegate;
class WebUIDelegate;
class WebDownloadDelegate;

} // namespace web
