// The keyboard's lines as the desktop program reads them from a pipe, without stopping its frames.
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "LineInput.h"

namespace {

TEST(LineInputFromAPipe, AFullPipeIsReadAFewLinesAFrameAndEveryLineArrivesInOrder) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    // The pipe filled as a script far ahead of the table fills it.
    size_t written = 0;
    for (;; ++written) {
        const std::string line = std::to_string(written) + "\n";
        if (write(fds[1], line.data(), line.size()) != ssize_t(line.size())) break;
    }
    ASSERT_EQ(errno, EAGAIN);
    ASSERT_GT(written, 5000u);
    close(fds[1]);

    LineInput input(fds[0]);
    std::vector<std::string> lines = input.poll();
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), written / 4);
    for (int frame = 0; frame < 1000 && !input.ended(); ++frame)
        for (const std::string& line : input.poll()) lines.push_back(line);
    EXPECT_TRUE(input.ended());
    ASSERT_EQ(lines.size(), written);
    for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], std::to_string(i));
    close(fds[0]);
}

TEST(LineInputFromAPipe, ALastLineWithoutItsNewlineIsHandedOutAtTheEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "hint\npass", 9), 9);
    close(fds[1]);
    LineInput input(fds[0]);
    std::vector<std::string> lines;
    for (int frame = 0; frame < 10 && !input.ended(); ++frame)
        for (const std::string& line : input.poll()) lines.push_back(line);
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(lines, (std::vector<std::string>{"hint", "pass"}));
    close(fds[0]);
}

}  // namespace
