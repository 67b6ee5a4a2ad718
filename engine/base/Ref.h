#pragma once
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// Reference-counted base. A new object starts with one reference owned by its creator;
// create() helpers hand it to the autorelease pool, which drops that reference at the
// end of the current frame unless somebody retained it meanwhile.
class Ref {
public:
    virtual ~Ref();
    // Inline: the frame step takes and drops references to every moving node and action.
    void retain() { ++m_refCount; }
    void release() {
        assert(m_refCount > 0);
        if (--m_refCount == 0) delete this;
    }
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refCount; }

protected:
    Ref() = default;
    Ref(const Ref&) : m_refCount(1) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned m_refCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every object added so far; objects added while draining wait for the next drain.
    void clear();
    size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
    bool m_clearing = false;
};

// Retains for its lifetime: keeps a node alive across a callback that may remove it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~RefPtr() {
        if (m_p) m_p->release();
    }
    RefPtr& operator=(RefPtr o) {
        std::swap(m_p, o.m_p);
        return *this;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }

private:
    T* m_p = nullptr;
};

// The creator pattern every node and record uses: allocate, init, autorelease; null (and
// nothing leaked) when init refuses. `init(obj)` is the initialiser, e.g.
// createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithFile(name); }).
template <class T, class Init>
T* createAutoreleasedWith(Init&& init) {
    T* obj = new T();
    if (init(obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

// The same with T::init(args...).
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    return createAutoreleasedWith<T>([&](T* obj) { return obj->init(std::forward<Args>(args)...); });
}

}  // namespace eng
