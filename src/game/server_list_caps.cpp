#include "game/server_list_caps.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// One block per feature, kept by number within it.
//
// Every list without a row takes kDefaultListCap at the gate. A row's cap is the list's
// legitimate size from the source its reason names: the design's count or the width of the field
// that counts or numbers the entries. A design table that ships here is a sample: it bounds what
// a screen draws, never what a handler keeps, so a list of ids is kept whether the shipped table
// has their rows or not. A row of a history says which end a cut keeps: the end its window
// shows. Every list a feature or a design table lets grow past the default has a row: what the
// player holds (bags, worn pieces, mail, friends, guild members, tasks, achievements, heroes and
// partners), the progress lists, the rankings, the auction.
//
// The lists that take the default, because no source states a count for them, by where they
// travel.
//
// Items, partners and the role's records:
// - an item record's lists, wherever it travels (10500, 10502, 10526, 10540, 10599, 11221,
//   15801, 18713, 19810, 20800, 21430, 21600 ...): attrs_ext, one value per code of
//   GoodsVo::AttrExt (71 codes); attrs_ext_list, one list per code of GoodsVo::AttrExtList (13);
//   str_ext_list, one text per code of GoodsVo::StringExt (2); attrs_ext_one_list, one list per
//   code of AttrsExtOneList (2); jewel_list, one jewel per socket, at most four by EqmJewel's
//   grooves; and the same lists of a changed piece (10543 attrs_ext) and of a strengthened
//   fate stone (21434);
// - a piece's attribute lines (attrs_ext_list.attr, the attr of 10529 and 17703-17705, 17706
//   item_list.attr, 21434): each an attribute of the design's attribute table (AttrId2Key,
//   sixty) that the piece rises or falls by;
// - the values of an attrs_ext_one_list entry (attr_one_list): the skills of a weapon or a
//   wedding ring; nothing states a count, and a piece's tips list them;
// - the shared item (10526 items) and the shown partner (11221 partner_list) and hire offer
//   (18713 role_list and its partner_list): the answer's first entry is shown; a hire offer's
//   worn pieces (18713 role_list.eqm_list) are a partner's, as 11221's eqm_list;
// - a partner record's lists, wherever it travels (11200 partner_bag, 11201, 11221, 18713,
//   18714 partner_list): its attribute totals (partner_attr, also 11210), one record of which
//   the pages read the first; its aptitudes (aptitude), one per aptitude code; its skills
//   (skill, jindan_skill, talisman_skill, also 11204 and 11211): neither the design nor a shipped
//   table counts them, and the partner's skill page lists them together;
// - the role's attributes (10303, 10306 attr): one record, of which the pages read the first;
// - the partner bag's gift partners (11200 gratis), which nothing reads;
// - the role's skills (10301, 10303 skill_list): one per skill of its career's row (RoleCareer
//   skill_list), which the auto-fight page reads by skill group;
// - the role's buffs (10301 buffs): one per buff of the design (BuffData), kept by buff id;
//   the design does not state how many a role carries at once;
// - the looks a role plays (animate_res: 10301, 10303, 10959): one per look kind, a key of the
//   design's RoleResArgs;
// - the beast's attribute totals (15801 attr_list: one record), its rebates to claim now
//   (can_item_list, of which the page reads the first) and its skills (skill_list: one per
//   skill group of LingshouAllSkill, a cell each on its page).
//
// Goals' arguments, dungeons and maps:
// - an activity state's arguments (10922-10925 int_args): values by position, of which the
//   activity rules read the first three; a dungeon task's arguments (13002 arg_list), which
//   nothing reads;
// - the cash-coupon shop's bought counts and limits (13401 buy_list, init_args): one per goods
//   of the shop's design rows (ExchangeByType), five at most;
// - a scene's monsters for the patrol (10221 mons): neither a shipped table nor the design counts a
// scene's
//   monsters, and the patrol holds the ones announced after (10212) to the same count;
// - a dungeon result's items (13003, 13027 items): a cell each on the victory screen's paged
//   row, which makes the page shown and the next; nothing states how many a dungeon drops;
// - the last battle's output (13017 hero_out, mon_out, role_out): one per fighter, at most the
//   places of a fight's two sides (30, as 20010's);
// - the fire trial's bonus percents (13029, 13054, 13055 effect_type_per): one per effect type,
//   three by their design (attack, defence, heal); a run's and a record's gains (13029, 13058
//   gain): one per asset, the design's 46 asset codes (AssetsEnToCode); a run's items (13029),
//   shown as a box count, of which nothing states a count; a run's settled items (13056
//   items), a cell each on the settlement's row, which scrolls past its six; nothing states how
//   many a run drops; a supply offer's effects (13054 EffectList), a card each on the offer's
//   row, which scrolls past its three and makes the cards near the part shown: the effect table
//   (Effect) is not shipped and the design does not count them; the dungeons carrying a reward mark
//   (13058 AwardBidList), one per tab of the lobby, and a round's difficulty options (13059
//   hard_boss), one per difficulty row of the round: the fire trial's tables (SealHard) are not
//   shipped and the design does not count them;
// - the gates of the four doors: the question NPCs and the gate's boss (13068 npc_status, mons),
//   a verse's lines (13069 verse_status), the four guards (13072 mon_status) and the four
//   floors (13073 floor_count) by their design;
// - a boss dungeon's bosses (13040 MonList): the dungeon table names none and the design does not
// count them;
//   the boss row scrolls past the screen's left edge and makes the heads near the part shown;
// - the demon tower's floor bosses (13032 BossList): a floor row names one boss
//   (DungeonTower), of which the side bar shows the first; the sworn floor's formation stones,
//   monsters and bosses (13088 ElemList, MonList, BossList) and the seal-demon floor's kill
//   targets (18833 mon_list, the first shown): a floor's design, no count stated;
// - a sweep's items (13081, 21307 items): a cell each on the tally's row, which scrolls past the
//   band's width and makes the cells in view; nothing states how many a sweep drops;
// - the ranking around the player on an endless run's settlement (13078 rank_list): nothing
//   states how many places the server sends; the settlement makes the rows near the part shown;
// - the endless trial's fortune partners of the day (13074 partner_list): a partner of PartnerBase
//   each, a table the client does not ship, and nothing states how many a day brings; the lobby's
//   row and the formation's strip scroll once they pass their width;
// - the mid-autumn dungeon's team ranking (13091 rank_list): nothing states how many teams the
//   server ranks (the design rewards ten); the settlement makes the rows near the part shown;
// - the single dungeons of the VIP and fly-up series: their records (13080, 21306 list), the
//   one-key sweep's rows (21314 list) and the sweep queues (13084-13087, 21310-21313
//   one_key_sweep_list): one per single dungeon of the series, the design's seven VIP
//   (DungeonVipSingleShow) and five fly-up (DungeonVipSingle2Bids);
// - the golden cicada run: the rewards so far (19809 rewards), one per asset code (46); the
//   lobby's and the result's rewards (19808 daily_rewards, leader_rewards; 19810 rewards,
//   leader_rewards, items): nothing states how many a day or a run gives, and their rows scroll,
//   making the cells in view; the result's four cards and their prices (19811 rewards2); the
//   supplies held and offered (19812 my_supply, supply_list): a supply per wave (wave_limit,
//   six) of the design's supplies (DunEscort2Supply);
// - the devil train's guards (21900 mon_list: the design's four, DemonDanceConst.mon_bids1),
//   its demons (21903 mon_list: six, mon_bids2), its war zones (21901 group_list: three,
//   DemonDanceGroup by its design) and a team's members on a board (21901 team_list.role_list: a
//   team's places, ten at most elsewhere).
//
// Event pages:
// - a holiday's goals (16603, 16620 aim_list): the goals are the server's own, and neither the
//   design nor a shipped table states how many a holiday has (the group buy and the multi-reward
//   page lay out those in view); a holiday's own values (16603, 16620 int_args: read by position,
//   the first few) and the reward marks of an event page (item_effect_list: one per reward item
//   shown; effect_type_per). A group's holidays and a goal's keyed arguments have their rows;
// - the crowd treasure's prizes of an order (16630 list.item_list, 16634, 16635
//   order_list.item_list, 16636 item_list) and its latest winners (16631 list, drawn seven a
//   time as the list bounces): nothing states a count;
// - the secret orders (16626): its order groups (list: each of a one-byte grade, which groups
//   may share, as the first group of a grade is the one found), a group's rewards and orders
//   (list.item_list, list.mission_list: the mission table OrderMission ships empty) and the
//   page's reward marks: nothing states a count;
// - the lucky box's and the card flip's win records (16612, 16624 his_list): nothing counts
//   them (the lucky box lists every one, the card flip LuckyBoxStatic's max_his_len), and pushed
//   ones (16613, 16625) go in front, the list keeping the newest of the default;
// - the festival gift packs claimed (16628 award_list): one per pack of HolidayGift (five);
// - the choice login reward's offers and today's rewards (16640, 16641 choose_list,
//   reward_list), the Halloween page's rewards and candy milestones (16644 item_list,
//   progress_list): nothing states a count; the gold wheel's three turns (16655 num_list, index 1
//   to 3); the anniversary draw's reward states (16662 times_reward), which the client does not
//   read; the tower's claimed rewards (16667 reward_list): one a draw, at most the largest draw of
//   GoldenTowerCount (50), which the handler reads at run time;
// - the dice hunt: the board's cells (16671 index_list: BRStatic2's index_num, 35), its open
//   secret shops (16671, 16672 shop_list: a one-byte shop id, which shops may share), the event
//   records and their rewards (record_list, record_list.reward), a throw's rewards (16672
//   reward), the lap rewards (16674 list, list.rewards) and a secret shop's goods (16676
//   item_list): nothing states a count;
// - the lucky-cat wheel's six sectors (16683 indexs) and its records (16683, 16684 records: the
//   window shows LimitConstant's fortune_cat_records, 30); the golden eggs' prizes (16685
//   show_rewards): nothing states how many an event shows, and the prize row pages through them;
// - the online rewards' states (16903 status): one per threshold of a set of the OnlineReward
//   table, which the client does not ship;
// - the registration goals (17110): its fourteen days (day_list), a day's tasks (day_list
//   task_list and grow_list, of a task table the client does not ship) and the shop's bought
//   counts (shop_limits): nothing states a count of tasks or goods;
// - the partners' equipment swap (17707 item_list: what two partners wear, 32 each, as 11221)
//   and the one-partner level-up's quote (17708 list: a partner's worn pieces, 32);
// - the arena's first-entry rewards (17901, 17908 reward_list: one per rank threshold; 17908's
//   is not read) and the partner arrival's level goals (22000 mission_list1, of the event's design
//   table, which the client does not ship): nothing states a count;
// - the rewards of a recovery entry (16646, 16648, 19600, 19602 list.reward_list) and of the
//   golden cicada's cards (19809, 19811): nothing states a count;
// - the riddle's right characters (16112 correct_answer_list: one per slot of its answer, as many
//   as the client sent), the lucky quiz's options (16114 answer_list: A to D) and the previous
//   question's lucky players (lucky_role, of whom the window shows three);
// - the anniversary wheel's extra rewards of a draw count (16661 times_reward.list,
//   per_time_reward.list): nothing states a count; their row scrolls;
// - the wish wall's goals (16614 aim_list): a box each, spread along the bar, which fills toward
//   the last; nothing states a count;
// - the lucky wheel (11717-11720): its ten prizes (reward_list), its win records (record_server:
//   newest first; the window shows LuckyTurnTableConstant's record_len, 20) and the best prizes
//   it previews (show_list): nothing states a count of records or previews.
//
// The rest:
// - the gains and prices of one answer: the assets one purchase needs (10532, a gold cost and
//   its few assets), the coin values and prices of the bids a view asked about (10531, 10584;
//   10560 args: one for each item the cost view asked about, its few short materials), the
//   escort's rewards, one per fairy quality (12431), a sign-in day's reward (14101 assets and
//   items); the level gifts' states (10527, 10528: one per gift level of the design's
//   ItemNewGift, 22 rows), the compose results' bids (10523, 10524), which nothing reads;
// - the travel shop's goods and score boxes (12857, 12858 and the items inside them): neither the
//   design nor a table counts a shop's goods; the vitality reward steps and the thresholds claimed
//   of them (13790 huoli_limit_list and its item_list, 13781 and 13787 lingqu_list): a row of steps
//   on the vitality bar, no count stated;
// - the cross-server steps (18402 step_list: one per step of the group's set of GroupControl,
//   steps 1 to 4) and a server's first-kill team (step_list.srv_list.role_list: a team, ten at
//   most as 13200's);
// - the formations (18700-18708 info_list and pos_info: one per formation kind, eight in
//   FormationType) and their places (hero_pos_info, member_pos_info, partner_pos_info: a
//   formation's places, five at most by RoleNum), the cheer partners (18706, 18707 cheer_hero:
//   three at most by RoleCheerNum);
// - the peak-war result's fighters and up-battles (18805 battle_role, up_bat_list): no count
//   stated;
// - the guild defence's week (21100, 21101: seven days by their design), its side-data patches
//   (21106: one per key of the side data), its skill counts, one per row of GuildDungeonShop
//   (21110, 21111; four rows), the resolved fate stones' echo (21433, which nothing reads);
// - the promotion guide's defeat advice (20022: up to four icons by its design), its power
//   comparison (20100 power: codes 1 and 2) and a system's values (promote.val: positions 1 to
//   4);
// - the auto-fight plans (10642 list: the default plan and three named ones) and a plan's skill
//   order (skill_list in 10642, 10643, 10646: fifteen slots, one skill each);
// - the trophy arena's opponents (11300 pk_show: the window's five challenge rows) and each
//   one's partners (pk_show.partner_list: a line-up, at most a fight's 30 places as 11310's);
// - a couple ranking's roles (12994 rank_list.role_list: a pair, two heads) and a chat line's
//   speaker (12761 role_list, 12766 msg_list.role_list: its first entry is the speaker);
// - the endless trial's team formations (13250 info_list) and a line-up's cheer partners (14009
//   cheer_hero): nothing states a count, and the formation board draws its own places.
//
// The battle's rounds:
// - the looks a fighter or a summon plays (animate_res: 20010, 20012, 20013, 20015): each fills
//   one of the look slots the fighter record names (nine parts by ant_id and the whole body),
//   a later one for a slot replacing the earlier, so a server sends one a slot;
// - a target share's magic records (20012, 20013 magic_list): the changes one play makes to one
//   target, each a magic of the play's skill or a buff it sets off (SkillMagic, which the
//   client does not ship), and the extra effect texts of a magic record (effect_list): rows of
//   FabaoEffectDesc, which the client does not ship either; nothing states a count of them;
// - a magic record's replaced values (change_list): two by their keys, the percentage (1) and
//   the plain value (2);
// - a fighter's skills (skills: 20010, 20012, 20013, 20015): what a player, partner or monster
//   has learned; the career, partner and monster tables that list them are not shipped and the
//   design does not count them, and the skill bar gives buttons to the first its slots hold;
// - the own fighter's cooldowns (20012 cooldown): one per skill it has, as its skills; and the
//   skills replaced during the fight (20035 cooldown): one for each cooldown held, at most.

