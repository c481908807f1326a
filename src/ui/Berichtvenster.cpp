#include "ui/Berichtvenster.h"

#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/Ontwerp.h"
#include "ui/VerschilWeergave.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tuinzin {
namespace {

const Letter kBerichtLetter{QStringLiteral("Arial"), 12, false, false};

QString zonderCr(QString tekst) { return tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

QRect schermVan(const QWidget* w) {
    const QScreen* scherm = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return scherm ? scherm->availableGeometry() : QRect(0, 0, 800, 600);
}

QLabel* tekstLabel(const QString& tekst, QWidget* ouder) {
    auto* label = new QLabel(zonderCr(tekst), ouder);
    label->setObjectName(QStringLiteral("berichtTekst"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

double schaalVan(const QWidget* ouder) {
    if (!ouder) return 1.0;
    const QWidget* venster = ouder->window();
    if (const auto* vlak = qobject_cast<const Ontwerpvlak*>(venster)) return vlak->schaal();
    const auto* vlak = venster->findChild<const Ontwerpvlak*>(QString(), Qt::FindDirectChildrenOnly);
    return vlak ? std::max(1.0, vlak->schaal()) : 1.0;
}

Berichtvenster::Berichtvenster(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("bericht"));
    setWindowTitle(titel);
    const double schaal = schaalVan(ouder);
    setFont(maakLetter(kBerichtLetter, schaal));

    auto* icoon = new QLabel(this);
    const int zijde = static_cast<int>(32 * schaal);
    // The style may hold the icon only at its usual size: grown smoothly with the type.
    const QIcon symbool = style()->standardIcon(stijl == Stijl::Waarschuwing ? QStyle::SP_MessageBoxWarning
                                                                             : QStyle::SP_MessageBoxInformation);
    icoon->setPixmap(symbool.pixmap(zijde, zijde).scaled(zijde, zijde, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icoon->setAlignment(Qt::AlignTop);

    auto* inhoud = new QVBoxLayout;
    inhoud->addWidget(tekstLabel(tekst, this));
    if (extra) {
        extra->setParent(this);
        inhoud->addSpacing(static_cast<int>(8 * schaal));
        inhoud->addWidget(extra, 1);
    }
    auto* boven = new QHBoxLayout;
    boven->addWidget(icoon, 0, Qt::AlignTop);
    boven->addSpacing(static_cast<int>(12 * schaal));
    boven->addLayout(inhoud, 1);

    auto* knoppen = new QDialogButtonBox(this);
    if (stijl == Stijl::VraagJaNee) {
        QPushButton* ja = knoppen->addButton(qTekst(teksten::kKnopJa), QDialogButtonBox::YesRole);
        QPushButton* nee = knoppen->addButton(qTekst(teksten::kKnopNee), QDialogButtonBox::NoRole);
        ja->setDefault(true);
        connect(ja, &QPushButton::clicked, this, [this] {
            keuze_ = Keuze::Ja;
            accept();
        });
        connect(nee, &QPushButton::clicked, this, [this] {
            keuze_ = Keuze::Nee;
            reject();
        });
        keuze_ = Keuze::Nee;  // Escape, or closing the box, is No
    } else {
        QPushButton* ok = knoppen->addButton(qTekst(teksten::kKnopOk), QDialogButtonBox::AcceptRole);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    knoppen->setCenterButtons(true);
    for (QPushButton* k : knoppen->findChildren<QPushButton*>()) {
        k->setMinimumWidth(static_cast<int>(88 * schaal));
    }

    auto* indeling = new QVBoxLayout(this);
    const int rand = static_cast<int>(16 * schaal);
    indeling->setContentsMargins(rand, rand, rand, rand);
    indeling->setSpacing(static_cast<int>(12 * schaal));
    indeling->addLayout(boven, 1);
    indeling->addWidget(knoppen);

    // As wide as the text and the content need, never wider than the screen; never higher than the
    // screen either: a box that would be too high grows wider first, and if that is not enough its
    // content scrolls, so the buttons always stay in sight.
    const QRect scherm = schermVan(ouder);
    const int maxBreedte = scherm.width() * 9 / 10;
    const int maxHoogte = scherm.height() * 92 / 100;
    const auto hoogteBij = [this](int b) { return heightForWidth(b) > 0 ? heightForWidth(b) : sizeHint().height(); };
    int breedte = std::min(maxBreedte, std::max(sizeHint().width(), static_cast<int>(360 * schaal)));
    if (extra) breedte = std::min(maxBreedte, std::max(breedte, static_cast<int>(560 * schaal)));
    if (hoogteBij(breedte) > maxHoogte) breedte = maxBreedte;
    setMaximumWidth(maxBreedte);
    // What differs may be told in a smaller letter (down to 70 %) rather than scroll: then the
    // explanation below it stays in sight too.
    const auto meetOpnieuw = [this] {
        for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    };
    if (auto* verschillen = qobject_cast<VerschilWeergave*>(extra); verschillen && hoogteBij(breedte) > maxHoogte) {
        const QFont basis = verschillen->letter();
        for (double factor : {0.9, 0.8, 0.7}) {
            verschillen->zetLetter(geschaald(basis, factor));
            meetOpnieuw();
            if (hoogteBij(breedte) <= maxHoogte) break;
        }
    }
    int hoogte = hoogteBij(breedte);
    if (hoogte > maxHoogte && extra) {
        // The content scrolls in what is left of the screen's height beside the text and the buttons.
        auto* rol = new QScrollArea(this);
        rol->setObjectName(QStringLiteral("berichtRol"));
        rol->setFrameShape(QFrame::NoFrame);
        rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rol->setWidgetResizable(true);
        delete inhoud->replaceWidget(extra, rol);
        rol->setWidget(extra);
        constexpr int kProef = 100;
        rol->setFixedHeight(kProef);
        meetOpnieuw();
        const int rest = hoogteBij(breedte) - kProef;
        rol->setFixedHeight(std::max(maxHoogte - rest, static_cast<int>(60 * schaal)));
        meetOpnieuw();
        hoogte = hoogteBij(breedte);
    }
    setMaximumHeight(std::max(maxHoogte, 1));
    resize(breedte, std::min(hoogte, maxHoogte));
}

Invoervenster::Invoervenster(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens,
                             const QString& voorstel)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("invoer"));
    setWindowTitle(titel);
    const double schaal = schaalVan(ouder);
    setFont(maakLetter(kBerichtLetter, schaal));
    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(tekstLabel(vraag, this));
    veld_ = new QLineEdit(this);
    veld_->setObjectName(QStringLiteral("invoerVeld"));
    if (maxTekens > 0) veld_->setMaxLength(maxTekens);
    veld_->setText(voorstel);
    veld_->selectAll();
    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* ok = knoppen->addButton(qTekst(teksten::kKnopOk), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    indeling->addWidget(veld_);
    indeling->addWidget(knoppen);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(static_cast<int>(420 * schaal));
}

QString Invoervenster::tekst() const { return veld_->text(); }

}  // namespace tuinzin
