// Instructions per byte of the orders file and the language files as the
// game loads them, against simdjson's own parse and walk of the same bytes
// (every value visited). Counted by callgrind (instruction counts, unlike
// times, do not move on a loaded machine): the program runs itself under
// valgrind once per case, counting only inside measure().
//
//   build/bench/bench_loaders        (needs valgrind; TAVELLE_DATA=... for another data folder)
#include <simdjson.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "shell/localization/localization_date.h"
#include "story/load_story.h"

namespace {

namespace fs = std::filesystem;

fs::path dataFolder() {
    if (const char* d = std::getenv("TAVELLE_DATA")) return d;
    return fs::path(__FILE__).parent_path().parent_path() / "data";
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// simdjson's own parse of the bytes and a walk over every value.
size_t walk(simdjson::dom::element e) {
    size_t n = 1;
    if (e.is_array())
        for (simdjson::dom::element c : simdjson::dom::array(e)) n += walk(c);
    else if (e.is_object())
        for (auto field : simdjson::dom::object(e)) n += field.key.size() + walk(field.value);
    else if (e.is_string()) n += std::string_view(e).size();
    return n;
}

void reference(const std::string& text) {
    static simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
        volatile size_t n = walk(root);
        (void)n;
    }
}

std::vector<std::string> languageFiles() {
    std::vector<std::string> out;
    for (const auto& lang : fs::directory_iterator(dataFolder() / "Localization"))
        for (const auto& file : fs::directory_iterator(lang.path()))
            if (file.path().extension() == ".json") out.push_back(readFile(file.path()));
    return out;
}

// The counted part of one case: "orders", "languages", or either with "-ref".
__attribute__((noinline)) void measure(const std::string& which, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (which == "orders") {
            tavelle::ResetAllClassFields();
            if (!tavelle::LoadStory::LoadFromText(text, "Orders.json")) std::exit(1);
        } else if (which == "languages") {
            tavelle::LocalizedTable table;
            if (tavelle::ReadLanguageFile(text, "language.json", table)) std::exit(1);
        } else {
            reference(text);
        }
    }
}

// Instructions counted inside measure() for one case, by callgrind.
double counted(const std::string& self, const std::string& which) {
    const std::string out = (fs::temp_directory_path() /
                             ("tavelle-loaders-" + std::to_string(getpid()) + "-" + which + ".callgrind"))
                                .string();
    std::fflush(stdout);  // the child must not print this program's pending lines again
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execlp("valgrind", "valgrind", "--tool=callgrind", ("--callgrind-out-file=" + out).c_str(),
               "--toggle-collect=*measure*", self.c_str(), which.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double total = -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            total = std::atof(line.c_str() + 8);
    fs::remove(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return total;
}

void row(const char* what, size_t bytes, double game, double ref) {
    if (game < 0 || ref < 0) {
        std::printf("  %-28s not counted (is valgrind installed?)\n", what);
        return;
    }
    std::printf("  %-28s %8zu bytes  %6.1f instructions/byte  simdjson parse+walk %5.1f  ratio %5.2f x\n",
                what, bytes, game / double(bytes), ref / double(bytes), game / ref);
}

}  // namespace

int main(int argc, char** argv) {
    engine::setLogToStderr(false);
    const std::string orders = readFile(dataFolder() / "PotionsOrders" / "Orders.json");
    const std::vector<std::string> languages = languageFiles();
    if (argc > 1) {  // one case, under callgrind
        const std::string which = argv[1];
        measure(which, which.rfind("orders", 0) == 0 ? std::vector<std::string>{orders} : languages);
        tavelle::ResetAllClassFields();
        return 0;
    }
    size_t languageBytes = 0;
    for (const std::string& t : languages) languageBytes += t.size();
    std::printf("loading, instructions per byte counted by callgrind (goal: 30 or fewer)\n");
    row("orders file", orders.size(), counted(argv[0], "orders"), counted(argv[0], "orders-ref"));
    row("language files (all)", languageBytes, counted(argv[0], "languages"),
        counted(argv[0], "languages-ref"));
    return 0;
}
