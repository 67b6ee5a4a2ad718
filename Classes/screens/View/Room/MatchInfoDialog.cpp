/*
 * Shows one match's details, awards and rules, and lets the player sign up, wait for the start or
 * quit. createView builds the labels with placeholder texts and sends two requests; the replies
 * arrive through onDataReceiver, are copied into members and drawn by updateInfo,
 * updateGiftInfoList and renderPage. The sign-up state and the seconds left live in the zone's
 * match entry, which entry() looks up again at each use and which may be null. While a timed match
 * counts down, a one-second tick rewrites the status and stores the remaining time back in that
 * entry, where the rules for quitting and closing read it.
 */
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomKinds.h"
#include "Control/Data/OfficeLadder.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/Room/RoomLobbyReaders.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "Control/GameMatchDataManager.h"

using namespace UiBuild;
using RoomUi::kSection;

namespace {

// Key of the countdown kept in UserData. It is one fixed key, so starting a countdown replaces the
// one already running under it.
const char* const kWaitCountDown = "matchTime";
// Used as the printf format in shortForm, which passes two ints; a changed text must keep exactly
// these two conversions, minutes first.
const char* const kShortForm = "%02d分%02d秒";

// Button tags by which TouchSpriteBtnEvent tells its senders apart. The two tab values also serve
// as the values of m_currentTab.
enum Tag { kSignUp = 1, kAwardTab = 2, kRulesTab = 3 };

const eng::Color3B kGold(250, 212, 54);
const eng::Color3B kBrown(79, 48, 4);

std::string shortForm(long long minutes, long long seconds) {
    char buf[64];
    snprintf(buf, sizeof buf, kShortForm, int(minutes), int(seconds));
    return buf;
}

// A markup name (img src, font face) is kept only when it is a plain resource path: segments of
// letters, digits, '_' and '-', the last one with at most one extension.
bool plainResourceName(const std::string& value) {
    std::vector<std::string> parts = StringTool::split(value, "/");
    if (parts.empty()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (i + 1 == parts.size()) {
            // The split is at the first dot, so for "a.b.png" the extension under test is "b.png",
            // and its second dot makes the name fail. A dot in an earlier segment is not split off
            // at all, so "../x.png" fails on its first segment.
            size_t dot = part.find('.');
            if (dot != std::string::npos) {
                if (!StringTool::isPlainPictureName(part.substr(dot + 1))) return false;
                part = part.substr(0, dot);
            }
        }
        if (!StringTool::isPlainPictureName(part)) return false;
    }
    return true;
}

// The page text is markup by design; only its file names are checked. An attribute src or face
// whose value is not a plain resource name is dropped, so the renderer falls back.
std::string checkedMarkup(const std::string& markup) {
    std::string out;
    size_t i = 0;
    // Each round either consumes a whole quoted attribute or copies one character, so i moves
    // forward every time and the loop ends.
    while (i < markup.size()) {
        bool matched = false;
        for (const char* attr : {"src", "face", "SRC", "FACE", "Src", "Face"}) {
            size_t n = strlen(attr);
            if (markup.compare(i, n, attr) != 0) continue;
            size_t j = i + n;
            while (j < markup.size() && markup[j] == ' ') ++j;
            if (j >= markup.size() || markup[j] != '=') continue;
            ++j;
            while (j < markup.size() && markup[j] == ' ') ++j;
            if (j >= markup.size() || (markup[j] != '\'' && markup[j] != '"')) continue;
            char quote = markup[j];
            size_t end = markup.find(quote, j + 1);
            // Without a closing quote there is no value to check. The candidate is given up, as
            // with a missing '=' or opening quote, and the text goes out character by character.
            if (end == std::string::npos) continue;
            std::string value = markup.substr(j + 1, end - j - 1);
            if (plainResourceName(value)) {
                // A kept attribute is copied exactly as written, from its name to the closing
                // quote, including any spaces around the '='.
                out.append(markup, i, end + 1 - i);
            } else {
                eng::log("MatchInfoDialog: page text names a file that is not a plain name; dropped");
            }
            // Continues behind the closing quote whether the attribute was kept or dropped. For
            // example, <img src='../x.png' width='5'> comes out as <img  width='5'>: the tag and
            // its other attributes stay.
            i = end + 1;
            matched = true;
            break;
        }
        if (!matched) out += markup[i++];
    }
    return out;
}

// All buttons of the window report to the one handler TouchSpriteBtnEvent, so the tag has to be
// set here. The result can be null when the sprite could not be created, and callers test for it
// before placing the button.
ZQTouchSprite* button(const char* frameName, eng::Ref* target, int tag) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
        frameName, target, zq_press_selector(MatchInfoDialog::TouchSpriteBtnEvent));
    if (b) b->setTag(tag);
    return b;
}

}  // namespace

// Returns null when the frame could not be set up; the window is then deleted directly, since it
// has not been autoreleased yet. A window that is returned is autoreleased, so the caller must add
// it to a parent to keep it.
MatchInfoDialog* MatchInfoDialog::createWithData(int kind, int matchId) {
    auto* d = new MatchInfoDialog();
    if (d->initWithData(kind, matchId)) {
        d->autorelease();
        return d;
    }
    delete d;
    return nullptr;
}

MatchInfoDialog::MatchInfoDialog() {
    m_mBg = nullptr;
    m_pListView = nullptr;
    m_MatchId = 0;
    m_mContentLabel = nullptr;
    m_mAwardContentLabel = nullptr;
    m_Kind = 0;
}

