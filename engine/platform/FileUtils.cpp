/*
 * Finds, reads and writes files and converts Value trees to and from XML property lists. Reads
 * turn a name into a path, by search when it is relative and by mapping when it is absolute, load
 * the bytes through readFile() and, for property lists, hand them to PlistReader. Writes resolve
 * relative names against the writable folder, and whole-file writes end in one routine that
 * replaces the target by rename. The path settings share m_mutex, which is not recursive, so a
 * method that holds it must not call another that takes it.
 */
#include "platform/FileUtils.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>
#include "base/Console.h"

namespace eng {

namespace {

FileUtils* g_fileUtils = nullptr;
// Process-wide rather than per instance, so an installed hook outlives destroyInstance().
FileUtils::BeforeRenameHook g_beforeRename;

// Folders are stored with a closing slash so that plain concatenation gives a path. An empty
// string stays empty, since "/" in its place would move relative lookups to the file system root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// stat() follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates every missing folder along the path, outermost first. For "/a/b" the prefixes are ""
// (skipped), "/a" and "/a/b". A folder that exists already is a success.
bool makeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string p;
    size_t i = 0;
    while (i <= path.size()) {
        size_t next = path.find('/', i);
        if (next == std::string::npos) next = path.size();
        p = path.substr(0, next);
        if (!p.empty() && !isDirectory(p)) {
            // EEXIST is tolerated because another process may create the folder between the check
            // and mkdir(). If the name belongs to a plain file instead, the final isDirectory()
            // still reports the failure.
            if (::mkdir(p.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        i = next + 1;
    }
    return isDirectory(path);
}

// "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".", so the result can be opened as a
// folder in each case.
std::string parentFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// ---- property lists ---------------------------------------------------------------------------

std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    // For "  12\n" b is 2 and e is 3, so two characters remain: "12".
    return s.substr(b, e - b + 1);
}

// A recursive reader: document() picks the top element, value() chooses by element name, and
// dict() and array() call value() again one level deeper. The first problem ends the whole parse
// with false and leaves its reason in error. Nothing clears error, so each document needs a fresh
// reader.
class PlistReader {
public:
    std::string error;

    bool value(const tinyxml2::XMLElement* e, Value& out, int depth) {
        const char* name = e->Name();
        // Bounds the recursion, and with it the stack that a deeply nested document can use. The
        // top value has depth 0, so depth 200 is still read and 201 fails.
        if (depth > 200) return fail("nesting too deep");
        if (!strcmp(name, "dict")) {
            // The container is filled apart and moved into out once complete, so a failure inside
            // it leaves out untouched.
            ValueMap map;
            if (!dict(e, map, depth)) return false;
            out = Value(std::move(map));
        } else if (!strcmp(name, "array")) {
            ValueVector vec;
            if (!array(e, vec, depth)) return false;
            out = Value(std::move(vec));
        } else if (!strcmp(name, "string") || !strcmp(name, "date") || !strcmp(name, "data")) {
            // GetText() returns null for an element without text, which becomes an empty string.
            // Dates and data blocks keep their text as written, without decoding.
            const char* t = e->GetText();
            out = Value(std::string(t ? t : ""));
        } else if (!strcmp(name, "integer")) {
            std::string t = trimmed(e->GetText());
            char* end = nullptr;
            errno = 0;
            long long v = std::strtoll(t.c_str(), &end, 10);
            // The whole text must be a number: "12x" stops at the x and fails. The empty case
            // needs its own test, because there end already points at the terminator and looks
            // fully consumed.
            if (t.empty() || *end != '\0') return fail("bad integer \"" + t + "\"");
            out = Value(v);
        } else if (!strcmp(name, "real")) {
            std::string t = trimmed(e->GetText());
            char* end = nullptr;
            double v = std::strtod(t.c_str(), &end);
            if (t.empty() || *end != '\0') return fail("bad real \"" + t + "\"");
            out = Value(v);
        } else if (!strcmp(name, "true")) {
            out = Value(true);
        } else if (!strcmp(name, "false")) {
            out = Value(false);
        } else {
            return fail(std::string("unknown element <") + name + ">");
        }
        return true;
    }

    // Children come as key, value, key, value. Each pass reads one key and the sibling after it,
    // then moves k onto that value so that the loop's own step lands on the next key.
    bool dict(const tinyxml2::XMLElement* e, ValueMap& out, int depth) {
        for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (strcmp(k->Name(), "key") != 0) return fail(std::string("<") + k->Name() + "> where a key belongs");
            const tinyxml2::XMLElement* v = k->NextSiblingElement();
            if (!v) return fail("key without a value");
            const char* key = k->GetText();
            Value parsed;
            if (!value(v, parsed, depth + 1)) return false;
            // A repeated key overwrites the earlier entry, so the last one wins. A key without
            // text is stored under the empty name.
            out[key ? key : ""] = std::move(parsed);
            k = v;
        }
        return true;
    }

    bool array(const tinyxml2::XMLElement* e, ValueVector& out, int depth) {
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            Value parsed;
            if (!value(c, parsed, depth + 1)) return false;
            out.push_back(std::move(parsed));
        }
        return true;
    }

