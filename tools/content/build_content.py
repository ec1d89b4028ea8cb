#!/usr/bin/env python3
"""Builds the game content from the hand-written sources in tools/content/src:

  data/PotionsOrders/Orders.json         the 562 story steps
  data/Content/*.json                    tables the game code reads (recipes, constellations, cast, ...)
  data/Localization/en_US/<area>.json    the English texts (the source language)

Usage: python3 tools/content/build_content.py [--repo DIR]
The output is deterministic: running it twice gives identical files."""

import argparse
import json
import os
import random
import re
import sys
import zlib

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import catalogue as C  # noqa: E402
import furnishings as F  # noqa: E402

SRC = os.path.join(HERE, "src")


class SourceError(Exception):
    pass


def fail(where, msg):
    raise SourceError("%s: %s" % (where, msg))


def read_lines(name):
    path = os.path.join(SRC, name)
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield "%s:%d" % (name, no), line


def blocks(name):
    """Yields (where, header, [(where, line)]) for every "[...]" block of a source file."""
    cur = None
    for where, line in read_lines(name):
        if line.startswith("["):
            if cur:
                yield cur
            cur = (where, line, [])
        else:
            if cur is None:
                fail(where, "text before the first [block]")
            cur[2].append((where, line.strip()))
    if cur:
        yield cur


# ---------------------------------------------------------------- sources

def load_ingredients(texts):
    templates = {}
    info = {}
    for where, line in read_lines("ingredients.txt"):
        if line.startswith("@template"):
            m = re.match(r"@template (\w+) = (.+)$", line)
            templates[m.group(1)] = m.group(2)
            continue
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 3:
            fail(where, "expected 'id | name | description'")
        ident, name, desc = parts
        if ident.startswith("veg "):
            info[ident[4:]] = ("veg", name, desc)
        else:
            info[ident] = ("raw", name, desc)
    items = []
    table = {"groups": {}, "vegetables": [], "processed": {}}
    for group, (ids, station) in C.GROUPS.items():
        table["groups"][group] = {"station": station, "items": ids}
        for ident in ids:
            if ident not in info:
                fail("ingredients.txt", "missing ingredient %s" % ident)
            _, name, desc = info.pop(ident)
            items.append((ident, name))
            cat = C.CATALOGUE_PREFIX.get(group, "") + ident if group in C.CATALOGUE_PREFIX else ident
            if cat != ident:
                items.append((cat, name))
            items.append((cat + "Desc", desc))
            if station:
                pid = ident + station
                items.append((pid, templates[station].format(name=name)))
                table["processed"][pid] = ident
    for veg in C.VEGETABLES:
        if veg not in info:
            fail("ingredients.txt", "missing vegetable %s" % veg)
        _, name, desc = info.pop(veg)
        items.append((veg, name))
        items.append((veg + "Desc", desc))
        items.append((C.tally_key(veg), name))
        if C.recipe_spelling(veg) != C.tally_key(veg):
            items.append((C.recipe_spelling(veg), name))
        table["vegetables"].append({"name": veg, "tally": C.tally_key(veg),
                                    "recipeSpelling": C.recipe_spelling(veg),
                                    "brewable": C.recipe_spelling(veg) == C.tally_key(veg)})
    if info:
        fail("ingredients.txt", "unknown identifiers: %s" % ", ".join(sorted(info)))
    texts["ingredients"] = items
    return table


def load_potions(texts):
    potions = []
    for where, header, lines in blocks("potions.txt"):
        m = re.match(r"\[(\w+)\] (.+)$", header)
        if not m:
            fail(where, "bad potion header")
        p = {"name": m.group(1), "display": m.group(2), "known": False, "dr": {}}
        for w, line in lines:
            if line == "known":
                p["known"] = True
            elif line.startswith("recipe:"):
                p["recipe"] = line[7:].split()
            elif line.startswith("desc:"):
                p["desc"] = line[5:].strip()
            elif re.match(r"[1-4]:", line):
                p["dr"][int(line[0])] = line[2:].strip()
            else:
                fail(w, "unknown potion line")
        for need in ("recipe", "desc"):
            if need not in p:
                fail(where, "potion without %s" % need)
        if sorted(p["dr"]) != [1, 2, 3, 4]:
            fail(where, "a potion needs the four letter texts 1: to 4:")
        potions.append(p)
    items = []
    for p in potions:
        items.append((p["name"], p["display"]))
        items.append((p["name"] + "Description", p["desc"]))
        for i in range(1, 5):
            items.append(("%sDR%d" % (p["name"], i), p["dr"][i]))
    texts["potions"] = items
    return potions