MatchInfoDialog::~MatchInfoDialog() = default;

bool MatchInfoDialog::initWithData(int kind, int matchId) {
    // The frame has to come first: createView takes its background and close button from it.
    if (!initMiddleFrame()) return false;
    setName("MatchInfoDialog");
    createView(kind, matchId);
    return true;
}

// Finds the match by m_Kind and m_MatchId on every call instead of keeping the pointer. The lookup
// can come back empty, so each caller tests the result before using it.
MatchRoom* MatchInfoDialog::entry() const {
    return ZQDataManager::getInstance()->m_gameZone.getMatchRoomByID(m_Kind, m_MatchId);
}

std::string MatchInfoDialog::getOfficeGradeName(int grade) { return OfficeLadder::gradeName(grade, 0); }

void MatchInfoDialog::createView(int kind, int matchId) {
    // Kind and id are set before anything else because entry(), called just below, searches by
    // them.
    setKind(kind);
    setMatchId(matchId);
    MatchRoom* m = entry();
    bool signedUp = m && m->getSignupFlag() != 0;
    setmBg(getpBg());
    eng::Sprite* bg = getmBg();
    // Without a background nothing is built and neither request at the end of this method is sent.
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));

    eng::Sprite* titleBg = frame("matchInfo_title_bg.png");
    titleBg->setPosition(DP(965, 762));
    bg->addChild(titleBg, 2);
    // The title's lower-left corner sits on the plate's centre: the name runs right of the middle,
    // and a long one past the plate's right end, a tall one over its top edge.
    eng::Label* title = label(m ? m->getMatchName() : "", 60, kBrown);
    title->setAnchorPoint(eng::Vec2::ZERO);
    title->setPosition(titleBg->getContentSize().width / 2, titleBg->getContentSize().height / 2);
    titleBg->addChild(title, 101);

    eng::Size bs = bg->getContentSize();
    // An empty node of the background's size, centred on it, so positions inside it are the same
    // as positions on the background.
    eng::Node* content = eng::Scale9Sprite::create();
    content->setContentSize(bs);
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(bs.width / 2, bs.height / 2);
    bg->addChild(content, 1);

    m_leftPanel = frame("matchInfo_leftBg.png");
    m_leftPanel->setPosition(DP(617, 322));
    m_leftPanel->setVisible(false);
    content->addChild(m_leftPanel, 100);
    const eng::Vec2 podium[3] = {DP(496, 266), DP(258, 233), DP(746, 228)};  // places 1, 2, 3
    for (int i = 0; i < 3; ++i) {
        m_podium[i] = frame("matchInfo_diamGift.png");
        m_podium[i]->setScale(0.85f);
        m_podium[i]->setPosition(podium[i]);
        m_podium[i]->setVisible(false);
        m_leftPanel->addChild(m_podium[i]);
    }

    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setContentSize(DS(798, 120));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setBackGroundImageScale9Enabled(true);
        eng::Size ds = getContentSize();
        list->setPosition(eng::Vec2(ds.width * 0.18f, ds.height * 0.06f));
        list->setItemsMargin(D(12));
        // The list is a child of the window and not of the award frame, so hiding that frame does
        // not hide it. TouchSpriteBtnEvent switches its visibility separately with the tabs.
        addChild(list);
        setpListView(list);
    }

    // Builds one text page: a frame, a scroll view in it and the rich text in that. Frame and
    // scroll view come back through the reference parameters, the rich text as the result; it may
    // be null, which renderPage tests for.
    auto page = [&](eng::Node*& frameOut, eng::ui::ScrollView*& scrollOut, bool visible) -> SuperRichText2* {
        eng::Scale9Sprite* f = eng::Scale9Sprite::createWithSpriteFrameName("CommonListBg9.png");
        // If the sheet has no such frame, an empty nine-slice stands in, so the page keeps its
        // size and place and merely lacks the picture.
        if (!f) f = eng::Scale9Sprite::create();
        f->setContentSize(DS(960, 550));
        f->setPosition(DP(617, 322));
        f->setVisible(visible);
        content->addChild(f, 100);
        eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
        scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        scroll->setTouchEnabled(true);
        scroll->setBounceEnabled(true);
        scroll->setContentSize(DS(940, 530));
        scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        scroll->setPosition(eng::Vec2(f->getContentSize().width / 2, D(550) / 2 + D(5)));
        f->addChild(scroll, 100);
        SuperRichText2* rich = SuperRichText2::create(DS(840, 430));
        if (rich) {
            rich->setPosition(eng::Vec2::ZERO);
            scroll->addChild(rich, 1);
        }
        frameOut = f;
        scrollOut = scroll;
        return rich;
    };
    // The award page starts visible and the rules page hidden; this has to agree with m_currentTab
    // below, because a tap on the tab already recorded as open does not change the frames.
    setmAwardContentLabel(page(m_awardFrame, m_awardScroll, true));
    setmContentLabel(page(m_rulesFrame, m_rulesScroll, false));
    m_currentTab = kAwardTab;

    // Common2Button1.png marks the open tab and Common2Button4.png the other one.
    // TouchSpriteBtnEvent exchanges the two pictures in the same way.
    m_awardTab = button("Common2Button1.png", this, kAwardTab);
    m_rulesTab = button("Common2Button4.png", this, kRulesTab);
    if (m_awardTab) {
        m_awardTab->setScale(0.8f);
        m_awardTab->setPosition(DP(250, 651));
        bg->addChild(m_awardTab, 1);
        putOnButton(m_awardTab, label(zqText("matchInfo_giftRule", RoomUi::kSection), 34, eng::Color3B(80, 17, 1)));
    }
    if (m_rulesTab) {
        m_rulesTab->setScale(0.8f);
        m_rulesTab->setPosition(DP(537, 651));
        bg->addChild(m_rulesTab, 1);
        putOnButton(m_rulesTab, label(zqText("matchInfo_matchRule", RoomUi::kSection), 34, eng::Color3B(80, 17, 1)));
    }

    eng::Node* right = eng::Scale9Sprite::create();
    right->setContentSize(DS(610, 552));
    right->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    right->setPosition(DP(1500, 322));
    content->addChild(right, 100);
    const float rw = right->getContentSize().width;
    eng::Sprite* line1 = frame("matchInfo_line.png");
    line1->setPosition(DP(305, 554));
    right->addChild(line1);
    eng::Sprite* upper = frame("matchInfo_tabBG.png");
    upper->setPosition(DP(305, 517));
    right->addChild(upper);
    eng::Sprite* line2 = frame("matchInfo_line.png");
    line2->setPosition(DP(305, 348));
    right->addChild(line2);
    eng::Sprite* lower = frame("matchInfo_tabBG.png");
    lower->setPosition(DP(305, 316));
    right->addChild(lower);
    // Kept as a member because updateInfo hides this header bar together with the conditions once
    // the player has signed up.
    m_conditionsHeader = lower;

    // The heading depends on two things: a signed-up player reads about the opening, another one
    // about the conditions for it, and each of these has its own text for matches that start by
    // player count.
    const char* openKey = signedUp ? (kind == MatchKind::People ? "matchInfo_openTime_people" : "matchInfo_openTime_time")
                                   : (kind == MatchKind::People ? "matchInfo_openConditions_people" : "matchInfo_openConditions");
    m_openLabel = label(zqText(openKey, RoomUi::kSection), 36, kBrown);
    m_openLabel->setPosition(upper->getPosition());
    right->addChild(m_openLabel, 1);

    // A first text until the detail reply is in. The player numbers are not known yet, so a
    // signed-up player of a MatchKind::People match sees a bare slash, which updateInfo later
    // replaces with the signed-up and required counts.
    std::string status;
    if (kind == MatchKind::People)
        status = signedUp ? "  /  " : zqText("matchInfo_beforeUnlessDefault", RoomUi::kSection);
    else
        status = signedUp ? fmt("matchInfo_timeAfterUnlessFmt1", kSection, 0, 0) : (m ? m->getMatchTime() : "");
    m_statusLabel = label(status, kind == MatchKind::People ? 60 : 40, kGold);
    m_statusLabel->setPosition(DP(304, 416));
    right->addChild(m_statusLabel, 1);

    m_conditionsLabel = label(zqText("matchInfo_applyConditions", RoomUi::kSection), 36, kBrown);
    m_conditionsLabel->setPosition(lower->getPosition());
    right->addChild(m_conditionsLabel, 1);

    // The "0" is a placeholder; parseIMatchInfoResp puts in the real fee, or the text for a free
    // match.
    m_feeLabel = label(fmt("matchInfo_requestCardFmt", kSection, std::string("0")), 40, kGold);
    m_feeLabel->setPosition(rw / 2, D(223));
    right->addChild(m_feeLabel, 1);
    // The text table holds a line break as the two characters backslash and n, which are turned
    // into a real one here. The label shares its area with the fee label and stays hidden until
    // updateInfo finds the player signed up.
    m_tipLabel =
        label(StringTool::replaceAll(fmt("matchInfo_baomingTip", kSection, std::string("0")), "\\n", "\n"), 40, kGold);
    m_tipLabel->setPosition(rw / 2, D(213));
    m_tipLabel->setVisible(false);
    right->addChild(m_tipLabel, 1);
    m_entryCoinLabel = label(fmt("matchInfo_enterCoinFmt", kSection, m ? m->getEntryFortune() : 0), 40, kGold);
    m_entryCoinLabel->setPosition(rw / 2, D(143));
    m_entryCoinLabel->setVisible(false);
    right->addChild(m_entryCoinLabel, 1);
    m_gradeLabel = label(fmt("matchInfo_enterLevelFmt", kSection, getOfficeGradeName(0)), 40, kGold);
    m_gradeLabel->setPosition(rw / 2, D(63));
    right->addChild(m_gradeLabel, 1);

    m_signUpButton = button("Common2Button1.png", this, kSignUp);
    if (m_signUpButton) {
        m_signUpButton->setPosition(DP(1516, 66));
        addChild(m_signUpButton, 1, kSignUpButtonTag);
        m_signUpLabel = label(zqText(signedUp ? "room_matchQuite" : "room_matchRequest", RoomUi::kSection), 48,
                              eng::Color3B(80, 17, 1));
        putOnButton(m_signUpButton, m_signUpLabel);
        // The button stays disabled and hidden until updateInfo runs with an existing entry, so
        // there is nothing to press before the match's state has been drawn.
        m_signUpButton->setEnabled(false);
        m_signUpButton->setVisible(false);
    }

    // Asks for the details and for the text of the award page. The rules text is not requested
    // here but when its tab is opened.
    MsgMatchRequest::sendIMatchInfoReq(matchId, MatchPage::Detail, 0, 0);
    MsgMatchRequest::sendIMatchInfoReq(matchId, MatchPage::OpenText, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Replies

const MsgRoutes<MatchInfoDialog>& MatchInfoDialog::dataRoutes() {
    // Built on the first call and shared by all windows of this class; the window that received
    // the message is passed to route() each time.
    static const MsgRoutes<MatchInfoDialog> kRoutes("the match dialog",
                                                    {
                                                        {Msg::MatchDetail, on<&MatchInfoDialog::parseIMatchInfoResp>},
                                                        {Msg::PageText, on<&MatchInfoDialog::parseExchangeTextInfo>},
                                                    });
    return kRoutes;
}

void MatchInfoDialog::onDataReceiver(int type) { dataRoutes().route(*this, type); }

void MatchInfoDialog::parseIMatchInfoResp() {
    RoomLobbyReaders::MatchDetailReply r;
    // A reply that cannot be read changes nothing: the earlier values stay on the screen and
    // m_detailLoaded keeps its value.
    if (!RoomLobbyReaders::matchDetail(r)) return;
    eng::log(
        "MatchInfoDialog parseIMatchInfoResp----->> MatchID = %d,BeginPlayer = %d,SignupPlayer = %d,AwardCount = %d",
        r.matchId, r.beginPlayer, r.signupPlayer, int(r.awardText.size()));
    m_Name = r.name;
    m_MatchTime = r.matchTime;
    m_SignupTerm = r.signupTerm;
    m_BeginPlayer = r.beginPlayer;
    m_SignupPlayer = r.signupPlayer;
    m_Matchtype = r.matchtype;
    m_BeginType = r.beginType;
    m_MatchPartCount = r.partCount;
    m_SignupFlag = r.signupFlag;
    m_WaitTime = r.waitTime;
    m_GradeLimit = r.gradeLimit;
    m_GradeHalf = r.gradeHalf;
    // The wait time has to reach the entry before updateInfo runs below, because both the choice
    // of status text and the start of the countdown read it from there.
    if (MatchRoom* m = entry()) m->setWaitTime(r.waitTime);
    // Each reply replaces the award lists: appended, the rows shown (the first AwardCount entries)
    // would be the award rows of an earlier reply.
    m_awardFrom = r.awardFrom;
    // The two place lists and the texts are read with one common index in updateGiftInfoList, so
    // they must be equally long. The count is taken from the texts.
    m_awardTo = r.awardTo;
    m_awardText = r.awardText;
    m_AwardCount = int(r.awardText.size());

    std::vector<std::string> term = StringTool::split(m_SignupTerm, "|");
    // The fee is the part before the first '|'. With "500|3" the label shows 500; with a first
    // part below 1 it shows the text for a free match; with no parts at all it keeps its present
    // text.
    if (!term.empty() && m_feeLabel) {
        if (StringTool::stringToint(term[0]) < 1)
            m_feeLabel->setString(zqText("matchInfo_requestFree", RoomUi::kSection));
        else
            m_feeLabel->setString(fmt("matchInfo_requestCardFmt", kSection, term[0]));
    }
    if (m_gradeLabel)
        m_gradeLabel->setString(
            fmt("matchInfo_enterLevelFmt", kSection, UserData::getOfficeGradeName(m_GradeLimit, m_GradeHalf)));
    // Set before updateInfo, which takes the start time from m_MatchTime instead of the entry once
    // this is true. It also stops the award tab from requesting the details again.
    m_detailLoaded = true;
    updateInfo();
    updateGiftInfoList();
}

void MatchInfoDialog::renderPage(SuperRichText2* page, eng::ui::ScrollView* scroll, const std::string& markup) {
    // Lays the text out twice. The first pass, at the visible size, serves to measure the text;
    // then page and scroll area take the larger height and the text is rendered again for that
    // size. If the page is 530 high and the text needs 900, both become 900; if it needs 200, they
    // stay at 530 and there is nothing to scroll.
    if (!page || !scroll) return;
    eng::Size s = scroll->getContentSize();
    page->setContentSize(s);
    scroll->setInnerContainerSize(s);
    page->renderHtml(markup.c_str());
    float h = std::max(page->getContentSize().height, page->GetMaxHeight());
    page->setContentSize(eng::Size(s.width, h));
    scroll->setInnerContainerSize(eng::Size(s.width, h));
    page->renderHtml(markup.c_str());
}

void MatchInfoDialog::parseExchangeTextInfo() {
    RoomLobbyReaders::PageTextReply r;
    if (!RoomLobbyReaders::pageText(r)) return;
    const int type = r.type;
    for (const std::string& c : r.contents) {
        // File names are checked before the text reaches the renderer, for the rules and the award
        // page alike.
        std::string markup = checkedMarkup(c);
        if (type == MatchPage::Rules)
            renderPage(getmContentLabel(), m_rulesScroll, markup);
        else
            renderPage(getmAwardContentLabel(), m_awardScroll, markup);
    }
    // Reached only after a readable reply. When reading fails, the flag stays false and the next
    // tap on the rules tab asks again.
    if (type == MatchPage::Rules) m_rulesLoaded = true;
}

// ---------------------------------------------------------------------------------------------
// Display

void MatchInfoDialog::updateGiftInfoList() {
    if (!m_pListView) return;
    // Cleared first, since every detail reply fills the list anew and would otherwise repeat the
    // rows.
    m_pListView->removeAllItems();
    int n = std::min<int>(m_AwardCount, int(m_awardText.size()));
    for (int i = 0; i < n; ++i) {
        std::vector<std::string> fields = StringTool::split(m_awardText[size_t(i)], ":");
        // Entries 0 to 2 are the podium and need three fields, the third giving the picture; from
        // entry 3 on each becomes a list row and needs four, the fourth being the award text. An
        // entry with too few fields is skipped without moving the others, so index i still matches
        // the place lists.
        if (i < 3) {
            if (fields.size() < 3) continue;
            std::string path = FactoryTools::getItemPicturePath(fields[2]);
            // This sprite serves just to load the file and hand its frame to the podium picture.
            // If loading fails, the podium place is left as it was.
            if (eng::Sprite* pic = eng::Sprite::create(path)) {
                m_podium[i]->setSpriteFrame(pic->getSpriteFrame());
                m_podium[i]->setVisible(true);
            }
        } else {
            if (fields.size() < 4) continue;
            m_pListView->pushBackCustomItem(createCell(m_awardFrom[size_t(i)], m_awardTo[size_t(i)], fields[3]));
        }
    }
    // The new rows are laid out before the jump, so that the top is found for the new content
    // height.
    m_pListView->refreshView();
    m_pListView->jumpToTop();
}

eng::ui::Widget* MatchInfoDialog::createCell(int from, int to, const std::string& award) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    // Two units narrower than the list. The text is anchored at its left middle, so rows with
    // texts of different length still begin at the same x.
    row->setContentSize(eng::Size(D(798) - 2, D(30)));
    row->setTouchEnabled(false);
    eng::Label* l = label(fmt("matchInfo_otherGiftFmt", kSection, from, to, award), 36, eng::Color3B(255, 225, 83));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(D(200), row->getContentSize().height / 2);
    row->addChild(l);
    return row;
}

