// The links out of the game and the supporters' list: social buttons by
// language, the review panel's buttons and store page, the list scrolling
// 30 names at a time, and remote answers that are garbage, empty or late.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "../game_scene_fixture.h"
#include "engine/platform/http_fetch.h"
#include "engine/platform/open_url.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "outreach/open_url.h"
#include "outreach/patreon_scroll.h"
#include "outreach/remote_config.h"
#include "outreach/review_button_notifi.h"
#include "outreach/url_manager.h"

namespace {

using namespace tavelle;

// Checks which addresses the link buttons open, how the supporters' list moves, and how remote
// answers come back. Link tests set the language preference, act on a component and count the
// opened addresses. Fetch tests set the static overrides of RemoteConfig first, because the
// transfer runs on a worker thread once Fetch is called, and its answer reaches the asker's
// callback while frames run. The last tests use a local server that never replies, to hold a
// transfer open while its asker or the whole engine goes away.
struct Links : gametest::GameScene {
    Links() : GameScene("links", "Shell", false) { engine::clearOpenedUrls(); }
    ~Links() override { engine::clearOpenedUrls(); }
    // Each component gets an object of its own, so destroying its gameObject() removes nothing
    // else. The world owns the object and the returned pointer is only borrowed.
    template <class T>
    T* make(const std::string& name) {
        engine::GameObject* o = e->world().createObject(name);
        return o->addComponent<T>();
    }
    // Every name ends in a line break, the last one too, because the label's text is compared
    // whole.
    static std::string names(int from, int to) {  // "Name<from>\n...Name<to>\n"
        std::string s;
        for (int k = from; k <= to; ++k) s += "Name" + std::to_string(k) + "\n";
        return s;
    }
    // Builds the stored form, where commas stand only between names: list(3) gives
    // "Name1,Name2,Name3".
    static std::string list(int n) {
        std::string s;
        for (int k = 1; k <= n; ++k) s += (k > 1 ? "," : "") + std::string("Name") + std::to_string(k);
        return s;
    }
};

TEST_F(Links, SocialButtonsStayClosedInUkrainianOnly) {
    // Only Ukrainian together with the social flag keeps a link shut. Either one alone still opens
    // it.
    struct Case {
        const char* language;
        bool social;
        bool opens;
    } cases[] = {{"ua_UA", true, false}, {"ua_UA", false, true}, {"", true, true}, {"ru_RU", true, true}};
    auto* button = make<OpenURL>("Link");
    button->url = "https://example.org/page";
    for (const Case& c : cases) {
        engine::clearOpenedUrls();
        prefs.setString("LangName", c.language);
        button->social = c.social;
        button->OpenUrl();
        EXPECT_EQ(engine::openedUrls().size(), c.opens ? 1u : 0u) << c.language << " " << c.social;
    }
}

TEST_F(Links, OnlyWebAndMailAddressesOpen) {
    auto* named = make<URLManager>("Mail");
    e.frame();
    named->defoltURL = "hello@example.org";
    named->OpenMailURL();
    named->adress = "file:///etc/passwd";
    named->UpdateAdress();
    // The address is stored exactly as entered; the refusal comes later, when it is opened.
    EXPECT_EQ(prefs.getString("adressMail"), "file:///etc/passwd");
    named->OpenSocialURL();  // refused
    // Two attempts but one entry: the mail address went out with its mailto: prefix and the file
    // address added nothing.
    ASSERT_EQ(engine::openedUrls().size(), 1u);
    EXPECT_EQ(engine::openedUrls()[0], "mailto:hello@example.org");
}

TEST_F(Links, ReviewPanelButtonsFollowTheLanguageAndGiveTheGameBack) {
    // An unset language gets the same buttons as any non-Russian one here: Inst shown and vk
    // hidden, with ru_RU swapping the two.
    for (const char* language : {"", "ru_RU"}) {
        prefs.setString("LangName", language);
        engine::GameObject* panel = e->scenes().instantiateTemplate("ReviewPanel");
        ASSERT_NE(panel, nullptr);
        panel->setActive(true);
        // Ten frames give the pulse time to move the card's scale away from exactly 1.
        e.frame(10);
        const bool russian = std::string(language) == "ru_RU";
        EXPECT_EQ(panel->find("Card/Links/vk")->activeSelf(), russian) << language;
        EXPECT_EQ(panel->find("Card/Links/Inst")->activeSelf(), !russian) << language;
        EXPECT_TRUE(panel->find("Card/Links/YouTube")->activeSelf());
        EXPECT_NE(panel->find("Card")->transform().localScale().x, 1.f) << "the card pulses";
        engine::clearOpenedUrls();
        panel->getComponent<ReviewButtonNotifi>()->Rewiew();
        ASSERT_EQ(engine::openedUrls().size(), 1u);
        EXPECT_EQ(engine::openedUrls()[0].rfind("https://", 0), 0u);
        // Hiding the panel in mid-pulse must put the scale back to exactly 1, or the card would
        // keep a stray size when shown again.
        panel->setActive(false);
        EXPECT_EQ(panel->find("Card")->transform().localScale().x, 1.f);
        e->world().destroy(panel);
        e.frame();
    }
}

TEST_F(Links, SupportersScrollThirtyAtATimeToTheEnd) {
    // The label holds a window of 30 names that moves on by one name every 2 s. With 40 names it
    // starts at 1 to 30 and needs ten steps to reach 11 to 40; 10 names fit at once and never
    // move.
    struct Case {
        int names;
        std::vector<std::string> shown;  // the label after each 2 s step
    } cases[] = {
        {10, {names(1, 10), names(1, 10)}},
        {40, {names(1, 30), names(2, 31), names(3, 32)}},
    };
    for (const Case& c : cases) {
        prefs.setString("LangName", "en_US");
        prefs.setString("Patrons", list(c.names));
        engine::GameObject* label = e->world().createObject("Names");
        auto* text = label->addComponent<engine::TextLabel>();
        auto* scroll = make<PatreonScroll>("Supporters");
        scroll->str1 = label;
        e.frame(2);
        for (const std::string& want : c.shown) {
            EXPECT_EQ(text->text, want) << c.names;
            seconds(2);
        }
        // For 40 names the loop above has used three steps, so seven remain. Twelve more run past
        // the end and show that the window stops there.
        seconds(2 * 12);
        EXPECT_EQ(text->text, c.names == 10 ? names(1, 10) : names(11, 40)) << "the window stays at the end";
        // The repeating call must be cancelled at the end of the list, not left running without
        // effect.
        EXPECT_FALSE(scroll->isInvoking("Repit"));
        e->world().destroy(label);
        e->world().destroy(scroll->gameObject());
        e.frame();
    }
}

TEST_F(Links, AMissingListShowsNothing) {
    engine::GameObject* label = e->world().createObject("Names");
    auto* text = label->addComponent<engine::TextLabel>();
    // Marker text tells a label that was left alone from one that was cleared.
    text->text = "before";
    auto* scroll = make<PatreonScroll>("Supporters");
    scroll->str1 = label;
    seconds(3);
    EXPECT_EQ(text->text, "before");
    EXPECT_FALSE(scroll->isInvoking("Repit"));
}

TEST_F(Links, RemoteAnswersArriveOnTheMainThreadOrTimeOut) {
    // No value stands for a failed transfer and an empty string for an answer without a body; both
    // must reach the asker as null. The late row carries valid JSON, so only its lateness can make
    // it unusable.
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        bool late;
        bool usable;
    } cases[] = {
        {"garbage", std::string("<html>oops"), false, false},
        {"empty", std::string(""), false, false},
        {"failed", std::nullopt, false, false},
        {"never", std::string(R"({"Patrons":"Late"})"), true, false},
        {"good", std::string(R"({"Patrons":"New,Names"})"), false, true},
    };
    engine::FetchWorkers& workers = engine::FetchWorkers::of(*e);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied and captured by value, because the fetcher runs on a worker thread and stays
        // assigned after this pass of the loop has ended.
        const std::optional<std::string> answer = c.answer;
        const bool late = c.late;
        // A late answer is held back until the asker gives up on it.
        RemoteConfig::fetcher = [answer, late](const std::string&, double, const std::atomic<bool>& cancel) {
            // Sleeps for as long as the flag is still false. Once the 0.1 s timeout makes the
            // asker give up, the valid answer is returned after all and has to be ignored.
            if (late) cancel.wait(false);
            return answer;
        };
        RemoteConfig::addressOverride = "https://example.org/config.json";
        RemoteConfig::timeoutOverride = 0.1;
        auto* owner = make<PatreonScroll>("Asker");
        int calls = 0;
        bool got = false;
        std::string value;
        // The document is read only inside the callback and the string is copied out. The locals
        // captured by reference outlive the asker, which is destroyed at the end of the pass.
        RemoteConfig::Fetch(*owner, [&](const nlohmann::json* v) {
            ++calls;
            got = v != nullptr;
            if (v) value = RemoteConfig::GetString(*v, "Patrons", "");
        });
        // A late worker cannot be joined yet: it waits for a cancel that comes only after frames
        // have run.
        if (!late) workers.joinAll();  // the answer is in before any frame runs
        for (int k = 0; k < 30 && calls == 0; ++k) e.frame();
        // By now the late answer has been returned as well. The extra frames give it a chance to
        // arrive, and the count must still be 1.
        workers.joinAll();
        e.frame(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.usable);
        if (c.usable) {
            EXPECT_EQ(value, "New,Names");
        }
        e->world().destroy(owner->gameObject());
        e.frame();
    }
}

