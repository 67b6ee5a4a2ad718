#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>
#include "Control/Net/MsgTypes.h"
#include "base/Console.h"

// The one form of every receiver: a table from a key (a message type, or an event kind) to the
// handler that reads it, one row each. It is built once and sorted, so a lookup is a binary search
// that allocates nothing. A key without a row logs one "unrouted" line naming the receiver and the
// key, and a table whose rows name one key twice is a fault a test catches (`duplicateKey`).
//
// A row names a free function `void (Receiver&, Arg)`, a capture-less lambda of that form, or a
// member of the receiver through `on<&Class::member>`; the member takes the row's argument or
// nothing.
template <class Receiver, class Arg = int>
class MsgRoutes {
public:
    using Handler = void (*)(Receiver&, Arg);
    struct Row {
        int key;
        Handler handle;
    };
    // How the unrouted line names a key (a message type's catalogue name by default).
    using KeyName = std::string (*)(int key);

    MsgRoutes(const char* receiver, std::initializer_list<Row> rows, KeyName keyName = nullptr)
        : m_receiver(receiver), m_rows(rows), m_keyName(keyName) {
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    }

    const Row* find(int key) const {
        auto at = std::lower_bound(m_rows.begin(), m_rows.end(), key, [](const Row& r, int k) { return r.key < k; });
        return at != m_rows.end() && at->key == key ? &*at : nullptr;
    }
    // Hands `arg` to the key's handler; false when the key has none (nothing is logged: for a
    // receiver that passes a miss on).
    bool tryRoute(Receiver& receiver, int key, Arg arg) const {
        const Row* row = find(key);
        if (!row) return false;
        row->handle(receiver, arg);
        return true;
    }
    // The same, with the unrouted line on a miss.
    bool route(Receiver& receiver, int key, Arg arg) const {
        if (tryRoute(receiver, key, arg)) return true;
        unrouted(key);
        return false;
    }
    // A message-type table hands the handler the type itself.
    bool route(Receiver& receiver, int key) const { return route(receiver, key, key); }
    bool tryRoute(Receiver& receiver, int key) const { return tryRoute(receiver, key, key); }

    void unrouted(int key) const {
        std::string name = m_keyName ? m_keyName(key) : std::string(Msg::name(key));
        eng::log("unrouted %s in %s", name.c_str(), m_receiver);
    }

    // The first key that two rows name, or -1.
    int duplicateKey() const {
        for (size_t i = 1; i < m_rows.size(); ++i)
            if (m_rows[i].key == m_rows[i - 1].key) return m_rows[i].key;
        return -1;
    }
    const std::vector<Row>& rows() const { return m_rows; }
    const char* receiver() const { return m_receiver; }

private:
    const char* m_receiver;
    std::vector<Row> m_rows;
    KeyName m_keyName;
};

namespace msgroutes {
template <class R, class A>
using Handler = void (*)(R&, A);

template <auto Method>
struct Member {
    template <class R, class A>
    static void call(R& receiver, A arg) {
        if constexpr (std::is_invocable_v<decltype(Method), R&, A>)
            (receiver.*Method)(arg);
        else
            (receiver.*Method)();
    }
    template <class R, class A>
    constexpr operator Handler<R, A>() const {
        return &call<R, A>;
    }
};
}  // namespace msgroutes

// A row's handler that calls a member of the receiver: {Msg::MailPage, on<&LobbyScene::parseMail>}.
template <auto Method>
constexpr msgroutes::Member<Method> on{};
