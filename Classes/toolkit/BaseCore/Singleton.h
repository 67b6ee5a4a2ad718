#pragma once

// Process-wide instance of T, made empty on first use and kept until destroyInstance().
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!t) t = new T();
        return t;
    }
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance() {
        delete t;
        t = nullptr;
    }

    static T* t;
};

template <class T>
T* Singleton<T>::t = nullptr;