// A loopback listener that accepts one connection and never says a word, so
// a fetch against it hangs until it is cancelled or times out.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, so the system picks a free one; getsockname
        // then reads back which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(fd_, 1), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since the thread uses fd_, which must already be listening.
        thread_ = std::thread([this] {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            accepted_ = true;
            char buf[4096];
            // Drops whatever the client sends until it closes the connection or an error ends the
            // read.
            while (recv(client, buf, sizeof buf, 0) > 0) {
            }
            close(client);
        });
    }
    // The socket is closed only after the join, so the thread never works on a closed descriptor.
    // Shutting down the listener does not end a connection already accepted: the client must have
    // let go first, or the join waits for it.
    ~SilentServer() {
        shutdown(fd_, SHUT_RDWR);  // wakes an accept still waiting
        thread_.join();
        close(fd_);
    }
    // The scheme has to be https for the build's own fetch to accept the address; the transfer
    // then hangs waiting for a reply to its handshake.
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> accepted_{false};
    std::thread thread_;
};

TEST_F(Links, AnAskerDestroyedMidFetchGetsNothingAndItsTransferStops) {
    SilentServer server;
    RemoteConfig::addressOverride = server.url();  // the build's own fetch
    // Far longer than the test should take, so it is cancellation and not the timeout that ends
    // the transfer.
    RemoteConfig::timeoutOverride = 600;
    engine::FetchWorkers& workers = engine::FetchWorkers::of(*e);
    auto* owner = make<PatreonScroll>("Asker");
    bool called = false;
    RemoteConfig::Fetch(*owner, [&](const nlohmann::json*) { called = true; });
    e.frame(2);
    // Proves the transfer is really under way before its asker is destroyed; otherwise the silence
    // checked below would mean nothing.
    ASSERT_EQ(workers.running(), 1u);
    e->world().destroy(owner->gameObject());
    e.frame(2);
    // The transfer was cancelled, so joining ends long before its timeout.
    workers.joinAll();
    // Anything a finished worker had queued would be delivered in these frames.
    e.frame(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(workers.running(), 0u);
}

TEST_F(Links, AFetchStillRunningAtShutdownIsCancelledAndJoined) {
    // Declared in the test body, so it is destroyed after the engine reset below has dropped the
    // connection, which lets its thread end.
    SilentServer server;
    RemoteConfig::addressOverride = server.url();
    RemoteConfig::timeoutOverride = 600;
    auto* owner = make<PatreonScroll>("Asker");
    bool called = false;
    RemoteConfig::Fetch(*owner, [&](const nlohmann::json*) { called = true; });
    e.frame(2);
    ASSERT_EQ(engine::FetchWorkers::of(*e).running(), 1u);
    // The fixture's engine goes away with the fetch still hanging: its
    // workers are cancelled and joined, and nothing is delivered.
    e.engine.reset();
    EXPECT_FALSE(called);
}

}  // namespace
