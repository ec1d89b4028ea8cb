// The fuzz targets without libFuzzer, for the g++ builds that the tests
// run: every file given (or found under a folder given) goes through
// the target, then, for -seconds=N, inputs made from them by random byte
// edits, splices and numbers at the edges of their range. It has no
// coverage feedback; the clang build (tools/fuzz.sh) is the real fuzzer.
// -seed=N fixes the random source. An input that takes longer than
// -timeout=N seconds (10) is written to "timeout-input" in the working
// folder and the run fails, as does one that crashes.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string* current = nullptr;

void onTimeout(int) {
    // Only async-signal-safe calls here.
    const int fd = ::open("timeout-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0 && current) {
        (void)!::write(fd, current->data(), current->size());
        ::close(fd);
    }
    static const char message[] = "an input took too long; it is in timeout-input\n";
    (void)!::write(2, message, sizeof message - 1);
    _exit(1);
}

unsigned timeoutSeconds = 10;

void run(const std::string& input) {
    current = &input;
    ::alarm(timeoutSeconds);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ::alarm(0);
    current = nullptr;
}

std::string mutate(const std::vector<std::string>& corpus, std::mt19937& random) {
    static const char* tokens[] = {"1e400",
                                   "-1e400",
                                   "1e39",
                                   "3.5e38",
                                   "1e20",
                                   "-1e20",
                                   "5000000000",
                                   "2147483648",
                                   "-2147483649",
                                   "9223372036854775808",
                                   "-9223372036854775809",
                                   "NaN",
                                   "-0",
                                   "null",
                                   "true",
                                   "[]",
                                   "{}",
                                   "\"\"",
                                   "\xef\xbb\xbf",
                                   "\xff\xfe",
                                   "\"\\u0000\"",
                                   "0.0000001",
                                   "4294967296",
                                   "\"..\""};
    std::string s = corpus[random() % corpus.size()];
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 6) {
            case 0:
                if (!s.empty() && at < s.size()) s[at] = char(random());
                break;
            case 1:
                s.insert(at, 1, char(random()));
                break;
            case 2:
                s.erase(at, 1 + random() % 16);
                break;
            case 3:
                s.insert(at, tokens[random() % std::size(tokens)]);
                break;
            case 4: {  // a number's digits replaced by one at an edge
                size_t d = s.find_first_of("0123456789", at);
                if (d == std::string::npos) break;
                size_t e = s.find_first_not_of("0123456789.eE+-", d);
                s.replace(d, (e == std::string::npos ? s.size() : e) - d, tokens[random() % 10]);
                break;
            }
            default: {  // a piece of another input
                const std::string& other = corpus[random() % corpus.size()];
                if (other.empty()) break;
                const size_t from = random() % other.size();
                s.insert(at, other.substr(from, 1 + random() % 256));
            }
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    unsigned seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-seconds=", 0) == 0) {
            seconds = std::atof(arg.c_str() + 9);
        } else if (arg.rfind("-timeout=", 0) == 0) {
            timeoutSeconds = unsigned(std::strtoul(arg.c_str() + 9, nullptr, 10));
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = unsigned(std::strtoul(arg.c_str() + 6, nullptr, 10));
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
        } else {
            corpus.push_back(readFile(arg));
        }
    }
    if (corpus.empty()) corpus.emplace_back();
    ::signal(SIGALRM, onTimeout);
    for (const std::string& input : corpus) run(input);
    std::mt19937 random(seed);
    long made = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        run(mutate(corpus, random));
        ++made;
    }
    std::printf("%zu inputs from the corpus and %ld made from them: no problem\n", corpus.size(), made);
    return 0;
}