eng::ui::Widget* MatchInfoDialog::createRuleCell(const std::string& text) {
    return textRow(text, 36, eng::Color3B(135, 64, 42), 960 - 36);
}

void MatchInfoDialog::setStatus(const std::string& t) {
    if (m_statusLabel) m_statusLabel->setString(t);
}

eng::Node* MatchInfoDialog::confirmationNode(const char* name) const {
    // The confirmation is found by its tag and the label in it by name. The result is null when no
    // confirmation is open or it holds no such label, so callers can use it as the test for both.
    auto* confirm = dynamic_cast<CommDialog*>(getChildByTag(kConfirmTag));
    if (!confirm || !confirm->getpBg()) return nullptr;
    return confirm->getpBg()->getChildByName(name);
}

std::string MatchInfoDialog::remainingText(long long s, const std::string& shortFormKey) {
    // Splits the seconds once and shows the two units that suit the distance: 250 gives 4 minutes
    // 10 seconds, 2000 gives 33 minutes 20 seconds, 3700 gives 1 hour 1 minute, 90000 gives 1 day
    // 1 hour. The key passed in matters just in the first branch; an empty one selects the
    // built-in short form.
    long long minutes = (s % 3600) / 60, seconds = s % 60, hours = (s % 86400) / 3600, days = s / 86400;
    if (s <= 300)
        return shortFormKey.empty() ? shortForm(minutes, seconds)
                                    : fmt(shortFormKey, kSection, int(minutes), int(seconds));
    if (s <= 3600) return fmt("matchInfo_timeAfterUnlessFmt2", kSection, int(minutes), int(seconds));
    if (s <= 86400) return fmt("matchInfo_timeAfterUnlessFmt3", kSection, int(hours), int(minutes));
    return fmt("matchInfo_timeAfterUnlessFmt4", kSection, int(days), int(hours));
}

