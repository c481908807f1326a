#pragma once
// How the sentence and the answer line up, character by character; the comparison names the
// differences from these steps (Vergelijking.cpp). Here too the character helpers that both use;
// Uitlijning.cpp also holds the ones Vergelijking.h offers (naarTekens, tekensoort, leestekenVan).
// Inside the core only: the rest of the program works with Vergelijking.h.

#include "core/Vergelijking.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tuinzin::uitlijning {

// One step of the alignment, in sentence order.
struct Stap {
    enum Soort : std::uint8_t { Gelijk, Anders, Mist, Extra };
    Soort soort;
    std::size_t i;  // sentence position (the point of insertion for Extra)
    std::size_t j;  // answer position (the point of insertion for Mist)
};

// The cheapest way from the answer to the sentence, with costs that keep words together: a missing
// comma is one step, a missing word one unbroken stretch, and a stretch of missing or extra
// characters starts and ends between words rather than inside one. Time and memory grow with
// z.size() * a.size(); the caller keeps that below kMaxCellen.
std::vector<Stap> lijnUit(const std::u32string& z, const std::u32string& a);

// Characters.

bool isSpatie(char32_t c);
bool isWoordteken(char32_t c);  // a letter or a digit
bool isTeken(char32_t c);       // neither a letter, nor a digit, nor a blank
char32_t klein(char32_t c);     // the small letter of a capital; other characters stay as they are
bool isHoofdletter(char32_t c);
char32_t basis(char32_t c);  // the letter without its accent or trema, in the same case

}  // namespace tuinzin::uitlijning