// A partner bag's one-byte volume (11200) of partners, each wearing what a shown partner does
// (11221's worn pieces), or six fate stones.
constexpr size_t kPartners = 255;
constexpr size_t kWornByPartners = kPartners * 32;
constexpr size_t kPartnerFateStones = kPartners * 6;
// A change list whose entries name each its bag: the partners' worn pieces and the cells of
// every other bag the bag store keeps (fourteen codes beside the worn bag).
constexpr size_t kOtherBags = 14;
constexpr size_t kBagCells = 255;
// What a list's own 16-bit count holds: a list whose entries nothing else bounds.
constexpr size_t kListCount = 65535;
constexpr size_t kPiecesOfEveryBag = kWornByPartners + kOtherBags * kBagCells;

constexpr ServerListCap kCaps[] = {
    // dungeon
    {13010, "bids", kListCount,
     "the passed dungeons, kept by their 32-bit bid whether the shipped design (Dungeon, a sample "
     "of five) has their row or not: nothing but the list's own 16-bit count bounds them"},
    {13011, "chapter_star", kListCount,
     "the chapter stars, kept by their 32-bit chapter id and mode whether the shipped design "
     "(Chapter, a sample of three) has the chapter or not: the list's own 16-bit count"},
    {13015, "chapter_reward", kListCount,
     "the claimed chapter boxes, kept by chapter, mode and step whether the shipped design has "
     "the chapter or not: the list's own 16-bit count"},
    {13003, "gain", 256,
     "the star result's gains: one per asset, named by a one-byte asset code (type); the "
     "victory screen shows those of its four codes"},
    {13018, "items", 1, "a flipped card's items: the card shows the first, nothing reads the rest"},
    {13018, "items_other", 5, "the other cards' items: one per card, of the victory screen's five"},
    {13019, "items", 1, "a flipped card's items: the card shows the first, nothing reads the rest"},
    {13019, "items_other", 5, "the other cards' items: one per card, of the victory screen's five"},
    {13027, "gain", 256,
     "a passed dungeon's gains: one per asset, named by a one-byte asset code (type); the "
     "victory screen shows those of its four codes, the floor screen's row scrolls past seven"},
    {19810, "rewards2", 4,
     "the golden cicada result's cards: one record per card of the four it deals (the free one "
     "and the three priced)"},
    {19810, "show_rewards", 4,
     "what the golden cicada result's face-down cards show on leaving: one per card of the four "
     "it deals, the first entries of the show list; nothing reads the rest"},

    // action
    {12849, "goods_list", 100,
     "the coupon shop's offers: nothing states a count, the default; the grid builds a page of "
     "eight as the player turns to it"},
    {12849, "item_effect_list", 100,
     "the coupon shop's reward marks: one per goods item shown, as many as its offers"},
    {16603, "aim_list.item_list", 20,
     "a goal's rewards: the widest goal row (710 wide, cells 84 apart) shows eight; a daily "
     "gift's card shows the one at its day (aim), and the gift gives a reward on each of the "
     "four days its design tips name (TipsConstant's sky_gift_tips)"},
    {16603, "rank_list", 255,
     "a holiday's list of roles: nothing in it counts or numbers its entries (no place field), "
     "so the bound is a screen's: the god-send list makes a row for every rank at once and the "
     "new-rank strip a head place per entry, so it is held to the largest ranking the client "
     "shows, a ranking page of one-byte places (12901's 255); the marriage ranking keeps all "
     "of it (two entries a couple: 128 couples) and the VIP-opening page pages it six rows at "
     "a time"},
    {16605, "status", kListCount,
     "the open states of the holidays asked, kept whole (a holiday may come more than once): the "
     "list's own 16-bit count"},
    {16620, "holiday_list.aim_list.item_list", 20, "a goal's rewards, as 16603's"},
    {16620, "holiday_list.rank_list", 255,
     "a holiday's list of roles, as 16603's: no field numbers it, the pages are built for 255"},
    {16621, "card_list", 9, "the card flip's board: nine cards"},
    {16621, "reward_list", 9, "the card flip's prize strip: one prize under each of nine cards"},
    {16665, "record_list", 15,
     "the firecracker tower's server-wide records: its window shows the first 15 (its fifteen "
     "lines) and nothing else reads the rest"},
    {16666, "run_list", 50,
     "the firecracker tower's steps: one a draw, at most the largest draw of GoldenTowerCount "
     "(50), which the handler reads at run time"},
    {16668, "record_list", 15, "the firecracker tower's server-wide records, as 16665's"},
    {16679, "index_list", 8, "the star-light wheel's eight cells"},
    {16679, "reward_list", 8, "the star-light wheel's eight reward rows"},
    {16679, "reward_list.rewards", 4, "the cells a star-light reward row shows"},
    {16680, "index_list", 8, "the star-light wheel's eight cells"},
    {16680, "indexs", 9, "a star-light chain: each of eight stars once, then an empty cell"},
    {16685, "egg_list", 8, "the golden eggs' eight places"},
    {16685, "records", 15,
     "the golden eggs' server-wide records: the window shows the first 15 (its fifteen lines), "
     "the newer ones of a break before them, and nothing else reads the rest"},
    {16686, "egg_list", 8, "the golden eggs' eight places"},
    {16686, "records", 15,
     "a break's new records: each put before the shown ones, so the last comes first, and the "
     "window shows 15 lines: the last 15 are all it can show",
     ListKeep::Last},

    // stage
    {15700, "shenqi_list", 255,
     "the own artifacts, by a 32-bit id whose width bounds nothing: the artifact model's own "
     "bound of what a player owns (ArtifactModel::kMaxOwnArtifacts), which it keeps whether the "
     "shipped design has their rows or not"},
    {20800, "items", 4, "the seat's worn pieces: one per seat equipment type (210-213)"},
    {20800, "skill_list", 255,
     "one skill at most per seat stage (a one-byte stage), kept whether the shipped design has "
     "the stage or not"},
    {20800, "surface_list", 255,
     "seat stages and looks share one id space, the look in use is one byte"},
    {20800, "surface_star", 255, "one star per seat look (stages and looks, one-byte ids)"},
    {21600, "items", 4, "the spirit artifact's worn pieces: one per its equipment type (215-218)"},
    {21600, "skill_list", 255,
     "one skill at most per spirit artifact stage (a one-byte stage), kept whether the shipped "
     "design has the stage or not"},
    {21600, "surface_list", 255,
     "spirit artifact stages and looks share one id space, the look in use is one byte"},
    {21600, "surface_star", 255,
     "one star per spirit artifact look (stages and looks, one-byte ids)"},

    // chongzhi and the shops
    {13410, "record", 100,
     "the server's cash-coupon exchanges, asked every 10 s: neither the design nor a table counts "
     "them, the "
     "default"},
    {13411, "record", 100,
     "the own cash-coupon exchanges: neither the design nor a table counts them, the default; the "
     "popup lists "
     "every one kept"},
    {13901, "charge_list", 100,
     "the ingot products: each is sold at a price of the edition's charge table (ChargeList, at "
     "most 17 rows shipped), which the hundred holds"},
    {13906, "val_list", 100,
     "a currency's exchange products: neither the design nor a table counts them, the default"},
    {16900, "status", 100,
     "the accumulated-recharge tiers: one per row of a design table the client does not ship; "
     "nothing counts them, the default"},

    // common widgets
    {10582, "item_list", 65535,
     "the items one gift or box gives: neither the design nor a table counts them, the list's own "
     "16-bit "
     "count; the popup gives each a place and makes cells only near the part shown"},
    {10582, "extra_items", 65535, "the extra items of the same reward, as item_list"},
    {10599, "rewards", 65535,
     "the rewards one use gives: neither the design nor a table counts them, the list's own 16-bit "
     "count; "
     "the popup draws them as 10582's"},
    {10599, "items", 65535, "the whole item records of the same reward, as rewards"},
    {11309, "prize", 65535,
     "the star-soul box's prizes: neither the design nor a table counts them, the list's own "
     "16-bit count; "
     "the popup draws them as 10582's"},
    {17715, "list", 65535,
     "the materials a resolved partner artifact returns: neither the design nor a table counts "
     "them, the "
     "list's own 16-bit count; the popup draws them as 10582's"},

    // what the player holds: a cut would lose it
    {10401, "hero_bag", 256,
     "the hero bag: one record per hero, whose id the chip changes (10408) name in one byte"},
    {10401, "hero_chip", 256, "the hero chips: one count per hero, as the hero bag's"},
    {10500, "items", kWornByPartners,
     "a bag's changed items: at most its cells, a one-byte volume (10510), which the handler "
     "holds a bag to; the partners' worn bag holds a partner bag of partners in full"},
    {10501, "num_up_arr", kWornByPartners,
     "a bag's changed counts: at most its cells, a one-byte volume (10510), which the handler "
     "holds a bag to; the partners' worn bag changes what a partner bag of partners wears"},
    {10502, "items", kWornByPartners,
     "a bag's whole contents: at most its cells, a one-byte volume (10510), which the handler "
     "holds a bag to; the partners' worn bag holds a partner bag of partners in full"},
    {10503, "del_ids_arr", kWornByPartners,
     "a bag's removed items: at most its cells, a one-byte volume (10510), which the handler "
     "holds a bag to; the partners' worn bag loses what a partner bag of partners wears"},
    {10508, "pos_up_arr", kWornByPartners,
     "a bag's moved items: at most its cells, a one-byte volume (10510), which the handler "
     "holds a bag to; the partners' worn bag moves what a partner bag of partners wears"},
    {10515, "durable_update", kPiecesOfEveryBag,
     "the worn and bagged pieces whose durability changed, each naming its bag: every partner's "
     "worn pieces and each other bag's one-byte volume of cells, which the handler holds each "
     "bag to"},
    {10540, "eqm_list", kPartners,
     "the partners whose worn pieces are replaced at once: a partner bag's one-byte volume of "
     "partners (11200)"},
    {10800, "mail", kListCount,
     "the mailbox: every mail held; neither the design nor a shipped table states a mailbox size, "
     "so it keeps "
     "what the list's own 16-bit count holds"},
    {11200, "partner_bag", 255, "the partner bag: every partner, at most its one-byte volume"},
    {11207, "lev_list", kPartners,
     "the partners whose level changed: at most a partner bag's one-byte volume (11200)"},
    {11209, "lift_list", kPartners,
     "the partners whose lifetime changed: at most a partner bag's one-byte volume (11200)"},
    {11223, "power_list", kPartners,
     "the partners whose power changed: at most a partner bag's one-byte volume (11200)"},
    {12400, "mission_list", kListCount,
     "the task list: every task held; the task table lies outside the shipped design, which "
     "states no count, so it keeps what the list's own 16-bit count holds"},
    {12401, "missions", kListCount, "the task list's changes: as many as the task list"},
    {12402, "missions", kListCount, "the task list's changes: as many as the task list"},
    {12405, "update_mission_list", kListCount, "the task list's changes: as many as the task list"},
    {12406, "del_mission_list", kListCount, "the task list's changes: as many as the task list"},
    {12407, "add_mission_list", kListCount, "the task list's changes: as many as the task list"},
    {12408, "delete_list", kListCount, "the task list's changes: as many as the task list"},
    {12409, "missions", kListCount, "the task list's changes: as many as the task list"},
    {13300, "friend_list", kListCount,
     "the friend list: every friend; neither the design nor a shipped table states a friend limit, "
     "so it keeps "
     "what the list's own 16-bit count holds (the friends are held by role, nothing is drawn "
     "per entry)"},
    {13369, "black_list", kListCount, "the blocked players: as the friend list (13300)"},
    {13519, "guid_roles", kListCount,
     "a guild's members: as many as the guild's member limit, which the server gives in the "
     "16-bit max_role_count of 13518 (no shipped table states it by guild level)"},
    {13542, "guid_roles", kListCount, "a guild's members, as 13519's"},
    {16400, "chengjiu", kListCount,
     "a tab's achievements: one per achievement of the design (ChengJiuData) in the category; a "
     "record is kept only for an id the design has, so the records hold at most the design's "
     "count and the gate holds what the list's count does"},
    {16400, "chengjiu_has", kListCount, "a tab's finished achievements, as its achievements"},
    {16400, "chengjiu_rate", kListCount, "a tab's achievement rates, as its achievements"},

    // rankings
    {12901, "rank_list", 255, "a ranking: a one-byte rank"},
    {12902, "rank_list", 255, "a ranking: a one-byte rank"},
    {12903, "rank_list", 255, "a ranking: a one-byte rank"},
    {12904, "rank_list", 255, "a ranking: a one-byte rank"},
    {12911, "rank_list", 255, "a ranking: a one-byte rank"},
    {12912, "rank_list", 255, "a ranking: a one-byte rank"},
    {12913, "rank_list", 255, "a ranking: a one-byte rank"},
    {12914, "rank_list", 255, "a ranking: a one-byte rank"},
    {12915, "rank_list", 255, "a ranking: a one-byte rank"},
    {12916, "rank_list", 255, "a ranking: a one-byte rank"},
    {12917, "rank_list", 255, "a ranking: a one-byte rank"},
    {12918, "rank_list", 255, "a ranking: a one-byte rank"},
    {12919, "rank_list", 255, "a ranking: a one-byte rank"},
    {12920, "rank_list", 255, "a ranking: a one-byte rank"},
    {12921, "rank_list", 255, "a ranking: a one-byte rank"},
    {12922, "rank_list", 255, "a ranking: a one-byte rank"},
    {12923, "rank_list", 255, "a ranking: a one-byte rank"},
    {12924, "rank_list", 255, "a ranking: a one-byte rank"},
    {12925, "rank_list", 255, "a ranking: a one-byte rank"},
    {12926, "rank_list", 255, "a ranking: a one-byte rank"},
    {12927, "rank_list", 255, "a ranking: a one-byte rank"},
    {12928, "rank_list", 255, "a ranking: a one-byte rank"},
    {12929, "rank_list", 255, "a ranking: a one-byte rank"},
    {12930, "rank_list", 255, "a ranking: a one-byte rank"},
    {12931, "rank_list", 255, "a ranking: a one-byte rank"},
    {12932, "rank_list", 255, "a ranking: a one-byte rank"},
    {12933, "rank_list", 255, "a ranking: a one-byte rank"},
    {12934, "rank_list", 255, "a ranking: a one-byte rank"},
    {12973, "rank_list", 255, "a ranking: a one-byte rank"},
    {12975, "rank_list", 255, "a ranking: a one-byte rank"},
    {12976, "rank_list", 255, "a ranking: a one-byte rank"},
    {12977, "rank_list", 255, "a ranking: a one-byte rank"},
    {12978, "rank_list", 255, "a ranking: a one-byte rank"},
    {12979, "rank_list", 255, "a ranking: a one-byte rank"},
    {12980, "rank_list", 255, "a ranking: a one-byte rank"},
    {12981, "rank_list", 255, "a ranking: a one-byte rank"},
    {12982, "rank_list", 255, "a ranking: a one-byte rank"},
    {12983, "rank_list", 255, "a ranking: a one-byte rank"},
    {12984, "rank_list", 255, "a ranking: a one-byte rank"},
    {12985, "rank_list", 255, "a ranking: a one-byte rank"},
    {12986, "rank_list", 255, "a ranking: a one-byte rank"},
    {12987, "rank_list", 255, "a ranking: a one-byte rank"},
    {12988, "rank_list", 255, "a ranking: a one-byte rank"},
    {12989, "rank_list", 255, "a ranking: a one-byte rank"},
    {12990, "rank_list", 255, "a ranking: a one-byte rank"},
    {12991, "rank_list", 255, "a ranking: a one-byte rank"},
    {12992, "rank_list", 255, "a ranking: a one-byte rank"},
    {12993, "rank_list", 255, "a ranking: a one-byte rank"},
    {12994, "rank_list", 255, "a ranking: a one-byte rank"},
    {12995, "rank_list", 255, "a ranking: a one-byte rank"},
    {12996, "rank_list", 255, "a ranking: a one-byte rank"},
    {12997, "rank_list", 255, "a ranking: a one-byte rank"},
    {12998, "rank_list", 255, "a ranking: a one-byte rank"},
    {12999, "rank_list", 255, "a ranking: a one-byte rank"},
    {13354, "role_list", 255, "a ranking: a one-byte rank"},
    {14801, "lian_list", 255, "the furnace's slots: a one-byte ord"},
    {14802, "lian_list", 255, "the furnace's slots: a one-byte ord"},
    {14803, "lian_list", 255, "the furnace's slots: a one-byte ord"},
    {17504, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17505, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17517, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17530, "guild_list", 255, "a ranking: a one-byte rank"},
    {17534, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17535, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17547, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {17552, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {18033, "rank_list", 255, "a ranking: a one-byte rank"},
    {18751, "rank_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {18752, "rank_list", 255, "a ranking: a one-byte rank"},
    {18806, "role_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {19300, "local_vote_list", 255,
     "a ranking of wider ranks: no count stated, as the one-byte rankings"},
    {19807, "rank_list", 255, "a ranking: a one-byte rank"},
    {19814, "rank_list", 255, "a ranking: a one-byte rank"},
    {19815, "rank_list", 255, "a ranking: a one-byte rank"},
    {19816, "rank_list", 255, "a ranking: a one-byte rank"},
    {20311, "rank_list", 255, "a ranking: a one-byte rank"},
    {21001, "rank_list", 255, "a ranking: a one-byte rank"},
    {21005, "rank_list", 255, "a ranking: a one-byte rank"},
    {21201, "rank_list", 255, "a ranking: a one-byte rank"},
    {21203, "rank_list", 255, "a ranking: a one-byte rank"},
    {21204, "rank_list", 255, "a ranking: a one-byte rank"},
    {21205, "rank_list", 255, "a ranking: a one-byte rank"},
    {21206, "rank_list", 255, "a ranking: a one-byte rank"},
    {21207, "rank_list", 255, "a ranking: a one-byte rank"},
    {21208, "rank_list", 255, "a ranking: a one-byte rank"},
    {21209, "rank_list", 255, "a ranking: a one-byte rank"},
    {21210, "rank_list", 255, "a ranking: a one-byte rank"},
    {21211, "rank_list", 255, "a ranking: a one-byte rank"},
    {21212, "rank_list", 255, "a ranking: a one-byte rank"},
    {21213, "rank_list", 255, "a ranking: a one-byte rank"},
    {21214, "rank_list", 255, "a ranking: a one-byte rank"},
    {21215, "rank_list", 255, "a ranking: a one-byte rank"},
    {21216, "rank_list", 255, "a ranking: a one-byte rank"},
    {21217, "rank_list", 255, "a ranking: a one-byte rank"},
    {21218, "rank_list", 255, "a ranking: a one-byte rank"},
    {21502, "guild_list", 255, "a ranking: a one-byte rank"},
    {21502, "member_list", 255, "a ranking: a one-byte rank"},
    {21502, "member_list2", 255, "a ranking: a one-byte rank"},
    {21905, "rank_list", 255, "a ranking: a one-byte rank"},
    {21906, "rank_list", 255, "a ranking: a one-byte rank"},
    {21907, "rank_list", 255, "a ranking: a one-byte rank"},
    {22213, "rank_list", 255, "a ranking: a one-byte rank"},
    {22214, "rank_list", 255, "a ranking: a one-byte rank"},
    {22215, "rank_list", 255, "a ranking: a one-byte rank"},

    // the trophy arena's fight reports
    {11300, "pk_record", 100,
     "the trophy window's fight reports: neither the design nor a table counts them, the default; "
     "they arrive "
     "oldest first and the window shows the newest first, so the newest are kept; the window "
     "builds their rows a page at a time as the player scrolls",
     ListKeep::Last},
    {11307, "pk_record", 100,
     "new fight reports, appended to the window's: as many as 11300 brings; they arrive oldest "
     "first, the newest are kept",
     ListKeep::Last},

    // lists whose entries a one-byte id, day or kind numbers: at most 256 of them
    {14103, "list", 256, "the vitality rewards: numbered by a one-byte id"},
    {14107, "list", 256, "the find-back entries: numbered by a one-byte id"},
    {14108, "list", 256, "the find-back entries claimed: numbered by a one-byte id"},
    {14600, "get_day", 256, "the days claimed: each of a one-byte kind"},
    {16610, "reward_list", 256, "the lucky box's rewards: numbered by a one-byte id"},
    {16611, "reward_list", 256, "the lucky box's rewards: numbered by a one-byte id"},
    {17600, "get_day", 256, "the days claimed: numbered by a one-byte day"},
    {13028, "dung_list", 255,
     "the open dungeons: as many as the answer's one-byte count, which the client stores as the "
     "entry count"},
    {13034, "CengList", 256, "the demon tower's floors: numbered by a one-byte floor (ceng)"},
    {17110, "target_reward_list", 256,
     "the registration goals' progress rewards claimed in days 1-7: a one-byte target id each"},
    {17110, "target_reward_list2", 256,
     "the registration goals' progress rewards claimed in days 8-14: a one-byte target id each"},

    // friends and the guild's event record
    {13309, "del_list2", kListCount, "friends removed at once: at most the friend list (13300)"},
    {13321, "request_list", kListCount, "the friend requests: as many as the friend list (13300)"},
    {13322, "add_list", kListCount, "friends added at once: at most the friend list (13300)"},
    {13586, "msg_list", 20,
     "the guild event record: the window takes its first 20 entries, and nothing else reads it"},

    // teams and fights
    {11310, "my_hero_hurts", 30, "the own side's partners in a trophy fight: a fight's places"},
    {11310, "target_hero_hurts", 30, "the opponent's partners in a trophy fight: a fight's places"},
    {13200, "team_member_list", 10,
     "the own team's members: a team's largest size, as the demon tower's"},
    {20010, "fighter_info_list", 30, "the fighters of a fight: the places of both sides, as 20015"},
    {20010, "order_list", 30, "the fighters' order: one entry per fighter"},
    {20012, "skill_play.summon_play", 30, "the fighters a round brings in, as 20013"},
    {20013, "order_list", 30, "the fighters' order: one entry per fighter"},

    // anniversary wheel
    {16661, "times_reward", 256,
     "the cumulative extra rewards: one per draw count, a one-byte time; their cells scroll "
     "along one row"},
    {16661, "per_time_reward", 256,
     "the repeating extra rewards: one per draw count, a one-byte time, as times_reward"},

    // the rest
    {10514, "bag_to_eqm", 256, "the one-key equip: an entry per worn place, a one-byte place"},
    {10514, "bag_replace_eqm", 256, "the one-key equip: an entry per worn place, a one-byte place"},
    {10578, "item_list", 256, "the gift choice's candidates: a one-byte place each"},
    {10922, "act_list", 256, "the activity states the hub asks for, as 10924's"},
    {10924, "act_list", 256, "the activity states the hub keeps"},
    {11221, "eqm_list", 32,
     "a shown partner's worn pieces: one per worn place (EqmPos names thirteen) and six fate "
     "stones"},
    {12435, "team_win", 10, "the escort guess's team members: a team's largest size, as 13200's"},
    {12438, "team_win", 10, "the escort guess's team members: a team's largest size, as 13200's"},
    {12722, "offline_list", kListCount,
     "the senders of offline private lines taken at login: any role may write to the player, so "
     "nothing but the list's own 16-bit count bounds them; each sender's lines go to its own "
     "conversation"},
    {12722, "msg_list", 100,
     "a sender's offline lines: a conversation keeps its newest 50 (the chat's per-conversation "
     "count), which the hundred holds; they arrive oldest first, the newest are kept",
     ListKeep::Last},
    {12742, "asset_list", 100,
     "one gain's assets, each a run of a line or a line of its own: neither the design nor a table "
     "counts "
     "them, the default"},
    {12766, "msg_list", 100,
     "a channel's history lines: a channel keeps at most its newest 40 (the chat's channel "
     "counts), which the hundred holds; they arrive oldest first, the newest are kept",
     ListKeep::Last},
    {13035, "team_list", 10,
     "a floor's best teams: three places, named 第一名 to 第三名 on the rank screen's tabs"},
    {13035, "member_list", 10, "a demon tower team's members: a team's largest size, as 13200's"},
    {13056, "gain", 256,
     "a fire trial run's gains: one per asset, named by a one-byte asset code (type); the "
     "settlement's asset rows scroll past the five it holds"},
    {13075, "rank_list", 100,
     "an endless ranking page: the ranks the client asks (start_rank to end_rank), six at first "
     "and seven a page after"},
    {13741, "learn_list", kListCount,
     "the dishes learned, kept by their 32-bit item bid whether the shipped design (LivePeng, "
     "empty) has the dish or not: the list's own 16-bit count"},
    {13077, "assets", 256, "the assets earned in a run: a one-byte asset code each"},
    {13078, "assets", 256,
     "a run's settled assets: a one-byte asset code each, a widget per code; the gains row "
     "scrolls past the nine the panel holds"},
    {13081, "gain", 256,
     "a sweep's gains: one per asset, named by a one-byte asset code (type); the tally's row "
     "scrolls past the band's width"},
    {13089, "mon_list", 256,
     "the mid-autumn dungeon's targets: numbered in their search order by a one-byte index; the "
     "target bar's row scrolls past the five it holds"},
    {15801, "surface_list", kListCount,
     "the beast's looks, kept by id whether the shipped design has their row or not: a look is "
     "numbered by the 16-bit surface_id its star request (15820) names"},
    {15801, "surface_star", kListCount, "the beast's look stars: one per look, as surface_list"},
    {15801, "items", 8,
     "the beast's worn pieces: one per equipment slot type (BeastConst::kSlotTypes, four and "
     "their four older kinds)"},
    {16200, "boss_list", 200, "the field bosses shown"},
    {16402, "chengjiu", kListCount, "the achievements finished at once, as 16400's"},
    {16403, "chengjiu", kListCount, "the achievements advanced at once, as 16400's"},
    {16404, "chengjiu_rate", kListCount, "the achievements rated at once, as 16400's"},
    {16614, "item_list", 20,
     "a wish wall goal's rewards: its box shows the first, and nothing reads the rest"},
    {16614, "record_list", 100,
     "the wish wall's wishes: neither the design nor a table counts them, the default; they come "
     "newest "
     "first, and the wall shows the first, so the first (newest) are kept"},
    {16615, "record_list", 100, "the wish wall's wishes, as 16614's"},
    {16630, "list", 100,
     "a treasure page's orders: nothing states a count, the default; the page makes its cells "
     "nine at a time as it scrolls"},
    {16633, "list", 1000,
     "a period's buyers: a purchase takes a number at least, and a period's numbers are 16637's "
     "1,000; the popup draws its lines a page at a time"},
    {16635, "order_list", 200,
     "the own treasure periods the design keeps (CrowdLotteryConstant.buyrec_limit, 200, which "
     "the record view names when the list ends); closed orders (order_status 1) are cut before "
     "any running one",
     ListKeep::First, "order_status"},
    {16637, "num_list", 1000,
     "the own share numbers of one order: held as text and drawn fifty a page as the list "
     "scrolls; the server marks a list it cut itself (status 1)"},
    {16646, "list", 512, "the resource recovery's entries, as 19600's"},
    {16648, "list", 512, "the resource recovery's entries, as 19602's"},
    {17116, "list", 256, "the daily goals pushed at once"},
    {17706, "item_list", 100,
     "the pieces one tap levels up: one partner's worn pieces, 32 at most as 11221's, which the "
     "hundred holds"},
    {17902, "rank_list", 100,
     "the arena's challenge list: neither the design nor a table counts the challengers offered, "
     "the default"},
    {17903, "his_list", 100,
     "the arena's battle records: neither the design nor a table counts them, the default"},
    {18020, "item_list", 65535,
     "the guild auction's whole listing (not a page), which replaces the stored one; the auction "
     "states no count: the list's own 16-bit count (the page makes only the rows near the part "
     "shown)"},
    {18020, "buy_list", 65535, "the listing's own bids: one per listed item at most, as item_list"},
    {18020, "notice_list", 65535,
     "the listing's watched items: one per listed item at most, as item_list"},
    {18021, "item_list", 65535, "the guild auction's whole listing, as 18020's"},
    {18024, "record_list", 65535, "the own auction records: as many as the listing holds"},
    {18025, "record_list", 65535, "the guild's auction records: as many as the listing holds"},
    {18026, "notice_list", 65535,
     "the listing's watched items: one per listed item at most, as 18020's"},
    {18710, "partner_list", 12, "the hire market's offers: at most 12 by its design"},
    {18714, "partner_list", 100,
     "the partners the player has hired: neither the design nor a table counts them, the default"},
    {18865, "rank_list", 255, "the chief contest's page: a one-byte row count"},
    {19600, "list", 512, "the resource recovery's entries"},
    {19602, "list", 512, "the resource recovery's entries"},
    {19804, "rank_list", 255,
     "the escort settlement's rows: places numbered by a one-byte ord, every one shown whether "
     "the shipped reward bands (DungeonEscortRank) reach it or not"},
    {19902, "rank_list", 255,
     "the balloon quiz's round ranking: a one-byte count of players (role_num)"},
    {20013, "summon_play", 30, "the fighters a round brings in: the places of both sides"},
    {20015, "fighter_list", 30, "the fighters joining a fight: the places of both sides"},
    {20601, "item_list", kListCount,
     "the sky gifts: one per 16-bit gift id, which the list's own count holds; the layer drops "
     "the cells it shows at once and the next as one is picked up"},
    {21104, "mon_list", 200,
     "the guild defence's monsters on the small map, a marker each: the design sends mon_num "
     "(ten) a wave over max_wave (six) waves (GuildDungeonStatic), which the two hundred holds "
     "with room for those left standing"},
    {21107, "list", 256,
     "the guild dungeon's weekly targets: a one-byte target id (id) numbers them; the handler "
     "reads every one and shows those of the design's rows (GuildDungeonWeek)"},
    {21112, "rank_list", 255, "the guild defence ranking: a page of a one-byte row count"},
    {21430, "role_eqm", 6, "the role's fate stones: six slots"},
    {21430, "partner_eqm", kPartnerFateStones,
     "the partners' fate stones: six slots a partner, for a partner bag of partners (11200)"},
    {21202, "rank_list", 255, "the guild defence cross ranking: a page of a one-byte row count"},
    {21307, "gain", 256,
     "a sweep's gains: one per asset, named by a one-byte asset code (type); the tally's row "
     "scrolls past the band's width"},
    {21901, "group_list.team_list", 255,
     "a guard's board in a war zone: its teams are counted (21900 team_num of tot_num) and the "
     "own team numbered (my_index) by one byte, and the own rank counts the whole board; the "
     "board's scroll view recycles its rows"},

    // items, partners and the role's records (raised from the default)
    {10301, "misc_uint8", 256, "the role's one-byte values: one per one-byte key"},
    {10301, "misc_uint16", 256, "the role's 16-bit values: one per one-byte key"},
    {10301, "misc_uint32", 256, "the role's 32-bit values: one per one-byte key"},
    {10301, "misc_str", 256, "the role's texts: one per one-byte key"},
    {10301, "buffs.effect", 256, "a buff's effect values: one per one-byte key"},
    {10540, "eqm_list.items", 32,
     "a partner's worn pieces: one per worn place (EqmPos names thirteen), within what the worn "
     "bag holds a partner (32, as 11221's)"},
    {10543, "up_date_ext", kWornByPartners,
     "the pieces of a bag whose extension values changed: at most its cells, a one-byte volume "
     "(10510), which the handler holds a bag to; the partners' worn bag changes what a partner "
     "bag of partners wears"},
    {11200, "partner_bag.ext", 256,
     "a partner's extension values: one per key, which 11225 names in one byte"},
    {11201, "ext", 256, "a partner's extension values, as 11200's"},
    {11221, "partner_list.ext", 256, "a partner's extension values, as 11200's"},
    {11225, "ext", 256, "a partner's extension values: one per one-byte key"},
    {18713, "role_list.partner_list.ext", 256, "a partner's extension values, as 11200's"},
    {18714, "partner_list.ext", 256, "a partner's extension values, as 11200's"},

    // goals' arguments, dungeons and maps (raised from the default)

    // event pages (raised from the default)
    {16601, "holiday_list", kListCount,
     "the holidays of a group: the handler drops those banned in the channel, then keeps at most "
     "every holiday the client knows (the 156 whose open states it asks), a tab each; the gate "
     "holds what the list's count does"},
    {16602, "holiday_list", kListCount,
     "a group's claimable counts, kept whole: one per holiday of the group, the list's own "
     "16-bit count"},
    {16620, "holiday_list", kListCount,
     "the records of the holidays asked: at most a group's holidays, as 16601's"},
    {16603, "aim_list.int_args", 256,
     "a goal's keyed arguments: one per one-byte key, which the pages read the goal's values by"},
    {16620, "holiday_list.aim_list.int_args", 256, "a goal's keyed arguments, as 16603's"},
    {16701, "get_info", 256, "the VIP level rewards: one per VIP level, a one-byte level"},

    // the rest (raised from the default)
    {10995, "srv_list", kListCount,
     "the servers of the own cross-server group: neither the design nor a table counts a group's "
     "servers, so "
     "the set keeps what the list's own 16-bit count holds; nothing draws it"},
    {18402, "step_list.srv_list", kListCount,
     "a step's servers: the servers of the own cross-server group, as 10995's; the progress "
     "window adds its rows five at a time as the player scrolls to the end"},
    {10305, "assets", 256,
     "the role's changed assets: one per asset, each named by a one-byte label (the design's "
     "CodeToAssets)"},
    {13781, "huoli_list", kListCount,
     "today's vitality: one per vitality source of the design (Huoli), numbered by a 16-bit id; "
     "the client does not ship the table, so the list keeps what its own count holds, and the "
     "daily window draws the design's rows"},
    {13786, "richang_list", kListCount,
     "the times done today: one per activity of the design (RiChang), numbered by a 16-bit id; "
     "the client does not ship the table, so the list keeps what its own count holds, and the "
     "daily window draws the design's rows"},
    {13786, "status_list", kListCount, "the activities' states: one per activity, as richang_list"},
    {20100, "promote", 256,
     "the progress of every growth system: one per row of the design's Promote, whose ids are a "
     "one-byte code (0 to 255); the guide draws the design's rows"},
    {20101, "resource", 256,
     "which ways of obtaining resources are done: one per way, keyed by its one-byte resource id "
     "(the design's Promote_Way)"},

    // the battle's rounds (raised from the default)
    {20010, "specials", 256, "a fighter's special codes: one per one-byte key"},
    {20012, "skill_play", 256, "a round's plays: numbered by the play's one-byte order"},
    {20012, "magic_play", 30 * 256,
     "a play's target shares: one per fighter of a fight's places (30, as its fighter rows) at "
     "each step of the share's one-byte order"},
    {20012, "specials", 256, "a fighter's special codes: one per one-byte key"},
    {20013, "magic_play", 30 * 256,
     "the round start's target shares: one per fighter of a fight's places (30) at each step of "
     "the share's one-byte order"},
    {20013, "specials", 256, "a fighter's special codes: one per one-byte key"},
    {20015, "specials", 256, "a fighter's special codes: one per one-byte key"},
};

}  // namespace

std::optional<ServerListCap> serverListCap(uint32_t number, std::string_view list) {
    for (const ServerListCap& row : kCaps)
        if (row.number == number && list == row.list) return row;
    const size_t dot = list.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return serverListCap(number, list.substr(dot + 1));
}

size_t serverListCapOf(uint32_t number, std::string_view list) {
    const auto row = serverListCap(number, list);
    return row ? row->cap : kDefaultListCap;
}

std::span<const ServerListCap> serverListCaps() {
    return kCaps;
}

}  // namespace game
