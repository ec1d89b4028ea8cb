/*
 * Keeps the fire as one number, firePower, which presses raise and a repeating timer lowers. A
 * slower timer copies it into powerTrans, and GetCondition compares the two to tell a fire that
 * holds from one that is sinking. A third timer turns the power into flame frames, the pivot's
 * scale and the boiling sound. Since that third timer runs ten times a second, loopAudio and
 * courationePlaying keep it from restarting the sound or its fade-out on every tick.
 */
#include "stations/boiler/fire_logic.h"

#include <algorithm>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/anim/particles_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"
#include "stations/boiler/life_time.h"
#include "stations/boiler/woter_logic.h"
#include "stations/last_woter.h"
#include "stations/station_sound.h"

namespace tavelle {

namespace {
constexpr float kDecay = 0.2f;
constexpr float kEmptyLevel = -2.f;  // the fire cannot be fed once the water is this low
// Both fades are written as one over a rate per second: 0.15 gives about 6.7 s in, 0.3 about 3.3 s
// out.
constexpr double kFadeInSeconds = 1.0 / 0.15;
constexpr double kFadeOutSeconds = 1.0 / 0.3;
constexpr double kSparkSeconds = 0.5;

float effectsVolume() { return Game::prefs().getFloat("VolumeSFX", VolumeValue::VolumeSFX); }
}  // namespace

void FireLogic::describe(engine::TypeBuilder<FireLogic>& t) {
    t.field("firePower", &FireLogic::firePower)
        .field("repit", &FireLogic::repit)
        .field("limit", &FireLogic::limit)
        .field("spriteRenderers", &FireLogic::spriteRenderers)
        .field("sprites", &FireLogic::sprites)
        .field("pivot", &FireLogic::pivot)
        .field("particls", &FireLogic::particls)
        .field("powerTrans", &FireLogic::powerTrans)
        .field("boilLoop", &FireLogic::boilLoop)
        .field("Push", &FireLogic::Push)
        .field("receiver", &FireLogic::receiver)
        .field("count", &FireLogic::count)
        .field("courationePlaying", &FireLogic::courationePlaying)
        .field("loopAudio", &FireLogic::loopAudio);
}

void FireLogic::ResetStatics() { fireLogic = nullptr; }

void FireLogic::start() {
    fireLogic = this;
    started_ = true;
    startTimers();
}

void FireLogic::onEnable() {
    // Before start() has run this does nothing, so the timers are first set up there; a later
    // enable sets them up again.
    if (started_) startTimers();
}

void FireLogic::startTimers() {
    cancelInvoke();
    const double step = repit > 0.f ? repit : 0.1;
    invokeRepeating("DownPower", 0.5, step, [this] { DownPower(); });
    // At a step of 0.1 s the snapshot comes every 0.4 s, in which an unfed fire loses 0.8 of its
    // power.
    invokeRepeating("FixingTransPower", 0.5, 4 * step, [this] { FixingTransPower(); });
    invokeRepeating("UpdateSprite", 0.01, 0.1, [this] { UpdateSprite(); });
}

void FireLogic::onDisable() {
    // The boiling stops with the fire; a fade cut off here must not leave
    // the sound half-way or the next start believing it still runs.
    stopAllRoutines();
    if (boilLoop) {
        boilLoop->stop();
        boilLoop->setVolume(0.f);
    }
    courationePlaying = false;
    // Lets a fire that is still lit when enabled again restart its sound on the next UpdateSprite.
    loopAudio = true;
}

void FireLogic::onPointerDown(const engine::PointerEvent&) { Press(); }

// A click throws a spark even when the press before it was refused.
void FireLogic::onPointerClick(const engine::PointerEvent&) { Spark(); }

void FireLogic::Press() {
    if (receiver && receiver->nameFlower.empty()) {
        RefusedTap::Refuse(gameObject(), "BoilerChooseFirst");
        return;
    }
    if (WoterLogic::woterPosY <= kEmptyLevel) {
        RefusedTap::Refuse(gameObject(), "BoilerNoWater");
        return;
    }
    // The limit is tested before the addition, so with a limit of 5 a press at 4.8 gives 5.8 and a
    // pivot scale of 1.16.
    if (firePower < limit) firePower += 1.f;
}

void FireLogic::Spark() {
    const size_t kinds = std::min<size_t>(4, particls.size());
    if (kinds == 0) return;
    const engine::GameObject* proto =
        particls[static_cast<size_t>(Game::random().range(0, static_cast<int>(kinds)))].get();
    if (!proto) return;
    engine::GameObject* spark = world().instantiate(*proto);
    spark->transform().setPosition({kSparkX, kSparkY, kSparkZ});
    // Power 3 of limit 5 gives a scale of 0.12, and a start speed of 6 below.
    const float s = limit != 0.f ? firePower * 0.2f / limit : 0.f;
    spark->transform().setLocalScale({s, s, 1.f});
    std::vector<engine::ParticleSystem*> systems;
    spark->getComponentsInChildren(systems, true);
    for (auto* p : systems) p->startSpeed = {firePower + 3.f, firePower + 3.f};
    spark->setActive(true);
    // Without a LifeTime nothing here would remove the spark later, so it goes at once.
    if (auto* life = spark->getComponent<LifeTime>()) life->Live(kSparkSeconds);
    else world().destroy(spark);
}

void FireLogic::DownPower() {
    if (firePower > 0.f) firePower -= kDecay;
    else firePower = 0.f;
}

void FireLogic::FixingTransPower() { powerTrans = firePower; }

bool FireLogic::GetCondition() const {
    // The zero test keeps an unlit fire (0 >= 0) from counting as burning. With limit 5, a fall
    // from 4 to 3.2 still burns because 3.2 is over half, while a fall from 2 to 1.8 does not.
    return powerTrans != 0.f && (firePower >= powerTrans || firePower >= 0.5f * limit);
}

void FireLogic::UpdateSprite() {
    if (!sprites.empty()) {
        for (auto& r : spriteRenderers) {
            // One counter runs through all flames, so neighbours show successive frames: three
            // flames and five sprites show 0, 1, 2, then 3, 4, 0.
            if (count < 0 || count >= static_cast<int>(sprites.size())) count = 0;
            if (r) r->sprite = sprites[static_cast<size_t>(count)];
            count = (count + 1) % static_cast<int>(sprites.size());
        }
    }
    const float s = limit != 0.f ? firePower / limit : 0.f;
    if (pivot) pivot->transform().setLocalScale({s, s, 1.f});
    if (s > kLit && loopAudio) {
        if (Push) Push->setActive(false);
        VolumeValue::PlaySFX("candle_lighting");
        // A fade-out cut off here never reaches the line that clears its flag, so the flag is
        // cleared by hand.
        stopAllRoutines();
        courationePlaying = false;
        if (boilLoop) {
            boilLoop->setLoop(true);
            boilLoop->setVolume(0.f);
            boilLoop->play();
            startRoutine(fadeBoil(0.f, effectsVolume(), kFadeInSeconds, false));
        }
        loopAudio = false;
    } else if (s < kLit) {
        StopStationSound("candle_lighting");
        // The flag stops the next tick from restarting a running fade, and the volume test stops a
        // new one once the sound is silent.
        if (boilLoop && !courationePlaying && boilLoop->volume > 0.f) {
            stopAllRoutines();
            startRoutine(fadeBoil(effectsVolume(), 0.f, kFadeOutSeconds, true));
        }
        loopAudio = true;
    }
}

engine::Routine FireLogic::fadeBoil(float from, float to, double seconds, bool stopAtEnd) {
    courationePlaying = stopAtEnd;
    for (double t = 0;;) {
        // The clamp makes the last step land exactly on the target volume.
        t = std::min(1.0, t + world().time().deltaTime / seconds);
        if (boilLoop) boilLoop->setVolume(from + (to - from) * static_cast<float>(t));
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    if (stopAtEnd && boilLoop) boilLoop->stop();
    courationePlaying = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::FireLogic, "FireLogic")
ENGINE_OPERATION(tavelle::FireLogic, "Press", &tavelle::FireLogic::Press)
TAVELLE_CLASS_RESET(tavelle::FireLogic, &tavelle::FireLogic::ResetStatics)
