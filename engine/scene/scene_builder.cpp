/*
 * Builds GameObject trees from parsed JSON, for whole scenes and for single templates. Both ways
 * in meet in buildObject, which creates an object or starts from a template, then applies the
 * object's fields, its components and its children, recursing through buildTemplateInto for nested
 * templates. A LoadContext travels along with the error count, the path used in messages and the
 * fixups, which are references left open until the tree exists. The world's lifecycle is held
 * during building, so the order is build, fixups, release, then activateTree. A bad entry is
 * reported and skipped while its neighbours still load.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Only templates inside templates count towards this limit: buildObject adds one when it enters a
// template and passes the depth on unchanged to plain children.
constexpr int kMaxTemplateDepth = 16;

// Two or three numbers that each fit a float; `out` changes only when all do.
bool readVec3(const Json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    // Starting from the old value lets a two-number array keep z: [3, 4] read over (0, 0, 5) gives
    // (3, 4, 5).
    glm::vec3 v = out;
    for (size_t i = 0; i < j.size(); ++i) {
        auto f = checkedNumber<float>(j[i]);
        if (!f) return false;
        v[static_cast<int>(i)] = *f;
    }
    out = v;
    return true;
}

// A number that fits a float, or nullopt (also for a number too large).
std::optional<float> readFloat(const Json& j) { return checkedNumber<float>(j); }

// applyObjectFields reports a key that is not listed here, so a new object field needs an entry
// here as well as the code that reads it.
const char* const kObjectKeys[] = {"name",  "tag",        "active",   "position",   "rotation",
                                   "scale", "persistent", "template", "components", "children"};

}  // namespace

SceneBuilder::Result SceneBuilder::buildScene(const Json& doc, std::string_view source, bool activate) {
    Result result;
    LoadContext ctx;
    ctx.source = std::string(source);
    ctx.world = &world_;
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
        ctx.objectPath = "(file)";
        ctx.error("a scene file needs an array \"roots\"");
        result.errors = ctx.errors;
        return result;
    }
    // While the hold is on, World::refreshComponent returns at once, so no awake() or onEnable()
    // can run on a half-built tree or see an unresolved reference.
    world_.holdLifecycle();
    for (auto& obj : doc["roots"]) {
        if (GameObject* o = buildObject(obj, nullptr, ctx, 0)) {
            result.roots.push_back(o);
            // A wrong type here is reported with the object's other fields.
            if (obj.contains("persistent")) {
                if (!obj["persistent"].is_boolean()) ctx.error("\"persistent\" must be true or false");
                else if (obj["persistent"].get<bool>()) world_.dontDestroyOnLoad(o);
            }
        }
    }
    // References resolve against the whole tree, then everything wakes up.
    for (auto& fix : ctx.fixups) fix();
    world_.releaseLifecycle();
    // Components registered under the hold were passed over, so each root needs this explicit walk
    // to wake up. All roots are complete by now, so a hook in the first one can already find the
    // last one.
    if (activate)
        for (GameObject* o : result.roots) world_.activateTree(o);
    // Read after the fixups so that errors they add to the context are counted too.
    result.errors = ctx.errors;
    return result;
}

// Builds one instance at depth 0 with a throwaway outer context that collects the error count.
// Returns null when the template is unknown, has no object "root" or nests wrongly; a template
// with lesser problems still yields an object, with the count in `errors` if the caller passed a
// pointer.
GameObject* SceneBuilder::instantiateTemplate(std::string_view name, GameObject* parent, int* errors,
                                              bool activate) {
    LoadContext outer;
    outer.source = "Templates/" + std::string(name) + ".json";
    outer.world = &world_;
    world_.holdLifecycle();
    GameObject* o = buildTemplateInto(name, parent, outer, 0);
    world_.releaseLifecycle();
    if (o) {
        o->setName(std::string(name) + "(Clone)");
        if (activate) world_.activateTree(o);
    }
    if (errors) *errors = outer.errors;
    return o;
}

// Fetches a template document and builds its root under `parent`, using a context of its own so
// that messages name the template file and fixups stay within it. Failures are reported to
// `outer`, the file that asked for the template, and return null. On success the inner error count
// is added to the outer one.
GameObject* SceneBuilder::buildTemplateInto(std::string_view name, GameObject* parent, LoadContext& outer,
                                            int depth) {
    if (depth > kMaxTemplateDepth) {
        outer.error("templates nest deeper than " + std::to_string(kMaxTemplateDepth) +
                    " (a template that includes itself?)");
        return nullptr;
    }
    // A template that includes itself, directly or through others, would
    // build without end (and with two such children, in exponential time).
    if (std::find(building_.begin(), building_.end(), name) != building_.end()) {
        std::string chain;
        for (const std::string& t : building_) chain += t + " > ";
        outer.error("template \"" + std::string(name) + "\" includes itself (" + chain + std::string(name) +
                    ")");
        return nullptr;
    }
    // The source gives nullopt for a file that cannot be parsed as well as for a missing one, so
    // both end up as "unknown template".
    std::optional<Json> doc = templates_ ? templates_(name) : std::nullopt;
    if (!doc) {
        outer.error("unknown template \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (!doc->is_object() || !doc->contains("root") || !(*doc)["root"].is_object()) {
        outer.error("template \"" + std::string(name) + "\" needs an object \"root\"");
        return nullptr;
    }
    // A template's references are relative to its own root.
    LoadContext ctx;
    ctx.source = "Templates/" + std::string(name) + ".json";
    ctx.world = &world_;
    building_.emplace_back(name);
    GameObject* root = buildObject((*doc)["root"], parent, ctx, depth);
    building_.pop_back();
    // Must be set before the fixups run, since they resolve against this root.
    ctx.fileRoot = root;
    for (auto& fix : ctx.fixups) fix();
    outer.errors += ctx.errors;
    return root;
}

// Creates one object with everything below it and returns it, or null only when the entry is not a
// JSON object. Other problems are reported and the object is still made, so its children and
// components get loaded.
GameObject* SceneBuilder::buildObject(const Json& obj, GameObject* parent, LoadContext& ctx, int depth) {
    const std::string parentPath = parent ? parent->path() + "/" : "";
    if (!obj.is_object()) {
        ctx.objectPath = parentPath + "?";
        ctx.error("an object entry must be a JSON object");
        return nullptr;
    }
    std::string name = obj.contains("name") && obj["name"].is_string() ? obj["name"].get<std::string>()
                                                                       : std::string();
    ctx.objectPath = parentPath + (name.empty() ? "?" : name);
    if (name.empty()) ctx.error("object without a \"name\"");

    GameObject* o = nullptr;
    if (obj.contains("template")) {
        if (!obj["template"].is_string()) {
            ctx.error("\"template\" must be a template name");
        } else {
            const std::string where = ctx.objectPath;
            o = buildTemplateInto(obj["template"].get<std::string>(), parent, ctx, depth + 1);
            ctx.objectPath = where;
        }
    }
    // Without a usable template an empty object takes its place, so the entry's own fields,
    // components and children still have somewhere to go.
    if (!o) o = world_.createObject(name, parent);
    // An instance's name replaces the one from the template; a nameless instance keeps the
    // template's name.
    if (!name.empty()) o->setName(name);
    applyObjectFields(obj, *o, ctx);

    if (obj.contains("components")) {
        if (!obj["components"].is_array()) ctx.error("\"components\" must be an array");
        else
            for (auto& comp : obj["components"]) buildComponent(comp, *o, ctx);
    }
    if (obj.contains("children")) {
        if (!obj["children"].is_array()) {
            ctx.error("\"children\" must be an array");
        } else {
            for (auto& ch : obj["children"]) buildObject(ch, o, ctx, depth);
        }
    }
    // Building children moved the path on to the last descendant. Setting it back lets buildScene
    // report a bad "persistent" under this object.
    ctx.objectPath = o->path();
    return o;
}

// Applies the plain fields in a fixed order, whatever their order in the file. Fields that are
// absent or invalid leave the object as it was, which is how a template instance keeps the
// template's values.
void SceneBuilder::applyObjectFields(const Json& obj, GameObject& o, LoadContext& ctx) {
    for (auto& [key, value] : obj.items()) {
        bool known = false;
        for (const char* k : kObjectKeys) known = known || key == k;
        if (!known) ctx.error("unknown object field \"" + key + "\"");
    }
    if (obj.contains("tag")) {
        if (obj["tag"].is_string()) o.setTag(obj["tag"].get<std::string>());
        else ctx.error("\"tag\" must be a string");
    }
    if (obj.contains("active")) {
        if (obj["active"].is_boolean()) o.setActive(obj["active"].get<bool>());
        else ctx.error("\"active\" must be true or false");
    }
    glm::vec3 v = o.transform().localPosition();
    if (obj.contains("position")) {
        if (readVec3(obj["position"], v)) o.transform().setLocalPosition(v);
        else ctx.error("\"position\" must be [x, y] or [x, y, z] (numbers a float can hold)");
    }
    v = o.transform().localEulerAngles();
    if (obj.contains("rotation")) {
        // A single number turns only z and keeps x and y: 90 over (10, 0, 0) gives (10, 0, 90).
        // For "scale" below, a single number sets all three axes instead.
        const auto z = readFloat(obj["rotation"]);
        if (z) v.z = *z;
        if (z || readVec3(obj["rotation"], v)) o.transform().setLocalEulerAngles(v);
        else ctx.error("\"rotation\" must be degrees about z or [x, y, z] (numbers a float can hold)");
    }
    v = o.transform().localScale();
    if (obj.contains("scale")) {
        const auto k = readFloat(obj["scale"]);
        if (k) v = glm::vec3(*k);
        if (k || readVec3(obj["scale"], v)) o.transform().setLocalScale(v);
        else ctx.error("\"scale\" must be a number or [x, y, z] (numbers a float can hold)");
    }
    // The root case is handled in buildScene, which has the finished object to mark.
    if (obj.contains("persistent") && o.parent()) ctx.error("\"persistent\" is only allowed on root objects");
}

// Applies one component entry. It edits the component of that type the object already has, unless
// there is none or "add" is true; so two plain "Spin" entries on one object both write to the same
// Spin, and the second needs "add": true to become its own.
void SceneBuilder::buildComponent(const Json& comp, GameObject& o, LoadContext& ctx) {
    if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) {
        ctx.error("a component entry needs a \"type\" name");
        return;
    }
    const std::string typeName = comp["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) {
        ctx.error("unknown component type \"" + typeName + "\"");
        return;
    }
    // A template instance may override fields of a component it already has.
    Component* target = o.getComponent(typeName);
    std::unique_ptr<Component> fresh;
    bool add = false;
    if (comp.contains("add")) {
        if (comp["add"].is_boolean()) add = comp["add"].get<bool>();
        else ctx.error(typeName + ".add must be true or false");
    }
    if (!target || add) {
        fresh = type->create();
        target = fresh.get();
    }
    for (auto& [key, value] : comp.items()) {
        if (key == "type" || key == "add") continue;
        if (key == "enabled") {
            if (value.is_boolean()) target->setEnabled(value.get<bool>());
            else ctx.error(typeName + ".enabled must be true or false");
            continue;
        }
        const FieldInfo* field = type->field(key);
        if (!field) {
            ctx.error("unknown field \"" + key + "\" of component " + typeName);
            continue;
        }
        const std::string where = ctx.objectPath;
        // Extends the path for messages raised inside read(), for example "Door#Spin.speed", and
        // puts it back afterwards.
        ctx.objectPath = where + "#" + typeName + "." + key;
        field->read(*target, value, ctx);
        ctx.objectPath = where;
    }
    // A new component joins the object only after its fields are read, so it is registered with
    // its loaded values.
    if (fresh) o.attach(std::move(fresh));
}

}  // namespace engine
