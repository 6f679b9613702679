#pragma once

#include <QString>
#include <QtGlobal>

// Names, limits and the quality choice of media uploads.
namespace UploadRules {
inline const QString firstImageSlot = QStringLiteral("firstImage");
inline const QString secondImageSlot = QStringLiteral("secondImage");

// Server folders: photos and record pictures, and member documents and ID proofs.
inline const QString profilePictureFolder = QStringLiteral("profilePicture");
inline const QString documentsFolder = QStringLiteral("documents");

// A file of this many bytes or more is refused.
inline constexpr qint64 sizeLimitBytes = 3'000'000;
// A picked file above this size is re-encoded at the low quality.
inline constexpr qint64 lowQualityAboveBytes = 1'500'000;
inline constexpr int lowJpegQuality = 50;
inline constexpr int normalJpegQuality = 80;
inline constexpr int profilePictureWidth = 450;
inline constexpr int otherPictureWidth = 800;

// JPEG quality for re-encoding a picked file of that size.
int jpegQualityFor(qint64 pickedSize);
// Widest a photo may be for that folder.
int photoWidthFor(const QString &folder);
} // namespace UploadRules

// True below the limit; otherwise shows the warning "File Size Not Allowed" and refuses.
bool isFileSizeAcceptable(qint64 size);
