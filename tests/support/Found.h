#pragma once
#include <stdexcept>
#include <string>

namespace test {

// A node, window or record a test looked up, or a failure of that one test when it is missing.
// GoogleTest reports the exception as the test's failure and runs the next test, where using the
// null pointer would stop the whole program (and every test behind it) under the sanitizer.
// For a look-up used in an expression, where ASSERT_NE cannot stand:
//   test::found(windowOf<ShopLayer>(), "the shop window")->close(nullptr);
template <class T>
T* found(T* p, const std::string& what) {
    if (!p) throw std::runtime_error("not found: " + what);
    return p;
}

}  // namespace test
