#pragma once
// The visitors' album: a stack of cards, one per shop visitor (the card's
// object name is the visitor's name). A card fills its texts whenever it is
// shown and stays locked until the story reaches the step where the
// visitor first comes to the shop.
//
// A card's children: 0 frame, 1 portrait, 2 name, 3 "Title", 4 "About",
// 5 "Likes" and 6 "Fears" (label, with the text in their first child),
// 7 the lock, 8 and 9 the buttons to the previous and the next card.
//
// The stack (poolCardsCharacters) holds the cards and, last, one more
// object; its front card is the second-to-last child. Its resting places
// run front to back at the heights below, each further card 0.02 smaller;
// a move takes an eighth of a second.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CardsCharactors : public engine::Component {
public:
    // The step from which each visitor's card is open.
    static int Threshold(const std::string& name);

    void onEnable() override { LoadInfo(); }
    void LoadInfo();
    void GetDraw();
    bool unlocked() const;
    void SetHirarchy();      // the front card goes, every other card comes one place forward
    void SetHirarchyBack();  // the back card comes to the front
};

class poolCardsCharacters : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> slidsStart;  // the cards
    static inline int count = 0;                              // index of the card in front

    static constexpr std::array<float, 8> kPlaces{-355.f, -197.f, -67.f, 43.f, 136.f, 205.f, 264.f, 310.f};
    static constexpr float kScaleStep = 0.02f;
    static constexpr float kBackScale = 0.84f;
    static constexpr float kGoneHeight = -1600.f;
    static constexpr double kMoveSeconds = 1.0 / 8.0;

    static void describe(engine::TypeBuilder<poolCardsCharacters>& t) {
        t.field("slidsStart", &poolCardsCharacters::slidsStart);
    }

    void onEnable() override;
    // A move cut short by closing the album ends here; showing it again
    // puts every card back at its place.
    void onDisable() override { moving_ = false; }
    void Next(int j);
    // Moves the stack one card forward (or back); ignored while a move runs.
    void Shift(bool forward);
    // Puts every card at its resting place at once and enables the front card's buttons.
    void Arrange();
    bool moving() const { return moving_; }
    engine::GameObject* front() const;
    static void ResetStatics() { count = 0; }
    // Only the front card shows its texts; the cards behind show their
    // frames and portraits peeking out above it.
    static void showTexts(engine::GameObject* card, bool on);

private:
    std::vector<engine::GameObject*> cards() const;
    void enableButtons(bool frontOnly);
    engine::Routine move(bool forward);
    bool moving_ = false;
};

}  // namespace tavelle
