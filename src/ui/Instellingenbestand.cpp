#include "ui/Instellingenbestand.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace tuinzin::Instellingenbestand {
namespace {

const QString kBestand = QStringLiteral("Tuinzin/Tuinzin.conf");

struct Paden {
    QString eigen;
    QStringList systeem;
    bool gezet = false;
};

Paden& anderePaden() {
    static Paden paden;
    return paden;
}

QString eigenBestand() {
    if (anderePaden().gezet) return anderePaden().eigen;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kBestand);
}

QStringList systeemBestanden() {
    if (anderePaden().gezet) return anderePaden().systeem;
    QStringList uit = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, kBestand);
    uit.removeAll(eigenBestand());
    return uit;
}

std::optional<int> getal(const QSettings& s, const QString& sleutel) {
    const QVariant v = s.value(sleutel);
    if (!v.isValid()) return std::nullopt;
    const QString tekst = v.toString().trimmed().toLower();
    if (tekst == QLatin1String("true")) return 1;
    if (tekst == QLatin1String("false")) return 0;
    bool goed = false;
    const int n = tekst.toInt(&goed);
    return goed ? std::optional<int>(n) : std::nullopt;
}

bool waar(const QSettings& s, const QString& sleutel) { return getal(s, sleutel).value_or(0) != 0; }

GeldendeVoorkeur kies(const QString& naam, int standaard, const std::function<bool(int)>& geldig) {
    Voorkeur v;
    const QSettings eigen(eigenBestand(), QSettings::IniFormat);
    v.eigen = getal(eigen, QStringLiteral("instellingen/") + naam);
    for (const QString& bestand : systeemBestanden()) {
        const QSettings systeem(bestand, QSettings::IniFormat);
        const auto voorgezet = getal(systeem, QStringLiteral("instellingen/") + naam);
        if (!voorgezet) continue;
        v.voorgezet = voorgezet;
        v.vast = waar(systeem, QStringLiteral("instellingen/") + naam + QStringLiteral("Vast"));
        break;
    }
    return kiesVoorkeur(v, standaard, geldig);
}

bool isJaNee(int n) { return n == 0 || n == 1; }

}  // namespace

void zetPaden(const QString& eigen, const QStringList& systeem) {
    anderePaden() = {eigen, systeem, !eigen.isEmpty() || !systeem.isEmpty()};
}

QVariant waarde(const QString& sleutel) {
    QStringList bestanden{eigenBestand()};
    bestanden << systeemBestanden();
    for (const QString& bestand : bestanden) {
        const QSettings s(bestand, QSettings::IniFormat);
        const QVariant v = s.value(sleutel);
        if (v.isValid() && !v.toString().isEmpty()) return v;
    }
    return {};
}

QString laatsteNaam() {
    return QSettings(eigenBestand(), QSettings::IniFormat).value(QStringLiteral("naam/laatste")).toString();
}

void bewaarNaam(const QString& naam) {
    QSettings(eigenBestand(), QSettings::IniFormat).setValue(QStringLiteral("naam/laatste"), naam);
}

Geldend lees(const Instellingen& standaard) {
    return {
        kies(QStringLiteral("lengte"), standaard.lengte, [](int n) { return n >= 1 && n <= 5; }),
        kies(QStringLiteral("aantal"), standaard.aantalOefeningen, [](int n) { return n == 10 || n == 20 || n == 30; }),
        kies(QStringLiteral("uitleg"), standaard.uitlegBijFout ? 1 : 0, isJaNee),
        kies(QStringLiteral("moeilijk"), standaard.oefenMoeilijk ? 1 : 0, isJaNee),
    };
}

void bewaar(const Instellingen& instellingen) {
    QSettings s(eigenBestand(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("instellingen"));
    s.setValue(QStringLiteral("lengte"), instellingen.lengte);
    s.setValue(QStringLiteral("aantal"), instellingen.aantalOefeningen);
    s.setValue(QStringLiteral("uitleg"), instellingen.uitlegBijFout);
    s.setValue(QStringLiteral("moeilijk"), instellingen.oefenMoeilijk);
}

}  // namespace tuinzin::Instellingenbestand
