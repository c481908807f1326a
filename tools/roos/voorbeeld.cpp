// Renders a WMF file through our own renderer to a PNG, to look at a picture while drawing it:
//   roos_voorbeeld <in.wmf> <uit.png> [breedte hoogte] [--grijs]
// Without a size the picture box's design size (337 x 377 pixels) is used; --grijs lays the picture
// on the closing window's grey instead of leaving the background transparent.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "media/Wmf.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool grijs = false;
    std::erase_if(args, [&](const std::string& a) { return a == "--grijs" && (grijs = true); });
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: roos_voorbeeld <in.wmf> <uit.png> [breedte hoogte] [--grijs]\n");
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const QSize grootte = args.size() == 4 ? QSize(std::stoi(args[2]), std::stoi(args[3])) : QSize(337, 377);
    std::string fout;
    QImage beeld = tuinzin::wmfNaarBeeld(bytes, grootte, &fout);
    if (beeld.isNull()) {
        std::fprintf(stderr, "refused: %s\n", fout.c_str());
        return 1;
    }
    if (grijs) {
        QImage achter(grootte, QImage::Format_ARGB32_Premultiplied);
        achter.fill(QColor(224, 224, 224));
        QPainter(&achter).drawImage(0, 0, beeld);
        beeld = achter;
    }
    return beeld.save(QString::fromStdString(args[1])) ? 0 : 1;
}
