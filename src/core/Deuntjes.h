#pragma once
// The background tunes: their files by number, the options of the music panel, and which tune plays
// when. The desktop's player and the browser page both take them from here.

#include "core/Teksten.h"

#include <array>
#include <string_view>

namespace tuinzin {

// The tunes by number: kDeuntjes[k - 1] is the file name of tune k (1..8).
inline constexpr std::array<std::string_view, 8> kDeuntjes = {
    "wilucome.mid",     // 1
    "ballet.mid",       // 2
    "highreel.mid",     // 3
    "furelise2.mid",    // 4
    "duits.mid",        // 5
    "singingrain.mid",  // 6
    "pipeswed.mid",     // 7
    "cooleys.mid",      // 8: the start-up tune, not offered in the music panel
};
inline constexpr int kStartDeuntje = 8;

// How often a chosen tune is played in a row.
inline constexpr int kKeuzeHerhalingen = 20;

// The options of the music panel, by element number: caption, the tune it plays, and its row on
// screen (top to bottom, the elements stand in the order 0, 1, 2, 3, 4, 6, 5).
struct MuziekOptie {
    std::string_view opschrift;
    int deuntje;
    int rij;
};
inline constexpr std::array<MuziekOptie, 7> kMuziekOpties = {{
    {teksten::kMuziekKeuzes[0], 5, 0},
    {teksten::kMuziekKeuzes[1], 1, 1},
    {teksten::kMuziekKeuzes[2], 2, 2},
    {teksten::kMuziekKeuzes[3], 7, 3},
    {teksten::kMuziekKeuzes[4], 4, 4},
    {teksten::kMuziekKeuzes[5], 3, 6},
    {teksten::kMuziekKeuzes[6], 6, 5},
}};

// The chosen tune before any option is clicked.
inline constexpr int kBeginKeuze = 7;

}  // namespace tuinzin
