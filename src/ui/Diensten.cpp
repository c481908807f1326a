#include "ui/Diensten.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tuinzin {
namespace {

std::unique_ptr<Diensten>& opslag() {
    static std::unique_ptr<Diensten> diensten = std::make_unique<QtDiensten>();
    return diensten;
}

QString zonderCr(QString tekst) { return tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

}  // namespace

Diensten& Diensten::huidig() { return *opslag(); }

std::unique_ptr<Diensten> Diensten::vervang(std::unique_ptr<Diensten> nieuw) {
    std::swap(opslag(), nieuw);
    return nieuw;
}

Keuze QtDiensten::bericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl) {
    QMessageBox box(ouder);
    box.setWindowTitle(titel);
    box.setText(zonderCr(tekst));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(stijl == Stijl::Waarschuwing ? QMessageBox::Warning : QMessageBox::Information);
    if (stijl == Stijl::VraagJaNee) {
        QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja ? Keuze::Ja : Keuze::Nee;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Keuze::Ok;
}

QString QtDiensten::invoer(QWidget* ouder, const QString& vraag, const QString& titel) {
    QDialog dialoog(ouder);
    dialoog.setWindowTitle(titel);
    auto* indeling = new QVBoxLayout(&dialoog);
    auto* label = new QLabel(zonderCr(vraag), &dialoog);
    label->setTextFormat(Qt::PlainText);
    auto* veld = new QLineEdit(&dialoog);
    veld->setObjectName(QStringLiteral("invoerVeld"));
    auto* knoppen = new QDialogButtonBox(&dialoog);
    QPushButton* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    indeling->addWidget(label);
    indeling->addWidget(veld);
    indeling->addWidget(knoppen);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
    dialoog.setMinimumWidth(420);
    return dialoog.exec() == QDialog::Accepted ? veld->text() : QString();
}

QString QtDiensten::kiesBewaarBestand(QWidget* ouder, const QString& titel, const QString& voorstel,
                                      const QString& filter) {
    return QFileDialog::getSaveFileName(ouder, titel, voorstel, filter);
}

bool QtDiensten::openLink(const QUrl& link) { return QDesktopServices::openUrl(link); }

void QtDiensten::beeindig() { QCoreApplication::exit(0); }

}  // namespace tuinzin
