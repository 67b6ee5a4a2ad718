/*
 * Builds a help window in one of two forms fixed at creation: a scrolling list of questions with
 * their answers, or a frame with tabs near its bottom that swap the content above them. A tab
 * press recolours the tab labels and calls one reflash method, which first removes the nodes
 * recorded for the pages and then builds and records its own. The page node lists are therefore
 * the shared record of what stands on the frame, while the background, the title and the tabs
 * outlast a page change. The sprite sheet loaded during building is handed to WindowSteps again on
 * exit.
 */
#include "View/Mail/AboutLayer.h"
#include "View/Mail/WindowSteps.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Mail/SetLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {
const char* const kSetSection = "SetLayer";
const eng::Color3B kText(255, 225, 83);
const eng::Color3B kChosen(255, 240, 0);
const eng::Color3B kOther(168, 110, 18);

// The zero height leaves the label as tall as its wrapped lines make it. Callers read that height
// to stack texts, so the width must be settled here, before they measure.
eng::Label* wrapped(const std::string& text, float width) {
    eng::Label* l = label(text, 36, kText, eng::Size(D(width), 0));
    l->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    return l;
}

// Accepts null because a tab whose button could not be created never gets its labels set.
void colour(eng::Label* l, const eng::Color3B& c) {
    if (l) l->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
}

// A text of 2000 bytes or more becomes two, cut at the character boundary at or before its middle.
std::vector<std::string> halves(const std::string& t) {
    if (t.size() < 2000) return {t};
    // A UTF-8 continuation byte has 10 as its top bits, so the loop steps back until it meets the
    // first byte of a character. With 3003 bytes of three-byte characters, mid starts at 1501,
    // inside a character, and moves to 1500; the parts are then 1500 and 1503 bytes, and joined
    // they give the whole text.
    size_t mid = t.size() / 2;
    while (mid > 0 && (static_cast<unsigned char>(t[mid]) & 0xC0) == 0x80) --mid;
    return {t.substr(0, mid), t.substr(mid)};
}
}  // namespace

// The page choice reaches init(bool) through the lambda. The inherited init without arguments
// knows nothing of it and would set up just the frame.
AboutLayer* AboutLayer::create(bool aboutPage) {
    return eng::createAutoreleasedWith<AboutLayer>([&](AboutLayer* a) { return a->init(aboutPage); });
}

AboutLayer::~AboutLayer() = default;

// The order matters: the frame's init comes first because createView works on its background and
// close button, and the question texts are loaded before createView turns them into rows.
bool AboutLayer::init(bool aboutPage) {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_set_display");
    if (!aboutPage) initItemDatas();
    createView(aboutPage);
    return true;
}

// Fills both lists in step, from set_q0 and set_a0 up to set_q7 and set_a7, so that one index
// addresses a question and its answer.
void AboutLayer::initItemDatas() {
    for (int i = 0; i < 8; ++i) {
        m_mQuestion.push_back(zqText("set_q" + std::to_string(i), kSetSection));
        m_mAnsower.push_back(zqText("set_a" + std::to_string(i), kSetSection));
    }
}

