#!/usr/bin/env python3
"""Writes the packaged level tables into data/:

  InfomationLevel.xml      the endless pool, one wave-test level per formation kind and more
  InfomationLevelTest.xml  the fighter-trial level
  CampaignLevels.xml       the 60 campaign levels (editor level table)
  BossLevels.xml           the boss-mode and daily-challenge levels (editor level table)

The output is fixed by the seed below; run it again after changing the design, and commit what it
writes. Balance values the campaign builder tunes itself (drops, health, plain fire, dive timing)
are left at 0 with isWriteByInspector false.
"""

import os
import random

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
rng = random.Random(20240610)

# Boss ids, as in src/bosses/BossId.h.
LV4, LV8, LV12, LV16, LV20, LV24, LV28 = 0, 1, 2, 3, 4, 5, 6
ASTRO, BALUT, SPIDER, LV44, CLOAK, LV60, DONKEY, PIRATE, SAWER = 7, 8, 9, 10, 11, 12, 13, 14, 15
LV48, LV56 = 16, 17


def mini(n):
    return 17 + n  # MiniBoss1 is 18


BOSS_NAMES = {
    LV4: "Gunship Hen", LV8: "Iron Rooster", LV12: "Storm Brooder", LV16: "Hive Mother",
    LV20: "Egg Fortress", LV24: "Twin-Fan Cockatrice", LV28: "Feather Dreadnought",
    ASTRO: "Astro Chick", BALUT: "Balut", SPIDER: "Spider Hen", LV44: "Crimson Roost",
    CLOAK: "Cloak Knight", LV60: "Empress of the Coop", DONKEY: "Donkey Chicken",
    PIRATE: "Galaxy Pirateship", SAWER: "Sawer Chicken", LV48: "Thunder Clucker",
    LV56: "Void Capon",
}
for n in range(1, 15):
    BOSS_NAMES[mini(n)] = "Mini-boss %d" % n

BOSS_ENTRANCE = 0  # formation template slot of the boss entrance

ADJECTIVES = ["Sky", "Crossfire", "Spiral", "Falling", "Zigzag", "Twin", "Orbit", "Storm",
              "Arrow", "Mirror"]
