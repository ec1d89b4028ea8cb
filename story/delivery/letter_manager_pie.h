#pragma once
// The day's pie orders. Once a day ("PieBool" 0) two to four of the
// customers, four different ones, each order a pie, stored in "PieLetter0"
// .. "PieLetter3" as customer, pie and state "0" joined by "|"; the night
// writes "||" to all four and "PieBool" 0 and asks for a reload. The board
// shows one letter per order.
//
//   names, favicones  the customers who may order and their portraits
//   namesPies         the pie stock keys that may be ordered
//   letters           the letters on the board, slot i shows "PieLetter" + i
//   emptyNote         shown when no order is open
#include <map>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "story/delivery/letter_pie.h"

namespace tavelle {

class LetterManagerPie : public engine::Component {
public:
    static constexpr int kSlots = 4;
    static constexpr int kMinOrders = 2, kMaxOrders = 4;
    static constexpr const char* kPrice = "60";

    std::vector<std::string> names;
    std::vector<std::string> favicones;
    std::map<std::string, std::string> fNames;
    std::vector<std::string> namesPies;
    std::vector<engine::Ref<LetterPie>> letters;
    engine::Ref<engine::GameObject> emptyNote;

    static void describe(engine::TypeBuilder<LetterManagerPie>& t) {
        t.field("names", &LetterManagerPie::names)
            .field("favicones", &LetterManagerPie::favicones)
            .field("namesPies", &LetterManagerPie::namesPies)
            .field("letters", &LetterManagerPie::letters)
            .field("emptyNote", &LetterManagerPie::emptyNote);
    }

    void awake() override;
    void onEnable() override;

    // Writes today's orders if they are not written yet, then shows them.
    void LoadInfo();
    void LoadInfoForInterface() { LoadInfo(); }
    void ShowLatters();
    // Today's orders, written once a day. Fewer than four distinct names
    // fill only as many orders as there are names (logged).
    static void GenerateOrders(const std::vector<std::string>& names, const std::vector<std::string>& pies);
};

}  // namespace tavelle
