#pragma once
// A progress file as full as it may get: kMaxKinderen children, each with kRecent tries of 20 rules,
// one rule missed per try (the same seeded choice every run).

#include "core/Regels.h"
#include "core/Voortgang.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

inline void schrijfVolleVoortgang(const std::filesystem::path& bestand) {
    using namespace tuinzin;
    Voortgang voortgang(bestand);
    std::mt19937 toeval(7);
    std::vector<Regel> geoefend;
    for (int r = 0; r < 20; ++r) geoefend.push_back(alleRegels()[static_cast<std::size_t>(r)].regel);
    for (int k = 0; k < Voortgang::kMaxKinderen; ++k) {
        for (int keer = 0; keer < Voortgang::kRecent; ++keer) {
            const std::vector<Regel> gemist{geoefend[toeval() % 20]};
            voortgang.registreer("Kind " + std::to_string(k), geoefend, gemist, 1718000000 + k * 100 + keer);
        }
    }
    voortgang.schrijf();
}