void AboutLayer::createView(bool aboutPage) {
    // Loaded before the tabs are made, since they look up their picture by frame name. onExit
    // names the same sheet.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SetLayer::kSheet);
    eng::Sprite* bg = getpBg();
    setmBg(bg);
    repicture(bg, "res/Images/Common/CommonDialogBg.png");
    bg->setContentSize(DS(1255, 715));
    if (ZQTouchSprite* close = getpClose()) {
        close->loadTextures("Common2Close.png", "", "", eng::ui::Widget::TextureResType::PLIST);
        close->setPosition(DP(1245, 703));
    }
    const eng::Size bs = bg->getContentSize();
    eng::Label* title = label(zqText("set_about_four", kSetSection), 60, eng::Color3B(92, 48, 0));
    // The title's centre lies 0.85 of its own height below the top edge: a title 60 high is
    // centred 51 down, which leaves 21 free above it.
    title->setPosition(bs.width * 0.5f, bs.height - 0.85f * title->getContentSize().height);
    bg->addChild(title, 4);
    setmTitle(title);
    // The questions form is finished inside this branch and returns, so it gets no tabs and never
    // reaches reflashAbout.
    if (!aboutPage) {
        title->setString(zqText("set_wenti", kSetSection));
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setContentSize(DS(1220, 545));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(DP(626, 315));
        list->setItemsMargin(D(48));
        list->setName("questions");
        bg->addChild(list, 100);
        // The question list is recorded among the disclaimer page's nodes, so clearAll would
        // remove it together with them.
        m_mMianzeNodes.push_back(list);
        for (size_t i = 0; i < m_mQuestion.size() && i < m_mAnsower.size(); ++i)
            list->pushBackCustomItem(createItem(m_mQuestion[i], m_mAnsower[i]));
        // The rows are laid out first, so that the jump finds the top of the full list.
        list->refreshView();
        list->jumpToTop();
        return;
    }
    struct TabLook {
        int tag;
        float x;
        const char* caption;
    };
    const TabLook tabs[] = {{kAboutTab, 81, "set_about_four"}, {kMianzeTab, 388, "set_mianze"},
                            {kYinsiTab, 698, "set_yins"}, {kHuobiTab, 1005, "set_huobi"}};
    // The tag set here is what onTouchSpritePree later reads to choose the page, and it also
    // decides below which pair of members keeps the labels.
    for (const TabLook& t : tabs) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("set_btn_tru_bg.png", this,
                                                                    zq_press_selector(AboutLayer::onTouchSpritePree));
        if (!b) continue;
        b->setTag(t.tag);
        b->setAnchorPoint(eng::Vec2::ZERO);
        b->setPosition(DP(t.x, 53));
        bg->addChild(b, 100);
        // The about tab starts highlighted because reflashAbout, called after the loop, shows that
        // page first.
        const eng::Color3B c = t.tag == kAboutTab ? kChosen : kOther;
        eng::Label* caption = label(zqText(t.caption, kSetSection), 48, c);
        eng::Label* line = label(zqText("set_lines", kSetSection), 48, c);
        // Both labels are centred on the same point of the button, so the line text lies over the
        // caption. They share a colour and must be recoloured together.
        for (eng::Label* l : {caption, line}) {
            l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            b->addChild(l, 101);
        }
        // The labels are kept so that a later tab press can recolour them. The default case stands
        // for kHuobiTab, the one tag left.
        switch (t.tag) {
            case kAboutTab: setmAboutTxt(caption), setmAboutLine(line); break;
            case kMianzeTab: setmMianzeTxt(caption), setmMianzeLine(line); break;
            case kYinsiTab: setmYinsiTxt(caption), setmYinsiLine(line); break;
            default: setmHuobTxt(caption), setmHuobLine(line); break;
        }
    }
    reflashAbout();
}

// Stacks the answer at the bottom and the question above it, giving each text 1.2 times its own
// height. An answer 100 high and a question 40 high make a row 168 high, with the question
// starting 120 above the answer's lower edge. Both labels are therefore measured before the row
// gets its size.
eng::ui::Widget* AboutLayer::createItem(const std::string& question, const std::string& answer) {
    eng::Label* a = wrapped(answer, 1200);
    eng::Label* q = wrapped(question, 1200);
    const float ah = a->getContentSize().height, qh = q->getContentSize().height;
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(eng::Size(D(1200), 1.2f * ah + 1.2f * qh));
    item->setAnchorPoint(eng::Vec2::ZERO);
    a->setAnchorPoint(eng::Vec2::ZERO);
    a->setPosition(DP(25, 10));
    item->addChild(a, 1);
    q->setAnchorPoint(eng::Vec2::ZERO);
    q->setPosition(a->getPositionX(), a->getPositionY() + 1.2f * ah);
    item->addChild(q, 1);
    return item;
}

// Empties the lists of every page, so a caller need not know which page was showing. The lists
// hold plain pointers that do not keep a node alive; they are cleared right after the removal so
// that no pointer to a released node is left behind.
void AboutLayer::clearAll() {
    for (std::vector<eng::Node*>* list : {&m_mAboutNodes, &m_mMianzeNodes, &m_mYinsiNodes, &m_mHuobiNodes}) {
        for (eng::Node* n : *list) n->removeFromParentAndCleanup(true);
        list->clear();
    }
}

