// Script commands of the letters, for headless scripts that check the
// payout of a letter: its price is drawn when its card first opens, so a
// script fixes it first.
#include <string>

#include "core/game.h"
#include "engine/app/script_runner.h"
#include "story/load_story.h"

namespace {

void setLetterPrice(engine::ScriptContext& ctx, const engine::ScriptLine& line) {
    long long slot = 0, price = 0;
    if (line.args.size() != 2 || !engine::parseScriptInt(line.args[0], slot) ||
        !engine::parseScriptInt(line.args[1], price) || slot < 0 || slot > 3 || price < 1 || price > 100000) {
        ctx.fail("set-letter-price expects a letter slot 0 to 3 and a price from 1 to 100000");
        return;
    }
    SaveDate::PlayerProfile& p = tavelle::LoadStory::LoadProfile();
    p.letterPrice(static_cast<int>(slot)) = static_cast<int>(price);
    tavelle::LoadStory::SaveProfile();
}

}  // namespace

ENGINE_SCRIPT_COMMAND("set-letter-price", "set-letter-price SLOT PRICE", setLetterPrice)
