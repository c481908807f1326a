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
}  // namespace

frmMuziek::frmMuziek(std::unique_ptr<MuziekSpeler> speler)
    : QWidget(nullptr, Qt::Tool),
      MediaPlayer1_(std::move(speler)) {
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    if (!MediaPlayer1_) MediaPlayer1_ = maakMuziekSpeler();
    muziek_ = std::make_unique<Muziek>(*MediaPlayer1_, [] { return Algemeen::werkmap(); });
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
    if (MediaPlayer1_->speelStatus() == kSpeelt) MediaPlayer1_->stop();
    QWidget::closeEvent(e);
}

}  // namespace tuinzin
