#!/usr/bin/env python3
"""Checks the game content in a data folder: the orders file, the content tables and the
language files of the content areas. Every problem is printed on its own line; the exit code
is 1 when there is at least one error.

  python3 tools/check_content.py --data DATA [--require-all-languages] [--quiet]

Without --require-all-languages a language folder that does not exist yet is only a warning;
every folder that exists must hold the complete key set of en_US for the content areas."""

import argparse
import json
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
import catalogue as C  # noqa: E402


from data_report import Report  # noqa: E402


def load_json(path, rep):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        rep.error("%s: file missing" % path)
    except (ValueError, UnicodeDecodeError) as e:
        rep.error("%s: not valid UTF-8 JSON (%s)" % (path, e))
    return None


# ------------------------------------------------------------------ language files

def load_language(folder, rep, lang, require_all=True):
    """Returns (all keys of the folder -> text, content-area keys -> area).

    A content file that is not there yet (a translation in progress) is an
    error only with require_all."""
    texts, area_of = {}, {}
    if not os.path.isdir(folder):
        return None, None
    files = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
    for fname in files:
        doc = load_json(os.path.join(folder, fname), rep)
        where = "%s/%s" % (lang, fname)
        if doc is None:
            continue
        items = doc.get("items") if isinstance(doc, dict) else None
        if not isinstance(items, list):
            rep.error("%s: the root object needs an \"items\" array" % where)
            continue
        area = fname[:-5]
        for n, it in enumerate(items):
            if not isinstance(it, dict) or not isinstance(it.get("k"), str) or not isinstance(it.get("v"), str):
                rep.error("%s: item %d needs string members \"k\" and \"v\"" % (where, n))
                continue
            k, v = it["k"], it["v"]
            if k in texts:
                rep.error("%s: key %r is also defined in %s.json (keys must be unique in a language)"
                          % (where, k, area_of.get(k, "another file")))
                continue
            if not v.strip():
                rep.error("%s: key %r has an empty text" % (where, k))
            texts[k] = v
            area_of[k] = area
    for area in C.CONTENT_FILES:
        if area + ".json" not in files:
            (rep.error if require_all else rep.warn)(
                "%s: content file %s.json is missing (not yet translated)" % (lang, area))
    return texts, area_of


# ------------------------------------------------------------------ main checks

