#include "ui/Algemeen.h"

#include "core/Spelernaam.h"
#include "core/Teksten.h"
#include "core/platform/Platform.h"
#include "ui/Instellingenbestand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tuinzin::Algemeen {

namespace {

QString& spelersNaam() {
    static QString naam;
    return naam;
}

}  // namespace

const QString& naam() { return spelersNaam(); }

void zetNaam(const QString& naam) {
    // A letter typed as a base letter and a combining accent is stored as the one letter it is.
    const QString samengesteld = naam.normalized(QString::NormalizationForm_C);
    spelersNaam() = qTekst(spelerNaam(samengesteld.toStdString()));
}

namespace {

std::filesystem::path& andereProgramMap() {
    static std::filesystem::path map;
    return map;
}

// A folder name as the file system spells it.
std::filesystem::path naarPad(const QString& tekst) {
#ifdef _WIN32
    return std::filesystem::path(tekst.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(tekst).toStdString());
#endif
}

QString naarTekst(const std::filesystem::path& pad) {
#ifdef _WIN32
    return QString::fromStdWString(pad.wstring());
#else
    return QFile::decodeName(pad.string().c_str());
#endif
}

bool isMap(const std::filesystem::path& pad) {
    std::error_code fout;
    return std::filesystem::is_directory(pad, fout);
}

bool isBestand(const std::filesystem::path& pad) {
    std::error_code fout;
    return std::filesystem::is_regular_file(pad, fout);
}

// A folder in which this account may make and replace files.
// The user's own data folder. Where the XDG rules hold, a missing HOME does not make it
// "//.local/share/Tuinzin": the account's home folder stands in.
std::filesystem::path gebruikersMap() {
#ifdef _WIN32
    return naarPad(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
#else
    const auto eigen = eigenDataMap(qgetenv("XDG_DATA_HOME").toStdString(), qgetenv("HOME").toStdString(),
                                    platform::accountMap(), QCoreApplication::applicationName().toStdString());
    return eigen.empty() ? naarPad(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) : eigen;
#endif
}

bool beschrijfbaar(const std::filesystem::path& map) {
    const QFileInfo info(naarTekst(map));
    return info.isDir() && info.isWritable();
}

std::filesystem::path huidigeMap() {
    std::error_code fout;
    auto pad = std::filesystem::current_path(fout);
    return fout ? std::filesystem::path(".") : pad;
}

// What lies where right now. The top-10 part (user folder, setting) is only looked up when asked for.
MapSituatie situatie(bool metTop10) {
    MapSituatie s;
    s.uitvoerMap = andereProgramMap().empty() ? naarPad(QCoreApplication::applicationDirPath()) : andereProgramMap();
    s.uitvoerMapHeeftData = isMap(s.uitvoerMap / "Data");
    s.installatieMapBestaat = isMap(installatieMap(s.uitvoerMap));
    s.huidigeMap = huidigeMap();
    s.huidigeMapHeeftZinnen = isBestand(s.huidigeMap / "Data" / "zinnen1.txt");
    if (metTop10) {
        s.eigenDataBeschrijfbaar = s.uitvoerMapHeeftData && beschrijfbaar(s.uitvoerMap / "Data");
        s.gebruikersMap = gebruikersMap();
        // One top 10 for every account on the computer: a folder the administrator made writable
        // for all and named in the setting Tuinzin/Tuinzin.conf of the configuration folders (on
        // Linux /etc/xdg, or the folders of XDG_CONFIG_DIRS; the user's own ~/.config comes first).
        // The account's own settings file may hold other settings only: the first file that names
        // the folder counts (Instellingenbestand).
        const QString gedeeld = Instellingenbestand::waarde(QStringLiteral("top10/gedeeldeMap")).toString();
        if (!gedeeld.isEmpty()) {
            s.gedeeldeTop10Map = naarPad(gedeeld);
            s.gedeeldeTop10Beschrijfbaar = beschrijfbaar(s.gedeeldeTop10Map);
        }
    }
    return s;
}
}  // namespace

std::filesystem::path programMap() { return kiesMappen(situatie(false)).programMap; }

void zetProgramMap(const std::filesystem::path& map) { andereProgramMap() = map; }

std::filesystem::path gegevensMap() { return kiesMappen(situatie(true)).gegevensMap; }

Mappen mappen() {
    const MapKeuze keuze = kiesMappen(situatie(true));
    return {keuze.programMap, [] { return werkmap(); }, keuze.gegevensMap};
}

std::filesystem::path werkmap() { return kiesMappen(situatie(false)).werkmap; }

}  // namespace tuinzin::Algemeen