// Builds the about page from the top down, placing each visible line by the position of the one
// before it. The title is set even when there is no background to build on.
void AboutLayer::reflashAbout() {
    clearAll();
    if (m_mTitle) m_mTitle->setString(zqText("set_about_four", kSetSection));
    eng::Sprite* bg = getmBg();
    if (!bg) return;
    // The anchor makes the given point the left end of the line at half its height. Recording the
    // label is what lets clearAll take it away on the next tab change.
    auto line = [&](const std::string& text, eng::Vec2 at) {
        eng::Label* l = label(text, 36, kText);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(at);
        bg->addChild(l, 3);
        m_mAboutNodes.push_back(l);
        return l;
    };
    char version[96];
    // The buffer bounds the text: after "V " and the terminator, 93 bytes of the configured
    // version fit and the rest is cut. Without a configured value the text is "V 1.0.0".
    snprintf(version, sizeof version, "V %s",
             eng::Configuration::getInstance()->getString("vexel.tavin.version", "1.0.0").c_str());
    eng::Label* l1 = line(fmt("set_banquan", kSetSection, std::to_string(UserData::getInstance()->getUserID())), DP(78, 505));
    const float h1 = l1->getContentSize().height;
    eng::Label* l2 = line(fmt("set_compant", kSetSection, std::string("V1.1.0")), eng::Vec2(l1->getPositionX(), l1->getPositionY() - 1.8f * h1));
    eng::Label* l3 = line(fmt("set_verhao", kSetSection, std::string(version)), eng::Vec2(l1->getPositionX(), 0));
    l3->setPositionY(l2->getPositionY() - 1.8f * l3->getContentSize().height);
    eng::Label* l4 = line(zqText("set_kefu_email", kSetSection), eng::Vec2(l1->getPositionX(), 0));
    l4->setPositionY(l3->getPositionY() - 2.8f * l4->getContentSize().height);
    // Kept for the channels that publish them; never shown here.
    line(zqText("set_phone", kSetSection), eng::Vec2(l1->getPositionX(), l4->getPositionY()))->setVisible(false);
    line(zqText("set_qq", kSetSection), eng::Vec2(l1->getPositionX(), l4->getPositionY()))->setVisible(false);
    eng::Scale9Sprite* qr = eng::Scale9Sprite::createWithSpriteFrameName("set_erweima.png");
    // An empty sprite takes the place of a missing frame, so the calls below have a node to work
    // on.
    if (!qr) qr = eng::Scale9Sprite::create();
    qr->setContentSize(DS(240, 240));
    qr->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    qr->setPosition(DP(986, 391));
    qr->setVisible(false);
    bg->addChild(qr, 101);
    m_mAboutNodes.push_back(qr);
    // This label and the next are built and recorded like the visible ones but stay hidden. The
    // second is placed from the first, so moving the first moves both.
    eng::Label* scan = label(zqText("set_saosao", kSetSection), 30, eng::Color3B(204, 186, 133));
    scan->setAnchorPoint(eng::Vec2(0, 0.5f));
    scan->setPosition(DP(853, 250));
    scan->setVisible(false);
    bg->addChild(scan, 3);
    m_mAboutNodes.push_back(scan);
    eng::Label* follow = label(zqText("set_zhanzhan", kSetSection), 30, eng::Color3B(204, 186, 133));
    follow->setAnchorPoint(eng::Vec2(0, 0.5f));
    follow->setPosition(scan->getPositionX(), scan->getPositionY() - 1.2f * scan->getContentSize().height);
    follow->setVisible(false);
    bg->addChild(follow, 3);
    m_mAboutNodes.push_back(follow);
}