def check(data, require_all, rep):
    orders = load_json(os.path.join(data, "PotionsOrders", "Orders.json"), rep)
    content = {}
    for name in ("recipes", "constellations", "cast", "residents", "ingredients", "story"):
        content[name] = load_json(os.path.join(data, "Content", name + ".json"), rep)
    loc_root = os.path.join(data, "Localization")
    en, en_area = load_language(os.path.join(loc_root, "en_US"), rep, "en_US")
    if en is None:
        rep.error("Localization/en_US: the English source folder is missing")
        en, en_area = {}, {}
    if orders is None or any(v is None for v in content.values()):
        return

    recipes = {r["name"]: r for r in content["recipes"].get("potions", [])}
    pies = {p["name"]: p for p in content["recipes"].get("pies", [])}
    stars = content["constellations"].get("potions", {})
    cast = content["cast"]
    senders = cast.get("letterSenders", {})
    visitors = cast.get("visitors", {})
    customers = cast.get("pieCustomers", {})
    ing = content["ingredients"]

    # --- ingredient vocabulary
    group_of = {}
    for g, (ids, station) in C.GROUPS.items():
        for ident in ids:
            group_of[ident] = g
    brewable = {}
    for g, (ids, station) in C.GROUPS.items():
        for ident in ids:
            if station:
                brewable[ident + station] = g
            elif g == "cones":
                brewable[ident] = g
    broken_tallies = set()
    for veg in C.VEGETABLES:
        if C.recipe_spelling(veg) == C.tally_key(veg):
            brewable[C.tally_key(veg)] = "vegetables"
        else:
            broken_tallies.add(C.recipe_spelling(veg))
    avail = ing.get("availableFromStep", {})
    for g in list(C.GROUPS) + ["vegetables"]:
        if g not in avail:
            rep.error("Content/ingredients.json: no availableFromStep for group %s" % g)
    if ing.get("groups"):
        for g, (ids, station) in C.GROUPS.items():
            if ing["groups"].get(g, {}).get("items") != ids:
                rep.error("Content/ingredients.json: group %s differs from the catalogue" % g)

    def ready_step(ident):
        return avail.get(brewable.get(ident), 0)

    # --- recipes
    seen_sets = {}
    for name, r in recipes.items():
        ings = r.get("ingredients", [])
        if not 2 <= len(ings) <= 4:
            rep.error("recipe %s: %d ingredients (a recipe has 2 to 4)" % (name, len(ings)))
        if len(set(ings)) != len(ings):
            rep.error("recipe %s: an ingredient is listed twice (%s)" % (name, " ".join(ings)))
        for i in ings:
            if i in broken_tallies:
                rep.error("recipe %s: %s can never be brewed (the greenhouse tallies it as %s)"
                          % (name, i, C.tally_key("brusselsSprouts")))
            elif i not in brewable:
                rep.error("recipe %s: %s is not an ingredient the cauldron takes" % (name, i))
        key = tuple(sorted(ings))
        if key in seen_sets:
            rep.error("recipes %s and %s have the same ingredients" % (seen_sets[key], name))
        seen_sets[key] = name
        if name not in stars:
            rep.error("potion %s has no constellation" % name)
        if not r.get("knownAtStart") and not r.get("recipePrice", 0) > 0:
            rep.error("recipe %s is not known at start and has no shop price" % name)
    for name in C.KNOWN_AT_START:
        if name not in recipes:
            rep.error("the recipe %s, known from the start, is missing" % name)
        elif not recipes[name].get("knownAtStart"):
            rep.error("recipe %s must be marked knownAtStart" % name)
    for name, r in recipes.items():
        if r.get("knownAtStart") and name not in C.KNOWN_AT_START:
            rep.error("recipe %s is marked knownAtStart but the first-run defaults do not unlock it" % name)
    for name, veg in C.PIES.items():
        p = pies.get(name)
        if p is None:
            rep.error("pie %s is missing from the recipes" % name)
            continue
        if p.get("vegetables") != veg:
            rep.error("pie %s: vegetables %s differ from the pie table %s" % (name, p.get("vegetables"), veg))
        key = tuple(sorted(p.get("ingredients", [])))
        if key in seen_sets:
            rep.error("pie %s has the same ingredients as %s" % (name, seen_sets[key]))
    tut = content["recipes"].get("tutorial", {})
    match = [n for n, r in recipes.items() if sorted(r.get("ingredients", [])) == sorted(C.TUTORIAL_INGREDIENTS)]
    if not match:
        rep.error("no recipe is brewed from what the tutorial hands out (%s)" % " ".join(C.TUTORIAL_INGREDIENTS))
    else:
        if tut.get("potion") != match[0]:
            rep.error("Content/recipes.json: the tutorial potion is %r, but the tutorial's ingredients brew %s"
                      % (tut.get("potion"), match[0]))
        if not recipes[match[0]].get("knownAtStart"):
            rep.error("the tutorial potion %s is not known from the start" % match[0])

    # --- constellations
    for name, con in stars.items():
        ids = [s.get("id") for s in con.get("stars", [])]
        if len(set(ids)) != len(ids):
            rep.error("constellation %s: star ids repeat" % name)
        for s in con.get("stars", []):
            if not (0 <= s.get("x", -1) <= 1 and 0 <= s.get("y", -1) <= 1):
                rep.error("constellation %s: star %s lies outside the picture" % (name, s.get("id")))
        links = con.get("links", [])
        if not 1 <= len(links) <= 12:
            rep.error("constellation %s: %d links (1 to 12 allowed)" % (name, len(links)))
        seen, degree = set(), {i: 0 for i in ids}
        for a, b in links:
            if a not in degree or b not in degree:
                rep.error("constellation %s: link %s-%s names an unknown star" % (name, a, b))
                continue
            if a == b or (min(a, b), max(a, b)) in seen:
                rep.error("constellation %s: link %s-%s is repeated or loops" % (name, a, b))
            seen.add((min(a, b), max(a, b)))
            degree[a] += 1
            degree[b] += 1
        for i, d in degree.items():
            if d == 0:
                rep.error("constellation %s: star %s has no link and could never be drawn" % (name, i))
    for name in stars:
        if name not in recipes:
            rep.warn("constellation %s belongs to no recipe" % name)

    # --- orders file
    items = orders.get("items") if isinstance(orders, dict) else None
    if not isinstance(items, list):
        rep.error("Orders.json: the root object needs an \"items\" array")
        return
    steps = {}
    for rec in items:
        k = rec.get("k")
        if not isinstance(k, int):
            rep.error("Orders.json: a step without a numeric \"k\": %s" % json.dumps(rec)[:80])
            continue
        if k in steps:
            rep.error("Orders.json: step %d appears twice" % k)
        steps[k] = rec
    for k in range(C.LAST_STEP + 1):
        if k not in steps:
            rep.error("Orders.json: step %d is missing" % k)
    for k in steps:
        if not 0 <= k <= C.LAST_STEP:
            rep.warn("Orders.json: step %d lies after the last step %d and is never reached" % (k, C.LAST_STEP))

    letters, visits = {}, {}
    for k, rec in sorted(steps.items()):
        counts = {}
        for member in ("cO", "cC"):
            v = rec.get(member)
            if not isinstance(v, str) or not v.isdigit() or not 0 <= int(v) <= 4:
                rep.error("step %d: %s = %r (a decimal string 0 to 4 is required)" % (k, member, v))
                counts[member] = 0
            else:
                counts[member] = int(v)
        letters[k] = []
        for i in range(1, counts["cO"] + 1):
            fields = [rec.get("%s%d" % (m, i)) for m in ("n", "np", "p", "d")]
            if not all(isinstance(f, str) for f in fields):
                rep.error("step %d: letter %d lacks one of n%d, np%d, p%d, d%d" % (k, i, i, i, i, i))
                continue
            if not fields[2].isdigit():
                rep.error("step %d: letter %d price %r is not a decimal number" % (k, i, fields[2]))
                continue
            letters[k].append({"sender": fields[0], "potion": fields[1], "price": int(fields[2]), "desc": fields[3]})
        visits[k] = []
        for j in range(1, counts["cC"] + 1):
            fields = [rec.get("%s%d" % (m, j)) for m in ("nC", "nS", "nCP", "nCPP", "CG")]
            if not all(isinstance(f, str) for f in fields):
                rep.error("step %d: visitor %d lacks one of nC%d, nS%d, nCP%d, nCPP%d, CG%d" % (k, j, j, j, j, j, j))
                continue
            if not fields[1].isdigit() or not fields[3].lstrip("-").isdigit():
                rep.error("step %d: visitor %d has a conversation or price that is not a number" % (k, j))
                continue
            visits[k].append({"name": fields[0], "talk": int(fields[1]), "potion": fields[2]})
        if k >= 3 and not letters[k]:
            rep.error("step %d has no letter (repeat orders draw letters from every step from 3 on)" % k)
        if len(visits[k]) > 2:
            rep.error("step %d has %d visitors (at most two)" % (k, len(visits[k])))
    if visits.get(0):
        rep.error("step 0 has visitors: the tutorial's first night must complete step 0")

    # letters: senders, potions, descriptions, prices
    first_order = {}
    price_hist = {}
    for k, ls in sorted(letters.items()):
        names = set()
        for i, L in enumerate(ls, 1):
            where = "step %d letter %d" % (k, i)
            if L["sender"] not in senders:
                rep.error("%s: sender %s has no portrait in Content/cast.json" % (where, L["sender"]))
            if L["potion"] not in recipes:
                rep.error("%s: potion %s has no recipe" % (where, L["potion"]))
                continue
            first_order.setdefault(L["potion"], (k, where))
            if L["desc"] != "R" and L["desc"] not in en:
                rep.error("%s: description key %s has no English text" % (where, L["desc"]))
            if L["price"] < 16:
                rep.error("%s: price %d can become zero or negative when it is fixed (±15)" % (where, L["price"]))
            cost = sum(4 if brewable.get(x) in ("cones", "nuts") else 10 for x in recipes[L["potion"]]["ingredients"])
            if L["price"] - 15 < cost:
                rep.error("%s: price %d can fall below the %d coins the ingredients cost" % (where, L["price"], cost))
            price_hist.setdefault(L["potion"], []).append((k, L["price"]))
            if k < 3 and not recipes[L["potion"]].get("knownAtStart"):
                rep.error("%s: %s is not known yet during the first days" % (where, L["potion"]))
            names.add(L["sender"])
    for potion, hist in price_hist.items():
        for (k1, p1), (k2, p2) in zip(hist, hist[1:]):
            if p2 < p1:
                rep.error("letters for %s get cheaper: %d coins at step %d, %d at step %d" % (potion, p1, k1, p2, k2))
                break
    if 0 in letters:
        if len(letters[0]) != 1:
            rep.error("step 0 must hold exactly the tutorial's letter (it holds %d)" % len(letters[0]))
        elif match and letters[0][0]["potion"] != match[0]:
            rep.error("step 0 orders %s, but the tutorial brews %s" % (letters[0][0]["potion"], match[0]))

    # visitors
    heard = {}
    for k, vs in sorted(visits.items()):
        for j, V in enumerate(vs, 1):
            where = "step %d visitor %d (%s %d)" % (k, j, V["name"], V["talk"])
            if V["name"] not in visitors:
                rep.error("%s: %s has no portrait in Content/cast.json" % (where, V["name"]))
                continue
            key = (V["name"], V["talk"])
            if key in heard:
                rep.warn("%s: this conversation was already shown at step %d" % (where, heard[key]))
            heard.setdefault(key, k)
            if V["potion"] != "Null":
                if V["potion"] not in recipes:
                    rep.error("%s: asks for %s, which has no recipe" % (where, V["potion"]))
                else:
                    first_order.setdefault(V["potion"], (k, where))
                    if k < first_order[V["potion"]][0]:
                        first_order[V["potion"]] = (k, where)
            gift = V["name"] + str(V["talk"])
            if gift in C.VISITOR_GIFTS:
                if gift in C.GIFT_AT_END and V["potion"] != "Null":
                    rep.error("%s: the gift %s comes at the end of the conversation; asking for a potion as well "
                              "would give it twice" % (where, gift))
                if gift not in C.GIFT_AT_END and V["potion"] == "Null":
                    rep.error("%s: the gift %s is only given with a potion, but the visitor asks for none" % (where, gift))
    reachable = {n + str(t) for (n, t) in heard}
    for gift in C.VISITOR_GIFTS:
        if gift not in reachable:
            rep.error("visitor gift %s is never given: no visit of %s with conversation %s"
                      % (gift, re.sub(r"\d+$", "", gift), re.sub(r"^\D+", "", gift)))
    for name, step in C.ALBUM.items():
        v = visitors.get(name)
        if v is None:
            rep.error("album character %s is not a visitor in Content/cast.json" % name)
            continue
        if v.get("albumStep") != step:
            rep.error("visitor %s: albumStep %s, the album unlocks the card at step %d" % (name, v.get("albumStep"), step))
        first = min([k for (n, t), k in heard.items() if n == name] or [None], key=lambda x: x if x is not None else 10 ** 9)
        if first is None:
            rep.error("album character %s never visits the shop" % name)
        elif first != step:
            rep.error("album character %s first visits at step %d, but the card unlocks at step %d" % (name, first, step))
    for name, v in visitors.items():
        if v.get("aliasOf") and v["aliasOf"] not in visitors:
            rep.error("visitor %s is an alias of unknown %s" % (name, v["aliasOf"]))

    # residents
    res = content["residents"].get("residents", {})
    for r, rule in C.RESIDENTS.items():
        d = res.get(r)
        if d is None:
            rep.error("resident %s is missing from Content/residents.json" % r)
            continue
        if d.get("category") != rule["category"]:
            rep.error("resident %s: category %s, the store keeps it in %s" % (r, d.get("category"), rule["category"]))
        for give, potion in rule["give"].items():
            if potion.startswith("coins"):
                continue
            if potion not in recipes:
                rep.error("resident %s asks for %s, which has no recipe" % (r, potion))
                continue
            need = max(ready_step(i) for i in recipes[potion]["ingredients"])
            if need > rule["available"]:
                rep.error("resident %s asks for %s, whose ingredients grow from step %d, but can live in the house "
                          "from step %d" % (r, potion, need, rule["available"]))

    # availability of ordered potions
    for potion, (k, where) in sorted(first_order.items()):
        r = recipes.get(potion)
        if not r:
            continue
        for i in r["ingredients"]:
            if ready_step(i) > k:
                rep.error("%s: %s is first ordered at step %d, but %s can only be grown from step %d"
                          % (where, potion, k, i, ready_step(i)))
    for potion, r in recipes.items():
        if potion not in first_order and not r.get("knownAtStart"):
            rep.warn("potion %s is never ordered" % potion)

    # pie customers
    if len(set(customers)) < 15:
        rep.error("only %d pie customers: the flight's large islands need at least 15 names" % len(set(customers)))

    # --- texts every language must hold
    required = {}

    def need(key, why):
        required.setdefault(key, why)

    for s in senders:
        need(s, "letter sender's name")
        need(s + "DShort", "letter sender's description")
    for v in visitors:
        need(v, "visitor's name")
        need(v + "DShort", "visitor's description")
    for name in C.ALBUM:
        for card in ("Title", "About", "Likes", "Fears"):
            need(name + card, "album card")
    for c in customers:
        need(c, "pie customer's name")
        need(c + "DShort", "pie customer's description")
        for pie in C.PIES:
            need(c + "|" + pie, "pie order text")
    for p in recipes:
        need(p, "potion name")
        need(p + "Description", "potions book description")
        for i in range(1, 5):
            need("%sDR%d" % (p, i), "random letter text")
    for pie in C.PIES:
        need(pie, "pie name")
        need(pie + "Description", "pie description")
    for g, (ids, station) in C.GROUPS.items():
        for ident in ids:
            need(ident, "ingredient name")
            cat = C.CATALOGUE_PREFIX.get(g, "") + ident
            need(cat, "catalogue name")
            need(cat + "Desc", "catalogue description")
            if station:
                need(ident + station, "processed ingredient name")
    for veg in C.VEGETABLES:
        need(veg, "vegetable name")
        need(veg + "Desc", "vegetable description")
        need(C.tally_key(veg), "vegetable tally name")
    for r in list(recipes.values()) + list(pies.values()):
        for i in r.get("ingredients", []):
            need(i, "recipe ingredient name")
    for key in C.GIFT_DESCRIPTIONS:
        need(key, "gift description")
    for key in C.MOOD_DISPLAY_KEYS:
        need(key, "speaker name")
    for fam, nums in C.TUTORIAL_FAMILIES.items():
        for n in nums:
            need(fam + str(n), "tutorial line")
    for key in C.SLEEP_KEYS:
        need(key, "sleep panel")
    for n in range(1, 8):
        need("OpeningStory%d" % n, "opening story slide")
    for k, ls in letters.items():
        for L in ls:
            if L["desc"] != "R":
                need(L["desc"], "letter text")

    # conversations: keys the game will look up (checked on English, compared for the others)
    lines_by_prefix = {}
    for key in en:
        m = re.match(r"^(.+Talk\d+~)(\d+)$", key)
        if m:
            lines_by_prefix.setdefault(m.group(1), set()).add(int(m.group(2)))
    for (name, talk), k in sorted(heard.items(), key=lambda x: x[1]):
        prefix = "%sTalk%d~" % (name, talk)
        got = lines_by_prefix.get(prefix, set())
        where = "%s conversation %d (step %d)" % (name, talk, k)
        if 0 not in got:
            rep.error("%s: line 0 (%s0) is missing" % (where, prefix))
        elif got != set(range(max(got) + 1)):
            rep.error("%s: lines are not numbered without gaps: %s" % (where, sorted(got)))
        for n in got:
            need(prefix + str(n), "visitor line")
            if len(en[prefix + str(n)]) > 160:
                rep.warn("%s line %d is %d characters long" % (where, n, len(en[prefix + str(n)])))
        potion = next(V["potion"] for V in visits[k] if (V["name"], V["talk"]) == (name, talk))
        req = "%s~%d~0~Special" % (name, talk)
        if potion != "Null":
            need(req, "visitor request line")
            if req not in en:
                rep.error("%s: asks for %s but the request line %s is missing" % (where, potion, req))
        elif req in en:
            rep.warn("%s: has a request line but asks for no potion" % where)
    for prefix in lines_by_prefix:
        m = re.match(r"^(.+)Talk(\d+)~$", prefix)
        if (m.group(1), int(m.group(2))) not in heard:
            rep.warn("visitor conversation %s%s is never shown" % (m.group(1), m.group(2)))

    # residents' conversations
    mood_set = set(C.MOOD_NAMES)
    res_lines = {}
    for key in en:
        parts = key.split("~")
        if len(parts) in (4, 5) and parts[1].isdigit() and parts[2].isdigit() and \
                (len(parts) == 4 or parts[4] == "Special"):
            r, c, n, mood = parts[0], int(parts[1]), int(parts[2]), parts[3]
            if len(parts) == 4 and mood == "Special":
                continue  # a visitor's request line: name~talk~0~Special
            if mood not in mood_set:
                rep.error("residents' line %s: unknown mood %s" % (key, mood))
                continue
            kind = "request" if len(parts) == 5 else "talk"
            res_lines.setdefault((r, c, kind), {}).setdefault(n, []).append(mood)
            need(key, "residents' line")
    for (r, c, kind), byline in sorted(res_lines.items()):
        where = "%s conversation %d%s" % (r, c, " request" if kind == "request" else "")
        if set(byline) != set(range(max(byline) + 1)):
            rep.error("%s: lines are not numbered without gaps: %s" % (where, sorted(byline)))
        for n, moods in byline.items():
            if len(moods) > 1:
                rep.error("%s line %d exists with several moods (%s); only the first is ever shown"
                          % (where, n, ", ".join(moods)))
    for r, rule in C.RESIDENTS.items():
        d = res.get(r, {})
        convs = sorted({c for (rr, c, kind) in res_lines if rr == r and kind == "talk"})
        limit = d.get("limit", 0)
        if convs != list(range(limit)):
            rep.error("resident %s: limit %d but conversations %s exist" % (r, limit, convs))
        if not any(m.startswith(r) for (rr, c, kind), bl in res_lines.items() if rr == r for ms in bl.values() for m in ms):
            rep.error("resident %s never speaks with one of its own moods" % r)
        requests = sorted(c for (rr, c, kind) in res_lines if rr == r and kind == "request")
        expected = sorted(g - 1 for g in rule["give"])
        for c in requests:
            if c + 1 not in rule["give"]:
                rep.error("resident %s: conversation %d ends with a request that the give button cannot answer "
                          "(no row %s%d): the request would stay pending for ever" % (r, c, r, c + 1))
            if (r, c, "talk") not in res_lines:
                rep.error("resident %s: request after conversation %d, which does not exist" % (r, c))
        for c in expected:
            if c not in requests:
                rep.error("resident %s: the give button expects a request after conversation %d (row %s%d), "
                          "but there is none" % (r, c, r, c + 1))
        if rule["final"] == "last" and rule["give"]:
            last = max(rule["give"])
            if last >= limit:
                rep.error("resident %s: the final gift comes at the end of conversation %d, which does not exist"
                          % (r, last))
        elif rule["final"] == 4 and limit < 5:
            rep.error("resident %s: the final gift needs conversation 4" % r)
        elif rule["final"] == "broom" and limit <= max(rule["give"]):
            rep.error("resident %s: the broom arrives at the end of conversation %d, which does not exist"
                      % (r, max(rule["give"])))
        for (rr, c, kind), bl in res_lines.items():
            if rr == r:
                for n in bl:
                    mood = bl[n][0]
                    key = "%s~%d~%d~%s%s" % (r, c, n, mood, "~Special" if kind == "request" else "")
                    if len(en.get(key, "")) > 160:
                        rep.warn("%s is %d characters long" % (key, len(en[key])))
    home = C.HOME_CHARACTER
    opening = res_lines.get((home, 0, "talk"), {})
    if len(opening) != C.HOME_OPENING_LINES:
        rep.error("home character %s: conversation 0 has %d lines; the tutorial goes on after exactly %d"
                  % (home, len(opening), C.HOME_OPENING_LINES))
    if (home, 1, "talk") not in res_lines:
        rep.error("home character %s: conversation 1 (the first evening) is missing" % home)
    if any(rr == home and kind == "request" for (rr, c, kind) in res_lines):
        rep.error("home character %s must not ask for potions" % home)

    for key, why in sorted(required.items()):
        if key not in en:
            rep.error("en_US: %s %r is missing" % (why, key))
        elif key in en_area and en_area[key] not in C.CONTENT_FILES:
            rep.warn("en_US: %s %r lives in %s.json, outside the content files" % (why, key, en_area[key]))

    # --- the other languages
    content_keys = {k for k, a in en_area.items() if a in C.CONTENT_FILES}
    present = sorted(d for d in os.listdir(loc_root) if os.path.isdir(os.path.join(loc_root, d))) \
        if os.path.isdir(loc_root) else []
    for d in present:
        if d not in C.LANGUAGES:
            rep.error("Localization/%s: not a language code of the game (codes are case-sensitive: %s)"
                      % (d, ", ".join(C.LANGUAGES)))
    for lang in C.LANGUAGES[1:]:
        if lang not in present:
            (rep.error if require_all else rep.warn)("Localization/%s: language folder missing" % lang)
            continue
        texts, area = load_language(os.path.join(loc_root, lang), rep, lang, require_all)
        mine = {k for k, a in area.items() if a in C.CONTENT_FILES}
        # Keys are compared file by file for the files this language has; a
        # file still to be translated is reported above.
        have_areas = {a for a in area.values()}
        expected = content_keys if require_all else {k for k in content_keys if en_area[k] in have_areas}
        missing = sorted(expected - mine)
        extra = sorted(mine - content_keys)
        for k in missing[:25]:
            rep.error("%s: key %r (%s.json in en_US) is missing" % (lang, k, en_area[k]))
        if len(missing) > 25:
            rep.error("%s: %d more keys missing" % (lang, len(missing) - 25))
        for k in extra[:25]:
            rep.error("%s: key %r is not in en_US" % (lang, k))
        for k in sorted(mine & content_keys):
            if area[k] != en_area[k]:
                rep.warn("%s: key %r is in %s.json, in en_US it is in %s.json" % (lang, k, area[k], en_area[k]))
            if k.endswith(("Likes", "Fears")) and k[:-5] in C.ALBUM and ":" not in texts[k] and "：" not in texts[k]:
                rep.error("%s: album text %r needs a ':' between its label and its text" % (lang, k))
    for k in en:
        if k.endswith(("Likes", "Fears")) and k[:-5] in C.ALBUM and ":" not in en[k] and "：" not in en[k]:
            rep.error("en_US: album text %r needs a ':' between its label and its text" % k)


