#include "UiTest.h"

#include "ui/Algemeen.h"
#include "ui/Instellingenbestand.h"
#include "ui/frmMuziek.h"

#include <QApplication>
#include <QWidget>

namespace tuinzin::test {

Keuze ScriptDiensten::bericht(QWidget*, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra) {
    berichten.push_back({tekst, titel, stijl, extra, 0, {}});
    if (tijdensBericht) tijdensBericht(berichten.back());
    delete extra;  // a box owns its content
    berichten.back().extra = nullptr;
    if (antwoorden.empty()) return stijl == Stijl::VraagJaNee ? Keuze::Nee : Keuze::Ok;
    const Keuze a = antwoorden.front();
    antwoorden.pop_front();
    return a;
}

QString ScriptDiensten::invoer(QWidget*, const QString& vraag, const QString& titel, int maxTekens,
                               const QString& voorstel) {
    invoerVragen.push_back({vraag, titel, Stijl::Informatie, nullptr, maxTekens, voorstel});
    if (tijdensInvoer) tijdensInvoer();
    if (invoerAntwoorden.empty()) return {};
    QString a = invoerAntwoorden.front();
    invoerAntwoorden.pop_front();
    return maxTekens > 0 ? a.left(maxTekens) : a;  // as the real box takes no more
}

QString ScriptDiensten::kiesBewaarBestand(QWidget*, const QString& titel, const QString& voorstel, const QString&) {
    bewaarVragen.push_back({voorstel, titel, Stijl::Informatie, nullptr, 0, {}});
    if (bewaarAntwoorden.empty()) return {};
    QString a = bewaarAntwoorden.front();
    bewaarAntwoorden.pop_front();
    return a;
}

QString ScriptDiensten::kiesOpenBestand(QWidget*, const QString& titel, const QString& map, const QString&) {
    openVragen.push_back({map, titel, Stijl::Informatie, nullptr, 0, {}});
    if (openAntwoorden.empty()) return {};
    QString a = openAntwoorden.front();
    openAntwoorden.pop_front();
    return a;
}

bool ScriptDiensten::openLink(const QUrl& link) {
    links.push_back(link);
    return linksLukken;
}

UiTest::UiTest() {
    const std::filesystem::path assets = TUINZIN_ASSETS;
    for (const auto& [doel, deel] :
         {std::pair{programMap(), "Beeld"}, std::pair{programMap(), "Geluid"}, std::pair{programMap(), "Data"},
          std::pair{werkmap(), "Data"}, std::pair{werkmap(), "Geluid"}, std::pair{werkmap(), "Beeld"}}) {
        std::filesystem::create_directories(doel / deel);
        if (std::filesystem::exists(assets / deel)) {
            std::filesystem::copy(assets / deel, doel / deel, std::filesystem::copy_options::recursive);
        }
    }
    vorigeWerkmap_ = std::filesystem::current_path();
    std::filesystem::current_path(werkmap());
    Algemeen::zetProgramMap(programMap());
    // The account's and the system's settings files live in the scratch folder too.
    Instellingenbestand::zetPaden(QString::fromStdString((map_.pad() / "config" / "Tuinzin.conf").string()),
                                  {QString::fromStdString((map_.pad() / "etc-xdg" / "Tuinzin.conf").string())});
    Algemeen::zetNaam(QStringLiteral("vriendje"));
    auto eigen = std::make_unique<ScriptDiensten>();
    diensten = eigen.get();
    vorige_ = Diensten::vervang(std::move(eigen));
}

UiTest::~UiTest() {
    // Every window a test opened must be gone again (the hidden music window lives for the run).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != frmMuziek::huidig()) {
            ADD_FAILURE() << "window left open: " << w->objectName().toStdString();
            w->close();
        }
    }
    delete frmMuziek::huidig();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Diensten::vervang(std::move(vorige_));
    Algemeen::zetProgramMap({});
    Instellingenbestand::zetPaden({}, {});
    std::filesystem::current_path(vorigeWerkmap_);
}

void UiTest::zetAlleZinnen(const std::string& zin) const {
    const int aantallen[] = {127, 322, 314, 217, 94};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        std::string inhoud;
        for (int i = 0; i < aantallen[niveau - 1]; ++i) inhoud += zin + "\r\n";
        schrijf(werkmap() / "Data" / ("zinnen" + std::to_string(niveau) + ".txt"), inhoud);
    }
}

}  // namespace tuinzin::test