def load_cast(texts):
    cast = {}
    for where, header, lines in blocks("cast.txt"):
        m = re.match(r"\[([\w-]+)\]\s*(.*)$", header)
        key, roles = m.group(1), m.group(2).split()
        c = {"key": key, "roles": roles, "fields": {}}
        for w, line in lines:
            f, _, v = line.partition(":")
            c["fields"][f.strip()] = v.strip()
        cast[key] = c
    items = []
    for key, c in cast.items():
        f = c["fields"]
        items.append((key, f["name"]))
        items.append((key + "DShort", f["short"]))
        for card in ("Title", "About", "Likes", "Fears"):
            if card in f:
                if card in ("Likes", "Fears") and ":" not in f[card]:
                    fail("cast.txt", "%s%s needs a ':'" % (key, card))
                items.append((key + card, f[card]))
    texts["characters"] = items
    return cast


def parse_speech(fname, with_moods):
    """Conversation blocks: [Name N @step asks Potion] ... lines; '> ' marks request lines."""
    convs = []
    for where, header, lines in blocks(fname):
        m = re.match(r"\[([\w-]+) (\d+)((?: @\d+)?)((?: asks \w+)?)\]$", header)
        if not m:
            fail(where, "bad conversation header %r" % header)
        conv = {"who": m.group(1), "n": int(m.group(2)), "where": where,
                "step": int(m.group(3)[2:]) if m.group(3) else None,
                "asks": m.group(4)[6:] if m.group(4) else "Null", "lines": [], "request": []}
        for w, line in lines:
            target = conv["lines"]
            if line.startswith(">"):
                target = conv["request"]
                line = line[1:].strip()
            if with_moods:
                mood, _, text = line.partition(":")
                mood = mood.strip()
                if mood not in C.MOOD_NAMES:
                    fail(w, "unknown mood %r" % mood)
                target.append((mood, text.strip()))
            else:
                target.append(line)
        convs.append(conv)
    return convs


def load_visitors(texts, cast):
    convs = parse_speech("visitors.txt", False)
    items = []
    for cv in convs:
        who, n = cv["who"], cv["n"]
        if who not in cast or "visitor" not in cast[who]["roles"]:
            fail(cv["where"], "%s is not a visitor of the cast" % who)
        if cv["step"] is None:
            fail(cv["where"], "visitor conversation without @step")
        for i, line in enumerate(cv["lines"]):
            items.append(("%sTalk%d~%d" % (who, n, i), line))
        if cv["asks"] != "Null":
            if not cv["request"]:
                fail(cv["where"], "a visitor who asks for a potion needs a '>' request line")
            items.append(("%s~%d~0~Special" % (who, n), " ".join(cv["request"])))
        elif cv["request"]:
            fail(cv["where"], "request line without 'asks'")
    for where, line in read_lines("gifts.txt"):
        k, _, v = line.partition("=")
        items.append((k.strip(), v.strip()))
    texts["visitors"] = items
    return convs


def load_residents(texts):
    convs = parse_speech("residents.txt", True)
    items = []
    for cv in convs:
        r, c = cv["who"], cv["n"]
        for i, (mood, line) in enumerate(cv["lines"]):
            items.append(("%s~%d~%d~%s" % (r, c, i, mood), line))
        for i, (mood, line) in enumerate(cv["request"]):
            items.append(("%s~%d~%d~%s~Special" % (r, c, i, mood), line))
    texts["residents"] = items
    return convs