# ------------------------------------------------------------------ the cast's art

CAST_PREFIXES = ("portrait_", "figure_", "face_", "house_", "island_")


def load_sprites(data, rep):
    """Every sprite name of the main manifest and of the art sets' own
    manifests (Art/<Set>/sprites.json), with the file it names."""
    art = os.path.join(data, "Art")
    paths = [os.path.join(art, "sprites.json")]
    for root, dirs, files in os.walk(art):
        dirs.sort()
        if root != art and "sprites.json" in files:
            paths.append(os.path.join(root, "sprites.json"))
    sprites = {}
    for path in paths:
        if not os.path.exists(path):
            continue
        table = load_json(path, rep)
        if not isinstance(table, dict):
            continue
        for name, entry in table.items():
            if isinstance(entry, dict) and isinstance(entry.get("file"), str):
                sprites[name] = entry["file"]
    return sprites


def sprite_references(node, found, where):
    """Collects the cast sprites a scene or template names in its sprite fields."""
    if isinstance(node, dict):
        for key, value in node.items():
            values = value if isinstance(value, list) else [value]
            if "sprite" in key.lower():
                for v in values:
                    if isinstance(v, str) and v.startswith(CAST_PREFIXES):
                        found.setdefault(v, where)
            sprite_references(value, found, where)
    elif isinstance(node, list):
        for item in node:
            sprite_references(item, found, where)


