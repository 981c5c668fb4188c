#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>

// Decodes the front panel's pictures with libjpeg. Anything that is not a
// readable JPEG, or a picture too large to be one of ours, gives a null
// image rather than an error: the panel then simply shows no picture.
class TJpegImage {
public:
    static constexpr int MaxSide = 4096;
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    static QImage Decode(const QByteArray& bytes);
    // A file that is not a regular file or is larger than MaxFileBytes is
    // not read: it raises OvException naming it.
    static QImage LoadFromFile(const QString& path);
};
