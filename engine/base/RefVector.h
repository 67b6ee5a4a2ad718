/*
 * Wraps a std::vector of Ref pointers so that each stored slot owns one reference. Adding retains
 * and removing releases, while moves pass the references on without touching the counts. Nulls are
 * refused on entry, so stored elements are used without checks and a null result means there was
 * no such element.
 */
#pragma once
#include <algorithm>
#include <vector>
#include "base/Ref.h"

namespace eng {

// A list that holds a reference to each element for as long as it is in the list.
template <class T>
class Vector {
public:
    Vector() = default;
    Vector(const Vector& o) : m_data(o.m_data) {
        for (T e : m_data) e->retain();
    }
    Vector(Vector&& o) noexcept : m_data(std::move(o.m_data)) { o.m_data.clear(); }
    ~Vector() { clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            // The copy retains the new elements before tmp's destructor releases the old ones, so
            // elements in both lists survive.
            Vector tmp(o);
            std::swap(m_data, tmp.m_data);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            m_data = std::move(o.m_data);
            o.m_data.clear();
        }
        return *this;
    }

    void pushBack(T e) {
        if (e) {
            e->retain();
            m_data.push_back(e);
        }
    }
    void insert(size_t index, T e) {
        if (!e) return;
        e->retain();
        // An index past the end appends: insert(9, e) on three elements puts e at index 3.
        m_data.insert(m_data.begin() + std::min(index, m_data.size()), e);
    }
    // Removes the first match only; a duplicate keeps its own slot and reference.
    void eraseObject(T e) {
        auto it = std::find(m_data.begin(), m_data.end(), e);
        if (it != m_data.end()) {
            m_data.erase(it);
            e->release();
        }
    }
    void erase(size_t index) {
        if (index >= m_data.size()) return;
        T e = m_data[index];
        m_data.erase(m_data.begin() + index);
        // Released last, since this may run a destructor that looks at this list.
        e->release();
    }
    // Drops every element the predicate holds for, in one pass; the others keep their order.
    template <class Pred>
    size_t eraseIf(Pred pred) {
        std::vector<T> gone;
        auto out = m_data.begin();
        for (auto it = m_data.begin(); it != m_data.end(); ++it) {
            if (pred(*it))
                gone.push_back(*it);
            else
                *out++ = *it;
        }
        m_data.erase(out, m_data.end());
        // Releases wait until the list is whole again. Dropping b and d from a, b, c, d leaves a,
        // c before any destructor runs.
        for (T e : gone) e->release();
        return gone.size();
    }
    void popBack() {
        if (!m_data.empty()) erase(m_data.size() - 1);
    }
    void replace(size_t index, T e) {
        if (index >= m_data.size() || !e) return;
        // Retaining first keeps the element alive when it replaces itself.
        e->retain();
        m_data[index]->release();
        m_data[index] = e;
    }
    void clear() {
        std::vector<T> old;
        // Emptied before the releases, so a destructor reaching back here finds an empty list.
        old.swap(m_data);
        for (T e : old) e->release();
    }
    bool contains(T e) const { return std::find(m_data.begin(), m_data.end(), e) != m_data.end(); }
    long getIndex(T e) const {
        auto it = std::find(m_data.begin(), m_data.end(), e);
        return it == m_data.end() ? -1 : long(it - m_data.begin());
    }
    T at(size_t i) const { return i < m_data.size() ? m_data[i] : nullptr; }
    T front() const { return m_data.empty() ? nullptr : m_data.front(); }
    T back() const { return m_data.empty() ? nullptr : m_data.back(); }
    size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    const std::vector<T>& data() const { return m_data; }
    typename std::vector<T>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_data.end(); }

private:
    std::vector<T> m_data;
};

}  // namespace eng