def check_cast_art(data, rep):
    """Every portrait, figure, face, house and island that the content or a
    scene names exists: a manifest lists the sprite and its SVG file is there."""
    cast = load_json(os.path.join(data, "Content", "cast.json"), rep)
    residents = load_json(os.path.join(data, "Content", "residents.json"), rep)
    if not isinstance(cast, dict) or not isinstance(residents, dict):
        return
    wanted = {}

    def want(name, why):
        wanted.setdefault(name, why)

    for key, s in sorted(cast.get("letterSenders", {}).items()):
        want("portrait_" + s.get("portrait", key), "Content/cast.json letter writer %s" % key)
    for key, v in sorted(cast.get("visitors", {}).items()):
        face = v.get("portrait", key)
        want("portrait_" + face, "Content/cast.json visitor %s" % key)
        want("figure_" + face, "Content/cast.json visitor %s" % key)
    for key in sorted(cast.get("pieCustomers", {})):
        want("house_" + key, "Content/cast.json pie customer %s" % key)
        want("island_" + key, "Content/cast.json pie customer %s" % key)
    for role in ("homeCharacter", "guide", "heroine"):
        name = (cast.get(role) or {}).get("name")
        if name:
            want("portrait_" + name, "Content/cast.json %s" % role)
    for key in sorted(residents.get("residents", {})):
        want("portrait_" + key, "Content/residents.json resident %s" % key)
    for entry in residents.get("moods", []):
        if isinstance(entry, dict) and isinstance(entry.get("mood"), str):
            want("face_" + entry["mood"], "Content/residents.json mood %s" % entry["mood"])
    for folder in ("Scenes", "Templates"):
        root = os.path.join(data, folder)
        if not os.path.isdir(root):
            continue
        for f in sorted(os.listdir(root)):
            if f.endswith(".json"):
                found = {}
                sprite_references(load_json(os.path.join(root, f), rep), found, "%s/%s" % (folder, f))
                for name, where in found.items():
                    want(name, where)
    sprites = load_sprites(data, rep)
    for name, why in sorted(wanted.items()):
        if name not in sprites:
            rep.error("%s: names the sprite %s, which no sprite manifest lists" % (why, name))
        elif not os.path.isfile(os.path.join(data, "Art", sprites[name])):
            rep.error("%s: the sprite %s names the file Art/%s, which is missing" % (why, name, sprites[name]))


