#include "ui/Algemeen.h"

#include <QCoreApplication>
#include <QFile>

namespace tuinzin::Algemeen {

QString& Naam() {
    static QString naam;
    return naam;
}

namespace {
std::filesystem::path& andereProgramMap() {
    static std::filesystem::path map;
    return map;
}
} // namespace

std::filesystem::path programMap() {
    if (!andereProgramMap().empty()) return andereProgramMap();
    return naarPad(QCoreApplication::applicationDirPath());
}

void zetProgramMap(const std::filesystem::path& map) { andereProgramMap() = map; }

std::filesystem::path werkmap() {
    std::error_code fout;
    auto pad = std::filesystem::current_path(fout);
    return fout ? std::filesystem::path(".") : pad;
}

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
    return QFile::decodeName(QByteArray::fromStdString(pad.string()));
#endif
}

} // namespace tuinzin::Algemeen
