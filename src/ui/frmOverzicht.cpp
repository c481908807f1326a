#include "ui/frmOverzicht.h"

#include "core/Bestand.h"
#include "core/Rekenblad.h"
#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/Diensten.h"
#include "ui/Ontwerp.h"
#include "ui/frmLeestekens.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

namespace tuinzin {
namespace {

const QColor kGeelVlak(255, 255, 192);
const QColor kMarineTekst(0, 0, 128);

QString tagVan(Regel r) {
    const auto tag = regelInfo(r).tag;
    return QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
}

QString tijdTekst(std::int64_t tijd) {
    return QDateTime::fromSecsSinceEpoch(tijd).toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

int procent(const RegelVoortgang& v) { return static_cast<int>(std::lround(v.zekerheid() * 100.0)); }

int aantalZinnen(const KindVoortgang& kind) {
    const RegelVoortgang* begin = kind.regel(Regel::HoofdletterBegin);
    return begin ? static_cast<int>(begin->geoefend) : 0;
}

QColor celKleur(Zekerheidsniveau niveau) {
    switch (niveau) {
    case Zekerheidsniveau::Goed:
        return {212, 240, 200};
    case Zekerheidsniveau::Bijna:
        return {255, 234, 186};
    case Zekerheidsniveau::LetOp:
        return {250, 208, 200};
    case Zekerheidsniveau::TeWeinig:
        return {222, 232, 250};
    case Zekerheidsniveau::NietGeoefend:
        break;
    }
    return kGeelVlak;
}

// One CSV field, by the core's rule.
QString csvVeld(const QString& tekst) { return QString::fromStdString(rekenbladVeld(tekst.toStdString())); }

std::filesystem::path naarPad(const QString& tekst) { return std::filesystem::path(tekst.toStdU16String()); }

}  // namespace

OverzichtModel::OverzichtModel(std::vector<KindVoortgang> kinderen, QObject* ouder)
    : QAbstractTableModel(ouder),
      kinderen_(std::move(kinderen)) {}

int OverzichtModel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : static_cast<int>(kinderen_.size());
}

int OverzichtModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kEersteRegel + static_cast<int>(alleRegels().size());
}

QVariant OverzichtModel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const KindVoortgang& k = kind(index.row());
    const int kolom = index.column();
    if (kolom == kNaam) {
        if (rol == Qt::DisplayRole || rol == kSorteerRol) return qTekst(k.naam);
        return {};
    }
    if (kolom == kZinnen) {
        if (rol == Qt::DisplayRole || rol == kSorteerRol) return aantalZinnen(k);
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (kolom == kLaatst) {
        if (rol == Qt::DisplayRole) return tijdTekst(k.laatst());
        if (rol == kSorteerRol) return static_cast<qlonglong>(k.laatst());
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    const Regel regel = regelVanKolom(kolom);
    const RegelVoortgang* v = k.regel(regel);
    switch (rol) {
    case Qt::DisplayRole:
        if (!v) return {};
        return QStringLiteral("%1 %  (%2\u00D7)").arg(procent(*v)).arg(v->geoefend);
    case kSorteerRol:
        if (!v) return {};
        return v->zekerheid();
    case Qt::BackgroundRole:
        return celKleur(zekerheidsniveau(v));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        if (!v)
            return QStringLiteral("%1 \u2013 %2: nog niet geoefend").arg(qTekst(k.naam), qTekst(regelInfo(regel).naam));
        if (v->geoefend > v->recentAantal()) {
            return QStringLiteral(
                       "%1 \u2013 %2: %3 van de laatste %4 keer goed, in totaal %5 keer geoefend, het laatst op %6")
                .arg(qTekst(k.naam), qTekst(regelInfo(regel).naam))
                .arg(v->recentGoed())
                .arg(v->recentAantal())
                .arg(v->geoefend)
                .arg(tijdTekst(v->laatst));
        }
        return QStringLiteral("%1 \u2013 %2: %3 van de %4 keer goed, het laatst geoefend op %5")
            .arg(qTekst(k.naam), qTekst(regelInfo(regel).naam))
            .arg(v->recentGoed())
            .arg(v->recentAantal())
            .arg(tijdTekst(v->laatst));
    default:
        return {};
    }
}

QVariant OverzichtModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal) return QAbstractTableModel::headerData(sectie, richting, rol);
    if (rol == Qt::DisplayRole) {
        switch (sectie) {
        case kNaam:
            return QStringLiteral("Naam");
        case kZinnen:
            return QStringLiteral("Zinnen");
        case kLaatst:
            return QStringLiteral("Laatst geoefend");
        default:
            return tagVan(regelVanKolom(sectie));
        }
    }
    if (rol == Qt::ToolTipRole) {
        if (sectie == kZinnen) return QStringLiteral("Hoeveel zinnen het kind in totaal maakte");
        if (sectie >= kEersteRegel) {
            return qTekst(regelInfo(regelVanKolom(sectie)).naam) +
                   QStringLiteral(
                       ": procent goed bij de laatste keren (hoogstens 20), en tussen haakjes hoe vaak in totaal "
                       "geoefend");
        }
    }
    return {};
}

