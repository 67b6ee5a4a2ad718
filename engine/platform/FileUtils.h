#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>
#include "base/Value.h"

namespace eng {

// Files of the application: resources found through the search paths, the writable folder and
// the external-storage folder the log writer uses.
//
// Resources: a relative name is looked up in each search path in order, then in the resource
// folder; the first regular file found wins. Relative search paths are taken inside the resource
// folder, absolute ones as they are. An absolute name is used as it is.
//
// Writes: a relative path is taken inside the writable folder. Paths under the device's fixed
// external-storage folder ("/mnt/sdcard/") are mapped into the external-storage root, which the
// desktop host and tests set (by default a "sdcard/" folder inside the writable folder).
//
// Reads of missing files and malformed property lists log one console line and give an empty
// result; write operations report failure by their result only, their callers log.
class FileUtils {
public:
    static constexpr const char* kExternalStorageFolder = "/mnt/sdcard/";

    static FileUtils* getInstance();
    static void destroyInstance();

    // The packaged resource folder. Defaults to the DDZ_RESOURCES environment variable, else the
    // current folder.
    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;

    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adding a path already present moves it to the new place.
    void addSearchPath(const std::string& path, bool front = false);

    // Full path of a resource, or "" when no such file exists. Absolute names come back as they are.
    std::string fullPathForFilename(const std::string& filename) const;
    // `filename` taken in the folder of `relativeFile` (absolute names as they are).
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    // Truthful: a regular file found as fullPathForFilename finds it.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dir) const;
    // Size in bytes, -1 when missing.
    long long getFileSize(const std::string& filename) const;

    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;

    // Apple XML property lists (dict, array, string, integer, real, true, false; date and data
    // are kept as their text). A file whose root is not of the asked kind, or malformed XML,
    // gives an empty result and one console line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;
    ValueVector getValueVectorFromData(const char* data, size_t size) const;
    // Written atomically, keys sorted.
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;
    static std::string valueMapToPlist(const ValueMap& map);
    // Parses a property-list document without logging; on failure `error` says why.
    static bool parsePropertyList(const char* data, size_t size, Value& out, std::string& error);

    // The writable folder, always ending with '/'. Created on first use. Defaults to
    // $XDG_DATA_HOME/ddz-client/ (or ~/.local/share/ddz-client/).
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Creates or replaces the file atomically: the bytes go to "<path>.tmp", are flushed to disk,
    // then the temporary file is renamed over the path. A reader sees the old file or the new one.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    bool writeDataToFile(const void* data, size_t size, const std::string& path, unsigned mode = 0644) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;

    // The log writer's wrapper: these take external-storage paths, mapped as described above.
    void setExternalStorageRoot(const std::string& dir);
    std::string getExternalStorageRoot() const;
    std::string mapExternalPath(const std::string& path) const;
    bool appendToFile(const std::string& path, const std::string& text) const;
    bool createDirectory(const std::string& path) const;  // with missing parents
    // Entry names (files and folders, without "." and ".."), sorted; *ok tells whether the folder
    // could be read.
    std::vector<std::string> listFiles(const std::string& dir, bool* ok = nullptr) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // Fault injection for tests: called by writeDataToFile after the temporary file is complete
    // and before the rename. A hook that ends the process simulates a kill at that moment.
    using BeforeRenameHook = std::function<void(const std::string& tempPath, const std::string& path)>;
    static void setBeforeRenameHook(BeforeRenameHook hook);

private:
    FileUtils();
    // Write-side path: relative -> writable folder, external-storage folder -> its root.
    std::string resolveWritePath(const std::string& path) const;
    bool readFile(const std::string& filename, std::string& out, const char* what) const;
    std::string searchRoot(const std::string& entry) const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    mutable std::string m_writablePath;
    mutable bool m_writableMade = false;
    std::string m_externalRoot;
};

}  // namespace eng