    // The top value of a document: <plist><dict/></plist>, or a bare <dict/> / <array/>.
    bool document(const char* data, size_t size, Value& out) {
        if (!data || size == 0) return fail("empty");
        tinyxml2::XMLDocument doc;
        if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS)
            return fail(stringFormat("XML error at line %d: %s", doc.ErrorLineNum(), doc.ErrorStr()));
        const tinyxml2::XMLElement* root = doc.RootElement();
        if (!root) return fail("no root element");
        const tinyxml2::XMLElement* top = root;
        if (!strcmp(root->Name(), "plist")) {
            top = root->FirstChildElement();
            if (!top) return fail("empty <plist>");
            if (top->NextSiblingElement()) return fail("more than one top value");
        }
        // The elements belong to doc, so the whole Value has to be built before this method
        // returns and destroys it.
        return value(top, out, 0);
    }

private:
    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }
};

// The parser reads a carriage return as a line feed and drops a text made of blanks only, so
// those characters go out as character references: every text reads back as it was written.
class PlistPrinter : public tinyxml2::XMLPrinter {
public:
    void pushExactText(const std::string& value) {
        PushText("");                           // ends the open start tag
        const std::string text(value.c_str());  // XML cannot carry a NUL; the text ends there
        // One reference at the front is enough to keep a blank text from being dropped: two spaces
        // go out as "&#32;" and a plain space. A carriage return is replaced wherever it stands,
        // so "a\rb" becomes "a&#13;b".
        const bool blank = !text.empty() && text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '\r' || (blank && i == 0))
                out += stringFormat("&#%d;", int(c));
            else
                out += c;
        }
        // Write() puts the characters out as they are. PushText() would escape the ampersands a
        // second time and turn "&#13;" into "&amp;#13;".
        Write(out.data(), out.size());
    }
};

// Writes one value and, for containers, calls itself for the content. Leaf elements are opened and
// closed in compact mode, which keeps the printer from adding line breaks and indentation around
// their text.
void writePlistValue(PlistPrinter& p, const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
            p.OpenElement(v.asBool() ? "true" : "false", true);
            p.CloseElement(true);
            break;
        case Value::Type::INTEGER:
            p.OpenElement("integer", true);
            p.PushText(std::to_string(v.asInt64()).c_str());
            p.CloseElement(true);
            break;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            p.OpenElement("real", true);
            p.PushText(v.asString().c_str());
            p.CloseElement(true);
            break;
        case Value::Type::VECTOR:
            p.OpenElement("array");
            for (const auto& item : v.asValueVector()) writePlistValue(p, item);
            p.CloseElement();
            break;
        case Value::Type::MAP: {
            p.OpenElement("dict");
            // Sorting pointers to the entries by key makes the output independent of the map's
            // iteration order, so equal maps give equal text, and no value has to be copied for
            // it.
            std::vector<const ValueMap::value_type*> entries;
            for (const auto& kv : v.asValueMap()) entries.push_back(&kv);
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* kv : entries) {
                // A null entry is left out of a dict together with its key. In an array a null
                // item still gets a string element, so the items after it keep their index.
                if (kv->second.isNull()) continue;
                p.OpenElement("key", true);
                p.pushExactText(kv->first);
                p.CloseElement(true);
                writePlistValue(p, kv->second);
            }
            p.CloseElement();
            break;
        }
        case Value::Type::STRING:
        case Value::Type::NONE:
            p.OpenElement("string", true);
            p.pushExactText(v.asString());
            p.CloseElement(true);
            break;
    }
}

