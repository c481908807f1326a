#pragma once
// The one scratch folder of every test layer: a fresh, empty folder of its own, removed with all it
// holds when the object goes. Standard C++ only, so that the core tests can use it as well; tests
// never touch real user files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tuinzin::test {

class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::random_device toeval;
        for (int poging = 0; poging < 100; ++poging) {
            pad_ = std::filesystem::temp_directory_path() /
                   ("tuinzin-test-" + std::to_string(toeval()) + "-" + std::to_string(toeval()));
            if (std::filesystem::create_directory(pad_)) return;  // false: the name was taken
        }
        throw std::runtime_error("no fresh temporary folder in " + std::filesystem::temp_directory_path().string());
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::filesystem::path& pad() const { return pad_; }

    // Writes `inhoud` byte for byte to `relatief` inside the folder, making the folders on the way;
    // returns the full path.
    std::filesystem::path schrijf(const std::filesystem::path& relatief, std::string_view inhoud) const {
        const auto doel = pad_ / relatief;
        std::filesystem::create_directories(doel.parent_path());
        std::ofstream(doel, std::ios::binary).write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
        return doel;
    }

    // The bytes of `relatief` inside the folder; empty when it cannot be read.
    std::string lees(const std::filesystem::path& relatief) const {
        std::ifstream in(pad_ / relatief, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path pad_;
};

}  // namespace tuinzin::test