NOUNS = ["Rows", "Sweep", "Wings", "Loop", "Dance"]
KIND_NAMES = {k: "%s %s" % (ADJECTIVES[(k - 1) % 10], NOUNS[(k - 1) // 10]) for k in range(1, 51)}


def num(x):
    """A number as the game writes it: decimal point, no trailing zeros."""
    if isinstance(x, bool):
        return "1" if x else "0"
    if isinstance(x, int):
        return str(x)
    s = ("%.4f" % x).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


DROPS = [10, 10, 10, 11, 12, 13, 14, 2.5, 7.5]

# ---------------------------------------------------------------- level XML (endless, tests)


def attrs(d):
    return " ".join('%s="%s"' % (k, v if isinstance(v, str) else num(v)) for k, v in d.items())


def mypresent(chance):
    d = {"q%d" % k: DROPS[k] for k in range(9)}
    d["XacSuatRaQua"] = chance
    return d


def enemy_entry(ID, d, kind, name=None):
    """An enemy wave of endless difficulty d (1..10)."""
    m = (d - 1) * 6  # about the campaign level of the same strength
    health = int(30 * 1.45 ** (d - 1) * rng.uniform(0.9, 1.1))
    fire = 0 if d < 4 else rng.choice([0, 0, 1, 2])
    egg = d >= 3 and rng.random() < 0.15
    spikes = d >= 6 and rng.random() < 0.2
    dive = d >= 2 and kind != 30 and rng.random() < 0.25
    basic = {
        "ID": ID, "Difficulty": d, "Name": name or KIND_NAMES[kind], "Health": health,
        "Score": 100 + 50 * (d - 1), "Scale": 0.72, "TypeOfWave": kind, "TIME": 3.0,
        "TypeDanduoi": fire, "IsTrung": egg, "HealthOfEgg": health // 2 if egg else 0,
        "Isnhim": spikes, "Soluonggai": rng.randint(6, 10) if spikes else 0,
        "SoluongType30": (3 if d < 6 else 5) if kind == 30 else 0,
    }
    find = {
        "isFindPlayer": dive, "TypeOfFindPlayer": rng.randint(1, 3) if dive else 0,
        "TimeSpace": max(1.74, 2.8 - 0.1 * d), "WaitForFly": max(1.14, 1.9 - 0.05 * d),
        "TimeBegin": 3.0,
    }
    velo = {
        "Speed": -(1.1 + 0.11 * m), "Israndom": True, "Isall": d >= 5 and rng.random() < 0.5,
        "Min": 15 - m // 5, "Max": 30 - m // 5, "Delay": 30, "FireRate": 30,
    }
    muti = {"Bulletnum": rng.randint(3, 6), "BulletSpeed": 2.5 + 0.1 * d,
            "WayNum": rng.randint(3, 5), "GianCach": max(1.5, 4 - 0.2 * d)}
    homing = {"BulletNum": rng.randint(2, 4), "BulletSpeed": 2 + 0.1 * d,
              "AccelerationSpeed": 0.5, "AutoReleaseTime": 3.0,
              "BetweenDelay": max(2.0, 5 - 0.25 * d)}
    return ("<Basic><Thongsocoban %s/><FindAndKill %s/><Veloboom %s/><Mutibullet %s/>"
            "<Setdanduoi %s/><Mypresent %s/></Basic>") % (
        attrs(basic), attrs(find), attrs(velo), attrs(muti), attrs(homing),
        attrs(mypresent(max(30, 50 - 2 * d))))


def meteorite_entry(ID, d, rock):
    m = (d - 1) * 6
    base = {
        "ID": ID, "Difficulty": d, "Name": "Meteor Shower" if rock else "Egg Storm",
        "Health": int(2 * (40 + 2 * (5 + 0.7 * m))), "Score": 50, "Scale": 1.0, "IsRock": rock,
        "TimeOnturn": 20.0,
        "FireRate": (0.6 - 0.007 * (0.5 * m + 2)) * 0.44 / 0.9 if rock else
        max(0.2, 0.6 - 0.007 * (m + 2)),
        "Speedx": 0.3,
        "Speedy": 0.5 * (-1 - 0.07 * (0.5 + 0.7 * m)) if rock else -1 - 0.07 * (m + 0.5),
        "Kmin": 0.45, "Kmax": 0.85,
    }
    velo = {"Speed": -1 - 0.05 * m, "Israndom": True, "Isall": False, "Min": 0,
            "Max": int(11 / (1 + 0.07 * m)), "Delay": 0, "FireRate": max(0.2, 0.6 - 0.01 * m)}
    return "<Meteorite><Thongsocoban %s/><Veloboom %s/><Mypresent %s/></Meteorite>" % (
        attrs(base), attrs(velo), attrs(mypresent(60)))


def boss_entry(ID, d, boss, level):
    base = {"ID": ID, "Difficulty": d, "Name": BOSS_NAMES[boss], "Health": 1000 * d,
            "Elements": level, "Score": 1000 * d, "Scale": 1.0, "TypeOfWave": BOSS_ENTRANCE,
            "ID_BOSS": boss}
    return "<Boss><Thongsocoban %s/><Mypresent %s/></Boss>" % (attrs(base), attrs(mypresent(0)))


def level_xml(path, levels):
    """levels: list of (label, {"Basics": [...], "Meteorites": [...], "Bosses": [...]})"""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<Levels>", "  <InfomationLevels>"]
    for label, sections in levels:
        out.append('    <Level name="%s">' % label)
        for section in ("Basics", "Meteorites", "Bosses"):
            if sections.get(section):
                out.append("      <%s>" % section)
                out.extend("        " + e for e in sections[section])
                out.append("      </%s>" % section)
        out.append("    </Level>")
    out += ["  </InfomationLevels>", "</Levels>", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def endless_table():
    levels = []
    # One wave-test level per formation kind, two waves of it at two endless difficulties:
    # every difficulty 1..10 gets ten enemy waves.
    for kind in range(1, 51):
        d1 = 1 + (kind - 1) % 10
        d2 = 1 + (kind + 4) % 10
        levels.append(("Formation %d" % kind,
                       {"Basics": [enemy_entry(0, d1, kind), enemy_entry(1, d2, kind)]}))
    # Meteorite waves, one per difficulty.
    for i in range(5):
        d = 2 * i + 1
        levels.append(("Meteorites %d" % (i + 1), {"Meteorites": [
            meteorite_entry(0, d, True), meteorite_entry(1, d + 1, False)]}))
    # Boss waves, one per difficulty; the level is the step of the boss's own table.
    bosses = [mini(1), LV4, mini(3), LV8, mini(6), LV12, mini(9), LV16, mini(12), LV20]
    for i in range(5):
        entries = []
        for j in range(2):
            d = 2 * i + j + 1
            boss = bosses[d - 1]
            step = min(5, (d - 1) // 2) if boss >= LV48 else min(2, (d - 1) // 3)
            entries.append(boss_entry(j, d, boss, step))
        levels.append(("Bosses %d" % (i + 1), {"Bosses": entries}))
    level_xml(os.path.join(DATA, "InfomationLevel.xml"), levels)


def fighter_trial_table():
    # The test reader keeps these IDs: the waves interleave the three kinds.
    level = {
        "Basics": [enemy_entry(0, 1, 1, "Warm-up"), enemy_entry(1, 2, 5, "Side Rush"),
                   enemy_entry(3, 3, 14, "Power Check")],
        "Meteorites": [meteorite_entry(2, 2, True)],
        "Bosses": [boss_entry(4, 3, LV4, 0)],
    }
    level_xml(os.path.join(DATA, "InfomationLevelTest.xml"), [("Fighter trial", level)])


# ---------------------------------------------------------------- editor level tables

class Node:
    def __init__(self, name, children=None, text=None):
        self.name, self.children, self.text = name, children or [], text


def leaf(name, value):
    if isinstance(value, bool):
        return Node(name, text="true" if value else "false")
    return Node(name, text=num(value))


def record(name, fields):
    return Node(name, [leaf(k, v) if not isinstance(v, Node) else v for k, v in fields])


def floats(name, values):
    return Node(name, [Node("float", text=num(float(v))) for v in values])


def base_fields(ID, kind, option=0, electric=0, drops=None):
    return [("ID", ID), ("health", 0), ("score", 0), ("scale", 0.0),
            ("mypresent", floats("mypresent", drops or [0] * 9)), ("xacSuatRaQua", 0.0),
            ("xacSuatRaBP", 0.0), ("TypeOfWave", kind), ("timeRun", 0.0),
            ("typeElectric", electric), ("typeOption", option), ("isWriteByInspector", False)]


def find_and_kill(dive=False, kind=0, fire=0):
    return record("findAndKill", [("isfindPlayer", dive), ("typeOfFindPlayer", kind),
                                  ("timespace", 0.0), ("waitForFly", 0.0), ("timeBegin", 0.0),
                                  ("isdanduoi", fire)])


def veloboom(israndom=True, isall=False):
    return record("veloboom", [("speed", 0.0), ("israndom", israndom), ("isall", isall),
                               ("min", 0), ("max", 0), ("delay", 0.0), ("fireRate", 0.0),
                               ("IsFindPlayer", False), ("timeTobeginFire", 0.0)])


def mutibullet(m):
    # n-way volleys, which every enemy of a wave fires: few bullets, slow, far apart, rising slowly.
    return record("mutibullet", [("bulletnum", 2 + m // 20), ("bulletSpeed", 2.0 + 0.02 * m),
                                 ("wayNum", 3 + m // 30), ("giancach", max(2.5, 5 - 0.03 * m))])


def danduoi(m):
    # Homing volleys fly in two of three late waves: from level 41 on they stay at three bullets,
    # 3 s apart, as at level 41, the curve rising by the rest.
    return record("Setdanduoi", [("_BulletNum", min(3, 2 + m // 20)), ("_BulletSpeed", 2 + 0.03 * m),
                                 ("_AccelerationSpeed", 0.5), ("_AutoReleaseTime", 3.0),
                                 ("_BetweenDelay", max(3.0, 5 - 0.05 * m))])


# From level 12 on the table draws after-entrance options, fire kinds and dives as it always did
# (so that every later draw, and with it every level's formations, stays where it was), but keeps
# only what the level's rules allow. Groups that fly at the ship for good (options 1 and 2, from
# level 12), the arrow runs (option 3), n-way volleys and dives at the ship come
# back late and for part of the waves that draw them: a swarm of them in the first waves ended
# levels before the player's upgrades could tell. The curve rises meanwhile by health, homing
# volleys, eggs, spikes, electric waves, new formations and more waves. Levels 1 to 40 keep their
# draws but for the arrow runs of levels 12 to 25 and the dives of levels 31 to 40; later levels were eased (no mini-boss midway, ten
# waves at most, no dives, fewer volleys and chasing groups, no eggs or electric waves in the last
# eight) after whole runs.
OPTIONS_FROM = 58    # options 1 to 3 come back from this level on ...
OPTIONS_KEEP = 0.2   # ... for this share of the waves that draw them
VOLLEYS_FROM = 57    # n-way volleys from this level on (the other draws fly homing volleys) ...
VOLLEYS_KEEP = 0.3   # ... for this share of the waves that draw them
DIVES_FROM = 30      # dives at the ship from this level on (levels 3 to 11 keep theirs) ...
# ... up to this level: the dives of levels 31 and 40 (their first and fifth waves) drove swarms
# down on the ship at the bottom, after its revive too.
DIVES_UNTIL = 30
DIVE_CHANCE = 0.1    # ... this often
EGGS_AS_DRAWN_FROM = 41  # egg waves from this level on keep the options and fire they draw ...
EGGS_UNTIL = 60      # ... up to this level (the last: a chick comes out in view, where its egg is)
ELECTRIC_UNTIL = 52  # no electric waves after this level (their shots ended the last ones)
# From this level on a level keeps at most this many waves: as drawn, the last levels' grids of 40
# enemies, their health rising with every wave, outlasted the player's hangar. Every wave is still
# drawn (so the kept ones stay as they were); the biggest grids but the level's newest formation
# are left out, and the rest move up, so they meet the health of an earlier wave.
SHORT_FROM = 54
SHORT_WAVES = 7
# Enemies of each formation kind (all five groups; the formation templates place them).
FORMATION_MEMBERS = [0,
    30, 35, 30, 20, 16, 20, 10, 31, 12, 28,  # 1..10
    35, 20, 24, 40, 40, 30, 36, 36, 30, 40,  # 11..20
    30, 25, 35, 30, 25, 25, 25, 35, 40, 3,  # 21..30
    43, 43, 40, 30, 33, 40, 30, 40, 35, 36,  # 31..40
    30, 28, 30, 28, 32, 30, 32, 28, 24, 32,  # 41..50
]


# Formation kind 13 zig-zags its three column pairs down through the whole screen and below it
# at 3.4 units a second, bending every 0.4 s, before they climb into their block; as drawn in
# levels 8, 16 and 20 (their waves 8, 6 and 2), it ended games of whole runs with the ship at the
# bottom edge among the columns. There the wave flies another formation, one the level does not
# meet otherwise, that keeps the level's formations rising wave by wave.
EARLY_KIND_SWAPS = {8: {13: 11}, 16: {13: 11}, 20: {13: 11}}


def swapped_kind(level, kind):
    return EARLY_KIND_SWAPS.get(level, {}).get(kind, kind)


def kept(ID, level, first, share):
    """Whether wave ID of a level keeps a drawn feature that comes back at level `first`."""
    return level >= first and (ID * 7 + level) % 10 < 10 * share


def campaign_enemy(ID, m, kind):
    level = m + 1
    drawn_option = option = 0 if level < 12 else rng.choice([0, 0, 1, 2, 3])
    if option in (1, 2, 3) and not kept(ID, level, OPTIONS_FROM, OPTIONS_KEEP):
        option = 0
    electric = 1 if level >= 25 and rng.random() < 0.1 else 0
    drawn_fire = fire = 0 if level < 10 else rng.choice([0, 0, 1] if level < 26 else [0, 1, 2])
    if fire == 2 and not kept(ID, level, VOLLEYS_FROM, VOLLEYS_KEEP):
        fire = 1
    roll = rng.random() if level >= 3 and kind != 30 else 1.0
    drawn = roll < (0.2 if level < 20 else 0.35)
    if level < 12:
        dive = drawn
    else:
        dive = DIVES_FROM <= level <= DIVES_UNTIL and roll < DIVE_CHANCE
    egg = level >= 8 and rng.random() < 0.1
    spikes = level >= 20 and rng.random() < 0.15
    dive_kind = rng.randint(1, 3) if drawn else 0
    egg = egg and level <= EGGS_UNTIL
    electric = electric if level <= ELECTRIC_UNTIL else 0
    if egg and level >= EGGS_AS_DRAWN_FROM:
        # Egg waves there keep the options they drew: without them their eggs fall to the bottom
        # of the screen and hatch out of the ship's reach. Their volleys stay homing, and they
        # dive no more than the other waves.
        option, fire = drawn_option, drawn_fire
        if option in (1, 2) and not kept(ID, level, OPTIONS_FROM, OPTIONS_KEEP):
            option = 3  # their groups run in arrows rather than fly at the ship for good
        if fire == 2 and not kept(ID, level, VOLLEYS_FROM, VOLLEYS_KEEP):
            fire = 1
    fields = base_fields(ID, kind, option, electric) + [
        ("TIME", 0.0), ("findAndKill", find_and_kill(dive, dive_kind if dive else 0, fire)),
        ("veloboom", veloboom()), ("mutibullet", mutibullet(m)), ("Setdanduoi", danduoi(m)),
        ("istrung", egg), ("healthOfEgg", 10 + level if egg else 0), ("isnhim", spikes),
        ("soluonggai", 6 if spikes else 0),
        ("soluongType30", (3 if level < 30 else 5) if kind == 30 else 0)]
    return record("Basic", fields)


def campaign_meteorite(ID, m, rock):
    fields = base_fields(ID, 0) + [
        ("isRock", rock), ("timeOnturn", 20.0), ("fireRate", 0.0), ("speedx", 0.3),
        ("speedy", 0.0), ("kmin", 0.45), ("kmax", 0.85), ("istrung", False), ("isnhim", False),
        ("soluonggai", 0), ("healthOfEgg", 0), ("veloboom", veloboom()),
        ("mutibullet", mutibullet(m)), ("Setdanduoi", danduoi(m)), ("findAndKill", find_and_kill())]
    return record("Meteorite", fields)


def campaign_boss(ID, boss):
    return record("BOSS", base_fields(ID, BOSS_ENTRANCE) + [("ID_BOSS", boss)])


def level_node(basics, meteorites, bosses):
    return Node("InfoLevel", [Node("basic", basics), Node("meteorite", meteorites),
                              Node("Boss", bosses)])


def write_user_data(path, levels):
    out = ['<?xml version="1.0" encoding="utf-8"?>']

    def emit(node, depth):
        pad = "  " * depth
        if node.text is not None:
            out.append("%s<%s>%s</%s>" % (pad, node.name, node.text, node.name))
        elif not node.children:
            out.append("%s<%s />" % (pad, node.name))
        else:
            out.append("%s<%s>" % (pad, node.name))
            for c in node.children:
                emit(c, depth + 1)
            out.append("%s</%s>" % (pad, node.name))

    emit(Node("UserData", [Node("infomationLevel", levels)]), 0)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# The campaign's big bosses end every fourth level; the boss list follows the same order.
LEVEL_BOSSES = {4: LV4, 8: LV8, 12: LV12, 16: LV16, 20: LV20, 24: LV24, 28: LV28, 32: ASTRO,
                36: BALUT, 40: SPIDER, 44: LV44, 48: LV48, 52: CLOAK, 56: LV56, 60: LV60}


def shortened(slots):
    """The wave slots a late level keeps, in order, and the dropped ones."""
    enemies = [s for s in sorted(slots) if slots[s][0] == "enemy"]
    newest = max(enemies, key=lambda s: slots[s][1])
    members = lambda s: FORMATION_MEMBERS[slots[s][1]]
    biggest = sorted((s for s in enemies if s != newest), key=lambda s: (-members(s), -s))
    dropped = set(biggest[:max(0, len(slots) - SHORT_WAVES)])
    return [s for s in sorted(slots) if s not in dropped]


def renumbered(record, ID):
    record.children[0] = leaf("ID", ID)
    return record


def campaign_wave_count(level):
    if level <= 4:
        return [5, 6, 7, 9][level - 1]
    # Ten waves at most: the eleventh of the last levels ended runs the player's hangar could
    # not yet win.
    count = min(10, 8 + (level - 5) // 14)
    return max(count, 10) if level in LEVEL_BOSSES else count


def campaign_table():
    levels = []
    for level in range(1, 61):
        m = level - 1
        waves = campaign_wave_count(level)
        slots = {}  # wave slot -> ("enemy", kind) | ("meteorite", rock) | ("boss", id)
        if level in LEVEL_BOSSES:
            slots[waves - 1] = ("boss", LEVEL_BOSSES[level])
        elif level % 4 == 2 and level >= 6:  # mini-bosses 1..14 close levels 6, 10, .., 58
            slots[waves - 1] = ("boss", mini((level - 2) // 4))
        if level >= 5:
            meteor_slots = [waves // 2 - 1] if level < 30 else [waves // 3, 2 * waves // 3]
            for k, s in enumerate(meteor_slots):
                while s in slots:
                    s += 1
                slots[s] = ("meteorite", (level + k) % 2 == 1)
        newest = min(50, 6 + level)  # every level brings one new formation kind, up to 50
        used = set()
        for s in range(waves):
            if s in slots:
                continue
            if newest not in used and s >= 1:
                kind = newest
            else:
                low = max(1, newest - 20)
                choices = [k for k in range(low, newest + 1) if k not in used] or [newest]
                kind = rng.choice(choices)
            used.add(kind)
            slots[s] = ("enemy", kind)
        # Within a level the formations rise too.
        enemy_slots = [s for s in sorted(slots) if slots[s][0] == "enemy"]
        for s, kind in zip(enemy_slots, sorted(slots[s][1] for s in enemy_slots)):
            slots[s] = ("enemy", swapped_kind(level, kind))
        basics = {s: campaign_enemy(s, m, v) for s, (what, v) in sorted(slots.items()) if what == "enemy"}
        meteors = {s: campaign_meteorite(s, m, v) for s, (what, v) in sorted(slots.items())
                   if what == "meteorite"}
        bosses = {s: campaign_boss(s, v) for s, (what, v) in sorted(slots.items()) if what == "boss"}
        order = shortened(slots) if level >= SHORT_FROM else sorted(slots)
        place = {s: ID for ID, s in enumerate(order)}
        if order != sorted(slots):
            for records in (basics, meteors, bosses):
                for s in list(records):
                    records[s] = renumbered(records[s], place[s]) if s in place else None
        levels.append(level_node(*([r for s, r in sorted(records.items()) if r is not None]
                                   for records in (basics, meteors, bosses))))
        SUMMARY.append("%2d: %s" % (level, " ".join(
            {"enemy": "%d", "meteorite": "M", "boss": "B%d"}[slots[s][0]].replace("%d", str(slots[s][1]))
            if slots[s][0] != "meteorite" else "M" for s in order)))
    write_user_data(os.path.join(DATA, "CampaignLevels.xml"), levels)


def boss_table():
    # 0..14: the boss list (and daily bosses); 15..29: further daily raid bosses.
    order = [LEVEL_BOSSES[4 * (i + 1)] for i in range(15)]
    order += [DONKEY, PIRATE, SAWER] + [mini(n) for n in range(1, 13)]
    levels = [level_node([], [], [campaign_boss(0, boss)]) for boss in order]
    write_user_data(os.path.join(DATA, "BossLevels.xml"), levels)


SUMMARY = []

if __name__ == "__main__":
    endless_table()
    fighter_trial_table()
    campaign_table()
    boss_table()
    if os.environ.get("LEVEL_TABLES_SUMMARY"):
        print("\n".join(SUMMARY))
