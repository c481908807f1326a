#include "ui/Antwoordvak.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>

#include <cmath>

namespace tuinzin {
namespace {

QString opEenRegel(QString tekst) {
    tekst.replace(QLatin1String("\r\n"), QLatin1String(" "));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    tekst.replace(QChar::LineSeparator, QLatin1Char(' '));
    return tekst;
}

}  // namespace

Antwoordvak::Antwoordvak(QWidget* ouder) : QPlainTextEdit(ouder) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(1);
    setStyleSheet(
        QStringLiteral("QPlainTextEdit { background-color: rgb(255,255,192); color: rgb(0,0,128);"
                       " border: 2px solid rgb(160,160,96); border-radius: 4px; }"));
}

void Antwoordvak::setText(const QString& tekst) {
    setPlainText(opEenRegel(tekst));
    moveCursor(QTextCursor::End);
}

int Antwoordvak::zichtbareRegels() const {
    const double binnen = viewport()->height() - 2 * document()->documentMargin();
    return static_cast<int>(std::floor(binnen / QFontMetricsF(font()).lineSpacing()));
}

void Antwoordvak::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void Antwoordvak::insertFromMimeData(const QMimeData* bron) {
    if (bron && bron->hasText()) insertPlainText(opEenRegel(bron->text()));
}

}  // namespace tuinzin
