/*
 * Names a folder after the running test and the process id, so that processes running at once stay
 * apart, and ties its life to a TempDir object.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards (preference store tests).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace prefs_test {

class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tavelle-") + (info ? info->test_suite_name() : "x") + "-" +
                           (info ? info->name() : "x") + "-" + std::to_string(::getpid());
        // Parameterised tests have slashes in their names, which would otherwise create nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // Keeps remove_all from throwing, which would end the program inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace prefs_test