bool OverzichtSorteerder::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const QVariant a = links.data(OverzichtModel::kSorteerRol);
    const QVariant b = rechts.data(OverzichtModel::kSorteerRol);
    if (!a.isValid() || !b.isValid()) {
        // Qt sorts downwards by asking lessThan(rechts, links): an empty cell is "smaller" then.
        if (a.isValid() == b.isValid()) return false;
        return !a.isValid() == (sortOrder() == Qt::DescendingOrder);
    }
    if (a.typeId() == QMetaType::QString) {
        // Names as a person sorts them: "Kind 2" before "Kind 10", "emma" beside "Emma".
        static const QCollator sorteer = [] {
            QCollator c{QLocale(QLocale::Dutch)};
            c.setNumericMode(true);
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int verschil = sorteer.compare(a.toString(), b.toString());
        return verschil != 0 ? verschil < 0 : a.toString() < b.toString();
    }
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

QByteArray overzichtCsv(std::span<const KindVoortgang* const> kinderen) {
    QStringList kop{QStringLiteral("Naam"), QStringLiteral("Zinnen"), QStringLiteral("Laatst geoefend")};
    for (const RegelInfo& info : alleRegels()) {
        kop << tagVan(info.regel) + QStringLiteral(" % goed") << tagVan(info.regel) + QStringLiteral(" keer");
    }
    QString csv = kop.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const KindVoortgang* kind : kinderen) {
        QStringList rij{csvVeld(qTekst(kind->naam)), QString::number(aantalZinnen(*kind)), tijdTekst(kind->laatst())};
        for (const RegelInfo& info : alleRegels()) {
            const RegelVoortgang* v = kind->regel(info.regel);
            rij << (v ? QString::number(procent(*v)) : QString()) << (v ? QString::number(v->geoefend) : QString());
        }
        csv += rij.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

frmOverzicht::frmOverzicht(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("frmOverzicht"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);
    setWindowTitle(QStringLiteral("  TUINZIN  -  OVERZICHT VAN DE LEESTEKENS."));

    Voortgang voortgang(Voortgang::bestandIn(Algemeen::gegevensMap()));
    voortgang.lees();  // a damaged file shows what reads; the exercise flow reports the damage
    model_ = new OverzichtModel(voortgang.kinderen(), this);
    sorteerder_ = new OverzichtSorteerder(this);
    sorteerder_->setSourceModel(model_);

    // Type and controls grow as much as the main window does on this screen; the window itself is
    // fitted to the screen when it opens, so only the growth counts here (a size of 1 x 1 design units
    // always fits).
    const double schaal = vensterSchaal(ouder ? ouder : this, 1, 1);
    schaal_ = schaal;
    auto maat = [schaal](int pixels) { return qRound(pixels * schaal); };
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(maat(14), maat(12), maat(14), maat(12));
    indeling->setSpacing(maat(10));

    auto* titel = new QLabel(QStringLiteral("Overzicht van de leestekens"), this);
    titel->setObjectName(QStringLiteral("lblTitel"));
    titel->setFont(maakLetter(Letter{QStringLiteral("Arial"), 15.75, false, true}, schaal));
    kleur(titel, kMarineTekst);
    indeling->addWidget(titel);

    lblUitleg_ = new QLabel(this);
    lblUitleg_->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg_->setWordWrap(true);
    lblUitleg_->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, false, false}, schaal));
    lblUitleg_->setText(
        voortgang.kinderen().empty()
            ? QStringLiteral("Op deze computer is nog niet geoefend.")
            : QStringLiteral("Per kind en per leesteken: hoeveel procent het kind goed had bij de laatste keren "
                             "(hoogstens 20), en tussen haakjes hoe vaak het kind het in totaal oefende. Groen (vanaf "
                             "80\u00A0%): dit kan het kind goed; oranje (vanaf 50\u00A0%): bijna; rood (onder "
                             "50\u00A0%): hier moet het kind nog op letten; blauw (minder dan 3 keer geoefend): "
                             "te weinig om er al iets over te zeggen. Klik op een kolomkop om te sorteren; houd "
                             "de muis op een kop of een vak voor meer uitleg."));
    indeling->addWidget(lblUitleg_);

    tblOverzicht_ = new QTableView(this);
    tblOverzicht_->setObjectName(QStringLiteral("tblOverzicht"));
    tblOverzicht_->setModel(sorteerder_);
    tblOverzicht_->setSortingEnabled(true);
    tblOverzicht_->sortByColumn(OverzichtModel::kNaam, Qt::AscendingOrder);
    tblOverzicht_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblOverzicht_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblOverzicht_->setAlternatingRowColors(false);
    tblOverzicht_->verticalHeader()->hide();
    tblOverzicht_->horizontalHeader()->setHighlightSections(false);
    tblOverzicht_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tblOverzicht_->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, false, false}, schaal));
    tblOverzicht_->horizontalHeader()->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, true, false}, schaal));
    QPalette palet = tblOverzicht_->palette();
    palet.setColor(QPalette::Base, kGeelVlak);
    palet.setColor(QPalette::Text, kMarineTekst);
    tblOverzicht_->setPalette(palet);
    // Widths from the header texts and a typical cell, not from every row: quick for 500 children.
    const QFontMetrics letterMaat(tblOverzicht_->font());
    const int celBreedte = letterMaat.horizontalAdvance(QStringLiteral("100 %  (999\u00D7)")) + maat(16);
    const QFontMetrics kopMaat(tblOverzicht_->horizontalHeader()->font());
    for (int k = 0; k < model_->columnCount(); ++k) {
        const int kop = kopMaat.horizontalAdvance(model_->headerData(k, Qt::Horizontal).toString()) + maat(28);
        tblOverzicht_->setColumnWidth(k, std::max(k == OverzichtModel::kNaam ? maat(180) : celBreedte, kop));
    }
    tblOverzicht_->verticalHeader()->setDefaultSectionSize(letterMaat.height() + maat(10));
    indeling->addWidget(tblOverzicht_, 1);

    auto* knoppen = new QHBoxLayout();
    const QFont knopLetter = maakLetter(Letter{QStringLiteral("Arial"), 12, false, false}, schaal);
    cmdBewaren_ = new QPushButton(QStringLiteral("Bewaren voor een rekenblad ..."), this);
    cmdBewaren_->setObjectName(QStringLiteral("cmdBewaren"));
    cmdSluiten_ = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdSluiten_->setObjectName(QStringLiteral("cmdSluiten"));
    for (QPushButton* knop : {cmdBewaren_, cmdSluiten_}) {
        knop->setStyleSheet(knopStijl(QColor(192, 255, 255)));
        knop->setFont(knopLetter);
        knop->setMinimumHeight(maat(36));
        knop->setCursor(Qt::PointingHandCursor);
    }
    cmdBewaren_->setMinimumWidth(maat(260));
    cmdSluiten_->setMinimumWidth(maat(120));
    cmdBewaren_->setEnabled(!voortgang.kinderen().empty());
    cmdSluiten_->setDefault(true);
    knoppen->addWidget(cmdBewaren_);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten_);
    indeling->addLayout(knoppen);
    connect(cmdBewaren_, &QPushButton::clicked, this, &frmOverzicht::cmdBewaren_Click);
    connect(cmdSluiten_, &QPushButton::clicked, this, &QDialog::close);

    resize(maat(1000), maat(640));
}