def load_keyvalues(fname):
    """[file area] sections with 'key = text' lines."""
    out = {}
    area = None
    for where, line in read_lines(fname):
        m = re.match(r"\[file (\w+)\]$", line)
        if m:
            area = m.group(1)
            out.setdefault(area, [])
            continue
        k, sep, v = line.partition("=")
        if not sep or area is None:
            fail(where, "expected 'key = text' inside a [file area] section")
        out[area].append((k.strip(), v.strip()))
    return out


def load_pies(texts, cast):
    items = []
    customers = []
    for where, header, lines in blocks("pies.txt"):
        who = header.strip("[]")
        if who not in cast or "pie" not in cast[who]["roles"]:
            fail(where, "%s is not a pie customer in the cast" % who)
        customers.append(who)
        for w, line in lines:
            pie, _, text = line.partition(":")
            if pie.strip() not in C.PIES:
                fail(w, "unknown pie %r" % pie)
            items.append(("%s|%s" % (who, pie.strip()), text.strip()))
    texts.setdefault("pies", []).extend(items)
    return customers


def load_story():
    chapters = []
    for where, header, lines in blocks("story.txt"):
        m = re.match(r"\[chapter (\d+) (\d+)-(\d+) (\w+)\] (.+)$", header)
        if not m:
            fail(where, "bad chapter header")
        ch = {"number": int(m.group(1)), "first": int(m.group(2)), "last": int(m.group(3)),
              "season": m.group(4), "title": m.group(5), "senders": [], "new": [], "summary": "",
              "letters": [], "where": where}
        for w, line in lines:
            if line.startswith("senders:"):
                ch["senders"] = line[8:].split()
            elif line.startswith("new:"):
                ch["new"] = line[4:].split()
            elif line.startswith("summary:"):
                ch["summary"] = line[8:].strip()
            elif line.startswith("@"):
                mm = re.match(r"@(\d+) ([\w-]+) (\w+)\s*\|\s*(.+)$", line)
                if not mm:
                    fail(w, "expected '@step Sender Potion | text' (text 'R' for a random one)")
                ch["letters"].append({"step": int(mm.group(1)), "sender": mm.group(2),
                                      "potion": mm.group(3), "text": mm.group(4).strip(), "where": w})
            else:
                fail(w, "unknown chapter line")
        chapters.append(ch)
    return chapters


# ---------------------------------------------------------------- rules

AVAILABLE_FROM = {"dryingHerbs": 0, "spices": 0, "cones": 0, "mortarHerbs": 6, "nuts": 10,
                  "boilerHerbs": 14, "mushrooms": 22, "berries": 35, "vegetables": 45}


def ingredient_cost(ident, table):
    if ident in table["groups"]["cones"]["items"]:
        return 4
    raw = table["processed"].get(ident)
    if raw in table["groups"]["nuts"]["items"]:
        return 4
    return 10  # a seed, a mushroom spore or a vegetable: 10 coins each


def letter_price(cost, step):
    value = cost * (2.4 + 2.6 * step / C.LAST_STEP) + 15
    return int(5 * round(value / 5))


def recipe_card_price(cost, first_step):
    return int(50 * round((80 + first_step * 1.1 + cost * 2) / 50))


def rng_for(*parts):
    return random.Random(zlib.crc32("/".join(str(p) for p in parts).encode()))


def make_constellation(name):
    """Stars spread over the unit square, linked by a spanning tree plus a few extra links;
    at most 12 links and at most 4 links per star."""
    rnd = rng_for("stars", name)
    n = rnd.randint(4, 8)
    stars = []
    tries = 0
    while len(stars) < n:
        tries += 1
        x, y = round(rnd.uniform(0.12, 0.88), 3), round(rnd.uniform(0.12, 0.88), 3)
        if all((x - s["x"]) ** 2 + (y - s["y"]) ** 2 > 0.045 for s in stars) or tries > 500:
            stars.append({"id": len(stars), "x": x, "y": y})
    links = set()
    degree = [0] * n
    for i in range(1, n):
        near = sorted(range(i), key=lambda j: (stars[i]["x"] - stars[j]["x"]) ** 2 + (stars[i]["y"] - stars[j]["y"]) ** 2)
        for j in near:
            if degree[j] < 4:
                links.add((j, i))
                degree[i] += 1
                degree[j] += 1
                break
    extra = rnd.randint(0, min(3, 12 - len(links)))
    pairs = [(a, b) for a in range(n) for b in range(a + 1, n) if (a, b) not in links]
    rnd.shuffle(pairs)
    for a, b in pairs:
        if extra <= 0:
            break
        if degree[a] < 4 and degree[b] < 4:
            links.add((a, b))
            degree[a] += 1
            degree[b] += 1
            extra -= 1
    return {"stars": stars, "links": sorted([list(l) for l in links])}


