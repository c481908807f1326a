#pragma once
// The settings file Tuinzin/Tuinzin.conf: the account's own (on Linux ~/.config/Tuinzin/Tuinzin.conf)
// keeps the last name and the settings the child chose; the system-wide one (/etc/xdg/Tuinzin/
// Tuinzin.conf, or the folders of XDG_CONFIG_DIRS) holds what the teacher set for every account:
//
//   [instellingen]            the child's settings: lengte (1-5), aantal (10, 20 or 30),
//   lengte=3                  uitleg and moeilijk (true or false); in the system-wide file each
//   lengteVast=true           may be locked with <name>Vast=true
//   [top10]
//   gedeeldeMap=/srv/tuinzin  one top 10 for every account (Algemeen)
//
// Which value counts is decided by kiesVoorkeur (core/Voorkeuren.h).

#include "core/OefeningView.h"
#include "core/Voorkeuren.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tuinzin::Instellingenbestand {

// Tests name files of their own; empty paths return to the real ones.
void zetPaden(const QString& eigen, const QStringList& systeem);

// A value from the account's file, else from the first system-wide file that has it.
QVariant waarde(const QString& sleutel);

// The name typed last on this account (empty when none).
QString laatsteNaam();
void bewaarNaam(const QString& naam);

struct Geldend {
    GeldendeVoorkeur lengte;
    GeldendeVoorkeur aantal;
    GeldendeVoorkeur uitleg;
    GeldendeVoorkeur moeilijk;
};
// The settings that count for this account, from `standaard` where nothing is set.
Geldend lees(const Instellingen& standaard);
// Keeps the account's own choice.
void bewaar(const Instellingen& instellingen);

}  // namespace tuinzin::Instellingenbestand
