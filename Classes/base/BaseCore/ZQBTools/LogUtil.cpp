/*
 * Builds one bracketed text line per call and appends it to a log file through FileUtils. Both
 * writeLog forms collect their variable arguments and hand them to write, which filters by the
 * enabled flag and, for the levelled form, the minimum level, then adds time, level name and tag.
 * A single lazily created instance holds the settings and a folder listing taken once in its
 * constructor, which setLogRemove consults later.
 */
#include "BaseCore/ZQBTools/LogUtil.h"
#include <cstdio>
#include <cstring>
#include <ctime>
#include "base/Clock.h"
#include "platform/FileUtils.h"

namespace {

LogUtil* g_instance = nullptr;

const char* levelName(int level) {
    static const char* const kNames[] = {"Debug", "Info", "Warning", "Error", "Net"};
    return level >= 1 && level <= 5 ? kNames[level - 1] : "";
}

std::string localTimeText(const char* format) {
    eng::Clock* clock = eng::Clock::getInstance();
    std::tm t = clock->localTime(clock->wallSecondsWhole());
    char buf[64];
    size_t n = strftime(buf, sizeof buf, format, &t);
    return std::string(buf, n);
}

}  // namespace

LogUtil* LogUtil::getInstance() {
    if (!g_instance) g_instance = new LogUtil();
    return g_instance;
}

// Drops the reference held here and clears the pointer, so the next getInstance builds a new
// writer with default settings and a fresh folder listing.
void LogUtil::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

LogUtil::LogUtil() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    bool ok = false;
    std::vector<std::string> names = files->listFiles(kLogFolder, &ok);
    if (!ok) {
        fprintf(stderr, "cannot open directory: %s\n", kLogFolder);
        return;
    }
    for (const std::string& name : names) {
        if (files->isDirectoryExist(std::string(kLogFolder) + name)) printf("in %*s%s/\n", 0, "", name.c_str());
        m_fileList.push_back(name);
    }
}

void LogUtil::setFileName(std::string name) { m_fileName = std::move(name); }

void LogUtil::setLevelCtrl(int level) {
    if (level >= 0 && level <= 4) m_minLevel = LEVEL_ERROR;
}

std::string LogUtil::getFilePath() const { return std::string(kLogFolder) + m_fileName + ".log"; }

int LogUtil::setLogRemove() {
    // The listing dates from construction and is also empty when the folder could not be opened;
    // the result reflects that listing, not whether a file was removed.
    if (m_fileList.empty()) return 0;
    // Only our own log goes: the folder is the shared external storage.
    std::string own = m_fileName + ".log";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (files->removeFile(getFilePath())) printf("remove the file - %s\n", own.c_str());
    return 1;
}

std::string LogUtil::getCurrentDate() const { return localTimeText("%Y-%m-%d"); }

void LogUtil::write(int level, const char* tag, bool checkLevel, const char* format, va_list args) {
    if (!m_enabled || !format || !*format) return;
    if (checkLevel && level < m_minLevel) return;

    char text[kMaxTextBytes + 2];
    memset(text, 0, sizeof text);
    // The size counts the terminator, so at most 1023 bytes of text survive: a 2000-byte message
    // keeps its first 1023.
    vsnprintf(text, kMaxTextBytes + 1, format, args);

    std::string line = localTimeText("[%Y/%m/%d %X] ");
    line += "-[";
    line += levelName(level);
    line += "]-[";
    line += tag ? tag : "";
    line += "]-[";
    if (level == LEVEL_NET) line += "Msg:";
    line += text;
    line += "]\n";
    eng::FileUtils::getInstance()->appendToFile(getFilePath(), line);
}

void LogUtil::writeLog(LEVEL_TYPE level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(int(level), tag, true, format, args);
    va_end(args);
}

void LogUtil::writeLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LEVEL_INFO, "non", false, format, args);
    va_end(args);
}