def check_furnishings(data, rep):
    """The interior store's catalogue: 38 categories "ids0" to "ids37", each
    with items numbered from 1 that have positive prices (the first item of
    a starting category is free) and sprites a manifest lists; item 62 for
    exactly the categories a gift unlocks (never a starting category); item
    63 for exactly the residents' categories, with a crystal price."""
    path = os.path.join(data, "Content", "furnishings.json")
    where = "Content/furnishings.json"
    table = load_json(path, rep)
    residents = load_json(os.path.join(data, "Content", "residents.json"), rep)
    if not isinstance(table, dict) or not isinstance(table.get("categories"), list):
        rep.error("%s: no list of categories" % where)
        return
    cats = table["categories"]
    lists = [c.get("list") if isinstance(c, dict) else None for c in cats]
    if lists != ["ids%d" % n for n in range(38)]:
        rep.error("%s: the categories must be ids0 to ids37 in order, found %s" % (where, lists))
    start = set(table.get("startsFurnished", []))
    if start != {"ids5", "ids23", "ids24"}:
        rep.error("%s: the starting categories must be ids5, ids23 and ids24, found %s" % (where, sorted(start)))
    rcat = {}
    if isinstance(residents, dict):
        for name, r in residents.get("residents", {}).items():
            if isinstance(r, dict):
                rcat[r.get("category")] = name
    # Store gifts named by the visitors' and the residents' gift tables.
    gifted = set()
    try:
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
        import catalogue
        import furnishings
        gifted = {v.split()[1] for v in catalogue.VISITOR_GIFTS.values() if v.startswith("store ")}
        gifted |= set(furnishings.RESIDENT_STORE_GIFTS.values())
    except ImportError:
        pass
    sprites = load_sprites(data, rep)
    for c in cats:
        if not isinstance(c, dict):
            rep.error("%s: a category is not a record" % where)
            continue
        lst = c.get("list")
        here = "%s %s" % (where, lst)
        items = c.get("items")
        if not isinstance(items, list) or len(items) < 3:
            rep.error("%s: fewer than three items for sale" % here)
            items = items if isinstance(items, list) else []
        for k, it in enumerate(items, 1):
            if not isinstance(it, dict) or it.get("item") != k:
                rep.error("%s: item %d is missing or out of order" % (here, k))
                continue
            price = it.get("price")
            free_ok = lst in start and k == 1
            if not isinstance(price, int) or price < 0 or (price == 0 and not free_ok):
                rep.error("%s: item %d has no price in coins" % (here, k))
            if k >= 62:
                rep.error("%s: item %d is for sale, but items 62 and 63 are the gift and the resident" % (here, k))
        shown = [it.get("sprite") for it in items if isinstance(it, dict)]
        gift = c.get("gift")
        if lst in start and gift:
            rep.error("%s: a starting category has no gift item" % here)
        elif lst in gifted and not gift:
            rep.error("%s: a gift unlocks this category's item 62, but it has none" % here)
        elif gift and lst not in gifted:
            rep.error("%s: item 62 is a gift no gift table gives" % here)
        if isinstance(gift, dict):
            if gift.get("item") != 62:
                rep.error("%s: the gift item must be item 62" % here)
            shown.append(gift.get("sprite"))
        res = c.get("resident")
        if lst in rcat and not isinstance(res, dict):
            rep.error("%s: the resident %s has no item 63" % (here, rcat[lst]))
        elif isinstance(res, dict):
            if res.get("name") != rcat.get(lst):
                rep.error("%s: item 63 is %s, but Content/residents.json puts %s here"
                          % (here, res.get("name"), rcat.get(lst)))
            if res.get("item") != 63 or not isinstance(res.get("crystals"), int) or res["crystals"] <= 0:
                rep.error("%s: the resident must be item 63 with a price in crystals" % here)
            shown.append(res.get("sprite"))
        for name in shown:
            if not isinstance(name, str) or name not in sprites:
                rep.error("%s: names the sprite %s, which no sprite manifest lists" % (here, name))
            elif not os.path.isfile(os.path.join(data, "Art", sprites[name])):
                rep.error("%s: the sprite %s names the file Art/%s, which is missing" % (here, name, sprites[name]))


