#pragma once
#include <string>
#include <vector>

// Lines from a file descriptor (standard input) taken without waiting: poll() reads what has come
// and hands out the complete lines, so the frame loop never stops for the keyboard. The last line
// needs no newline; after the end of the input ended() holds.
class LineInput {
public:
    explicit LineInput(int fd);
    // The lines complete since the last call, as far as one read brought them (the rest of the
    // input is read by the calls that follow).
    std::vector<std::string> poll();
    bool ended() const { return m_ended; }

private:
    int m_fd;
    std::string m_pending;
    bool m_ended = false;
};
