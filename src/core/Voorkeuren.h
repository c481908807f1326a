#pragma once
// The settings a child chooses (sentence length, number of exercises, extra help) are kept per
// account, and a teacher may preset them for every account on the computer, or lock them. Which
// value counts is decided here, the same way in every edition; the files themselves belong to the
// window layer.

#include <functional>
#include <optional>

namespace tuinzin {

// One setting as the files give it.
struct Voorkeur {
    std::optional<int> eigen;      // what this account chose last
    std::optional<int> voorgezet;  // what the teacher set for every account
    bool vast = false;             // the teacher locked it to the preset
};

struct GeldendeVoorkeur {
    int waarde = 0;
    bool vast = false;  // the child cannot change it
    bool operator==(const GeldendeVoorkeur&) const = default;
};

// A locked preset wins; else the account's own choice; else the preset; else the program's
// default. A value that `geldig` refuses counts as not given (and a lock without a valid preset
// locks nothing).
GeldendeVoorkeur kiesVoorkeur(const Voorkeur& voorkeur, int standaard, const std::function<bool(int)>& geldig);

}  // namespace tuinzin
