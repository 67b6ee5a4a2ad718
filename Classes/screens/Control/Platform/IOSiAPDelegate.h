/*
 * Declares the callbacks by which a store reports product requests and payments; an implementer
 * must define all three.
 */
#pragma once
#include <string>

// Events of the other mobile platform's store.
enum IOSiAPPaymentEvent {
    IOSIAP_PAYMENT_PURCHASING = 0,
    IOSIAP_PAYMENT_PURCHAED = 1,
    IOSIAP_PAYMENT_FAILED = 2,
    IOSIAP_PAYMENT_RESTORED = 3,
    IOSIAP_PAYMENT_REMOVED = 4,
};

class IOSiAPDelegate {
public:
    // Virtual, so deleting through this interface also runs the implementer's cleanup.
    virtual ~IOSiAPDelegate() = default;
    virtual void onRequestProductsFinish() = 0;
    virtual void onRequestProductsError(int code) = 0;
    virtual void onPaymentEvent(std::string& productId, IOSiAPPaymentEvent event, int quantity) = 0;
};
