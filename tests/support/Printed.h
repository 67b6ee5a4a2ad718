#pragma once
// What a program under test prints to a stream, kept in memory for the test to read. Whatever
// writes to file() is to be gone before this is: declare it after.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

class Printed {
public:
    Printed() : m_file(open_memstream(&m_text, &m_size)) {}
    ~Printed() {
        if (m_file) fclose(m_file);
        free(m_text);
    }
    Printed(const Printed&) = delete;
    Printed& operator=(const Printed&) = delete;

    FILE* file() const { return m_file; }
    std::string text() {
        if (!m_file) return std::string();
        fflush(m_file);
        return std::string(m_text, m_size);
    }

private:
    char* m_text = nullptr;
    size_t m_size = 0;
    FILE* m_file;
};

}  // namespace test