// Shared body of the disclaimer and currency pages. The nodes argument is one of the lists that
// clearAll empties, so the new list view may be pushed into it only after that call.
void AboutLayer::reflashLongText(const char* titleKey, const char* textKey, std::vector<eng::Node*>& nodes) {
    clearAll();
    if (m_mTitle) m_mTitle->setString(zqText(titleKey, kSetSection));
    eng::Sprite* bg = getmBg();
    if (!bg) return;
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize(DS(1100, 400));
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setPosition(DP(626, 344));
    list->setItemsMargin(D(10));
    list->setName("longText");
    bg->addChild(list, 100);
    nodes.push_back(list);
    // A text of 2000 bytes or more is shown by two labels stacked in one row, so neither has to
    // hold the whole of it.
    std::vector<std::string> parts = halves(zqText(textKey, "RichText"));
    std::vector<eng::Label*> labels;
    for (const std::string& p : parts) labels.push_back(wrapped(p, 1100));
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setTouchEnabled(false);
    if (labels.size() == 1) {
        item->setContentSize(labels[0]->getContentSize());
        labels[0]->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    } else {
        // Here there are exactly two labels, as halves returns one part or two. Heights of 300 and
        // 200 give a row 500 high with centres at 350 and 100, so the first part fills 200 to 500
        // and the second 0 to 200, without a gap.
        const eng::Size a = labels[0]->getContentSize(), b = labels[1]->getContentSize();
        item->setContentSize(eng::Size(a.width, a.height + b.height));
        labels[0]->setPosition(a.width / 2, b.height + a.height / 2);
        labels[1]->setPosition(a.width / 2, b.height / 2);
    }
    for (eng::Label* l : labels) item->addChild(l);
    list->removeAllItems();
    list->pushBackCustomItem(item);
}

void AboutLayer::reflashMianz() { reflashLongText("set_mianze", "set_mianze_txt", m_mMianzeNodes); }
void AboutLayer::reflashHuobi() { reflashLongText("set_huobi", "set_huobi_txt", m_mHuobiNodes); }

// Renders the markup twice: the first pass, in a text node as large as the view, yields the
// height, and the second lays the text out again once the node and the scroll area have that
// height.
void AboutLayer::reflashYins() {
    clearAll();
    if (m_mTitle) m_mTitle->setString(zqText("set_yins", kSetSection));
    eng::Sprite* bg = getmBg();
    if (!bg) return;
    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll->setTouchEnabled(true);
    scroll->setBounceEnabled(true);
    scroll->setContentSize(DS(1100, 400));
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll->setPosition(DP(626, 344));
    bg->addChild(scroll, 100);
    m_mYinsiNodes.push_back(scroll);
    SuperRichText2* text = SuperRichText2::create(DS(900, 550));
    text->setPosition(eng::Vec2::ZERO);
    text->setName("privacy");
    scroll->addChild(text);
    const eng::Size view = scroll->getContentSize();
    text->setContentSize(view);
    scroll->setInnerContainerSize(view);
    const std::string markup = zqText("set_yinsi_txt", "RichText");
    text->renderHtml(markup.c_str());
    // The larger of the two measures is used, so the scroll area is not shorter than either of
    // them.
    const float h = std::max(text->getContentSize().height, text->GetMaxHeight());
    text->setContentSize(eng::Size(view.width, h));
    scroll->setInnerContainerSize(eng::Size(view.width, h));
    text->renderHtml(markup.c_str());
}

// Ignores a sender that is no node or whose tag lies outside the tab range. Otherwise it recolours
// the labels first and then rebuilds the page, even when the pressed tab is the one already
// showing.
void AboutLayer::onTouchSpritePree(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag < kAboutTab || tag > kHuobiTab) return;
    const std::pair<int, std::pair<eng::Label*, eng::Label*>> labels[] = {
        {kAboutTab, {m_mAboutTxt, m_mAboutLine}},
        {kMianzeTab, {m_mMianzeTxt, m_mMianzeLine}},
        {kYinsiTab, {m_mYinsiTxt, m_mYinsiLine}},
        {kHuobiTab, {m_mHuobTxt, m_mHuobLine}}};
    for (const auto& l : labels) {
        colour(l.second.first, l.first == tag ? kChosen : kOther);
        colour(l.second.second, l.first == tag ? kChosen : kOther);
    }
    // After the range check the default case can only be kHuobiTab. A tag added to the range needs
    // its own case here and its own entry in the table above.
    switch (tag) {
        case kAboutTab: reflashAbout(); break;
        case kMianzeTab: reflashMianz(); break;
        case kYinsiTab: reflashYins(); break;
        default: reflashHuobi(); break;
    }
}

void AboutLayer::onEnter() { WindowSteps::enterWithFrame(*this); }
void AboutLayer::onExit() { WindowSteps::leave(*this, SetLayer::kSheet); }

// Claims the touch without asking the frame's own handler, although the end of the touch is passed
// on to the frame.
bool AboutLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void AboutLayer::onTouchEnded(eng::Touch* t, eng::Event* e) { ZQFrameBase::onTouchEnded(t, e); }
void AboutLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }
