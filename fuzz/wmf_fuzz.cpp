// Feeds arbitrary bytes to the WMF reader and draws whatever it accepts, once stretched over the
// whole picture and once into a sliver, so that odd window mappings are drawn too.
// Built twice: `wmf` draws on a device that keeps nothing, so every input runs through our reader
// and our drawing code (mapping, paths, pens) but not through Qt's rasteriser; `wmf_qt`
// (TUINZIN_FUZZ_QT) draws on a real image, as the program does.
#include <cstddef>
#include <cstdint>
#include <span>

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include "media/Wmf.h"

namespace {

// Takes every drawing call and keeps nothing.
class NulTekenwerk : public QPaintEngine {
public:
    NulTekenwerk() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }
};

// A 64 x 56 picture at 96 dpi that draws into NulTekenwerk.
class NulBeeld : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &werk_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return 64;
        case PdmHeight:
            return 56;
        case PdmWidthMM:
            return 17;
        case PdmHeightMM:
            return 15;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable NulTekenwerk werk_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plaatje = tuinzin::leesWmf(std::span(data, size));
    if (!plaatje) return 0;
#ifdef TUINZIN_FUZZ_QT
    QImage beeld(64, 56, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
#else
    NulBeeld beeld;
#endif
    QPainter painter(&beeld);
    tuinzin::tekenWmf(*plaatje, painter, QRectF(0, 0, 64, 56));
    tuinzin::tekenWmf(*plaatje, painter, QRectF(50, 2.5, 3, 40));
    return 0;
}
