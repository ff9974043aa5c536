#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

// Helpers for the imaging tests: pictures are made at test time by tools
// independent of ours (ImageMagick, netpbm, libjpeg-turbo, OpenJPEG,
// JBIG-KIT), which the test command installs.

// The test's colour pattern: four quadrants, red at the top left, green at the
// top right, blue at the bottom left and yellow at the bottom right.
inline const QColor kPatternRed{255, 0, 0};
inline const QColor kPatternGreen{0, 255, 0};
inline const QColor kPatternBlue{0, 0, 255};
inline const QColor kPatternYellow{255, 255, 0};

// Writes the pattern as a binary PPM of the given size.
bool WritePatternPpm(const QString& path, int width, int height);
// The pattern with every channel moved up to 7 levels towards the middle, so
// it holds more than 256 colours and tools cannot keep it as a palette.
bool WriteSpeckledPatternPpm(const QString& path, int width, int height);
// Writes a 16 × 16 PGM whose pixel i (row by row) has the grey level i.
bool WriteAllGreysPgm(const QString& path);

// Runs a tool with arguments (no shell) in the directory; false with the
// reason in *error when it is missing, fails or times out.
bool RunTool(const QString& directory, const QString& program, const QStringList& arguments, QString* error,
             const QByteArray& standardInput = QByteArray(), const QString& standardOutputFile = QString());

// The colour of the picture at a point, whatever its format.
QColor ColourAt(const QImage& image, int x, int y);
// True when every channel is within the tolerance.
bool NearColour(const QColor& actual, const QColor& expected, int tolerance);
QString DescribeColour(const QColor& colour);

// The JPEG with an Exif segment holding only the orientation tag put right
// after its start marker.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);

// Components declared by the first start-of-frame marker of a JPEG file, 0
// when there is none; *marker gets the marker (0xC0 baseline, 0xC2 progressive).
int JpegComponentCount(const QByteArray& jpeg, int* marker = nullptr, QList<int>* samplingFactors = nullptr);
// The first value of the quantisation table with the given id.
int JpegFirstQuantValue(const QByteArray& jpeg, int tableId);

QByteArray ReadFileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