std::string plistText(const Value& top) {
    PlistPrinter p;
    p.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    p.PushUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    p.OpenElement("plist");
    p.PushAttribute("version", "1.0");
    writePlistValue(p, top);
    p.CloseElement();
    // CStrSize() counts the terminating NUL, which must not become part of the string.
    return std::string(p.CStr(), size_t(p.CStrSize() > 0 ? p.CStrSize() - 1 : 0));
}

// Reads a property list whose top value must be a `want` (MAP or VECTOR); otherwise one log line
// naming `source` and false.
bool readTopValue(const char* data, size_t size, Value::Type want, const std::string& source, Value& top) {
    PlistReader reader;
    // A document can parse and still have the wrong top type. The reader's error is empty then,
    // which is how the log line below picks its own wording.
    if (reader.document(data, size, top) && top.getType() == want) return true;
    const bool map = want == Value::Type::MAP;
    log("FileUtils: %s is not a valid property-list %s: %s", source.c_str(), map ? "dictionary" : "array",
        !reader.error.empty() ? reader.error.c_str()
        : map                 ? "top value is not a dict"
                              : "top value is not an array");
    return false;
}

}  // namespace

// ---- instance -----------------------------------------------------------------------------------

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

// The next getInstance() builds a new object, so search paths and folders set on the old one are
// gone. Pointers kept from earlier calls dangle.
void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

// Without the environment variable, or with an empty one, the root stays empty and relative names
// are looked up from the current working directory.
FileUtils::FileUtils() {
    const char* res = std::getenv("DDZ_RESOURCES");
    m_resourceRoot = withSlash(res && *res ? res : "");
}

void FileUtils::setBeforeRenameHook(BeforeRenameHook hook) { g_beforeRename = std::move(hook); }

// ---- resources ----------------------------------------------------------------------------------

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = withSlash(dir);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

// Replaces the whole list and drops duplicates after the slash is added, keeping the first
// position: "a", "b/", "a/" becomes "a/", "b/".
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) {
        std::string s = withSlash(p);
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), s) == m_searchPaths.end()) m_searchPaths.push_back(s);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string s = withSlash(path);
    // Removing an existing entry first means that adding a known path moves it to the requested
    // end instead of listing it twice.
    m_searchPaths.erase(std::remove(m_searchPaths.begin(), m_searchPaths.end(), s), m_searchPaths.end());
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), s);
    else
        m_searchPaths.push_back(s);
}

// Reads m_resourceRoot without locking, so the caller must hold m_mutex. An empty entry stands for
// the resource root itself.
std::string FileUtils::searchRoot(const std::string& entry) const {
    if (isAbsolutePath(entry)) return entry;
    return m_resourceRoot + entry;
}

// Tries the search paths in order and then the resource root; the first regular file wins. An
// absolute name comes back as it is, without a check that it exists, while a relative name that is
// not found gives an empty string.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return filename;
    std::vector<std::string> roots;
    {
        // The roots are copied under the lock and tested after it is released, so slow file system
        // calls do not block other threads.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& sp : m_searchPaths) roots.push_back(searchRoot(sp));
        roots.push_back(m_resourceRoot);
    }
    for (const auto& root : roots) {
        std::string candidate = root + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

// Builds the name next to relativeFile without touching the disk: "c.png" relative to "ui/b.plist"
// gives "ui/c.png". With no folder in relativeFile the name stays unchanged.
std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const {
    if (isAbsolutePath(filename)) return filename;
    size_t slash = relativeFile.rfind('/');
    if (slash == std::string::npos) return filename;
    return relativeFile.substr(0, slash + 1) + filename;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    if (isAbsolutePath(filename)) return isRegularFile(mapExternalPath(filename));
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dir) const {
    if (dir.empty()) return false;
    if (isAbsolutePath(dir)) return isDirectory(mapExternalPath(dir));
    // Same order and same locking as in fullPathForFilename(), but any root that has the folder
    // will do, as only its existence is asked for.
    std::vector<std::string> roots;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& sp : m_searchPaths) roots.push_back(searchRoot(sp));
        roots.push_back(m_resourceRoot);
    }
    for (const auto& root : roots)
        if (isDirectory(root + dir)) return true;
    return false;
}

