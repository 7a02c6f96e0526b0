#pragma once

#include <QFont>
#include <QString>

// The one face the program sets its own texts in: the fixed-size windows and
// the expenses chart are measured in it, and their captions, columns and
// legend are placed for its widths. That face is Liberation Sans 2, from
// Debian's fonts-liberation2, which the package depends on.
//
// Naming the family is not enough. A machine may hold Liberation Sans 1 as
// well, under the same family, foundry and style names, and which of the two
// fontconfig lists first differs from machine to machine; a real Arial or
// the URW fonts may answer for "Arial". So the program registers the face's
// own files with Qt, and Qt's font database lets the last registration of a
// family and style stand: the files below, whatever else is installed.
namespace cashvane {

// "Liberation Sans".
QString programFaceFamily();

// The face at a size in pixels, lightly hinted: light hinting follows the
// outlines' own advances, so a text measures the same whatever hinting the
// desktop asks for.
QFont programFace(int pixelSize, QFont::Weight weight = QFont::Normal);

enum class FaceLoad { Loaded, Missing };

// Registers the face's files from `folder` (by default the folder the build
// was configured with). Needs a QGuiApplication and must run before any text
// is measured: a font already resolved keeps the face it was resolved to.
// Missing: a file could not be read, and Qt takes the family from fontconfig
// as it does any other.
FaceLoad loadProgramFace();
FaceLoad loadProgramFace(const QString& folder);

// The folder the build expects the face in.
QString programFaceFolder();

} // namespace cashvane
