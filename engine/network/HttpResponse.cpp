/*
 * Pairs one retain of the request with one release; both skip null.
 */
#include "network/HttpResponse.h"

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

const std::string& HttpResponse::getTag() const {
    // Static, because the method returns a reference.
    static const std::string empty;
    return m_request ? m_request->getTag() : empty;
}

}  // namespace eng
