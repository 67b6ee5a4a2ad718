#pragma once
#include <string>
#include <vector>
#include "base/Ref.h"
#include "network/HttpRequest.h"

namespace eng {

// The answer to one request, handed to its callback on the main thread. It retains its request.
// Succeeded means the transfer completed within the client's limits with a 2xx status. The
// response code is the HTTP status, or -1 when no status was received. A failed transfer carries
// no body; an HTTP error status carries the body the server sent. Fake clients in tests build
// responses with the setters.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    const std::string& getTag() const;
    bool isSucceed() const { return m_succeed; }
    long getResponseCode() const { return m_code; }
    std::vector<char>* getResponseData() { return &m_data; }
    const std::vector<char>& getResponseDataRef() const { return m_data; }
    std::string getResponseDataString() const { return std::string(m_data.begin(), m_data.end()); }
    const std::string& getErrorBuffer() const { return m_error; }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(long code) { m_code = code; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_code = -1;
    std::vector<char> m_data;
    std::string m_error;
};

}  // namespace eng
