#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class HttpResponse;
}

// A picture the server names by its web address and the device keeps in the writable folder: the
// one check of what arrived and the one way it is stored, for every window that downloads one.
namespace DownloadedPicture {

// An answer larger than this is not kept.
constexpr size_t kMaxBytes = 4u * 1024u * 1024u;

// True for a whole picture the engine draws, PNG or JPEG, within kMaxBytes.
bool isPicture(const std::vector<char>& body);

// Stores the picture of a successful answer at `path`: written beside it and moved over it only
// once whole, so a failed, cut or foreign answer never replaces a good picture. False, the old
// file kept, when the answer failed, is no picture or cannot be written.
bool store(eng::HttpResponse* response, const std::string& path);

}  // namespace DownloadedPicture
