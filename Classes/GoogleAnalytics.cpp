// GoogleAnalytics: builds the screen-view hit, sends it through the engine's
// HTTP client and logs the answer on the main thread (never the body itself).
#include "GoogleAnalytics.h"

#include <cstdio>

#include "SceneFactory.h"
#include "core/Director.h"
#include "services/HttpClient.h"
#include "services/Log.h"
#include "services/Trace.h"

#ifndef BW_ANALYTICS_ENDPOINT
// Two process-wide strings, the endpoint and the property id, start from the build macros and can
// be replaced through the static setters, which parse or check a value before storing it. A hit is
// built from them, the window size and the screen name, then sent as a GET request. The answer
// comes back through a callback that logs the status first and the body's size and first line
// last. With an empty endpoint the hit ends in the trace and no request is made.
#define BW_ANALYTICS_ENDPOINT ""
#endif
#ifndef BW_ANALYTICS_PROPERTY
#define BW_ANALYTICS_PROPERTY ""
#endif

namespace {

constexpr const char* kAppName = "Brindlewup";
constexpr const char* kAppId = "com.morvanite.brindlewup";
constexpr const char* kAppVersion = "64.1.2";
constexpr const char* kTag = "POST test1";
constexpr std::size_t kShownBodyChars = 80;  // characters of the body's first line that are logged

// The static is filled on the first call and returned by reference, so setPropertyId assigns
// through it and each later hit sees the new id.
std::string& propertySetting() {
    static std::string value = BW_ANALYTICS_PROPERTY;
    return value;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string urlEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned because a negative char shifted right would index outside kHex. A
    // space (0x20) becomes %20, and a two-byte character C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        if (isUnreserved(static_cast<char>(c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Scheme and host (and port) only: http:// or https:// followed by a host, no
// blanks, control characters or user name, at most one trailing slash.
bool parseEndpoint(std::string text, std::string& out) {
    // Empty text is a valid setting, since it is how sending is turned off.
    if (text.empty()) {
        out.clear();
        return true;
    }
    std::size_t schemeEnd;
    if (startsWithNoCase(text, "http://")) {
        schemeEnd = 7;
    } else if (startsWithNoCase(text, "https://")) {
        schemeEnd = 8;
    } else {
        return false;
    }
    // The path added later starts with a slash, so one at the end here would double it.
    if (text.back() == '/') text.pop_back();
    if (text.size() <= schemeEnd) return false;
    for (std::size_t i = schemeEnd; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c >= 0x7f || c == '/' || c == '?' || c == '#' || c == '\\' || c == '@')
            return false;
    }
    // The result is written on success alone; a refused text leaves the caller's string as it was.
    out = text;
    return true;
}

bool isValidProperty(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!isUnreserved(c)) return false;
    return true;
}

