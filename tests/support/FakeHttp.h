#pragma once
#include <vector>
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "support/Found.h"

namespace test {

// An HTTP client that keeps what is sent; the test answers it.
class FakeHttp : public eng::HttpClient {
public:
    void send(eng::HttpRequest* request) override {
        request->retain();
        sent.push_back(request);
    }
    ~FakeHttp() override {
        for (eng::HttpRequest* r : sent) r->release();
    }
    // Answers the last request; false when its callback was cleared.
    bool answer(bool ok, const std::vector<char>& body) {
        eng::HttpRequest* request = found(sent.empty() ? nullptr : sent.back(), "a request sent");
        auto* response = new eng::HttpResponse(request);
        response->setSucceed(ok);
        response->setResponseCode(ok ? 200 : 500);
        response->setResponseData(body);
        bool ran = eng::HttpClient::dispatchResponse(this, request, response);
        response->release();
        return ran;
    }
    std::vector<eng::HttpRequest*> sent;
};

}  // namespace test
