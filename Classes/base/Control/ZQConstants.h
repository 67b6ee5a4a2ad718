#pragma once
#include "base/Types.h"

// Constants shared by every source file of the game: countdown names, design sizes, resource
// paths, sound keys. Each file that includes this header has its own copy of each.

// ---- named countdowns of UserData ----
static const char* const kTimeLineRoomClock = "roomClock";
static const char* const kTimeLineSevenRP = "sevenRP";
static const char* const kTimeLineRefreshMatchList = "refreshMatchList";
static const char* const kTimeLineMatchTime = "matchTime";
static const char* const kTimeLineGameOver = "gameOver";

// ---- design resources: only the size is used; the folder names join no search path ----
typedef struct tagResource {
    eng::Size size;
    const char* directory[100];
} Resource;

static const Resource smallResource = {eng::Size(960, 540), {"res"}};
static const Resource largeResource = {eng::Size(1920, 1080), {"res_retina"}};

// ---- resource paths ----
static const char* const kZQStringXMLPath = "res/XML/ZQString.xml";
static const char* const kZQRichTextXMLPath = "res/XML/ZQRichText.xml";
static const char* const kZQConfigXMLPath = "res/XML/config.xml";
static const char* const kGameConfigPlist = "configs/gameconfig.plist";

// ---- notification names (nothing posts or observes them) ----
static const char* const kNotifyCloseAllGlui = "close_all_glui";
static const char* const kNotifyCloseDoubleLogin = "close_double_login";

// ---- card table pictures ----
static const char* const kPokerBackPic = "GameScenePokerBack.png";
static const char* const kMatchRankBgPic = "GameSceneMatchRankBg.png";
static const char* const kMatchPartImgPic = "GameSceneMatchPartImg.png";
static const char* const kMatchFinalImgPic = "GameSceneMatchFinalImg.png";
static const char* const kMatchPartArrowPic = "GameSceneMatchPartArrow.png";
static const char* const kChooseRescalBg9Pic = "GameSceneChooseRescalBg9.png";

// ---- sound keys of the sound table "res/Audio/mp3/soundsInfo.plist" ----
static const char* const kSoundBackGroundMusic = "backGroundMusic";
static const char* const kSoundBackNervousGroundMusic = "backNervousGroundMusic";
static const char* const kSoundOutPokerOne = "outPoker_one";
static const char* const kSoundOutPokerTwo = "outPoker_two";
static const char* const kSoundBuyao = "buyao";
static const char* const kSoundSanzhang = "sanzhang";
static const char* const kSoundZhadan = "zhadan";
static const char* const kSoundShunzi = "shunzi";
static const char* const kSoundLiandui = "liandui";
static const char* const kSoundFeiji = "feiji";
static const char* const kSoundSandaiyi = "sandaiyi";
static const char* const kSoundSandaier = "sandaier";
static const char* const kSoundSidaier = "sidaier";
static const char* const kSoundRocket = "rocket";
static const char* const kSoundJiaodizhu = "jiaodizhu";
static const char* const kSoundBujiao = "bujiao";
static const char* const kSoundQiangdizhu = "qiangdizhu";
static const char* const kSoundBuqiang = "buqiang";
static const char* const kSoundMingpai = "mingpai";
static const char* const kSoundAnimationMing = "animation_Ming";
static const char* const kSoundCallDouble = "call_double";
static const char* const kSoundCallNoDouble = "call_nodouble";
static const char* const kSoundCallSuperDouble = "call_superdouble";
static const char* const kSoundPlayChu = "play_chu";
static const char* const kSoundBaojin = "baojin";
static const char* const kSoundWin = "win";
static const char* const kSoundFail = "fail";
static const char* const kSoundPkWinning = "pk_Winning";
static const char* const kSoundPkElimination = "pk_Elimination";
static const char* const kSoundLaizi = "laizi";
static const char* const kSoundGetCapaward = "get_Capaward";
static const char* const kSoundDazhu = "dazhu";
static const char* const kSoundDizhuwin = "dizhuwin";
static const char* const kSoundSandui = "sandui";
static const char* const kSoundGetBeanSuccess = "getBean_success";
static const char* const kSoundClick = "click";
static const char* const kSoundYao = "yao";
static const char* const kSoundChanged = "changed";
static const char* const kSoundZaiqiang = "zaiqiang";
static const char* const kSoundExpend = "expend";
static const char* const kSoundGameDeal = "game_deal";
static const char* const kSoundGetWinningstreak = "get_Winningstreak";
// A file name, played by name (not as a key).
static const char* const kSoundFileCallZaiqiang2 = "call_zaiqiang_2.mp3";

// ---- the hundred-player table ----
// Offsets of the seats from the screen centre (seat 0, the players without a seat, first), and
// the seat points of the older 1280 x 720 layout.
static const struct PerSonPositionTable {
    eng::Vec2 offsets[7] = {{-735, -400}, {-780, 220}, {-780, 0}, {-780, -220}, {780, 220}, {780, 0}, {780, -220}};
    eng::Vec2 seats[8] = {{61, 180},    {61, 301},    {61, 422},    {61, 543},
                          {1219, 543},  {1219, 422},  {1219, 301},  {1219, 180}};
} PerSonPosition;
// The names of the points of a hand.
static const char* const BullName[14] = {"没点", "一点", "二点", "三点", "四点", "五点", "六点",
                                         "七点", "八点", "九点", "",     "",     "",     ""};
// The chips the own bar may offer, with their green and orange label pictures.
static const struct SelfBetTagsTable {
    int values[8] = {100, 500, 1000, 5000, 10000, 50000, 100000, 1000000};
    const char* green[8] = {"res/Images/WanRenScene/game_text_green_100.png",
                            "res/Images/WanRenScene/game_duobao_text_green_500.png",
                            "res/Images/WanRenScene/game_text_green_1000.png",
                            "res/Images/WanRenScene/game_duobao_text_green_5000.png",
                            "res/Images/WanRenScene/game_text_green_1w.png",
                            "res/Images/WanRenScene/game_duobao_text_green_5w.png",
                            "res/Images/WanRenScene/game_text_green_10w.png",
                            "res/Images/WanRenScene/game_text_green_100w.png"};
    const char* orange[8] = {"res/Images/WanRenScene/game_text_orange_100.png",
                             "res/Images/WanRenScene/game_duobao_text_orange_500.png",
                             "res/Images/WanRenScene/game_text_orange_1000.png",
                             "res/Images/WanRenScene/game_duobao_text_orange_5000.png",
                             "res/Images/WanRenScene/game_text_orange_1w.png",
                             "res/Images/WanRenScene/game_duobao_text_orange_5w.png",
                             "res/Images/WanRenScene/game_text_orange_10w.png",
                             "res/Images/WanRenScene/game_text_orange_100w.png"};
} SelfBetTags;
// Where a player's information card stands, by seat (0 the banker), in design points; and the
// points of the older layout (design-scaled by their reader).
static const struct DNPerSonInfoPositionTable {
    eng::Vec2 bySeat[7] = {{786, 795}, {498, 753}, {498, 531}, {498, 283}, {1422, 753}, {1422, 531}, {1422, 283}};
    eng::Vec2 older[9] = {{423, 239}, {343, 254}, {343, 228}, {343, 348}, {343, 469},
                          {937, 469}, {937, 348}, {937, 228}, {937, 254}};
} DNPerSonInfoPosition;
// An area's result once its hand is turned: the multiple, two blanks, the signed own amount.
static const char* const kBaiRenLostFormat = "x%d  -%s";
static const char* const kBaiRenWonFormat = "x%d  +%s";
