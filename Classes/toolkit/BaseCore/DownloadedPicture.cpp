/*
 * Checks a finished download, moves it into place on disk and drops the cached texture last, so
 * the next load by that path reads the new file.
 */
#include "BaseCore/DownloadedPicture.h"
#include "base/Console.h"
#include "base/Director.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"

namespace DownloadedPicture {

bool isPicture(const std::vector<char>& body) {
    // The size test comes first, so the header reader is never handed an empty body; exactly
    // kMaxBytes still passes.
    if (body.empty() || body.size() > kMaxBytes) return false;
    int w = 0, h = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    return eng::Image::readHeaderSize(bytes, body.size(), &w, &h) && w > 0 && h > 0;
}

bool store(eng::HttpResponse* response, const std::string& path) {
    if (!response || !response->isSucceed() || !isPicture(response->getResponseDataRef())) {
        eng::log("DownloadedPicture: the download of %s failed or is no picture", path.c_str());
        return false;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string part = path + ".part";
    const std::vector<char>& body = response->getResponseDataRef();
    // The rename is tried only after the write succeeded. If either fails, the part file is
    // removed and the picture at path stays as it was.
    if (!files->writeDataToFile(body.data(), body.size(), part) || !files->renameFile(part, path)) {
        files->removeFile(part);
        eng::log("DownloadedPicture: %s could not be stored", path.c_str());
        return false;
    }
    // The old picture's texture would be drawn again in place of the new file.
    eng::Director::getInstance()->getTextureCache()->removeTextureForKey(path);
    return true;
}

}  // namespace DownloadedPicture
