#pragma once
// How the sentence and the answer line up, character by character; the comparison names the
// differences from these steps (Vergelijking.cpp). Inside the core only: the rest of the program
// works with Vergelijking.h.

#include "core/Tekenklassen.h"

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

}  // namespace tuinzin::uitlijning
