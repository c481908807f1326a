#pragma once
// How the windows open and close each other. Each function lives with the window it opens.

#include <QPointer>

#include <memory>

namespace tuinzin {

class frmHelp;
class frmTuinzin;

QPointer<frmHelp> openHelpVenster();         // a new help window, shown
void sluitHelpVenster(frmHelp* venster);     // stops its scroller and closes it
void openGebruik(frmTuinzin* hoofdvenster);  // the agreement page; shows the main window again when done
void openScores();                           // the top-10 window
void openEinde();                            // the closing window, which ends the program

}  // namespace tuinzin
