/*
 * Gives compile-time names to the texts by which ways are told apart, and declares the functions
 * that start a walk or choose how windows close. A way's id finds its SourceData row, and the
 * row's text is compared with these constants, as isViewOpenEnabled does. The constants need no
 * set-up, so static tables can be built from them. The two walk functions share the escort check
 * and the scene's single walk target.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

// The kind texts of the ways to obtain items (SourceData `source`) and the walking aids that
// the router, the item use and other features call.
namespace SourceConstants {

// The text on the right is what the data carries, so it must match the `source` column letter for
// letter, while a constant's name can change together with its uses. Comparing two of these
// pointers with == compares addresses; one side has to be a std::string or std::string_view, as in
// `kind == k`.
inline constexpr const char* NPC_SHOP = "npc_shop";
inline constexpr const char* ZHENBAOSHOP = "zhenbao_shop";
inline constexpr const char* YINBISC = "yinbishangcheng";
inline constexpr const char* EXCHANGE = "exchange";
inline constexpr const char* YUANBAO_SHOP = "yuanbao_shop";
inline constexpr const char* SHILIAN = "shilian";
inline constexpr const char* SHENGWANG = "shengwang";
inline constexpr const char* XIANSHI = "xianshi";
inline constexpr const char* MALL = "mall";
inline constexpr const char* HUOBAN_SHOP = "huoban_shop";
inline constexpr const char* MARKET = "market";
// This text is also the beginning of "yinbi_shop_tuzhi" and "yinbi_shop_baoshi". Kinds must be
// compared whole, since a prefix test for this one would take in all three.
inline constexpr const char* YINBING_SHOP = "yinbi_shop";
inline constexpr const char* BAITANG_SHOP = "baitan_shop";
inline constexpr const char* GOLDMARKET = "gold_market";
inline constexpr const char* YINBI_SHOP_TUZHI = "yinbi_shop_tuzhi";
inline constexpr const char* YINBI_SHOP_BAOSHI = "yinbi_shop_baoshi";
inline constexpr const char* COIN_SHOP_XINGSHI = "coin_shop_xingshi";
inline constexpr const char* COIN_SHOP_WUHANG = "coin_shop_wuhang";
inline constexpr const char* COIN_SHOP_LIANDAN = "coin_shop_liandan";
inline constexpr const char* BANGPAIPAIMAI = "bangpaipaimai";
// Name and text share only the word "mall" here, so search the data for "partner_shenqi_mall". The
// plain "shenqi" below is a separate kind.
inline constexpr const char* ARTIFACT_MALL = "partner_shenqi_mall";
inline constexpr const char* DIAMONDSHOP = "diamondshop";
inline constexpr const char* DONGTIANSHOP = "dongtianshop";
inline constexpr const char* ZHIZUO = "zhizuo";
inline constexpr const char* DUNG_LEV = "dung_lev";
// Listed in kCloseAll: a row with this text makes isViewOpenEnabled answer false, whereas "fengmo"
// on the next line gets true.
inline constexpr const char* BAOTU = "baotu";
inline constexpr const char* FENGMO = "fengmo";
inline constexpr const char* ESCORT = "escort";
// Comparison is case-sensitive, so the capitals in this text count: "findtargetnpc" would not
// match it.
inline constexpr const char* FINDTARGETNPC = "findTargetNpc";
inline constexpr const char* FUQI = "fuqi";
inline constexpr const char* HUNYAN = "hunyan";
inline constexpr const char* BASHIYI = "bashiyi";
// The text is one letter shorter than the name, and it is the text that has to agree with the
// data. It also begins with "xixing", a kind of its own that is not in kCloseAll, so the two get
// different answers from isViewOpenEnabled.
inline constexpr const char* XIXIONGZHILU = "xixingzhilu";
inline constexpr const char* ZHENYAOTA = "zhenyaota";
inline constexpr const char* TONGTIANTA = "tongtianta";
inline constexpr const char* LINGLONGTA = "linglongta";
inline constexpr const char* WUJIN = "wujin";
inline constexpr const char* DUNG_LONGGONG = "dung_longgong";
inline constexpr const char* NIANHUO = "nianhuo";
inline constexpr const char* NIANSHOU = "nianshou";
inline constexpr const char* NIANHUOSHOP = "nianhuoshop";
// Both this kind and "guild_mission_view" close every open view, but "mission_loop", which is the
// tail of this text, does not. Matching on a part of the text would mix them up.
inline constexpr const char* GUILDMISSION = "guild_mission_loop";
inline constexpr const char* PEAKWAR = "peakwar";
inline constexpr const char* MISSION_LOOP = "mission_loop";
inline constexpr const char* SHISHIJINCHAN = "shishijinchan";
inline constexpr const char* GUAJI = "guaji";
inline constexpr const char* SHANSHUI = "shanshui";
inline constexpr const char* JIEYI = "jieyi";
inline constexpr const char* DUNG_EASY = "dung_easy";
inline constexpr const char* DUNG_HARD = "dung_hard";
inline constexpr const char* XIXING = "xixing";
inline constexpr const char* FLY_DUNGEON = "fly_dungeon";
inline constexpr const char* NANTIANMEN = "nantianmen";
// The data uses the short text "jjc", so a row whose source reads "jingjichang" would miss this
// constant and isViewOpenEnabled would answer true for it.
inline constexpr const char* JINGJICHANG = "jjc";
inline constexpr const char* DUANWEI = "duanwei";
inline constexpr const char* DUANWEISAI = "duanweisai";
inline constexpr const char* BOSS = "boss";
inline constexpr const char* SHENSHOU = "shenshou";
inline constexpr const char* QIANGDAO = "qiangdao";
inline constexpr const char* XIULUOCHANG = "xiuluochang";
inline constexpr const char* DEMON = "demon";
inline constexpr const char* DONGTIAN = "dongtian";
inline constexpr const char* ROLE = "role";
inline constexpr const char* EQM_ANCIENT = "eqm_ancient";
inline constexpr const char* ROLEWEAPON = "role_weapon";
inline constexpr const char* WINGREFINE = "wing_refine";
inline constexpr const char* HOUSEEQUIP = "house_equip";
inline constexpr const char* HALO = "halo";
inline constexpr const char* BEAST = "lingshou";
inline constexpr const char* SHENGQI = "shenqi";
inline constexpr const char* CHAIR = "chair";
inline constexpr const char* PARTNER = "partner";
inline constexpr const char* FORMTYPE = "form_type";
inline constexpr const char* YUANZHU = "yuanzhu";
inline constexpr const char* INTENSIFY = "intensify";
inline constexpr const char* EQMGRADESUIT = "eqm_grade_suit";
inline constexpr const char* UPDATE_STAR = "eqm_starup";
inline constexpr const char* XILIAN = "xilian";
inline constexpr const char* EQUIPLEV = "equip_lev";
inline constexpr const char* EQUIPINLAY = "xiangqian";
// Not a variant of "xiulian" as far as isViewOpenEnabled goes: this text gets a plain true,
// without the mission query made for the shorter one.
inline constexpr const char* XIULIANSKILL = "xiulian_min_lev";
inline constexpr const char* CAREERSKILL = "skill";
inline constexpr const char* SKILL_PROMOTE = "skill_promote";
inline constexpr const char* LIVE_COOK = "live_cook";
inline constexpr const char* LIVE_MAKE = "live_make";
inline constexpr const char* LIVE_TAILOR = "live_tailor";
inline constexpr const char* LIVE_ENCHANT = "live_enchant";
inline constexpr const char* MINGGE = "mingge";
inline constexpr const char* MINGGE_PAGE = "mingge_page";
inline constexpr const char* SOULSTAR_RUNE = "rune";
inline constexpr const char* RUNE_TREASURE = "rune_treasure";
inline constexpr const char* FATESTONE = "fateStone";
inline constexpr const char* BIANSHEN = "bianshen";
inline constexpr const char* BIANSHENJIFEN = "bianshen_jifen";
inline constexpr const char* JUBAOPEN = "jubaopen";
inline constexpr const char* SHENJIANG = "shenjiang";
inline constexpr const char* SHENJIANGSHOU = "shenjiangshou";
inline constexpr const char* LINGJIANG = "lingjiang";
// Three separate kinds contain this word: "promote", "promote_1" and "guaji_promote". Each needs
// its own comparison.
inline constexpr const char* PROMOTE = "promote";
inline constexpr const char* PROMOTE_1 = "promote_1";
inline constexpr const char* GUAJI_PROMOTE = "guaji_promote";
inline constexpr const char* EXPPOOL = "exp_pool";
// The one kind whose window rule depends on the state of the game: isViewOpenEnabled asks the
// mission link about "MIS_DAN" and returns its answer, so the same row can give true now and false
// later.
inline constexpr const char* XIULIAN = "xiulian";
inline constexpr const char* XUANSHANG = "xuanshang";
inline constexpr const char* YAOQIANSHU = "yaoqianshu";
inline constexpr const char* QIFU = "qifu";
inline constexpr const char* GUILDTASK = "guild_task";
inline constexpr const char* GUILDMISSIONVIEW = "guild_mission_view";
inline constexpr const char* TEAM = "team";
inline constexpr const char* GUHUNYEGUI = "guhunyegui";
inline constexpr const char* DAILY_XIANMO = "xianmo";
inline constexpr const char* XIANGYAOLING = "xiangyao";
inline constexpr const char* DAILY_HUA = "qinghua";
inline constexpr const char* EXCHANGE_ENDLESS = "exchange_endless";
inline constexpr const char* RICHANG = "richang";
inline constexpr const char* FENGYAO = "fengyao";
inline constexpr const char* BAICAOYUAN = "baicaoyuan";
inline constexpr const char* SIGN = "sign";
inline constexpr const char* SEVENDAY = "sevenday";
inline constexpr const char* CHONGZHI = "chongzhi";
inline constexpr const char* EXCHANGE_COUPON = "duihuan_coupon";
inline constexpr const char* EXCHANGE_COIN = "duihuan_coin";
// The bare text is a kind beside "duihuan_coupon" and "duihuan_coin", not a group heading that
// covers them.
inline constexpr const char* DUIHUAN = "duihuan";
inline constexpr const char* VIP = "vip";
inline constexpr const char* LEICHONG = "leichong";
inline constexpr const char* SHOUCHONG = "shouchong";
inline constexpr const char* JINRISHOUCHONG = "jinrishouchong";
inline constexpr const char* YUNYING = "yunying";
inline constexpr const char* KAIFU = "kaifu";
inline constexpr const char* HEFU = "hefu";
inline constexpr const char* HUODNGDUIHUAN = "huodongduihuan";
inline constexpr const char* QIANGGOULIBAO = "qianggoulibao";
inline constexpr const char* ACTION_ROTATE = "action_rotate";
inline constexpr const char* XYBAOXIANG = "xingyunbaoxiang";
inline constexpr const char* YIYUANGOU = "yiyuangou";
inline constexpr const char* PARTNER_GAIN = "partner_gain";
inline constexpr const char* PARTNER_GAIN2 = "partner_gain2";
inline constexpr const char* SUIPIAN = "suipian";
inline constexpr const char* JINGHUA = "jinghua";
inline constexpr const char* VIPREDBAG = "vip_redbag";
// A kind added to this list gets true from isViewOpenEnabled, so its windows may come back, until
// it is also entered in kCloseAll in the source file.
inline constexpr const char* SHENSHU = "shenshu";

// Walks the own role to an NPC (placement from MapNpc); openPanelName is handed on to the scene.
void findToTargetNpc(const engine::Value& npcId, const engine::Value& openPanelName = {});
// Walks the own role to (x, y) on a map.
void findToTargetXy(const engine::Value& sceneId, const engine::Value& x, const engine::Value& y);
// Whether the windows closed before the way runs may come back from the back stack (true), or
// every open view should close (false).
bool isViewOpenEnabled(const engine::Value& sourceId);

}  // namespace SourceConstants

}  // namespace game
