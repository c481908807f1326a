#include "ui/Logboek.h"

#include "core/Logboek.h"

#include <QString>

namespace tuinzin {

// Warnings and above are shown by Qt unless switched off; our lines are information, shown only on
// request, so that the terminal stays quiet for a child.
Q_LOGGING_CATEGORY(lcBeeld, "tuinzin.beeld", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGeluid, "tuinzin.geluid", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMuziek, "tuinzin.muziek", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBewaren, "tuinzin.bewaren", QtWarningMsg)
Q_LOGGING_CATEGORY(lcZinnen, "tuinzin.zinnen", QtWarningMsg)

namespace {

const QLoggingCategory& categorie(Logonderwerp onderwerp) {
    switch (onderwerp) {
    case Logonderwerp::Beeld:
        return lcBeeld();
    case Logonderwerp::Geluid:
        return lcGeluid();
    case Logonderwerp::Muziek:
        return lcMuziek();
    case Logonderwerp::Bewaren:
        return lcBewaren();
    case Logonderwerp::Zinnen:
        return lcZinnen();
    }
    return lcBeeld();
}

}  // namespace

void startLogboek() {
    if (qEnvironmentVariableIntValue("TUINZIN_LOG") != 0) {
        QLoggingCategory::setFilterRules(QStringLiteral("tuinzin.*=true"));
    }
    zetLogschrijver([](Logonderwerp onderwerp, std::string_view tekst) {
        qCInfo(categorie(onderwerp)).noquote() << QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    });
}

}  // namespace tuinzin
