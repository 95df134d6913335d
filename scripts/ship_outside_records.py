#!/usr/bin/env python3
"""Adds a record to Mon, Map, Npc, Title, PartnerBase and Mission for every key that the world,
dungeon and activity tables hold of them (tests/config/data/outside_keys.txt), with the fields
their readers take. Records already shipped are kept as they are. Run from the source tree."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG = os.path.join(ROOT, "assets", "config")
OUTSIDE = {"Mon": "config_mon_data", "Map": "config_map", "Npc": "config_npc",
           "Title": "config_title", "PartnerBase": "config_partner_base",
           "Mission": "config_mission"}


def load(module):
    with open(os.path.join(CONFIG, module + ".json"), encoding="utf-8") as f:
        return json.load(f)


def walk(value, segs, out):
    if not segs:
        out.append(value)
        return
    seg, rest = segs[0], segs[1:]
    if seg == "~":
        text = str(value)
        if "{" in text:
            groups = [g.strip("{} ") for g in text.split("},")]
            value = [[int(x) for x in re.findall(r"\d+", g)] for g in groups]
        else:
            value = [int(x) for x in re.findall(r"\d+", text)]
        walk(value, rest, out)
        return
    if isinstance(value, list):
        items = list(enumerate(value, 1))
    elif isinstance(value, dict):
        items = list(value.items())
    else:
        return
    if seg == "@":
        out.extend(k for k, _ in items)
    elif seg == "*":
        for _, v in items:
            walk(v, rest, out)
    elif isinstance(value, list):
        if seg.isdigit() and 1 <= int(seg) <= len(value):
            walk(value[int(seg) - 1], rest, out)
    elif seg in value:
        walk(value[seg], rest, out)


def wanted():
    """outside table -> {id: [(module, table, path)]}"""
    need = {t: {} for t in OUTSIDE}
    with open(os.path.join(ROOT, "tests", "config", "data", "outside_keys.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            module, table, path, target = line.split()
            out = []
            walk(load(module).get(table), path.split("."), out)
            for key in out:
                if int(key) != 0:
                    need[target].setdefault(int(key), []).append((module, table, path))
    return need


def chinese_number(n):
    digits = "零一二三四五六七八九十"
    return digits[n] if n <= 10 else str(n)


def map_records(ids):
    names, types = {}, {}
    for row in load("config_guaji")["GuajiInfo"]:
        names[row["map_bid"]] = row["disc"]
    for i, row in enumerate(load("config_dungeon_escort_data")["DungeonEscortFloorScene"], 1):
        names[row["scene_bid"]] = row["scene_name"]
        types[row["scene_bid"]] = 1
    tower = load("config_dungeon_tower")
    for table, label in (("DungeonTower", "镇妖塔"), ("DungeonTowerHard", "困难镇妖塔"),
                         ("DungeonTowerVeryHard", "噩梦镇妖塔")):
        for i, row in enumerate(tower[table], 1):
            names[row["map_bid"]] = "%s第%s层" % (label, chinese_number(i))
            types[row["map_bid"]] = 1
    endless = load("config_dungeon_endless_data")["DungeonEndlessStatic"]
    for field, name in (("map_bid", "无尽试炼"), ("hard_map_bid", "无尽试炼·困难"),
                        ("hell_map_bid", "无尽试炼·地狱")):
        names[endless[field]] = name
        types[endless[field]] = 1
    escort2 = load("config_dungeon_escort_data2")["DunEscort2Const"]
    names[escort2["map_bid"]] = "护送秘境"
    types[escort2["map_bid"]] = 1
    seal = load("config_dungeon_seal_demon_data")
    names[seal["DungeonSealDemonStatic"]["hall_map_bid"]] = "封魔大厅"
    types[seal["DungeonSealDemonStatic"]["hall_map_bid"]] = 1
    for maps in seal["DungeonSealDemonSceneType"]:
        for bid in maps:
            names[bid] = "封魔秘境%d" % (bid // 100 % 10 + 1)
            types[bid] = 1
    huaguo = load("config_huaguo_mountain_data")["HuaguoMountainStatic"]
    for field, name in (("ready_map_bid", "花果山备战区"), ("battle_map_bid", "花果山战场"),
                        ("battle_map_bid2", "花果山后山"), ("relive_map_a_bid", "花果山东营"),
                        ("relive_map_b_bid", "花果山西营")):
        names[huaguo[field]] = name
        types[huaguo[field]] = 4
    beast = load("config_animal_fight")["AnimalFightConst"]
    names[beast["ready_map_bid"]] = "斗兽备战区"
    names[beast["fight_map_bid"]] = "斗兽场"
    types[beast["ready_map_bid"]] = types[beast["fight_map_bid"]] = 4
    names[10003] = "长安城"
    names[10004], names[10007] = "东海之滨", "五庄观外"
    for row in load("config_guild_animal")["Animal_data"]:
        names[row["map_bid"]] = "帮派领地"
        types[row["map_bid"]] = 3
    for row in load("config_chapter")["Chapter"]:
        names.setdefault(row["map"], row["chapter_name"])
    return {bid: {"bid": bid, "name": names.get(bid, "野外%d" % bid), "type": types.get(bid, 0)}
            for bid in ids}


def mon_records(ids):
    names, res = {}, {}
    for bid, row in load("config_boss")["Boss"].items():
        names[int(bid)], res[int(bid)] = row["boss_name"], row["boss_res"]
    tower = load("config_dungeon_tower")
    for table in ("DungeonTower", "DungeonTowerHard", "DungeonTowerVeryHard"):
        for row in tower[table]:
            names[row["boss"][0]] = row["boss_desc"].split("，")[0]
    for row in load("config_guaji")["GuajiInfo"]:
        names[row["mon_bid"]] = row["disc"] + "妖怪"
    for i, row in enumerate(load("config_dungeon_escort_data")["DungeonEscortFloorScene"], 1):
        names[row["boss_bid"]] = row["scene_name"] + "梦魇"
    for chapter in load("config_chapter2")["Chapter2NormalStage"].values():
        for row in chapter.values():
            names[row["mon_bid"]] = row["name"] + "守将"
    for bid in range(19403, 19407):
        names[bid] = "南瓜魔王"
    out = {}
    for bid in ids:
        out[bid] = {"bid": bid, "name": names.get(bid, "妖怪%d" % bid),
                    "res_id": res.get(bid, "H%d" % bid), "career": 1, "color": 1,
                    "mon_list": [[bid, 5]], "formation_type": 1}
    return out


def npc_records(ids):
    names, res = {}, {}
    for row in load("config_guild_tree_data")["TreeLev"].values():
        names[row["npc_bid"]] = "帮派神树"
        res[row["npc_bid"]] = row["ui_source"]
    return {bid: {"name": names.get(bid, "云游使者%d" % bid), "res_id": res.get(bid, "H%d" % bid)}
            for bid in ids}


def title_records(ids):
    return {bid: {"bid": bid, "name": "称号%d" % bid, "res": "T%d" % bid, "attr": []}
            for bid in ids}


def partner_records(ids):
    return {bid: {"bid": bid, "name": "伙伴%d" % bid, "career": 1, "resource": "H%d" % bid,
                  "is_show": 1} for bid in ids}


def mission_records(ids):
    return {bid: {"bid": bid, "name": "任务%d" % bid, "prev": 0, "accept_npc_id": 0,
                  "commit_npc_id": 0, "award_assets": [], "commit_assets": [], "commit_item": []}
            for bid in ids}


MAKERS = {"Mon": mon_records, "Map": map_records, "Npc": npc_records, "Title": title_records,
          "PartnerBase": partner_records, "Mission": mission_records}


def main():
    need = wanted()
    for table, module in OUTSIDE.items():
        data = load(module)
        rows = data.setdefault(table, {})
        made = MAKERS[table](sorted(k for k in need[table] if str(k) not in rows))
        for bid, record in made.items():
            rows[str(bid)] = record
        data[table] = {k: rows[k] for k in sorted(rows, key=int)}
        with open(os.path.join(CONFIG, module + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=2)
            f.write("\n")
        print(table, len(data[table]), "records,", len(made), "new")


if __name__ == "__main__":
    main()