// "first line: ..." with the body's first line cut to kShownBodyChars, every
// byte outside printable ASCII shown as '?', so no control code, line break
// or forged trace line gets through.
std::string describeFirstLine(const std::string& body) {
    std::string shown = "first line: \"";
    std::size_t i = 0;
    for (; i < body.size() && body[i] != '\n' && body[i] != '\r' && i < kShownBodyChars; ++i) {
        const unsigned char c = static_cast<unsigned char>(body[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    shown += '"';
    // Marks a line that really goes on: 81 characters get the mark, while exactly 80 followed by a
    // line break or the end of the body do not.
    if (i == kShownBodyChars && i < body.size() && body[i] != '\n' && body[i] != '\r') shown += " (cut)";
    return shown;
}

std::string& endpointSetting() {
    // The lambda runs once, on first use. A build value that parseEndpoint refuses becomes empty,
    // which leaves sending off.
    static std::string value = [] {
        std::string parsed;
        if (!parseEndpoint(BW_ANALYTICS_ENDPOINT, parsed)) parsed.clear();
        return parsed;
    }();
    return value;
}

}  // namespace

GoogleAnalytics* GoogleAnalytics::create() { return initialisedOrNothing(new GoogleAnalytics()); }

bool GoogleAnalytics::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void GoogleAnalytics::setEndpoint(const std::string& endpoint) {
    std::string parsed;
    // Parsing into a local keeps the old endpoint in force when the new one is refused.
    if (!parseEndpoint(endpoint, parsed)) {
        eng::log("analytics: endpoint refused (only http:// or https:// with a host); unchanged");
        return;
    }
    endpointSetting() = parsed;
}

void GoogleAnalytics::setPropertyId(const std::string& id) {
    if (!isValidProperty(id)) {
        eng::log("analytics: property id refused (1-64 of A-Z a-z 0-9 - . _ ~); unchanged");
        return;
    }
    propertySetting() = id;
}

bool GoogleAnalytics::isValidEndpoint(const std::string& endpoint) {
    std::string parsed;
    return parseEndpoint(endpoint, parsed);
}

bool GoogleAnalytics::isValidPropertyId(const std::string& id) { return isValidProperty(id); }

const std::string& GoogleAnalytics::endpoint() {
    return endpointSetting();
}

const std::string& GoogleAnalytics::propertyId() { return propertySetting(); }

std::string GoogleAnalytics::buildPathAndQuery(const std::string& screenName, float winWidth, float winHeight) {
    const std::string appName = urlEncode(kAppName);
    const std::string& property = propertyId();
    std::string q = "/collect?v=1&ul=en-us&t=appview&sr=";
    // The cast drops the fraction and keeps the text short: 768.5 by 1024 gives sr=768x1024, where
    // to_string on the float itself would write 768.500000.
    q += std::to_string(static_cast<int>(winWidth));
    q += 'x';
    q += std::to_string(static_cast<int>(winHeight));
    q += "&an=" + appName;
    q += "&a=015620470&tid=" + property;
    q += std::string("&aid=") + kAppId;
    q += "&cid=" + appName + property;
    q += std::string("&_u=.sB&av=") + kAppVersion;
    q += "&_v=ma1b3&cd=" + screenName;
    q += "&qt=2500&z=185";
    return q;
}

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
    eng::Size win = eng::Director::instance().getWinSize();
    std::string pathAndQuery = buildPathAndQuery(screenName, win.width, win.height);
    // This test comes before the request is created, so an unset endpoint costs no network work
    // but the hit can still be seen in the trace.
    if (endpoint().empty()) {
        eng::trace::emit("http", "off " + pathAndQuery);
        return;
    }
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(endpoint() + pathAndQuery);
    request->setRequestType(eng::HttpRequest::Method::Get);
    request->setTag(kTag);
    // The lambda captures a bare this, so the layer must outlive the request; it is also passed as
    // the callback's target.
    request->setResponseCallback(this, [this](eng::HttpRequest* sender, eng::HttpResponse* response) {
        onHttpRequestCompleted(sender, response);
    });
    eng::HttpClient::instance().send(request);
}

void GoogleAnalytics::onHttpRequestCompleted(eng::HttpRequest*, eng::HttpResponse* response) {
    if (!response) return;
    // A response without a request gives an empty tag, and the "completed" line is then skipped.
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
    if (!tag.empty()) eng::log("%s completed", tag.c_str());

    const int statusCode = static_cast<int>(response->getResponseCode());
    char statusString[64];
    // snprintf cuts at 63 characters plus the terminator, so a long tag is shortened instead of
    // overrunning the buffer. Code 200 with kTag takes 39.
    std::snprintf(statusString, sizeof statusString, "HTTP Status Code: %d, tag = %s", statusCode, tag.c_str());
    eng::log("response code: %d", statusCode);
    eng::log("response code: %s", statusString);
    if (statusCode == 200) eng::log("Success. Thank You");

    if (!response->isSucceed()) {
        eng::log("response failed");
        eng::log("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    // The body is the server's, not ours: it never reaches standard output
    // (where the trace may go), only its length and a tame first line do.
    const std::string& body = response->getResponseData();
    eng::log("Http Test, dump data: %zu bytes, %s", body.size(), describeFirstLine(body).c_str());
}
