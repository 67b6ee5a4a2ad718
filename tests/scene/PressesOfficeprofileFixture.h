#pragma once
// The walk of presses over the office, profile, leaderboard, sharing, mail, notice, settings and
// help windows: a row brings a window to a state, presses one of its buttons, tabs, rows, pages
// or cells through the touch path and compares what follows (the requests sent, whole; the windows
// opened and closed; the labels and looks that show the change) with what the window promises.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "2d/Node.h"
#include "BaseCore/GlobalView.h"
#include "Control/Data/UserData.h"
#include "base/Configuration.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace presses {

// Field layouts of the requests these windows send, as the server reads them: i int32, l int64,
// h int16, c byte, s text. A type sent in two layouts lists both; the one that reads the payload
// exactly is taken.
inline const std::map<std::string, std::vector<std::string>>& layouts() {
    static const std::map<std::string, std::vector<std::string>> all = {
        {"1.1.1", {"lciis"}},
        {"1.1.4", {"isscicsiccsciissssssc"}},
        {"1.1.46", {"isss", "iss"}},
        {"1.1.64", {"ciiis"}},
        {"1.1.65", {"ic"}},
        {"1.1.72", {"i"}},
        {"1.1.75", {""}},
        {"1.1.76", {"ic"}},
        {"2.1.3", {"ic"}},
        {"3.1.1", {"icihhii"}},
        {"4.1.1", {"hihh"}},
        {"6.1.16", {"ici", "ic"}},
        {"17.3.1", {"iiihiiicch"}},
        {"17.3.10", {"iii", "iiiiis"}},
        {"100.1.1", {"icichiiiii"}},
        {"100.1.18", {"iiicsshissc"}},
    };
    return all;
}

// "type f1 f2 ..." of one request; a type of no known layout, or a payload none reads exactly,
// shows its bytes' count.
inline std::string wire(const test::ClientFrame& frame) {
    const std::string type = frame.type.toString();
    std::ostringstream out;
    out << type;
    auto it = layouts().find(type);
    if (it != layouts().end()) {
        for (const std::string& layout : it->second) {
            test::PayloadReader r = frame.reader();
            std::ostringstream fields;
            for (char f : layout) {
                fields << ' ';
                switch (f) {
                    case 'i': fields << r.readInt(); break;
                    case 'l': fields << r.readLongLong(); break;
                    case 'h': fields << r.readShort(); break;
                    case 'c': fields << int(r.readChar()); break;
                    default: fields << '"' << r.readString() << '"'; break;
                }
            }
            if (!r.overrun() && r.atEnd()) return out.str() + fields.str();
        }
    }
    out << " (" << frame.payload.size() << " bytes)";
    return out.str();
}

// One press of the walk.
template <class Walk>
struct Press {
    std::string what;  // window, state, press
    // Brings the window to the state; returns the node to press (null fails the row).
    std::function<eng::Node*(Walk&)> state;
    // Every request the press sends, in order, each whole.
    std::vector<std::string> sent;
    // What the screen shows after it.
    std::function<void(Walk&)> then;
};

// A walk's fixture: the requests after a press, decoded.
class WalkFixture : public test::GameFixture {
public:
    // The rows' lambdas drive the fixture from outside.
    using test::GameFixture::deliver;
    using test::GameFixture::deliverRoot;
    using test::GameFixture::requestsOf;
    using test::GameFixture::scene;
    using test::GameFixture::tapOn;
    using test::GameFixture::tapAt;
    using test::GameFixture::writeArt;
    using test::EngineFixture::step;
    using test::EngineFixture::stepSeconds;
    using test::GameFixture::logCount;

protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        eng::Configuration* c = eng::Configuration::getInstance();
        c->setValue("game.op", eng::Value(5));
        c->setValue("game.sp", eng::Value(9));
    }
public:
    // A press as a player makes it: a third of a second after the last (every button shares one
    // debounce), down and up at the node's centre.
    bool press(const eng::Node* node) {
        stepSeconds(0.4f);
        const bool tapped = tapOn(node);
        step(2);
        return tapped;
    }

protected:
    // The own id 700 and the window pictures of a plausible size, so that windows and their
    // buttons take their real places on the screen.
    void windowArt() {
        UserData::getInstance()->setUserID(700);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Button1.png", 260, 90);
    }
    std::vector<std::string> sentSinceClear() {
        std::vector<std::string> out;
        for (const test::ClientFrame& f : requests()) out.push_back(wire(f));
        return out;
    }
    template <class Walk>
    void walk(Walk& self, const std::vector<Press<Walk>>& rows) {
        for (const Press<Walk>& row : rows) {
            SCOPED_TRACE(row.what);
            eng::Node* target = row.state(self);
            ASSERT_NE(target, nullptr) << "the pressed node";
            step(2);
            clearRequests();
            press(target);
            EXPECT_EQ(sentSinceClear(), row.sent);
            if (row.then) row.then(self);
            reset();
            // The replies a row leaves unanswered come in meanwhile: no request wait, which would
            // cover the screen a second on, carries into the next row.
            GlobalView::getInstance()->closeLoading();
        }
    }
    // Between rows: the windows of a row go, the next row starts afresh.
    virtual void reset() = 0;
};

}  // namespace presses

#include "2d/Label.h"
#include "BaseCore/ZQTouchSprite.h"

namespace presses {

// The button below root (itself included) that carries the caption.
inline ZQTouchSprite* labelledButton(eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<eng::Label*>(root))
        if (l->getString() == text)
            for (eng::Node* up = l->getParent(); up; up = up->getParent())
                if (auto* b = dynamic_cast<ZQTouchSprite*>(up)) return b;
    for (eng::Node* c : root->getChildren())
        if (ZQTouchSprite* hit = labelledButton(c, text)) return hit;
    return nullptr;
}

}  // namespace presses

#include "View/Mail/SetLayer.h"

namespace presses {

// A window as a button of the settings window opens it: on that window, itself on the scene under
// the name "settings".
template <class W>
W* openOnSettings(eng::Node* scene) {
    SetLayer* settings = SetLayer::create(true);
    settings->setName("settings");
    scene->addChild(settings, 1000);
    W* window = W::create();
    window->setPosition(eng::Vec2::ZERO);
    settings->addChild(window, 1000);
    return window;
}

}  // namespace presses