def load_constellations():
    """The drawn figures of src/constellations.txt, by potion name."""
    figures = {}
    for where, header, lines in blocks("constellations.txt"):
        m = re.match(r"\[(\w+)\] (.+)$", header)
        if not m:
            fail(where, "bad constellation header")
        stars, links = [], []
        for w, line in lines:
            key, _, rest = line.partition(":")
            if key == "stars":
                for i, pair in enumerate(rest.split()):
                    x, _, y = pair.partition(",")
                    try:
                        stars.append({"id": i, "x": float(x), "y": float(y)})
                    except ValueError:
                        fail(w, "a star is x,y: %r" % pair)
            elif key == "links":
                for pair in rest.split():
                    a, _, b = pair.partition("-")
                    if not (a.isdigit() and b.isdigit()):
                        fail(w, "a link is a-b: %r" % pair)
                    links.append(sorted([int(a), int(b)]))
            else:
                fail(w, "expected stars: or links:")
        if not 4 <= len(stars) <= 8 or not 1 <= len(links) <= 12:
            fail(where, "a figure has 4 to 8 stars and 1 to 12 links")
        degree = [0] * len(stars)
        for a, b in links:
            if a == b or a >= len(stars) or b >= len(stars):
                fail(where, "link %d-%d names a star that is not there" % (a, b))
            degree[a] += 1
            degree[b] += 1
        if max(degree) > 4 or min(degree) == 0 or len({tuple(l) for l in links}) != len(links):
            fail(where, "every star has 1 to 4 links and no link repeats")
        # A drawn figure keeps the link count of the generated one it replaces.
        generated = len(make_constellation(m.group(1))["links"])
        if len(links) != generated:
            fail(where, "%d links, the potion's constellation has %d" % (len(links), generated))
        figures[m.group(1)] = {"stars": stars, "links": sorted(links)}
    return figures


# ---------------------------------------------------------------- build