// Returns -1 for a missing name or anything other than a regular file, which keeps 0 free for a
// file that is really empty.
long long FileUtils::getFileSize(const std::string& filename) const {
    std::string path = isAbsolutePath(filename) ? mapExternalPath(filename) : fullPathForFilename(filename);
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// The common path of the file readers. On failure it logs one line that starts with the public
// method's name, passed in what, and leaves out empty.
bool FileUtils::readFile(const std::string& filename, std::string& out, const char* what) const {
    out.clear();
    std::string path = isAbsolutePath(filename) ? mapExternalPath(filename) : fullPathForFilename(filename);
    // This also turns away a directory, which fopen() can open for reading on Linux and which
    // would fail only at the first read.
    if (path.empty() || !isRegularFile(path)) {
        log("FileUtils: %s: no file \"%s\"", what, filename.c_str());
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        log("FileUtils: %s: cannot open \"%s\": %s", what, path.c_str(), std::strerror(errno));
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread() returns 0 both at the end of the file and on an error, and ferror() tells the two
    // apart. A partly read file is discarded below.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        log("FileUtils: %s: read error on \"%s\"", what, path.c_str());
        out.clear();
    }
    return ok;
}

// An empty result can mean an empty file or a failed read; only the log line tells which.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string out;
    readFile(filename, out, "getStringFromFile");
    return out;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string out;
    readFile(filename, out, "getDataFromFile");
    return std::vector<uint8_t>(out.begin(), out.end());
}

// ---- property lists -----------------------------------------------------------------------------

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text;
    Value top;
    if (!readFile(filename, text, "getValueMapFromFile") ||
        !readTopValue(text.data(), text.size(), Value::Type::MAP, "\"" + filename + "\"", top))
        return ValueMap();
    // top is local to this call, so its map can be moved out rather than copied.
    return std::move(top.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string text;
    Value top;
    if (!readFile(filename, text, "getValueVectorFromFile") ||
        !readTopValue(text.data(), text.size(), Value::Type::VECTOR, "\"" + filename + "\"", top))
        return ValueVector();
    return std::move(top.asValueVector());
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    Value top;
    if (!readTopValue(data, size, Value::Type::MAP, "data", top)) return ValueMap();
    return std::move(top.asValueMap());
}

ValueVector FileUtils::getValueVectorFromData(const char* data, size_t size) const {
    Value top;
    if (!readTopValue(data, size, Value::Type::VECTOR, "data", top)) return ValueVector();
    return std::move(top.asValueVector());
}

// Reports the reason through error instead of the log, and accepts any top type. On success error
// is empty; on failure out holds a default Value.
bool FileUtils::parsePropertyList(const char* data, size_t size, Value& out, std::string& error) {
    PlistReader reader;
    out = Value();
    bool ok = reader.document(data, size, out);
    error = reader.error;
    if (!ok) out = Value();
    return ok;
}

std::string FileUtils::valueMapToPlist(const ValueMap& map) { return plistText(Value(map)); }

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return writeStringToFile(plistText(Value(map)), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const {
    return writeStringToFile(plistText(Value(vector)), path);
}

// ---- writable folder ----------------------------------------------------------------------------

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The folder is chosen on first use and then kept. Only absolute environment values count:
    // XDG_DATA_HOME=/data gives "/data/ddz-client/", and otherwise HOME=/home/u gives
    // "/home/u/.local/share/ddz-client/".
    if (m_writablePath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg == '/')
            m_writablePath = withSlash(xdg) + "ddz-client/";
        else if (home && *home == '/')
            m_writablePath = withSlash(home) + ".local/share/ddz-client/";
        else
            m_writablePath = stringFormat("/tmp/ddz-client-%u/", unsigned(getuid()));
    }
    // Creating the folder is attempted once per configured path, so later calls cost no file
    // system access. The closing slash is cut off for makeDirs().
    if (!m_writableMade) {
        m_writableMade = true;
        makeDirs(m_writablePath.substr(0, m_writablePath.size() - 1));
    }
    return m_writablePath;
}

// Clearing the flag makes the next getWritablePath() create the new folder. An empty dir brings
// back the choice from the environment.
void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = withSlash(dir);
    m_writableMade = false;
}

