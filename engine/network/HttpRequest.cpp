/*
 * Keeps the callback and its retained target in step: both setters replace the pair, and
 * setTarget() does the reference counting.
 */
#include "network/HttpRequest.h"

namespace eng {

HttpRequest::~HttpRequest() { setTarget(nullptr); }

HttpRequest* HttpRequest::create() { return createAutoreleased<HttpRequest>(); }

void HttpRequest::setTarget(Ref* target) {
    if (target == m_target) return;
    if (target) target->retain();
    // The old target is released last, so a destructor it triggers already sees the new one.
    Ref* old = m_target;
    m_target = target;
    if (old) old->release();
}

void HttpRequest::setResponseCallback(const ccHttpRequestCallback& callback) {
    m_callback = callback;
    setTarget(nullptr);
}

void HttpRequest::setResponseCallback(Ref* target, const ccHttpRequestCallback& callback) {
    m_callback = callback;
    setTarget(callback ? target : nullptr);
}

}  // namespace eng
