#pragma once
// The wallet: coins and crystals in the store ("PlayerMoneyCoins",
// "PlayerMoneyCristals"), shown with thousands separators in the shell's
// wallet display, counting up or down for half a second when an amount
// changes. Reached as PoolObjects::money.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class MoneyController : public engine::Component {
public:
    int coin = 0;  // amounts the counters start from
    int cristal = 0;
    engine::Ref<engine::GameObject> textCoins;  // the two labels
    engine::Ref<engine::GameObject> textCristals;
    engine::Ref<engine::GameObject> ccollider2D;  // the wallet's button
    std::vector<engine::Ref<engine::GameObject>> childrens;
    engine::Ref<engine::GameObject> targetPosition;
    float speed = 2.f;

    glm::vec3 startPosition{0.f};
    bool isMovingUp = false;
    bool isMovingDown = false;
    bool canChange = true;

    static inline int coins = 0;  // displayed amounts while a count runs
    static inline int cristals = 0;
    static inline engine::Ref<engine::GameObject> collider2Dsd;

    static void describe(engine::TypeBuilder<MoneyController>& t);

    // True when there are at least c coins; otherwise the "NotMoney" alert
    // and the sound "cloud", and false.
    bool CheckCoins(int c);
    bool CheckCristals(int c);
    // Adds c (negative to spend); never refused, the sum may go negative.
    void ChangeCoins(int c);
    void ChangeCristals(int c);
    // One crystal for 250 coins.
    void ChangeCristalToCoins();
    // Counts both labels from the displayed to the stored amounts (after a
    // direct write of the keys).
    void UpdateCoins();
    void UpdateCoins(int coin, int c);
    void UpdateCristal(int crist, int c);
    int GetCoins() const { return coins; }
    int GetCristals() const { return cristals; }
    static std::string AddDots(const std::string& str);
    static std::string reverse(const std::string& str);
    void MoveUp();
    void MoveDown();
    void EnableVisibleMoney();
    void DisableVisibleMoney();

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    static void ResetStatics();

private:
    engine::Routine count(int* shown, engine::Ref<engine::GameObject> label, int target, int difference);
    engine::Routine countCoins(int target, int difference);
    engine::Routine countCristals(int target, int difference);
    void showStored();
    // The targets of the counts that run now; a count cut short by hiding
    // the wallet ends on its target.
    int coinTarget_ = 0;
    int cristalTarget_ = 0;
    bool countingCoins_ = false;
    bool countingCristals_ = false;
    bool hidden_ = false;  // hidden since it was last shown
};

// While its object is visible, the three top buttons of the shell are hidden.
class HideMoneyBlock : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

// A developer button: adds coins.
class MoneyTest : public engine::Component {
public:
    void PluseMoney(int c);
};

}  // namespace tavelle
