#pragma once
#include <functional>
#include <string>
#include "base/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

using ccHttpRequestCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

// One HTTP request: URL, method (GET only), tag and the response callback. The callback may be
// bound to a target, which the request retains while the callback is set, so the target lives
// at least until the answer is delivered or the callback is cleared. Clearing the callback
// (setResponseCallback(nullptr)) drops the answer when it arrives.
// Main thread only; the client copies what its worker needs when the request is sent.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };

    HttpRequest() = default;
    ~HttpRequest() override;
    static HttpRequest* create();
    bool init() { return true; }

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    void setResponseCallback(const ccHttpRequestCallback& callback);
    void setResponseCallback(Ref* target, const ccHttpRequestCallback& callback);
    const ccHttpRequestCallback& getCallback() const { return m_callback; }
    Ref* getTarget() const { return m_target; }

private:
    void setTarget(Ref* target);

    Type m_type = Type::GET;
    std::string m_url;
    std::string m_tag;
    void* m_userData = nullptr;
    ccHttpRequestCallback m_callback;
    Ref* m_target = nullptr;
};

}  // namespace eng