def build(repo):
    texts = {}
    table = load_ingredients(texts)
    potions = load_potions(texts)
    pot = {p["name"]: p for p in potions}
    cast = load_cast(texts)
    vconvs = load_visitors(texts, cast)
    rconvs = load_residents(texts)
    kv = load_keyvalues("texts.txt")
    for area, items in kv.items():
        texts.setdefault(area, []).extend(items)
    customers = load_pies(texts, cast)
    chapters = load_story()

    group_of = {}
    for g, group in table["groups"].items():
        for ident in group["items"]:
            group_of[ident] = g
    for pid, raw in table["processed"].items():
        group_of[pid] = group_of[raw]
    for v in table["vegetables"]:
        if v["brewable"]:
            group_of[v["tally"]] = "vegetables"

    def available(ident):
        """Step from which the story may use this cauldron ingredient; None if no cauldron takes it."""
        if ident in table["processed"] or ident in table["groups"]["cones"]["items"]:
            return AVAILABLE_FROM[group_of[ident]]
        if any(v["tally"] == ident and v["brewable"] for v in table["vegetables"]):
            return AVAILABLE_FROM["vegetables"]
        return None

    costs = {}
    for p in potions:
        for ident in p["recipe"]:
            if available(ident) is None:
                fail("potions.txt", "%s uses %s, which no cauldron can take" % (p["name"], ident))
        costs[p["name"]] = sum(ingredient_cost(i, table) for i in p["recipe"])

    # ---- story steps
    steps = {k: {"letters": [], "visitors": []} for k in range(C.LAST_STEP + 1)}
    introduced = {}
    chapter_of = {}
    expect = 0
    for ch in chapters:
        if ch["first"] != expect:
            fail(ch["where"], "chapter starts at %d, expected %d" % (ch["first"], expect))
        expect = ch["last"] + 1
        for k in range(ch["first"], ch["last"] + 1):
            chapter_of[k] = ch
        for name in ch["new"]:
            if name not in pot:
                fail(ch["where"], "unknown potion %s" % name)
            if name in introduced:
                fail(ch["where"], "%s is introduced twice" % name)
            introduced[name] = ch["first"]
    if expect != C.LAST_STEP + 1:
        fail("story.txt", "the chapters end at %d, not at %d" % (expect - 1, C.LAST_STEP))
    missing = set(pot) - set(introduced)
    if missing:
        fail("story.txt", "potions never introduced: %s" % ", ".join(sorted(missing)))

    letter_texts = []
    first_order = {}

    def add_letter(k, sender, potion, desc, where):
        if potion not in pot:
            fail(where, "unknown potion %s" % potion)
        if sender not in cast or "sender" not in cast[sender]["roles"]:
            fail(where, "%s does not write letters" % sender)
        if introduced[potion] > k:
            fail(where, "%s is ordered at step %d before its chapter" % (potion, k))
        if len(steps[k]["letters"]) >= 4:
            fail(where, "more than four letters at step %d" % k)
        steps[k]["letters"].append({"sender": sender, "potion": potion,
                                    "price": letter_price(costs[potion], k), "desc": desc})
        first_order.setdefault(potion, k)
        first_order[potion] = min(first_order[potion], k)

    for ch in chapters:
        for L in ch["letters"]:
            k = L["step"]
            if not ch["first"] <= k <= ch["last"]:
                fail(L["where"], "step %d lies outside chapter %d" % (k, ch["number"]))
            if L["text"] == "R":
                desc = "R"
            else:
                desc = "LetterS%dL%d" % (k, len(steps[k]["letters"]) + 1)
                letter_texts.append((desc, L["text"]))
            add_letter(k, L["sender"], L["potion"], desc, L["where"])

    for cv in vconvs:
        k = cv["step"]
        if not 0 <= k <= C.LAST_STEP:
            fail(cv["where"], "step out of range")
        if len(steps[k]["visitors"]) >= 2:
            fail(cv["where"], "more than two visitors at step %d" % k)
        if cv["asks"] != "Null":
            if cv["asks"] not in pot:
                fail(cv["where"], "unknown potion %s" % cv["asks"])
            if introduced[cv["asks"]] > k:
                fail(cv["where"], "%s is asked for before its chapter" % cv["asks"])
            first_order.setdefault(cv["asks"], k)
            first_order[cv["asks"]] = min(first_order[cv["asks"]], k)
            price = letter_price(costs[cv["asks"]], k)
        else:
            price = 0
        steps[k]["visitors"].append({"name": cv["who"], "talk": cv["n"], "potion": cv["asks"], "price": price})

    # Rules: every new potion of a chapter is ordered in its chapter; every step has letters.
    for ch in chapters:
        span = list(range(max(ch["first"], 3), ch["last"] + 1))
        pending = [p for p in ch["new"] if p not in first_order or first_order[p] > ch["last"]]
        for i, name in enumerate(pending):
            k = span[min(len(span) - 1, 1 + i * max(1, len(span) // (len(pending) + 1)))]
            while len(steps[k]["letters"]) >= 3 or k == 5:
                k += 1
            sender = ch["senders"][i % len(ch["senders"])]
            add_letter(k, sender, name, "R", ch["where"] + " (rule: new potion)")
    for k in range(C.LAST_STEP + 1):
        ch = chapter_of[k]
        rnd = rng_for("letters", k)
        if k in (0, 1, 2, 5):
            want = 1
        else:
            late = k / C.LAST_STEP
            want = rnd.choice([1, 2, 2, 3] if late < 0.3 else [1, 2, 2, 3, 3] if late < 0.7 else [2, 2, 3, 3, 4])
        pool = [p for p in pot if introduced[p] <= k and (k >= 3 or pot[p]["known"])]
        fresh = [p for p in pool if introduced[p] >= ch["first"]]
        while len(steps[k]["letters"]) < want:
            used = {L["potion"] for L in steps[k]["letters"]}
            choices = [p for p in (fresh * 2 + pool) if p not in used] or pool
            potion = rnd.choice(choices)
            senders = [s for s in ch["senders"] if s not in {L["sender"] for L in steps[k]["letters"]}] or ch["senders"]
            add_letter(k, rnd.choice(senders), potion, "R", "rule: daily letters")

    # ---- write the orders file
    items = []
    for k in range(C.LAST_STEP + 1):
        s = steps[k]
        rec = {"k": k, "cO": str(len(s["letters"])), "cC": str(len(s["visitors"]))}
        for i, L in enumerate(s["letters"], 1):
            rec["n%d" % i] = L["sender"]
            rec["np%d" % i] = L["potion"]
            rec["p%d" % i] = str(L["price"])
            rec["d%d" % i] = L["desc"]
        for j, V in enumerate(s["visitors"], 1):
            rec["nC%d" % j] = V["name"]
            rec["nS%d" % j] = str(V["talk"])
            rec["nCP%d" % j] = V["potion"]
            rec["nCPP%d" % j] = str(V["price"])
            rec["CG%d" % j] = "0"
        items.append(rec)
    write_json(os.path.join(repo, "data", "PotionsOrders", "Orders.json"), {"items": items}, compact=True)
    texts["letters"] = letter_texts

    # ---- content tables
    content = os.path.join(repo, "data", "Content")
    recipes = []
    for p in potions:
        first = 0 if p["known"] else first_order.get(p["name"], introduced[p["name"]])
        recipes.append({"name": p["name"], "ingredients": p["recipe"], "knownAtStart": p["known"],
                        "chapter": chapter_of[introduced[p["name"]]]["number"],
                        "firstOrderStep": first_order.get(p["name"]),
                        "recipePrice": 0 if p["known"] else recipe_card_price(costs[p["name"]], first)})
    pies = [{"name": k, "vegetables": v, "ingredients": [C.pie_ingredient(x) for x in v],
             "knownAtStart": True} for k, v in C.PIES.items()]
    write_json(os.path.join(content, "recipes.json"),
               {"potions": recipes, "pies": pies,
                "tutorial": {"potion": tutorial_potion(potions), "ingredients": C.TUTORIAL_INGREDIENTS}})
    figures = load_constellations()
    write_json(os.path.join(content, "constellations.json"),
               {"potions": {p["name"]: figures.get(p["name"]) or make_constellation(p["name"]) for p in potions}})
    ing = {"groups": table["groups"], "processed": table["processed"], "vegetables": table["vegetables"],
           "availableFromStep": AVAILABLE_FROM}
    write_json(os.path.join(content, "ingredients.json"), ing)

    senders = [k for k, c in cast.items() if "sender" in c["roles"]]
    visitors = {}
    for k, c in cast.items():
        if "visitor" not in c["roles"]:
            continue
        alias = c["fields"].get("alias")
        visitors[k] = {"portrait": alias or k, "albumStep": C.ALBUM.get(alias or k), "aliasOf": alias,
                       "conversations": []}
    for cv in vconvs:
        key = cv["who"] + str(cv["n"])
        visitors[cv["who"]]["conversations"].append(
            {"talk": cv["n"], "step": cv["step"], "potion": cv["asks"], "lines": len(cv["lines"]),
             "gift": C.VISITOR_GIFTS.get(key), "giftAtEnd": key in C.GIFT_AT_END})
    for v in visitors.values():
        v["conversations"].sort(key=lambda x: x["talk"])
        if v["aliasOf"] is None:
            del v["aliasOf"]
    write_json(os.path.join(content, "cast.json"), {
        "letterSenders": {k: {"portrait": k} for k in senders},
        "visitors": visitors,
        "pieCustomers": {k: {"portrait": k} for k in customers},
        "homeCharacter": {"name": C.HOME_CHARACTER, "mood": "BrownieBase", "nameKey": "BrownieName",
                          "openingLines": C.HOME_OPENING_LINES},
        "guide": {"name": "Duzadez", "mood": "DuzadezBase", "nameKey": "DuzadezName"},
        "heroine": {"name": "Tavelle", "nameKey": "TavelleName"},
    })
    residents = {}
    for r, rule in C.RESIDENTS.items():
        mine = sorted([cv for cv in rconvs if cv["who"] == r], key=lambda x: x["n"])
        residents[r] = {"category": rule["category"], "limit": len(mine), "availableFromStep": rule["available"],
                        "requests": {str(cv["n"]): rule["give"].get(cv["n"] + 1) for cv in mine if cv["request"]},
                        "finalGift": rule["final"],
                        "moods": [m for m in C.MOOD_NAMES if m.startswith(r)]}
    home = [cv for cv in rconvs if cv["who"] == C.HOME_CHARACTER]
    write_json(os.path.join(content, "residents.json"), {
        "residents": residents,
        "homeCharacter": {"name": C.HOME_CHARACTER, "conversations": len(home)},
        "moods": [{"mood": m, "nameKey": d} for m, d in C.MOODS]})
    store_gifts = {k: v.split()[1] for k, v in C.VISITOR_GIFTS.items() if v.startswith("store ")}
    store_gifts.update(F.RESIDENT_STORE_GIFTS)
    write_json(os.path.join(content, "furnishings.json"), F.build(store_gifts))
    write_json(os.path.join(content, "story.json"), {
        "lastStep": C.LAST_STEP,
        "chapters": [{"number": ch["number"], "title": ch["title"], "season": ch["season"], "firstStep": ch["first"],
                      "lastStep": ch["last"], "newPotions": ch["new"], "summary": ch["summary"]} for ch in chapters],
        "economy": {"startCoins": 3000, "seedPrice": 10, "vegetablePrice": 10, "hintPrice": 10,
                    "pieDelivery": 60, "minimumIncome": 150,
                    "letterPrice": "5 * round((cost * (2.4 + 2.6 * step / 561) + 15) / 5)",
                    "recipePrice": "50 * round((80 + firstOrderStep * 1.1 + cost * 2) / 50)",
                    "ingredientCost": "10 per seed, mushroom or vegetable; 4 per nut or cone"}})

    # ---- language files
    loc = os.path.join(repo, "data", "Localization", "en_US")
    seen = {}
    for area in C.CONTENT_FILES:
        items = texts.get(area, [])
        for k, v in items:
            if k in seen:
                fail(area, "key %r also in %s" % (k, seen[k]))
            seen[k] = area
        write_json(os.path.join(loc, area + ".json"), {"items": [{"k": k, "v": v} for k, v in items]})
    extra = set(texts) - set(C.CONTENT_FILES)
    if extra:
        fail("texts.txt", "unknown areas %s" % extra)
    return steps


def tutorial_potion(potions):
    for p in potions:
        if sorted(p["recipe"]) == sorted(C.TUTORIAL_INGREDIENTS):
            return p["name"]
    return None


def write_json(path, obj, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            f.write('{"items": [\n')
            f.write(",\n".join(json.dumps(x, ensure_ascii=False) for x in obj["items"]))
            f.write("\n]}\n")
        else:
            json.dump(obj, f, ensure_ascii=False, indent=1)
            f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--repo", default=os.path.dirname(os.path.dirname(HERE)))
    args = ap.parse_args()
    try:
        steps = build(args.repo)
    except SourceError as e:
        print("content source error: %s" % e, file=sys.stderr)
        return 1
    n_letters = sum(len(s["letters"]) for s in steps.values())
    n_vis = sum(len(s["visitors"]) for s in steps.values())
    print("built %d steps, %d letters, %d visits" % (len(steps), n_letters, n_vis))
    return 0


if __name__ == "__main__":
    sys.exit(main())
