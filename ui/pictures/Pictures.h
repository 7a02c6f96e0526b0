#pragma once

#include "model/Result.h"

#include <QImage>

#include <cstddef>

// Decoding the two pictures the program carries: the banner (PNG) and the
// chart's starting picture (JPEG). Each decoder works on bytes in memory and
// reports a damaged picture with the reason instead of ending the program. A
// decoded picture is 32-bit RGB and never null.
namespace cashvane {

Result<QImage> decodePng(const unsigned char* data, std::size_t size);
Result<QImage> decodeJpeg(const unsigned char* data, std::size_t size);

// The pictures built into the program.
Result<QImage> bannerPicture();
Result<QImage> initialChartPicture();

} // namespace cashvane
