// Feeds arbitrary bytes to the WMF reader and draws whatever it accepts onto a small image, once
// stretched over the whole image and once into a sliver, so that odd window mappings are drawn too.
#include <cstddef>
#include <cstdint>
#include <span>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "media/Wmf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plaatje = tuinzin::leesWmf(std::span(data, size));
    if (!plaatje) return 0;
    QImage beeld(64, 56, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    tuinzin::tekenWmf(*plaatje, painter, QRectF(0, 0, 64, 56));
    tuinzin::tekenWmf(*plaatje, painter, QRectF(50, 2.5, 3, 40));
    return 0;
}
