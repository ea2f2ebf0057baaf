// GoogleAnalytics: an invisible layer that sends one screen-view hit and logs
// the answer. A scene creates it, adds it as a child, then calls
// call_google_analytics with its screen name. The request keeps the node
// alive until its completion has run on the main thread.
#pragma once
#include <string>

#include "core/Layer.h"

namespace eng {
class HttpRequest;
class HttpResponse;
}  // namespace eng

class GoogleAnalytics : public eng::Layer {
public:
    static GoogleAnalytics* create();
    bool init() override;
    void call_google_analytics(const std::string& screenName);
    void onHttpRequestCompleted(eng::HttpRequest* sender, eng::HttpResponse* response);

    // Build settings, overridable from the command line. An empty endpoint sends nothing.
    static void setEndpoint(const std::string& endpoint);
    static void setPropertyId(const std::string& id);
    // What the setters take; the command line checks its values with these.
    static bool isValidEndpoint(const std::string& endpoint);
    static bool isValidPropertyId(const std::string& id);
    static const std::string& endpoint();
    static const std::string& propertyId();
    // The path and query of a hit for the given screen and window size.
    static std::string buildPathAndQuery(const std::string& screenName, float winWidth, float winHeight);

    const char* className() const override { return "GoogleAnalytics"; }

protected:
    GoogleAnalytics() = default;
};
