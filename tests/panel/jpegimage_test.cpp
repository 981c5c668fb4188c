/*
 * Tests TJpegImage. Flat pictures encoded in memory with libjpeg must decode to their size and
 * colour, and bytes that are not a whole JPEG must give a null image. The MaxSide and MaxFileBytes
 * limits must hold, and the panel's pictures must load from compiled-in resources. Colours are
 * compared with a tolerance of 4 per channel, because JPEG loses detail even at quality 95.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "ovexception.h"
#include "tempdir.h"
#include "tjpegimage.h"
#include "watchdog.h"

namespace {

// Encodes a flat picture of one colour (or one grey) with libjpeg.
QByteArray EncodeFlat(int width, int height, int components, const unsigned char* pixel) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates the output buffer and sets size when compression finishes. The
    // buffer is copied into the QByteArray and then freed.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row holds the pixel repeated width times, and that same row is written for every
    // scanline.
    std::vector<unsigned char> row(static_cast<size_t>(width * components));
    for (size_t i = 0; i < row.size(); ++i) row[i] = pixel[i % static_cast<size_t>(components)];
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
           std::abs(a.blue() - b.blue()) <= 4;
}

TEST(JpegImage, ColourAndGreyPicturesDecodeToTheirSizeAndColour) {
    const unsigned char orange[] = {0xFF, 0x80, 0x40};
    const unsigned char grey[] = {0x90};
    struct Case {
        int components;
        const unsigned char* pixel;
        QColor expected;
    } const cases[] = {{3, orange, QColor(0xFF, 0x80, 0x40)}, {1, grey, QColor(0x90, 0x90, 0x90)}};
    for (const Case& c : cases) {
        // The sizes, 37 by 11, are odd, and both corners are checked.
        const QImage image = TJpegImage::Decode(EncodeFlat(37, 11, c.components, c.pixel));
        ASSERT_FALSE(image.isNull()) << c.components;
        EXPECT_EQ(image.size(), QSize(37, 11));
        EXPECT_TRUE(Near(image.pixelColor(0, 0), c.expected)) << image.pixelColor(0, 0).name().toStdString();
        EXPECT_TRUE(Near(image.pixelColor(36, 10), c.expected));
    }
}

TEST(JpegImage, BytesThatAreNoJpegGiveANullImage) {
    const unsigned char grey[] = {0x90};
    const QByteArray good = EncodeFlat(16, 16, 1, grey);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a picture at all"),
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        good.left(20),                      // header cut short
        QByteArray("\xFF\xD8\xFF\xD9", 4),  // start and end, nothing between
    };
    // The size in the message tells which case failed.
    for (const QByteArray& bytes : cases) EXPECT_TRUE(TJpegImage::Decode(bytes).isNull()) << bytes.size();
}

TEST(JpegImage, PicturesLargerThanAnyOfOursAreRefused) {
    const unsigned char grey[] = {0x10};
    // The limit is exact: one pixel wider than MaxSide is refused, and MaxSide itself decodes.
    EXPECT_TRUE(TJpegImage::Decode(EncodeFlat(TJpegImage::MaxSide + 1, 1, 1, grey)).isNull());
    EXPECT_FALSE(TJpegImage::Decode(EncodeFlat(TJpegImage::MaxSide, 1, 1, grey)).isNull());
}

// The pictures are compiled into the program: they decode wherever it runs,
// whatever the working directory.
TEST(JpegImage, ThePanelsPicturesAreCompiledInAndDecodeAtTheirSizes) {
    // The ':/' prefix names Qt resources. front.jpg is the panel's whole 752 by 100 picture.
    EXPECT_EQ(TJpegImage::LoadFromFile(":/panel/front.jpg").size(), QSize(752, 100));
    for (const char* glyph : {":/panel/rj45-up.jpg", ":/panel/rj45-down.jpg", ":/panel/sfp.jpg"})
        EXPECT_FALSE(TJpegImage::LoadFromFile(glyph).isNull()) << glyph;
    // A missing resource gives a null image rather than an exception.
    EXPECT_TRUE(TJpegImage::LoadFromFile(":/panel/missing.jpg").isNull());
}

TEST(JpegImage, APictureFileThatIsNoRegularFileOrTooLargeIsRefusedByName) {
    // Opening a FIFO for reading blocks until a writer opens it, so a loader that did not refuse
    // it first would never return.
    Watchdog watchdog(std::chrono::seconds(20), "refusing a FIFO as picture");
    TempDir dir;
    dir.MakeFifo("fifo.jpg");
    // One byte over MaxFileBytes.
    dir.MakeHollowFile("large.jpg", TJpegImage::MaxFileBytes + 1);
    for (const char* name : {"fifo.jpg", "large.jpg"}) {
        try {
            TJpegImage::LoadFromFile(QString::fromStdString(dir.File(name)));
            // Reached only when no exception was thrown.
            ADD_FAILURE() << name;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvFileNotRead);
            // The exception's text names the refused path.
            EXPECT_NE(e.Text().find("file(" + dir.File(name) + ")"), std::string::npos) << e.Text();
        }
    }
}

}  // namespace
