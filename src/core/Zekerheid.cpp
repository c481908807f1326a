#include "core/Zekerheid.h"

namespace tuinzin {

Zekerheidsniveau zekerheidsniveau(int goed, int aantal) {
    if (aantal <= 0) return Zekerheidsniveau::NietGeoefend;
    if (aantal < kMinPogingen) return Zekerheidsniveau::TeWeinig;
    // Compared in whole tries, so that 16 of 20 is "goed" without a rounding doubt.
    if (goed * 10 >= aantal * 8) return Zekerheidsniveau::Goed;
    if (goed * 10 >= aantal * 5) return Zekerheidsniveau::Bijna;
    return Zekerheidsniveau::LetOp;
}

const char* niveauNaam(Zekerheidsniveau n) {
    switch (n) {
    case Zekerheidsniveau::NietGeoefend:
        return "NietGeoefend";
    case Zekerheidsniveau::TeWeinig:
        return "TeWeinig";
    case Zekerheidsniveau::LetOp:
        return "LetOp";
    case Zekerheidsniveau::Bijna:
        return "Bijna";
    case Zekerheidsniveau::Goed:
        return "Goed";
    }
    return "?";
}

}  // namespace tuinzin
