#include "ui/Algemeen.h"

#include "core/Teksten.h"

#include <QCoreApplication>
#include <QFile>

namespace tuinzin::Algemeen {

QString& Naam() {
    static QString naam;
    return naam;
}

void zetNaam(const QString& naam) {
    // A letter typed as a base letter and a combining accent is stored as the one letter it is.
    const QString samengesteld = naam.normalized(QString::NormalizationForm_C);
    Naam() = samengesteld.trimmed().isEmpty() ? qTekst(teksten::kStandaardNaam) : samengesteld;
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
}  // namespace

std::filesystem::path programMap() {
    if (!andereProgramMap().empty()) return andereProgramMap();
    return naarPad(QCoreApplication::applicationDirPath());
}

void zetProgramMap(const std::filesystem::path& map) { andereProgramMap() = map; }

std::filesystem::path gegevensMap() { return programMap() / "Data"; }

Mappen mappen() {
    return {programMap(), [] { return werkmap(); }, gegevensMap()};
}

std::filesystem::path werkmap() {
    std::error_code fout;
    auto pad = std::filesystem::current_path(fout);
    return fout ? std::filesystem::path(".") : pad;
}

}  // namespace tuinzin::Algemeen
