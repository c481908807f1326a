#include "ui/Diensten.h"

#include "ui/Berichtvenster.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>

namespace tuinzin {
namespace {

std::unique_ptr<Diensten>& opslag() {
    static std::unique_ptr<Diensten> diensten = std::make_unique<QtDiensten>();
    return diensten;
}

}  // namespace

Diensten& Diensten::huidig() { return *opslag(); }

std::unique_ptr<Diensten> Diensten::vervang(std::unique_ptr<Diensten> nieuw) {
    std::swap(opslag(), nieuw);
    return nieuw;
}

Keuze QtDiensten::bericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra) {
    Berichtvenster box(ouder, tekst, titel, stijl, extra);
    box.exec();
    return box.keuze();
}

void QtDiensten::openBericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra,
                             std::function<void(Keuze)> gesloten) {
    auto* box = new Berichtvenster(ouder, tekst, titel, stijl, extra);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [box, gesloten = std::move(gesloten)] { gesloten(box->keuze()); });
    box->open();  // modal to its window; the event loop goes on as before
}

QString QtDiensten::invoer(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens,
                           const QString& voorstel) {
    Invoervenster dialoog(ouder, vraag, titel, maxTekens, voorstel);
    return dialoog.exec() == QDialog::Accepted ? dialoog.tekst() : QString();
}

QString QtDiensten::kiesBewaarBestand(QWidget* ouder, const QString& titel, const QString& voorstel,
                                      const QString& filter) {
    return QFileDialog::getSaveFileName(ouder, titel, voorstel, filter);
}

QString QtDiensten::kiesOpenBestand(QWidget* ouder, const QString& titel, const QString& map, const QString& filter) {
    return QFileDialog::getOpenFileName(ouder, titel, map, filter);
}

bool QtDiensten::openLink(const QUrl& link) { return QDesktopServices::openUrl(link); }

void QtDiensten::beeindig() { QCoreApplication::exit(0); }

}  // namespace tuinzin
