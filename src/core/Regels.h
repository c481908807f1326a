#pragma once
// The punctuation rules a sentence practises. A line of a sentence file may carry, after its "|",
// a note of rule tags from one fixed vocabulary, separated by "; " (for example
// `|directe-rede; uitroepteken`). Each tag is lowercase words joined by hyphens and has a short
// Dutch name that a child understands.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tuinzin {

enum class Regel {
    HoofdletterBegin,
    HoofdletterNaam,
    Punt,
    Vraagteken,
    Uitroepteken,
    KommaOpsomming,
    KommaAanspreken,
    KommaTussenwerpsel,
    KommaBijzin,
    KommaVoegwoord,
    KommaTussenzin,
    KommaBijstelling,
    KommaBijvoeglijk,
    DubbelePunt,
    DirecteRede,
    Puntkomma,
    Apostrof,
    BezitS,
    Trema,
    Accent,
    Koppelteken,
    Weglatingsstreepje,
    Afkorting,
    Getal,
};

struct RegelInfo {
    Regel regel;
    std::string_view tag;   // as written in the sentence files
    std::string_view naam;  // for the child, as it can stand in a sentence: "de komma in een opsomming"
};

// Every rule, in the order the windows list them.
std::span<const RegelInfo> alleRegels();

const RegelInfo& regelInfo(Regel regel);

// The rule with this tag; nothing for a tag outside the vocabulary.
std::optional<Regel> regelVoorTag(std::string_view tag);

// The rules of a note (the text after the first "|" of a line), in the order written, each once.
// Tags are separated by ";" with optional blanks around them; unknown tags are skipped without
// complaint, so a teacher's own notes never break a file.
std::vector<Regel> leesRegels(std::string_view notitie);

// The tags of a note that are not in the vocabulary (for the data checks).
std::vector<std::string_view> onbekendeTags(std::string_view notitie);

}  // namespace tuinzin