// Must be called without m_mutex held, because both getWritablePath() and the mapping of external
// paths may lock it.
std::string FileUtils::resolveWritePath(const std::string& path) const {
    if (path.empty()) return path;
    if (isAbsolutePath(path)) return mapExternalPath(path);
    return getWritablePath() + path;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(text.data(), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeDataToFile(data.data(), data.size(), path);
}

// Writes a temporary file beside the target, syncs it and renames it over the target, so a reader
// sees either the old content or the complete new one. Folders missing from the path are not
// created, and the call fails then. A size of 0 gives an empty file and never touches data, which
// may be null.
bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path, unsigned mode) const {
    std::string target = resolveWritePath(path);
    if (target.empty() || target.back() == '/') return false;
    // The temporary file must be in the target's folder, since rename() cannot move a file to
    // another file system.
    std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    // write() may accept fewer bytes than asked. If it takes 4 of 10, p moves on by 4 and the next
    // pass writes the remaining 6. An interrupting signal only repeats the call.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    // The content has to reach the disk before the rename does; otherwise a power loss could leave
    // the new name on an incomplete file. close() can report a late write error, so it counts too.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // At this point the temporary file is complete and closed while the target still has its old
    // content.
    if (g_beforeRename) g_beforeRename(temp, target);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(parentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // This step is best effort: if the folder cannot be opened the call still succeeds, because
    // the new content is already in place under its final name.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// ---- external storage ---------------------------------------------------------------------------

void FileUtils::setExternalStorageRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_externalRoot = withSlash(dir);
}

std::string FileUtils::getExternalStorageRoot() const {
    {
        // The inner scope releases the lock before getWritablePath() takes the same mutex; holding
        // it across that call would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_externalRoot.empty()) return m_externalRoot;
    }
    std::string root = getWritablePath() + "sdcard/";
    makeDirs(root.substr(0, root.size() - 1));
    return root;
}

// Replaces the external storage prefix with the configured root and returns other paths unchanged.
std::string FileUtils::mapExternalPath(const std::string& path) const {
    static const std::string prefix = kExternalStorageFolder;
    if (path.compare(0, prefix.size(), prefix) == 0) return getExternalStorageRoot() + path.substr(prefix.size());
    // Matches the storage folder named without its closing slash, which the prefix test above
    // misses.
    if (path + "/" == prefix) return getExternalStorageRoot();
    return path;
}

// Adds to the file in place, creating it if needed. Unlike writeDataToFile() it uses no temporary
// file and no sync, so a crash can lose or cut the latest text.
bool FileUtils::appendToFile(const std::string& path, const std::string& text) const {
    std::string target = resolveWritePath(path);
    if (target.empty()) return false;
    FILE* f = std::fopen(target.c_str(), "ab");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The text may still sit in the stdio buffer until fclose() flushes it, so a full disk can
    // show up only here.
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

// Creates missing parents too and succeeds when the folder exists. Closing slashes are removed
// first, but a lone "/" is kept.
bool FileUtils::createDirectory(const std::string& path) const {
    std::string target = resolveWritePath(path);
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    return makeDirs(target);
}

// Returns bare names, subfolders and hidden entries included. ok, which may be null, separates an
// empty folder from one that could not be opened, since both give an empty list.
std::vector<std::string> FileUtils::listFiles(const std::string& dir, bool* ok) const {
    std::vector<std::string> names;
    std::string target = resolveWritePath(dir);
    DIR* d = target.empty() ? nullptr : ::opendir(target.c_str());
    if (ok) *ok = d != nullptr;
    if (!d) return names;
    while (struct dirent* e = ::readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(d);
    // readdir() promises no order, so sorting gives callers a repeatable list.
    std::sort(names.begin(), names.end());
    return names;
}

// unlink() does not remove folders on Linux, so this returns false for them, as it does for a
// missing file.
bool FileUtils::removeFile(const std::string& path) const {
    std::string target = resolveWritePath(path);
    return !target.empty() && ::unlink(target.c_str()) == 0;
}

// An existing file at the destination is replaced. Both names are resolved on their own, and the
// call fails when they lie on different file systems.
bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::string a = resolveWritePath(from), b = resolveWritePath(to);
    return !a.empty() && !b.empty() && ::rename(a.c_str(), b.c_str()) == 0;
}

}  // namespace eng
