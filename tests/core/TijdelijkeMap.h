#pragma once
// A fresh temporary folder per test, removed afterwards; tests never touch real user files.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tuinzin::test {

class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::random_device rd;
        pad_ = std::filesystem::temp_directory_path() /
               ("tuinzin-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(pad_);
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::filesystem::path& pad() const { return pad_; }

    std::filesystem::path schrijf(const std::filesystem::path& relatief, std::string_view inhoud) const {
        const auto doel = pad_ / relatief;
        std::filesystem::create_directories(doel.parent_path());
        std::ofstream(doel, std::ios::binary).write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
        return doel;
    }

    std::string lees(const std::filesystem::path& relatief) const {
        std::ifstream in(pad_ / relatief, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path pad_;
};

}  // namespace tuinzin::test
