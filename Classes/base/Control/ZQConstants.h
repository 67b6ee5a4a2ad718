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
