/*
 * These tests check the picture decoders in four ways: the banner and the chart canvas they give
 * must look as the program shows them, their output is compared with what Qt's own readers make of
 * the same asset files, and damaged or wrong-kind bytes must come back as a failed result with a
 * reason. Each test works on the decoders' returned Result, so a failure is read from ok() and
 * reason() rather than from an empty image.
 */
#include "ui/pictures/Pictures.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace cashvane::test {
namespace {

// Reads the asset from the source tree's assets folder, so the bytes are the same whatever folder
// the tests run from.
QByteArray assetBytes(const char* name)
{
    return readBytes(QStringLiteral(CASHVANE_SOURCE_DIR "/assets/") + name);
}

TEST(PicturesTest, BannerIsLightLetteringOnDarkBlue)
{
    const Result<QImage> decoded = bannerPicture();
    ASSERT_TRUE(decoded.ok()) << decoded.reason().toStdString();
    const QImage& banner = decoded.value();
    ASSERT_EQ(banner.size(), QSize(560, 50));
    int light = 0;
    // Counts pixels brighter than grey 200 along row 30. More than ten of them means lettering
    // crosses that row.
    for (int x = 0; x < 560; ++x)
        light += qGray(banner.pixel(x, 30)) > 200 ? 1 : 0;
    // The corner pixel stands for the ground: blue more than 40 above red and grey under 80 make
    // it dark blue.
    const QRgb ground = banner.pixel(2, 2);
    EXPECT_GT(qBlue(ground), qRed(ground) + 40);
    EXPECT_LT(qGray(ground), 80);
    EXPECT_GT(light, 10);
}

TEST(PicturesTest, ChartCanvasIsLightGreyAndLighterAtTheTop)
{
    const Result<QImage> decoded = initialChartPicture();
    ASSERT_TRUE(decoded.ok()) << decoded.reason().toStdString();
    const QImage& canvas = decoded.value();
    ASSERT_EQ(canvas.size(), QSize(300, 220));
    // Samples one pixel in from the top and from the bottom of the 220 rows, in the middle column.
    const QRgb top = canvas.pixel(150, 1);
    const QRgb bottom = canvas.pixel(150, 218);
    EXPECT_GT(qGray(top), 240);
    EXPECT_GT(qGray(top), qGray(bottom));
    EXPECT_GT(qGray(bottom), 200);
    // Red and blue within 6 of each other keeps the bottom grey rather than tinted.
    EXPECT_LE(std::abs(qRed(bottom) - qBlue(bottom)), 6);
}

// The same picture whether decoded here or by Qt's own readers.
TEST(PicturesTest, DecodersAgreeWithQt)
{
    for (const char* name : { "banner.png", "chart-canvas.jpg" }) {
        const QByteArray bytes = assetBytes(name);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        const Result<QImage> decoded = QByteArray(name).endsWith(".png")
            ? decodePng(data, std::size_t(bytes.size()))
            : decodeJpeg(data, std::size_t(bytes.size()));
        // Qt's image is brought to 32-bit RGB so both sides share a pixel format before they are
        // compared.
        const QImage qt = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(decoded.ok()) << name;
        const QImage& image = decoded.value();
        // The PNG must match pixel for pixel. For the JPEG, two decoders may round differently, so
        // only the size and one pixel's grey, within 2, are held to Qt.
        if (QByteArray(name).endsWith(".png")) {
            EXPECT_EQ(image, qt) << name;
        } else {
            EXPECT_EQ(image.size(), qt.size()) << name;
            EXPECT_LE(std::abs(qGray(image.pixel(100, 100)) - qGray(qt.pixel(100, 100))), 2)
                << name;
        }
    }
}

TEST(PicturesTest, DamagedPicturesAreReportedNotDecoded)
{
    const QByteArray png = assetBytes("banner.png");
    const QByteArray jpeg = assetBytes("chart-canvas.jpg");
    QByteArray scrambledJpeg = jpeg;
    // From byte 200 on, every seventh byte becomes 0xff, stopping two short of the end so the
    // file's last two bytes stay as they were.
    for (qsizetype i = 200; i < scrambledJpeg.size() - 2; i += 7)
        scrambledJpeg[i] = char(0xff);
    const struct {
        const char* name;
        QByteArray bytes;
        bool png;
    } cases[] = {
        { "empty png", {}, true },
        { "truncated png", png.left(png.size() / 2), true },
        { "png header only", png.left(8), true },
        { "jpeg as png", jpeg, true },
        { "empty jpeg", {}, false },
        { "truncated jpeg", jpeg.left(jpeg.size() / 2), false },
        { "jpeg header only", jpeg.left(2), false },
        { "scrambled jpeg", scrambledJpeg, false },
        { "png as jpeg", png, false },
    };
    // Every case must fail, and must fail with words to show, not an empty reason.
    for (const auto& c : cases) {
        const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.constData());
        const std::size_t size = std::size_t(c.bytes.size());
        const Result<QImage> decoded = c.png ? decodePng(data, size) : decodeJpeg(data, size);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_FALSE(decoded.reason().isEmpty()) << c.name;
    }
}

} // namespace
} // namespace cashvane::test
