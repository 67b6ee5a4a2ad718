#pragma once
// What the fuzz targets that feed one message to a scene share: the engine set up with no network
// (a temporary writable folder, a connection object that never connects, the log silenced), and
// one frame of a given type put into the receive buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace fuzzframes {

inline bool setUpEngine(int ownUserId) {
    eng::setConsoleSink([](const std::string&) {});
    char tmpl[] = "/tmp/ddz-fuzz-XXXXXX";
    if (const char* dir = mkdtemp(tmpl)) eng::FileUtils::getInstance()->setWritablePath(std::string(dir) + "/");
    ZQNetWorkManager::getInstance()->Connect("", 0);
    ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
    UserData::getInstance()->setUserID(ownUserId);
    UserData::getInstance()->setGameGold("1");
    return true;
}

// Frames the payload as the server would (length, sequences, the type) into an emptied receive
// buffer; false when no frame can carry it.
inline bool injectFrame(int type, const uint8_t* payload, size_t size) {
    size_t length = 3 + size;
    if (length >= 0xFFFF) return false;
    std::vector<uint8_t> frame;
    frame.push_back(uint8_t(length));
    frame.push_back(uint8_t(length >> 8));
    frame.push_back(1);
    frame.push_back(0);
    frame.push_back(uint8_t(type >> 16));
    frame.push_back(uint8_t(type >> 8));
    frame.push_back(uint8_t(type));
    frame.insert(frame.end(), payload, payload + size);
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    socket->ResetRecvBuffer();
    socket->InjectRecvBytes(frame.data(), long(frame.size()));
    return true;
}

}  // namespace fuzzframes