def check_generated(data, rep):
    """The generated files must be what the sources in tools/content produce."""
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(here)
    if os.path.realpath(os.path.join(repo, "data")) != os.path.realpath(data):
        return
    try:
        import build_content
    except ImportError:
        return
    with tempfile.TemporaryDirectory() as tmp:
        try:
            build_content.build(tmp)
        except build_content.SourceError as e:
            rep.error("tools/content sources do not build: %s" % e)
            return
        for root, _, files in os.walk(os.path.join(tmp, "data")):
            for f in files:
                new = os.path.join(root, f)
                rel = os.path.relpath(new, tmp)
                try:
                    with open(os.path.join(repo, rel), "rb") as a, open(new, "rb") as b:
                        same = a.read() == b.read()
                except FileNotFoundError:
                    same = False
                if not same:
                    rep.error("%s differs from what tools/content/build_content.py makes of the sources "
                              "(edit the sources and rebuild, never the generated file)" % rel)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--data", required=True, help="the game's data folder")
    ap.add_argument("--require-all-languages", action="store_true",
                    help="a missing language folder is an error, not a warning")
    ap.add_argument("--quiet", action="store_true", help="do not print warnings")
    args = ap.parse_args()
    rep = Report()
    check(args.data, args.require_all_languages, rep)
    check_cast_art(args.data, rep)
    check_furnishings(args.data, rep)
    check_generated(args.data, rep)
    if not args.quiet:
        for w in rep.warnings:
            print("warning: " + w)
    for e in rep.errors:
        print("ERROR: " + e)
    print("content check: %d errors, %d warnings" % (len(rep.errors), len(rep.warnings)))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
