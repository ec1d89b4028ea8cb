// The script command "layout-check": every scene of Scenes/ and every
// interface template of Templates/, in all sixteen languages, at the
// runner's screen size. Hidden panels are measured too. Each label whose
// letters are smaller than the minimum (docs/art-style.md) or whose text
// does not fit its box is printed; the line fails when there is any.
//
//   layout-check              everything
//   layout-check Garden ...   only these scenes or templates
//   layout-check --here       the screen as it is now, in the current
//                             language (panels a script has opened, with
//                             the texts the game filled in); findings are
//                             printed and the script goes on
#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/app/script_runner.h"
#include "engine/core/json.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_audit.h"
#include "engine/ui/text_label.h"
#include "shell/localization/language_codes.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localized_text.h"

namespace tavelle {
namespace {

// The smallest letters a player should have to read: see docs/art-style.md.
constexpr float kMinGlyphSize = 24.f;
// Scenes load and settle (starts, first layouts, code-filled texts).
constexpr int kSettleFrames = 30;

std::vector<std::string> filesIn(const engine::DataFolder& data, const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(data.fullPath(folder), ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A template is an interface panel when its root is laid out in a canvas.
bool isInterfaceTemplate(const engine::DataFolder& data, const std::string& name) {
    auto bytes = data.read("Templates/" + name + ".json");
    if (!bytes) return false;
    auto doc = engine::parseJson(*bytes, "Templates/" + name + ".json");
    if (!doc || !doc->is_object() || !doc->contains("root")) return false;
    const auto& comps = (*doc)["root"].value("components", engine::Json::array());
    for (auto& c : comps)
        if (c.is_object() && c.value("type", "") == "RectTransform") return true;
    return false;
}

// Gives every localized label, hidden ones included, its text in the
// current language, as the label would get it once shown.
void applyTexts(engine::World& world) {
    for (LocalizedText* t : world.findComponents<LocalizedText>(true)) {
        if (engine::TextLabel* label = t->getComponent<engine::TextLabel>();
            label && t->originalFontSize == 0) {
            t->originalFontSize = label->maxSize;
            t->asiaFontSize = LocalizedText::AsiaFontSize(label->maxSize);
        }
        t->UpdateText();
    }
}

struct Check {
    engine::ScriptContext& ctx;
    engine::LayoutAuditOptions options;
    std::set<std::string> seen;
    int findings = 0;
    int measured = 0;

    void audit(const std::string& code, const std::string& target) {
        auto* rs = ctx.engine.system<engine::RenderSystem>();
        if (!rs) return;
        for (const engine::LabelFinding& f :
             engine::auditInterface(*rs, ctx.engine.world(), options, &measured)) {
            // The shell's panels are in every scene: report each once.
            if (!seen.insert(code + "|" + f.path + "|" + f.text).second) continue;
            ++findings;
            ctx.out << "layout: " << code << " " << target << " " << f.path << ": "
                    << engine::describeFinding(f, options) << " \"" << f.text << "\"\n";
        }
    }

    void auditAllLanguages(const std::string& target) {
        engine::World& world = ctx.engine.world();
        LocalizationManager* manager = LocalizationManager::Find(world);
        const std::string before = manager ? manager->CurrentLanguage() : std::string();
        for (std::string_view code : LanguageCodes::kAll) {
            if (manager && !manager->CurrentLanguage(std::string(code))) {
                ctx.out << "layout: " << code << " cannot be loaded\n";
                ++findings;
                continue;
            }
            applyTexts(world);
            audit(std::string(code), target);
            if (!manager) break;  // without a manager the labels keep their texts
        }
        if (manager && !before.empty()) manager->CurrentLanguage(before);
    }
};

void layoutCheck(engine::ScriptContext& ctx, const engine::ScriptLine& line) {
    const engine::DataFolder& data = ctx.engine.data();
    std::set<std::string> only(line.args.begin(), line.args.end());
    auto wanted = [&only](const std::string& name) { return only.empty() || only.count(name) > 0; };
    Check check{ctx, {}, {}, 0, 0};
    check.options.minGlyphSize = kMinGlyphSize;
    engine::SceneManager& scenes = ctx.engine.scenes();
    const std::string startScene = scenes.currentScene();
    const bool here = !line.args.empty() && line.args[0] == "--here";
    if (here) {
        // Hidden panels keep the geometry they closed with; the script
        // opens what it wants measured.
        check.options.includeHidden = false;
        LocalizationManager* manager = LocalizationManager::Find(ctx.engine.world());
        check.audit(manager ? manager->CurrentLanguage() : std::string("-"), startScene);
    }
    for (const std::string& scene : here ? std::vector<std::string>() : filesIn(data, "Scenes")) {
        if (!wanted(scene) || scene == "Shell") continue;
        if (!scenes.loadSceneNow(scene)) {
            ctx.out << "layout: scene " << scene << " does not load\n";
            ++check.findings;
            continue;
        }
        ctx.engine.runFrames(kSettleFrames);
        check.auditAllLanguages(scene);
    }
    // Templates are shown over the scene the check started in.
    if (!here && scenes.currentScene() != startScene && !startScene.empty()) {
        if (scenes.loadSceneNow(startScene)) ctx.engine.runFrames(kSettleFrames);
    }
    // A scene load the start scene asked for (the shell opens the panorama)
    // would land during a template's frames and free the panel under test.
    for (int i = 0; i < kSettleFrames * 20 && scenes.loading(); ++i) ctx.engine.runFrames(1);
    for (const std::string& name : here ? std::vector<std::string>() : filesIn(data, "Templates")) {
        if (!wanted(name) || !isInterfaceTemplate(data, name)) continue;
        engine::World& world = ctx.engine.world();
        engine::GameObject* created = world.createObject("LayoutCheck");
        created->addComponent<engine::Canvas>()->sortOrder = 1000;
        // Kept through a scene change a template's own components may start.
        world.dontDestroyOnLoad(created);
        const engine::Ref<engine::GameObject> holder(created);
        engine::GameObject* panel = scenes.instantiateTemplate(name, created);
        if (!panel) {
            ctx.out << "layout: template " << name << " does not build\n";
            ++check.findings;
        } else {
            panel->setActive(true);
            ctx.engine.runFrames(2);
            if (holder) check.auditAllLanguages(name);
        }
        if (holder) world.destroy(holder.get());
        ctx.engine.runFrames(1);
    }
    const glm::ivec2 size = ctx.engine.system<engine::RenderSystem>()
                                ? ctx.engine.system<engine::RenderSystem>()->outputSize()
                                : glm::ivec2(0);
    ctx.out << "layout-check " << size.x << "x" << size.y << ": " << check.measured << " labels measured, "
            << check.findings << " findings\n";
    // A script that checks several moments of a screen goes on after findings.
    if (check.findings > 0 && !here)
        ctx.fail(std::to_string(check.findings) + " labels are too small or overflow");
}

}  // namespace

ENGINE_SCRIPT_COMMAND("layout-check", "layout-check [SCENE|TEMPLATE ...]", layoutCheck)

}  // namespace tavelle
