#include "ui/frmMuziek.h"

#include "ui/Algemeen.h"
#include "ui/Geluidsbron.h"

#include <QCloseEvent>
#include <QPointer>

namespace tuinzin {
namespace {
QPointer<frmMuziek>& instantie() {
    static QPointer<frmMuziek> venster;
    return venster;
}
} // namespace

frmMuziek::frmMuziek(std::unique_ptr<MuziekSpeler> speler)
    : QWidget(nullptr, Qt::Tool), speler_(std::move(speler)) {
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    if (!speler_) speler_ = maakMuziekSpeler();
    muziek_ = std::make_unique<Muziek>(*speler_, [] { return Algemeen::werkmap(); });
}

frmMuziek::~frmMuziek() = default;

frmMuziek* frmMuziek::laad(std::unique_ptr<MuziekSpeler> speler) {
    if (!instantie()) {
        instantie() = new frmMuziek(std::move(speler));
        frmMuziek* v = instantie();
        v->muziek().StartMuziek();
        v->muziek().MuziekAanUit();
        v->muziek().MuziekAanUit();
    }
    return instantie();
}

frmMuziek* frmMuziek::huidig() { return instantie(); }

void frmMuziek::closeEvent(QCloseEvent* e) {
    if (speler_->speelStatus() == 2) speler_->stop();
    QWidget::closeEvent(e);
}

} // namespace tuinzin
