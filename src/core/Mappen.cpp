#include "core/Mappen.h"

// The install rules pass where they put the files, seen from the installed executable's folder.
#ifndef TUINZIN_INSTALLATIEMAP
#define TUINZIN_INSTALLATIEMAP "../share/tuinzin"
#endif
#ifndef TUINZIN_MODULEMAP
#define TUINZIN_MODULEMAP "../lib/tuinzin"
#endif

namespace tuinzin {

namespace fs = std::filesystem;

fs::path installatieMap(const fs::path& uitvoerMap) { return (uitvoerMap / TUINZIN_INSTALLATIEMAP).lexically_normal(); }

fs::path kiesWerkmap(const fs::path& huidigeMap, bool huidigeMapHeeftZinnen, const fs::path& programMap) {
    return huidigeMapHeeftZinnen ? huidigeMap : programMap;
}

MapKeuze kiesMappen(const MapSituatie& s) {
    MapKeuze keuze;
    if (!s.uitvoerMapHeeftData && s.installatieMapBestaat) {
        keuze.indeling = Indeling::Geinstalleerd;
        keuze.programMap = installatieMap(s.uitvoerMap);
    } else {
        keuze.indeling = Indeling::EigenMap;
        keuze.programMap = s.uitvoerMap;
    }
    keuze.werkmap = kiesWerkmap(s.huidigeMap, s.huidigeMapHeeftZinnen, keuze.programMap);

    if (keuze.indeling == Indeling::EigenMap && s.uitvoerMapHeeftData && s.eigenDataBeschrijfbaar) {
        keuze.gegevensMap = keuze.programMap / "Data";
    } else if (!s.gedeeldeTop10Map.empty() && s.gedeeldeTop10Beschrijfbaar) {
        keuze.gegevensMap = s.gedeeldeTop10Map;
    } else {
        keuze.gegevensMap = s.gebruikersMap;
    }
    return keuze;
}

fs::path eigenDataMap(std::string_view xdgDataHome, std::string_view home, std::string_view accountMap,
                      std::string_view app) {
    const fs::path xdg(xdgDataHome);
    if (xdg.is_absolute()) return xdg / app;
    for (const fs::path& thuis : {fs::path(home), fs::path(accountMap)}) {
        if (thuis.is_absolute()) return thuis / ".local" / "share" / app;
    }
    return {};
}

std::vector<fs::path> moduleMappen(const fs::path& uitvoerMap) {
    return {uitvoerMap, (uitvoerMap / TUINZIN_MODULEMAP).lexically_normal()};
}

}  // namespace tuinzin