void MatchInfoDialog::updateInfo() {
    MatchRoom* m = entry();
    if (!m) return;
    // The state comes from the entry, not from m_SignupFlag of the last reply, so a changed entry
    // shows as soon as this method runs.
    bool signedUp = m->getSignupFlag() != 0;
    if (m_signUpButton && m_signUpLabel) {
        m_signUpLabel->setString(zqText(signedUp ? "room_matchQuite" : "room_matchRequest", RoomUi::kSection));
        m_signUpButton->loadTextureNormal(signedUp ? "Common2Button6.png" : "Common2Button0.png",
                                          eng::ui::Widget::TextureResType::PLIST);
        // The picture just loaded may have another size, so the caption is placed again from the
        // button's present size.
        const eng::Size& s = m_signUpButton->getContentSize();
        m_signUpLabel->setPosition(s.width * 0.5f, s.height * 0.55f);
    }
    if (signedUp) {
        if (m_openLabel)
            m_openLabel->setString(
                zqText(m_Kind == MatchKind::People ? "matchInfo_openTime_people" : "matchInfo_openTime_time", RoomUi::kSection));
        if (m_Kind == MatchKind::People && m_tipLabel) m_tipLabel->setString("请在此页等待开赛");
        // Once signed up, the conditions no longer matter: their labels and header go and the
        // waiting tip takes their area. The casts give the list one element type, which a braced
        // list in a range loop needs.
        for (eng::Node* n :
             {static_cast<eng::Node*>(m_feeLabel), static_cast<eng::Node*>(m_entryCoinLabel),
              static_cast<eng::Node*>(m_gradeLabel), m_conditionsHeader, static_cast<eng::Node*>(m_conditionsLabel)})
            if (n) n->setVisible(false);
        if (m_tipLabel) m_tipLabel->setVisible(true);
    } else {
        if (m_openLabel)
            m_openLabel->setString(
                zqText(m_Kind == MatchKind::People ? "matchInfo_openConditions_people" : "matchInfo_openConditions", RoomUi::kSection));
        for (eng::Node* n : {static_cast<eng::Node*>(m_feeLabel), static_cast<eng::Node*>(m_gradeLabel),
                             m_conditionsHeader, static_cast<eng::Node*>(m_conditionsLabel)})
            if (n) n->setVisible(true);
        if (m_tipLabel) m_tipLabel->setVisible(false);
        if (m_signUpButton) m_signUpButton->setEnabled(true);
    }
    if (m_Kind == MatchKind::People) {
        setStatus(signedUp ? fmt("matchInfo_afterUnlessFmt", kSection, m->getSignupPlayer(), m_BeginPlayer)
                           : fmt("matchInfo_beforeUnlessFmt", kSection, m_BeginPlayer));
        // If the confirmation is open, its text is kept in step with the entry. With 6 players
        // needed and 4 signed up it says that 2 are missing.
        if (auto* rich = dynamic_cast<RichMarkupLayer*>(confirmationNode(kSuccessTextName))) {
            char markup[512];
            snprintf(markup, sizeof markup,
                     "<font color='fff000' size='42'>还差</font><font color='ff4e17' size='42'> %d </font><font "
                     "color='fff000' size='42'>人比赛开始</font>",
                     m_BeginPlayer - m->getSignupPlayer());
            rich->renderHtml(markup);
        }
        // A match that starts by player count has no clock, so any countdown still running is
        // stopped.
        endWaitTimeMatchCountDown();
        if (getChildByTag(kConfirmTag)) updateMatchUnlessTx(0);
    } else {
        std::string start = m_detailLoaded ? m_MatchTime : m->getMatchTime();
        // A signed-up player always gets the time left; anyone else gets it from 300 seconds down
        // and the start time before that. With 1200 seconds left and no sign-up the start time is
        // shown, with 240 the countdown.
        if (signedUp || m->getWaitTime() <= 300) {
            setStatus(remainingText(m->getWaitTime(), ""));
            startWaitTimeMatchCountDown();
        } else {
            setStatus(start);
            endWaitTimeMatchCountDown();
        }
    }
    if (m_signUpButton) {
        m_signUpButton->setEnabled(true);
        m_signUpButton->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons, sign-up and waiting

void MatchInfoDialog::TouchSpriteBtnEvent(eng::Ref* sender) {
    // Handles the two tabs and the sign-up button, told apart by tag. A sender that is not a node
    // has no tag and is ignored.
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    int tag = node->getTag();
    if (tag == kAwardTab) {
        if (m_currentTab != kAwardTab) {
            if (m_awardFrame) m_awardFrame->setVisible(true);
            if (m_rulesFrame) m_rulesFrame->setVisible(false);
            m_currentTab = kAwardTab;
        }
        // Tapping the tab repeats the request as long as no detail reply could be read, even when
        // the tab is already open.
        if (!m_detailLoaded) MsgMatchRequest::sendIMatchInfoReq(m_MatchId, MatchPage::Detail, 0, 0);
        if (m_awardTab) m_awardTab->loadTextureNormal("Common2Button1.png", eng::ui::Widget::TextureResType::PLIST);
        if (m_rulesTab) m_rulesTab->loadTextureNormal("Common2Button4.png", eng::ui::Widget::TextureResType::PLIST);
        if (m_pListView) m_pListView->setVisible(true);
    } else if (tag == kRulesTab) {
        if (m_currentTab != kRulesTab) {
            if (m_leftPanel) m_leftPanel->setVisible(false);
            if (m_awardFrame) m_awardFrame->setVisible(false);
            if (m_rulesFrame) m_rulesFrame->setVisible(true);
            m_currentTab = kRulesTab;
        }
        // The rules are loaded on demand: the first opening asks for them, and so does each
        // further tap until parseExchangeTextInfo has set the flag.
        if (!m_rulesLoaded) MsgMatchRequest::sendIMatchInfoReq(m_MatchId, MatchPage::Rules, 0, 0);
        if (m_rulesTab) m_rulesTab->loadTextureNormal("Common2Button1.png", eng::ui::Widget::TextureResType::PLIST);
        if (m_awardTab) m_awardTab->loadTextureNormal("Common2Button4.png", eng::ui::Widget::TextureResType::PLIST);
        if (m_pListView) m_pListView->setVisible(false);
    } else if (tag == kSignUp) {
        MatchRoom* m = entry();
        if (!m) return;
        // A signed-up player is asked before quitting, while signing up is sent at once.
        if (m->getSignupFlag() != 0)
            showQuiteMatchNotice();
        else
            sendSignup(1);
    }
}

// Action 1 signs up and 2 quits. The entry's flag is not touched here, so the window goes on
// showing the old state until the entry changes and updateInfo runs.
void MatchInfoDialog::sendSignup(int action) {
    MatchRoom* m = entry();
    if (!m) return;
    UserData* user = UserData::getInstance();
    MsgMatchRequest::sendIMatchSignup(m->getMatchID(), action, user->getNickname(), user->getVipGrade(), 0);
}

bool MatchInfoDialog::waitingWithin(long long seconds) const {
    // False when there is no entry, which mayQuit would read as time enough; its callers therefore
    // check the entry first.
    MatchRoom* m = entry();
    return m && m->getWaitTime() <= seconds;
}

bool MatchInfoDialog::mayQuit() const {
    // A MatchKind::People match may be left at any time, a MatchKind::Time match while more than
    // 90 seconds remain: 91 allows it, 90 does not. Any other kind gives false.
    return m_Kind == MatchKind::People || (m_Kind == MatchKind::Time && !waitingWithin(90));
}

void MatchInfoDialog::showQuiteMatchNotice() {
    // Removed first so that repeated presses do not stack notices on top of each other.
    removeChildByTag(kQuitNoticeTag);
    MatchRoom* m = entry();
    if (!m || m->getSignupFlag() == 0) return;
    CommDialog* notice =
        mayQuit()
            ? CommDialog::creatTwoBtnOneMessage("确定", "取消", zqText("matchQuite_tipStr2", RoomUi::kSection), this,
                                                zq_press_selector(MatchInfoDialog::onMatchQuiteSure), nullptr)
            : CommDialog::creatTwoBtnOneMessage("坚决离开", "等待开赛", zqText("matchQuite_tipStr", RoomUi::kSection),
                                                this, zq_press_selector(MatchInfoDialog::onMatchQuiteSure), nullptr);
    if (notice) addChild(notice, 1001, kQuitNoticeTag);
}

void MatchInfoDialog::onMatchQuiteSure(eng::Ref*) {
    removeChildByTag(kQuitNoticeTag);
    MatchRoom* m = entry();
    // The entry is looked up again, because the sign-up may have ended while the notice was open.
    if (!m || m->getSignupFlag() == 0) return;
    // The clock goes on running behind the notice, so the right to quit is checked again: a notice
    // opened at 95 seconds and confirmed at 85 sends nothing.
    if (mayQuit()) sendSignup(2);
}

void MatchInfoDialog::onMatchReqCallBack() {
    MatchRoom* m = entry();
    if (!m) return;
    // A second confirmation replaces the first.
    removeChildByTag(kConfirmTag);
    CommDialog* dlg = CommDialog::createOneBtn(zqText("matchReqSuc_sure", RoomUi::kSection), this,
                                               zq_press_selector(MatchInfoDialog::onMatchReqSucDlgClose), false);
    if (!dlg || !dlg->getpBg()) return;
    eng::Sprite* b = dlg->getpBg();
    eng::Size bs = b->getContentSize();
    eng::Label* title = label(zqText("matchReqSuc_title", RoomUi::kSection), 60, kBrown);
    title->setPosition(bs.width * 0.5f, bs.height * 0.93f);
    b->addChild(title, 100);
    if (m_Kind == MatchKind::People) {
        SuperRichText* rich = SuperRichText::create(eng::Size(bs.width * 0.7f, D(200)));
        if (rich) {
            char markup[512];
            snprintf(markup, sizeof markup,
                     "<font color='fff000' size='42'>还差</font><font color='ff4e17' size='42'> %d </font><font "
                     "color='fff000' size='42'>人比赛开始</font>",
                     m_BeginPlayer - m->getSignupPlayer());
            rich->renderHtml(markup);
            rich->setPosition(bs.width * 0.34f, bs.height * 0.44f);
            // The name lets updateInfo find this text through confirmationNode and rewrite it when
            // the number of players changes.
            rich->setName(kSuccessTextName);
            b->addChild(rich, 100);
        }
    } else {
        eng::Label* wait =
            systemLabel(zqText("matchReqSuc_waitForStart", RoomUi::kSection), 42, eng::Color3B(255, 240, 0));
        float x = bs.width * (m_Kind == MatchKind::Time ? 0.4f : 0.47f);
        wait->setPosition(x, bs.height - D(220));
        b->addChild(wait, 100);
        eng::Label* countdown = systemLabel(remainingText(m->getWaitTime(), "matchInfo_timeAfterUnlessFmt1"), 42,
                                            eng::Color3B(255, 78, 23));
        // For MatchKind::Time this puts the countdown D(10) behind the waiting text. With that
        // text centred at 400 and 200 wide, and a countdown 100 wide, the centre is 400 + 100 + 50
        // + 10 = 560, so the left edge is at 510 and the text before it ends at 500.
        countdown->setPosition(
            bs.width * 0.4f + wait->getContentSize().width / 2 + countdown->getContentSize().width / 2 + D(10),
            bs.height - D(220));
        // Under this name updateMatchUnlessTx finds the label and renews its text at each tick.
        countdown->setName(kCountdownName);
        b->addChild(countdown, 100);
    }
    std::vector<std::string> term = StringTool::split(m_SignupTerm, "|");
    std::string fee = term.empty() ? "0" : term[0];
    // The fee is text from the reply and is put into markup, so it is escaped; otherwise a '<' in
    // it would be read as the start of a tag.
    std::string feeMarkup = "<font color='fff000' size='42'>扣除</font><font color='ff4e17' size='42'> " +
                            RichMarkupLayer::escapeText(fee) +
                            " </font><font color='fff000' size='42'>金币报名费</font>";
    if (SuperRichText* feeText = SuperRichText::create(eng::Size(bs.width * 0.7f, D(200)))) {
        feeText->renderHtml(feeMarkup.c_str());
        feeText->setPosition(bs.width * 0.34f, bs.height * 0.34f);
        b->addChild(feeText, 100);
    }
    SuperRichText* fortune = SuperRichText::create(eng::Size(bs.width * 0.7f, D(200)));
    if (fortune) {
        char markup[512];
        snprintf(markup, sizeof markup,
                 "<font color='fff000' size='42'>已带入</font><font color='ff4e17' size='42'> %d </font><font "
                 "color='fff000' size='42'>比赛金币</font>",
                 m->getEntryFortune());
        fortune->renderHtml(markup);
        fortune->setPosition(bs.width * 0.34f, bs.height * 0.24f);
        // Hidden for matches of win type NoFortune, and further down for MatchKind::People as
        // well.
        fortune->setVisible(m->getWinType() != MatchWin::NoFortune);
        b->addChild(fortune, 100);
    }
    eng::Label* tip =
        label(zqText("matchReqSuc_tipStr3", RoomUi::kSection), 38, eng::Color3B(255, 225, 84), DS(830, 100));
    tip->setPosition(bs.width * 0.5f, bs.height - D(490));
    b->addChild(tip, 100);
    if (m_Kind == MatchKind::People) {
        tip->setVisible(false);
        if (fortune) fortune->setVisible(false);
    }
    // The dialog is attached last, when all its parts are in place. The tag is what
    // confirmationNode, updateInfo and the closing handler look for.
    addChild(dlg, 1001, kConfirmTag);
}

void MatchInfoDialog::onMatchReqSucDlgClose(eng::Ref*) {
    removeChildByTag(kConfirmTag);
    MatchRoom* m = entry();
    // With more than 900 seconds to go the whole window closes along with the confirmation; with
    // 900 or less it stays open as the waiting page. Removing the window may destroy it, so this
    // has to remain the last statement.
    if (m && m->getSignupFlag() != 0 && m_Kind == MatchKind::Time && m->getWaitTime() > 900) removeFromParent();
}

void MatchInfoDialog::startWaitTimeMatchCountDown() {
    MatchRoom* m = entry();
    // With less than one second left there is nothing to count, and no tick is started.
    if (!m || m->getWaitTime() < 1) return;
    long long t = m->getWaitTime();
    // The timeline takes an int, so a longer wait is capped rather than wrapped to a negative
    // number.
    if (t > INT32_MAX) t = INT32_MAX;
    // The old timeline and the old tick are removed before new ones are set. updateInfo can start
    // the countdown many times, and this keeps it to one timeline and one tick a second.
    UserData::getInstance()->deleteTimeLineByKey(kWaitCountDown);
    UserData::getInstance()->applyHandleSchduleTime(kWaitCountDown, int(t), false);
    unschedule(&MatchInfoDialog::updateMatchUnlessTx);
    schedule(&MatchInfoDialog::updateMatchUnlessTx, 1.0f);
}

void MatchInfoDialog::endWaitTimeMatchCountDown() {
    // Called by updateInfo, the tick, close and onExit, often twice in a row, so it must remain
    // callable when no countdown is running.
    UserData::getInstance()->deleteTimeLineByKey(kWaitCountDown);
    unschedule(&MatchInfoDialog::updateMatchUnlessTx);
}

void MatchInfoDialog::updateMatchUnlessTx(float) {
    MatchRoom* m = entry();
    // The match can vanish from the zone while the window is open; the tick then stops itself
    // instead of finding nothing every second.
    if (!m) {
        endWaitTimeMatchCountDown();
        return;
    }
    bool signedUp = m->getSignupFlag() != 0;
    auto* countdown = dynamic_cast<eng::Label*>(confirmationNode(kCountdownName));
    if (m_Kind == MatchKind::Time) {
        long long s = UserData::getInstance()->getCurTimeOfTimeLine(kWaitCountDown).remaining;
        if (s > 0) {
            std::string t = remainingText(s, "");
            if (countdown) countdown->setString(t);
            setStatus(t);
            // A signed-up player's button is disabled from 89 seconds down; mayQuit already
            // refuses at 90.
            if (signedUp && s < 90 && m_signUpButton) m_signUpButton->setEnabled(false);
            // Written back so that mayQuit, close and a later restart of the countdown work with
            // the present time and not with that of the last reply.
            m->setWaitTime(s);
            UserData::getInstance()->updateTimeLine(kWaitCountDown);
            return;
        }
        // When the time is up, a player who did not sign up has nothing to wait for and the window
        // closes. close() can destroy the window, hence the immediate return without touching a
        // member.
        if (!signedUp) {
            close(nullptr);
            return;
        }
        // A signed-up player keeps the window, which shows zero while the tick ends.
        std::string zero = fmt("matchInfo_timeAfterUnlessFmt1", kSection, 0, 0);
        if (countdown) countdown->setString(zero);
        setStatus(zero);
        endWaitTimeMatchCountDown();
        return;
    }
    if (countdown)
        countdown->setString(
            fmt("matchInfo_afterTipsFmt", kSection, m_BeginPlayer - m->getSignupPlayer(), m_BeginPlayer));
    // Kinds other than MatchKind::Time come here: the player counts are drawn once and the tick
    // ends. updateInfo also calls this method directly for that one refresh, and the time argument
    // is ignored.
    setStatus(fmt("matchInfo_afterUnlessFmt", kSection, m->getSignupPlayer(), m_BeginPlayer));
    endWaitTimeMatchCountDown();
}

void MatchInfoDialog::close(eng::Ref*) {
    MatchRoom* m = entry();
    // A signed-up player cannot simply close the window when the match starts by player count or
    // is at most 90 seconds away; the quit notice appears instead. A MatchKind::Time match with
    // 200 seconds left does close, and the sign-up stays in force because no quit request is sent.
    if (m && m->getSignupFlag() != 0 && (m_Kind != MatchKind::Time || m->getWaitTime() <= 90)) {
        showQuiteMatchNotice();
        return;
    }
    endWaitTimeMatchCountDown();
    removeFromParent();
}

void MatchInfoDialog::onEnter() { eng::LayerColor::onEnter(); }

void MatchInfoDialog::onExit() {
    eng::LayerColor::onExit();
    // Stops the countdown however the window leaves the scene. onMatchReqSucDlgClose relies on
    // this, since it removes the window without ending the countdown itself.
    endWaitTimeMatchCountDown();
}
