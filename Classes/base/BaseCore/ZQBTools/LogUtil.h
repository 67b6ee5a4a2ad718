#pragma once
#include <cstdarg>
#include <string>
#include <vector>
#include "base/Ref.h"

// Log levels; 5 is the network level of the frame dumps.
enum LEVEL_TYPE { LEVEL_DEBUG = 1, LEVEL_INFO = 2, LEVEL_WARNING = 3, LEVEL_ERROR = 4, LEVEL_NET = 5 };

// Appends text lines to one log file in the external-storage folder, opening and closing the file
// for every line. A line: "[%Y/%m/%d %X] -[level]-[tag]-[text]" ("Msg:" before the text at the
// network level), the text cut to 1023 bytes. Callers never hand it a password, token or other
// credential, and pass variable text as "%s" arguments, never as the format.
class LogUtil : public eng::Ref {
public:
    static constexpr const char* kLogFolder = "/mnt/sdcard/";
    static constexpr const char* kDefaultFileName = "ZoqaPMKLog";
    // Longest formatted text kept in a line, in bytes.
    static constexpr int kMaxTextBytes = 1023;

    static LogUtil* getInstance();
    // Tests start from a fresh writer.
    static void destroyInstance();

    // A levelled line: written when enabled and the level reaches the minimum level.
    void writeLog(LEVEL_TYPE level, const char* tag, const char* format, ...) __attribute__((format(printf, 4, 5)));
    // An unlevelled line: level "Info", tag "non", whatever the minimum level.
    void writeLog(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void setFileName(std::string name);
    std::string getFileName() const { return m_fileName; }
    // 0 to 4 make the minimum level 4 (Error and Net lines only); any other value leaves it.
    void setLevelCtrl(int level);
    int getMinLevel() const { return m_minLevel; }
    void setEnable(bool flag) { m_enabled = flag; }
    bool isEnable() const { return m_enabled; }
    // The log folder + file name + ".log".
    std::string getFilePath() const;
    // Removes the log file; 0 when the folder held nothing at creation, else 1. Other files of
    // the folder are never touched.
    int setLogRemove();
    // Today as "%Y-%m-%d".
    std::string getCurrentDate() const;

    const std::vector<std::string>& getFileList() const { return m_fileList; }

private:
    LogUtil();
    void write(int level, const char* tag, bool checkLevel, const char* format, va_list args)
        __attribute__((format(printf, 5, 0)));

    std::vector<std::string> m_fileList;
    bool m_enabled = true;
    std::string m_fileName = kDefaultFileName;
    int m_minLevel = 0;
};