void frmOverzicht::cmdBewaren_Click() {
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString voorstel =
        QDir(documenten.isEmpty() ? QDir::homePath() : documenten).filePath(QStringLiteral("leestekens-overzicht.csv"));
    QString pad = Diensten::huidig().kiesBewaarBestand(this, QStringLiteral("Overzicht bewaren voor een rekenblad"),
                                                       voorstel, QStringLiteral("Rekenblad (*.csv)"));
    if (pad.isEmpty()) return;
    if (QFileInfo(pad).suffix().isEmpty()) pad += QStringLiteral(".csv");

    std::vector<const KindVoortgang*> rijen;
    for (int r = 0; r < sorteerder_->rowCount(); ++r) {
        rijen.push_back(&model_->kind(sorteerder_->mapToSource(sorteerder_->index(r, 0)).row()));
    }
    const QByteArray csv = overzichtCsv(rijen);
    const auto fout =
        schrijfAtomisch(naarPad(pad), std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
    const std::string padTekst = QDir::toNativeSeparators(pad).toStdString();
    if (fout) {
        Diensten::huidig().bericht(this, qTekst(teksten::overzichtNietBewaardTekst(padTekst)),
                                   qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
    } else {
        Diensten::huidig().bericht(this, qTekst(teksten::overzichtBewaardTekst(padTekst)),
                                   qTekst(teksten::kOverzichtBewaardTitel), Stijl::Informatie);
    }
}

frmOverzicht* openOverzicht(QWidget* ouder) {
    auto* venster = new frmOverzicht(ouder);
    venster->setModal(true);
    if (QScreen* scherm = ouder ? ouder->screen() : venster->screen()) {
        // As wide as the whole table when the screen allows it.
        const QRect ruimte = scherm->availableGeometry();
        int tabel =
            2 * venster->tblOverzicht_->frameWidth() + venster->tblOverzicht_->verticalScrollBar()->sizeHint().width();
        for (int k = 0; k < venster->model()->columnCount(); ++k) tabel += venster->tblOverzicht_->columnWidth(k);
        const double schaal = venster->schaal();
        venster->resize(std::min(std::max(venster->width(), tabel + qRound(28 * schaal)), ruimte.width() - 40),
                        std::min(qRound(760 * schaal), ruimte.height() - 60));
        venster->move(ruimte.center() - venster->rect().center());
    }
    venster->show();
    venster->cmdSluiten_->setFocus();
    return venster;
}

}  // namespace tuinzin
