#pragma once

// Process-wide instance of T, made empty on first use and kept for the whole run.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!t) t = new T();
        return t;
    }

    static T* t;
};

template <class T>
T* Singleton<T>::t = nullptr;
