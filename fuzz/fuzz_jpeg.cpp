/*
 * Decodes arbitrary bytes as a front-panel picture; a failed decode is accepted, but any image
 * returned must be RGB888 and fit MaxSide on each side.
 */
#include <QByteArray>
#include <QImage>

#include <cstdint>

#include "fuzzcheck.h"
#include "tjpegimage.h"

// The input is a front-panel picture file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QImage image =
        TJpegImage::Decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (image.isNull()) return 0;
    OV_FUZZ_CHECK(image.width() <= TJpegImage::MaxSide && image.height() <= TJpegImage::MaxSide);
    OV_FUZZ_CHECK(image.format() == QImage::Format_RGB888);
    return 0;
}
